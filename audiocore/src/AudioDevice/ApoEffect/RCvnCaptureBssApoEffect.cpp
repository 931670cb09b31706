#include <algorithm>
#include <array>
#include <vector>

#include "AudioDevice/ApoEffect/ApoEffects.h"
#include "RAudioCore.h"
#include "runtime/Clock.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

namespace {
// The beam-forming modes that have a number: off, speech recognition, focus, conference, and
// high-quality recording, which has three.
constexpr int32_t kOffMode = 0, kAsrMode = 1, kFocusMode = 2, kConferenceMode = 3;
constexpr int32_t kFirstHighQualityMode = 19, kLastHighQualityMode = 21;

// The enrollment's codes in the Gen5 numbering; Gen6 codes are 300 higher.
constexpr int32_t kIdle = 0, kTrainStart = 100, kDetectStart = 200, kDetectEnd = 220;
constexpr int32_t kGen6Offset = 300;
constexpr int64_t kEnrollTick = 2'000'000; // 200 ms in clock ticks
// The Gen6 score follows the detect-score target some seconds later.
constexpr int32_t kGen6ScoreTicks = 15;

int32_t Gen5Code(int32_t state) {
    return state >= kTrainStart + kGen6Offset ? state - kGen6Offset : state;
}
} // namespace

RCvnCaptureBssApoEffectImpl::RCvnCaptureBssApoEffectImpl() {
    const std::array<Common::Property<bool>*, 6> modes{
        &IsCvnBssOffMode_, &IsCvnBssFocusMode_,          &IsCvnBssConfMode_,
        &IsCvnBssASRMode_, &IsCvnBssHighQualityRecMode_, &IsCvnBssVRMode_};
    for (auto* mode : modes)
        mode->Coerce([mode, modes](bool on) {
            // False is no choice: a mode is left only by choosing another, so the write keeps the
            // mode (and a refused write is reported, so a page reads the mode back).
            if (!on) return mode->Peek();
            // The others go first, so that nobody hears of two modes at once: a page whose tiles
            // are one radio group would otherwise uncheck the new mode's partner too early.
            for (auto* other : modes)
                if (other != mode) other->Force(false);
            return true;
        });
    IsCvnBssFocusMode_.OnChanged([this](bool on) {
        if (on) CvnBssMode_.Assign(kFocusMode);
    });
    // The open-office numbers (5 to 8) and unknown ones leave the mode Booleans alone.
    CvnBssMode_.OnChanged([this](int32_t mode) {
        if (mode == kOffMode)
            IsCvnBssOffMode_.Assign(true);
        else if (mode == kAsrMode)
            IsCvnBssASRMode_.Assign(true);
        else if (mode == kFocusMode)
            IsCvnBssFocusMode_.Assign(true);
        else if (mode == kConferenceMode)
            IsCvnBssConfMode_.Assign(true);
        else if (mode >= kFirstHighQualityMode && mode <= kLastHighQualityMode)
            IsCvnBssHighQualityRecMode_.Assign(true);
    });

    // The AI noise-reduction levels: 0 to 3.
    for (auto* level : {&CvnBssOmniAinrLevel_, &CvnBssUniAinrLevel_})
        level->Validate([](int32_t v) {
            if (v < 0 || v > 3)
                throw Platform::InvalidArgumentException(L"an AI noise-reduction level lies between 0 and 3");
        });
    PeloraBssOffModeSwitch_.OnChanged([this](bool off) {
        if (off)
            IsCvnBssOffMode_.Assign(true);
        else if (IsCvnBssOffMode_.Get())
            IsCvnBssFocusMode_.Assign(true);
    });
    SpkEnrollState_.OnAssigned([this](int32_t state) { EnrollStateWritten(state); });
    SpkEnrollRate_.Validate([](int32_t rate) {
        if (rate < 0) throw Platform::InvalidArgumentException(L"SpkEnrollRate is never negative");
    });
    SpkEnrollRate_.OnChanged([this](int32_t) {
        std::lock_guard l(enroll_);
        ScheduleEnrollLocked();
    });
}

