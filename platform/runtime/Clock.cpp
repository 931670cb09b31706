#include "runtime/Clock.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "runtime/ErrorReport.h"
#include "runtime/Exception.h"
#include "runtime/WorkPool.h"

namespace Platform {

namespace {

using Steady = std::chrono::steady_clock;

thread_local int tWorkItemDepth = 0;

int64_t Ticks(Steady::duration d) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(d).count() / 100;
}

struct Sleeper {
    bool awake = false;
};

// A pending callback, or a work item asleep until the clock reaches its due time.
struct Entry {
    std::function<void()> fire;
    Sleeper* sleeper = nullptr;
};

class Scheduler {
public:
    int64_t NowLocked() const { return driven_ ? virtualNow_ : realBase_ + Ticks(Steady::now() - realStart_); }

    int64_t Now() {
        std::lock_guard l(m_);
        return NowLocked();
    }

    void SetDriven(bool driven) {
        std::lock_guard l(m_);
        if (driven_ == driven) return;
        if (driven) {
            virtualNow_ = NowLocked();
        } else {
            realBase_ = virtualNow_;
            realStart_ = Steady::now();
        }
        driven_ = driven;
        timerCv_.notify_all();
    }

    bool IsDriven() {
        std::lock_guard l(m_);
        return driven_;
    }

    uint64_t Schedule(int64_t due, std::function<void()> fire) {
        std::lock_guard l(m_);
        return AddLocked(due, Entry{std::move(fire), nullptr});
    }

    std::optional<int64_t> NextDue() {
        std::lock_guard l(m_);
        if (queue_.empty()) return std::nullopt;
        return std::max(queue_.begin()->first.first, NowLocked());
    }

    bool Cancel(uint64_t id) {
        std::function<void()> dropped; // destroyed outside the lock: it may hold the last reference to a timer
        {
            std::lock_guard l(m_);
            auto it = dueOf_.find(id);
            if (it == dueOf_.end()) return false;
            auto q = queue_.find({it->second, id});
            dropped = std::move(q->second.fire);
            queue_.erase(q);
            dueOf_.erase(it);
        }
        return true;
    }

    void Advance(int64_t delta) {
        if (delta < 0) throw InvalidArgumentException(L"the clock cannot go back");
        std::unique_lock l(m_);
        if (!driven_) throw ChangedStateException(L"the clock runs in real time");
        const int64_t target = virtualNow_ + delta;
        const int own = tWorkItemDepth > 0 ? 1 : 0; // a work item advancing the clock does not wait for itself
        for (;;) {
            quietCv_.wait(l, [&] { return active_ <= own; });
            if (!driven_) return;
            auto it = queue_.begin();
            if (it == queue_.end() || it->first.first > target) break;
            virtualNow_ = std::max(virtualNow_, it->first.first);
            Entry e = TakeLocked(it);
            if (e.sleeper) {
                WakeLocked(*e.sleeper);
                continue;
            }
            l.unlock();
            RunOnPoolAndWait(std::move(e.fire));
            l.lock();
        }
        virtualNow_ = std::max(virtualNow_, target);
    }

    void Sleep(int64_t ticks) {
        std::unique_lock l(m_);
        if (!driven_) {
            l.unlock();
            std::this_thread::sleep_for(std::chrono::nanoseconds(ticks * 100));
            return;
        }
        if (tWorkItemDepth == 0) {
            l.unlock();
            Advance(ticks);
            return;
        }
        Sleeper me;
        AddLocked(virtualNow_ + ticks, Entry{nullptr, &me});
        --active_; // asleep: the clock may move on
        quietCv_.notify_all();
        wakeCv_.wait(l, [&] { return me.awake; });
    }

    void WorkItemStarted() {
        std::lock_guard l(m_);
        ++active_;
    }
    void WorkItemEnded() {
        std::lock_guard l(m_);
        --active_;
        quietCv_.notify_all();
    }

private:
    uint64_t AddLocked(int64_t due, Entry e) {
        uint64_t id = ++nextId_;
        queue_.emplace(std::make_pair(due, id), std::move(e));
        dueOf_.emplace(id, due);
        if (!threadStarted_) {
            threadStarted_ = true;
            std::thread([this] { RealTimeLoop(); }).detach();
        }
        timerCv_.notify_all();
        return id;
    }

