#pragma once
// The run of a voice enrollment: its 200 ms thread-pool timer and the generation that tells the
// run's late work from the current one's. Every start and end moves the generation on; the
// tick checks it before it writes to the core or posts, and each posted work item before it
// runs, so nothing of an ended run lands after its end. The tick's writes and an end's idle
// write share one small lock, so a tick never writes after the end's idle.
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>

#include "appmodel/ThreadPoolTimer.h"
#include "xaml/CoreDispatcher.h"

namespace CvnAudioComponent {

class EnrollmentRun {
public:
    using Timer = Windows::System::Threading::ThreadPoolTimer;
    // The tick of one run, on a pool thread, with its timer and its generation.
    using Tick = std::function<void(const Platform::ref<Timer>& timer, uint64_t generation)>;

    EnrollmentRun() = default;
    EnrollmentRun(const EnrollmentRun&) = delete;
    EnrollmentRun& operator=(const EnrollmentRun&) = delete;
    ~EnrollmentRun() { CancelTimer(); }

    // A new run whose timer calls tick every 200 ms; the timer it replaces is cancelled first.
    // The tick (and what it holds, the page) lives until the timer is cancelled.
    uint64_t Start(Tick tick);
    // Ends the current run: the generation moves on and the timer is cancelled; then, under the
    // lock, whatever the end writes (the idle state). Returns the new generation, for the work the
    // end itself posts.
    uint64_t End(const std::function<void()>& underLock = {});

    // The tick's lock: a tick holds it from its check of the generation to its last write.
    std::unique_lock<std::mutex> Lock() { return std::unique_lock(lock_); }
    // Ends the current run from a tick that holds the lock; returns the new generation.
    uint64_t EndLocked();
    bool IsCurrent(uint64_t generation) const noexcept { return generation_.load() == generation; }
    uint64_t Generation() const noexcept { return generation_.load(); }

    // Whether a timer was ever started (it stays held, cancelled, after the run).
    bool HasTimer() const;
    void CancelTimer();

    // Posts work at High priority to the dispatcher; it runs only while generation is current.
    // The work holds what it captures (the page) until it has run.
    static void Post(const Platform::ref<Windows::UI::Core::CoreDispatcher>& dispatcher, const EnrollmentRun& run,
                     uint64_t generation, std::function<void()> work);

private:
    mutable std::mutex timerLock_;
    Platform::ref<Timer> timer_;
    std::mutex lock_;
    std::atomic<uint64_t> generation_{0};
};

} // namespace CvnAudioComponent