RCvnCaptureBssApoEffectImpl::~RCvnCaptureBssApoEffectImpl() {
    if (enrollTimer_) Platform::Clock::Cancel(enrollTimer_);
}

// A start code counts its step (from 0 when the enrollment was idle), a pause or end code holds,
// idle zeroes both counters; the finish stores the profile when the score passed.
void RCvnCaptureBssApoEffectImpl::EnrollStateWritten(int32_t state) {
    const int32_t code = Gen5Code(state);
    bool zero = false;
    {
        std::lock_guard l(enroll_);
        ++enrollGeneration_;
        if (enrollTimer_) Platform::Clock::Cancel(enrollTimer_);
        enrollTimer_ = 0;
        if (code == kIdle || (code == kTrainStart && lastState_ == kIdle)) zero = true;
        if (code == kIdle || code == kTrainStart) gen6ScoreIn_ = -1;
        counting_ = code == kTrainStart ? Counting::Train : code == kDetectStart ? Counting::Detect : Counting::None;
        lastState_ = code;
        ScheduleEnrollLocked();
    }
    if (zero) {
        SpkEnrollTrainProgress_.Assign(0);
        SpkEnrollDetectProgress_.Assign(0);
    }
    if (code == kDetectEnd && IsSpkEnrollPassed_.Get()) IsSpkEnrolled_.Assign(true);
}

void RCvnCaptureBssApoEffectImpl::ScheduleEnrollLocked() {
    if (enrollTimer_ || (counting_ == Counting::None && gen6ScoreIn_ < 0) || SpkEnrollRate_.Get() <= 0) return;
    Platform::weak<RCvnCaptureBssApoEffectImpl> self(this);
    uint64_t generation = enrollGeneration_;
    enrollTimer_ = Platform::Clock::Schedule(
        Windows::Foundation::TimeSpan{Platform::Clock::Now().Duration + kEnrollTick}, [self, generation] {
            if (auto effect = self.lock()) effect->EnrollTick(generation);
        });
}

void RCvnCaptureBssApoEffectImpl::EnrollTick(uint64_t generation) {
    std::vector<int32_t> notifications;
    Counting counting;
    {
        std::lock_guard l(enroll_);
        if (generation != enrollGeneration_) return; // a new code came meanwhile
        enrollTimer_ = 0;
        counting = counting_;
        if (gen6ScoreIn_ >= 0 && gen6ScoreIn_-- == 0) {
            notifications.push_back(SRV_CMD_UpdateCvnGen6MicUniTrackSpkEnrollScore);
            gen6ScoreIn_ = -1;
        }
    }
    const int32_t rate = SpkEnrollRate_.Get();
    if (counting == Counting::Train) {
        const int32_t target = SpkEnrollTrainTarget_.Get();
        SpkEnrollTrainProgress_.Assign(std::min(target, SpkEnrollTrainProgress_.Get() + rate));
    } else if (counting == Counting::Detect) {
        const int32_t target = SpkEnrollDetectTarget_.Get();
        const int32_t before = SpkEnrollDetectProgress_.Get();
        const int32_t after = std::min(target, before + rate);
        SpkEnrollDetectProgress_.Assign(after);
        if (before < target && after >= target) {
            notifications.push_back(SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore);
            std::lock_guard l(enroll_);
            if (generation == enrollGeneration_ && IsGen6SpkEnroll_.Get()) gen6ScoreIn_ = kGen6ScoreTicks;
        }
    }
    {
        std::lock_guard l(enroll_);
        if (generation == enrollGeneration_) ScheduleEnrollLocked();
    }
    if (notifications.empty()) return;
    auto service = RAudioCoreImpl::Current()->Connection();
    for (int32_t command : notifications)
        service->Notify(String(), command, 0);
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