    Entry TakeLocked(std::map<std::pair<int64_t, uint64_t>, Entry>::iterator it) {
        Entry e = std::move(it->second);
        dueOf_.erase(it->first.second);
        queue_.erase(it);
        return e;
    }

    // A woken work item runs again, so the clock waits for it until it sleeps or ends.
    void WakeLocked(Sleeper& s) {
        s.awake = true;
        ++active_;
        wakeCv_.notify_all();
    }

    static void RunOnPoolAndWait(std::function<void()> fire) {
        std::mutex dm;
        std::condition_variable dcv;
        bool done = false;
        SubmitToWorkPool([&] {
            {
                std::function<void()> f = std::move(fire);
                RunReported("timer", f);
            } // released before Advance goes on
            std::lock_guard dl(dm);
            done = true;
            dcv.notify_one();
        });
        std::unique_lock dl(dm);
        dcv.wait(dl, [&] { return done; });
    }

    // Fires what falls due while the clock runs in real time; idle while it is driven.
    void RealTimeLoop() {
        std::unique_lock l(m_);
        for (;;) {
            if (driven_ || queue_.empty()) {
                timerCv_.wait(l);
                continue;
            }
            auto it = queue_.begin();
            int64_t now = NowLocked();
            if (it->first.first > now) {
                timerCv_.wait_for(l, std::chrono::nanoseconds((it->first.first - now) * 100));
                continue;
            }
            Entry e = TakeLocked(it);
            if (e.sleeper) {
                WakeLocked(*e.sleeper);
                continue;
            }
            l.unlock();
            SubmitToWorkPool(std::move(e.fire));
            l.lock();
        }
    }

    std::mutex m_;
    std::condition_variable timerCv_, wakeCv_, quietCv_;
    bool driven_ = false;
    int64_t virtualNow_ = 0;
    int64_t realBase_ = 0;
    Steady::time_point realStart_ = Steady::now();
    std::map<std::pair<int64_t, uint64_t>, Entry> queue_; // by due time, then by order of scheduling
    std::unordered_map<uint64_t, int64_t> dueOf_;
    uint64_t nextId_ = 0;
    int active_ = 0; // work items running (not asleep)
    bool threadStarted_ = false;
};

// Never destroyed: the real-time thread and sleepers may use it while the process exits.
Scheduler& S() {
    static Scheduler* s = new Scheduler;
    return *s;
}

} // namespace

namespace Details {
void WorkItemStarted() noexcept {
    S().WorkItemStarted();
}
void WorkItemEnded() noexcept {
    S().WorkItemEnded();
}
void SetWorkItemThread(bool on) noexcept {
    tWorkItemDepth += on ? 1 : -1;
}
} // namespace Details

Clock::TimeSpan Clock::Now() noexcept {
    return TimeSpan{S().Now()};
}
void Clock::UseRealTime() {
    S().SetDriven(false);
}
void Clock::UseDrivenTime() {
    S().SetDriven(true);
}
bool Clock::IsDriven() noexcept {
    return S().IsDriven();
}
void Clock::Advance(TimeSpan delta) {
    S().Advance(delta.Duration);
}
uint64_t Clock::Schedule(TimeSpan due, std::function<void()> fire) {
    if (!fire) throw NullReferenceException(L"null timer callback");
    return S().Schedule(due.Duration, std::move(fire));
}
std::optional<Clock::TimeSpan> Clock::NextDue() {
    auto due = S().NextDue();
    if (!due) return std::nullopt;
    return TimeSpan{*due};
}
bool Clock::Cancel(uint64_t id) noexcept {
    return S().Cancel(id);
}

} // namespace Platform

void Sleep(uint32_t milliseconds) {
    if (milliseconds == 0) {
        std::this_thread::yield();
        return;
    }
    Platform::S().Sleep(static_cast<int64_t>(milliseconds) * 10000);
}
