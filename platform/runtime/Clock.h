#pragma once
#pragma GCC visibility push(default)
#include <cstdint>
#include <functional>
#include <optional>

#include "runtime/Api.h"
#include "runtime/TimeSpan.h"

namespace Platform {

// The time the thread pool's timers, Sleep and anything else that waits for time run on.
// Real time by default. A test or a host script can drive it instead: time then stands still
// except when Advance (or a Sleep, below) moves it, and Advance runs every callback that falls
// due, one after the other in due order, each on a pool thread, before it returns.
class CVN_API Clock {
public:
    using TimeSpan = Windows::Foundation::TimeSpan;

    // Time since the process first used the clock; it never goes back, also across mode changes.
    static TimeSpan Now() noexcept;

    static void UseRealTime();
    static void UseDrivenTime();
    static bool IsDriven() noexcept;

    // Driven mode only (ChangedStateException otherwise). Before each step it also lets the
    // running work items (SubmitWorkItem) reach their next sleep or their end.
    static void Advance(TimeSpan delta);
    static void AdvanceMilliseconds(int64_t ms) { Advance(TimeSpan::FromMilliseconds(ms)); }

    // When the earliest pending callback or sleeper falls due (Now() or later), or nothing.
    static std::optional<TimeSpan> NextDue();

    // Runs fire on a pool thread once the clock reaches due; returns an id for Cancel.
    static uint64_t Schedule(TimeSpan due, std::function<void()> fire);
    // True when the entry was still pending (it will not run). Never waits for a running one.
    static bool Cancel(uint64_t id) noexcept;
};

} // namespace Platform

// The blocking sleep of the calling thread, on the clock above. Driven: in a pool work item it
// waits until the clock is advanced past its end; anywhere else (the UI thread, a test, a timer
// callback) it advances the clock itself, so a single-threaded test never hangs.
CVN_API void Sleep(uint32_t milliseconds);

#pragma GCC visibility pop
