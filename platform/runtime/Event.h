#pragma once
#pragma GCC visibility push(default)
#include <atomic>
#include <cstdint>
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
template <class D> class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    EventRegistrationToken add(D handler) {
        if (!handler) throw InvalidArgumentException(L"null event handler");
        EventRegistrationToken t{Details::NextEventToken()};
        std::unique_lock lock(m_);
        handlers_.emplace_back(t.Value, std::move(handler));
        return t;
    }
    void remove(EventRegistrationToken t) noexcept {
        std::unique_lock lock(m_);
        for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
            if (it->first == t.Value) {
                handlers_.erase(it);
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
    bool empty() const noexcept {
        std::shared_lock lock(m_);
        return handlers_.empty();
    }
    size_t size() const noexcept {
        std::shared_lock lock(m_);
        return handlers_.size();
    }
    void clear() noexcept {
        std::unique_lock lock(m_);
        handlers_.clear();
    }

private:
    template <class R, class... P, class... A> void RaiseAs(R (*)(P...), A&&... args) const {
        Raise<std::decay_t<P>...>(std::forward<A>(args)...);
    }
    template <class... Held> void Raise(Held... args) const {
        std::vector<std::pair<int64_t, D>> copy;
        {
            std::shared_lock lock(m_);
            if (handlers_.empty()) return;
            copy = handlers_;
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

    mutable std::shared_mutex m_;
    std::vector<std::pair<int64_t, D>> handlers_;
};

} // namespace Platform

#pragma GCC visibility pop
