/*
 * Starts and ends the periodic timer and stamps each run with a generation number. lock_ orders
 * the generation changes against a running tick, while timerLock_ guards just the timer reference,
 * so HasTimer never waits for a tick.
 */
#include "Pages/Enrollment/EnrollmentRun.h"

namespace CvnAudioComponent {

using Platform::ref;

namespace {
constexpr int64_t kTickPeriod = 2'000'000; // 200 ms in 100 ns units
} // namespace

uint64_t EnrollmentRun::Start(Tick tick) {
    uint64_t generation;
    {
        std::lock_guard l(lock_);
        generation = ++generation_;
    }
    auto timer = Timer::CreatePeriodicTimer([tick = std::move(tick), generation](ref<Timer> t) { tick(t, generation); },
                                            Windows::Foundation::TimeSpan{kTickPeriod});
    ref<Timer> replaced;
    {
        std::lock_guard l(timerLock_);
        replaced = std::exchange(timer_, timer);
    }
    // The generation has already moved on, so a tick of the old timer arriving before this Cancel
    // fails its IsCurrent check.
    if (replaced) replaced->Cancel();
    return generation;
}

uint64_t EnrollmentRun::End(const std::function<void()>& underLock) {
    std::lock_guard l(lock_);
    uint64_t generation = EndLocked();
    if (underLock) underLock();
    return generation;
}

// A tick calls this and not End, because it already holds lock_ and a std::mutex cannot be taken
// twice by one thread.
uint64_t EnrollmentRun::EndLocked() {
    uint64_t generation = ++generation_;
    CancelTimer();
    return generation;
}

bool EnrollmentRun::HasTimer() const {
    std::lock_guard l(timerLock_);
    return static_cast<bool>(timer_);
}

void EnrollmentRun::CancelTimer() {
    ref<Timer> timer;
    {
        std::lock_guard l(timerLock_);
        timer = timer_;
    }
    if (timer) timer->Cancel();
}

void EnrollmentRun::Post(const ref<Windows::UI::Core::CoreDispatcher>& dispatcher, const EnrollmentRun& run,
                         uint64_t generation, std::function<void()> work) {
    if (!dispatcher) return;
    // run is captured by reference, so work must keep its owner alive, as EnrollmentPage::Post
    // does with its page reference.
    dispatcher->RunAsync(Windows::UI::Core::CoreDispatcherPriority::High, [&run, generation, work = std::move(work)] {
        if (run.IsCurrent(generation)) work();
    });
}

} // namespace CvnAudioComponent
