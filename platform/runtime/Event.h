#pragma once
#pragma GCC visibility push(default)
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Delegate.h"
#include "runtime/Exception.h"

namespace Windows::Foundation {
struct EventRegistrationToken {
    int64_t Value = 0;
    explicit operator bool() const noexcept { return Value != 0; }
    bool operator==(const EventRegistrationToken&) const = default;
};
} // namespace Windows::Foundation

namespace Platform {

using Windows::Foundation::EventRegistrationToken;

namespace Details {
CVN_API int64_t NextEventToken() noexcept;
}

// An event source: handlers with registration tokens under a reader-writer lock.
// Raising copies the list under the shared lock and calls the handlers outside it, so handlers
// may add and remove handlers (and navigate) while it runs: one added during a raise is not
// called by it, one removed during it may still be. A handler that answers the disconnected
// error is dropped and the raise goes on (reported unless its target is gone); any other failure
// propagates to the raiser.
// The lock and the list are made at the first add: most events of most elements never get a
// handler, and kept inline they would be most of an element's size.
template <class D> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { delete state_.load(std::memory_order_relaxed); }

    EventRegistrationToken add(D handler) {
        if (!handler) throw InvalidArgumentException(L"null event handler");
        EventRegistrationToken t{Details::NextEventToken()};
        State& s = Made();
        std::unique_lock lock(s.m);
        s.handlers.emplace_back(t.Value, std::move(handler));
        return t;
    }
    void remove(EventRegistrationToken t) noexcept {
        State* s = Existing();
        if (!s) return;
        std::unique_lock lock(s->m);
        for (auto it = s->handlers.begin(); it != s->handlers.end(); ++it) {
            if (it->first == t.Value) {
                s->handlers.erase(it);
                return;
            }
        }
    }
    // Arguments are converted to the handlers' parameter types once and held for the whole
    // raise, so the sender and the arguments live until the last handler returns, even when
    // the raiser passes a raw pointer or lets go of its own reference meanwhile.
    template <class... A> void raise(A&&... args) const {
        RaiseAs(static_cast<typename D::Signature*>(nullptr), std::forward<A>(args)...);
    }
    bool empty() const noexcept { return size() == 0; }
    size_t size() const noexcept {
        State* s = Existing();
        if (!s) return 0;
        std::shared_lock lock(s->m);
        return s->handlers.size();
    }
    void clear() noexcept {
        State* s = Existing();
        if (!s) return;
        std::unique_lock lock(s->m);
        s->handlers.clear();
    }

private:
    struct State {
        std::shared_mutex m;
        std::vector<std::pair<int64_t, D>> handlers;
    };
    State* Existing() const noexcept { return state_.load(std::memory_order_acquire); }
    // Two threads adding first race to install their state; the loser's goes.
    State& Made() {
        if (State* s = Existing()) return *s;
        auto fresh = std::make_unique<State>();
        State* installed = nullptr;
        if (state_.compare_exchange_strong(installed, fresh.get(), std::memory_order_acq_rel)) return *fresh.release();
        return *installed;
    }

    template <class R, class... P, class... A> void RaiseAs(R (*)(P...), A&&... args) const {
        Raise<std::decay_t<P>...>(std::forward<A>(args)...);
    }
    template <class... Held> void Raise(Held... args) const {
        State* s = Existing();
        if (!s) return;
        std::vector<std::pair<int64_t, D>> copy;
        {
            std::shared_lock lock(s->m);
            if (s->handlers.empty()) return;
            copy = s->handlers;
        }
        for (auto& [token, handler] : copy) {
            try {
                handler(args...);
            } catch (const Exception& e) {
                if (!DropsDisconnectedHandler(e, "an event handler dropped for the disconnected error")) throw;
                const_cast<Event*>(this)->remove(EventRegistrationToken{token});
            }
        }
    }

    std::atomic<State*> state_{nullptr};
};

} // namespace Platform

#pragma GCC visibility pop
