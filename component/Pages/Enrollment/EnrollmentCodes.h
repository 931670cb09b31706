#pragma once
// The enrollment state codes the enrollment pages write to the core's SpkEnrollState, in the set
// the effect asks for, and the service notifications of a run.
#include <cstdint>

#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnCaptureBssApoEffect.h"

namespace CvnAudioComponent {

struct EnrollmentCodes {
    // All 0 until a set is chosen.
    int32_t SpkEnroll_Idle = 0;
    int32_t SpkEnroll_Train_Start = 0;
    int32_t SpkEnroll_Train_Pause = 0;
    int32_t SpkEnroll_Train_End = 0;
    int32_t SpkEnroll_DetectScore_Start = 0;
    int32_t SpkEnroll_DetectScore_Pause = 0;
    int32_t SpkEnroll_DetectScore_End = 0;

    static constexpr EnrollmentCodes Of(bool gen6) {
        const int32_t base = gen6 ? 400 : 100;
        return {0, base, base + 10, base + 20, base + 100, base + 110, base + 120};
    }
};

namespace EnrollmentNotification {
using Effect = CvnAudioCore::AudioDevice::ApoEffect::RCvnCaptureBssApoEffect;
inline constexpr int32_t Score = Effect::SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore;
inline constexpr int32_t NoiseTooLoud = Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent;
inline constexpr int32_t SpeechTooQuiet = Effect::SRV_CMD_NotifyCvnGen5SpeechTooQuietEvent;
inline constexpr int32_t Gen6Score = Effect::SRV_CMD_UpdateCvnGen6MicUniTrackSpkEnrollScore;
inline constexpr int32_t EnrollFail = Effect::SRV_CMD_NotifyCvnGen5EnrollFail;
} // namespace EnrollmentNotification

// The percentage of done units out of all: truncated, in single precision; 0 without units.
inline int32_t EnrollmentPercent(int32_t done, int32_t total) {
    if (total == 0) return 0;
    float percent = static_cast<float>(done) / static_cast<float>(total) * 100.0f;
    if (!(percent > -2147483648.0f && percent < 2147483648.0f)) return percent > 0 ? INT32_MAX : 0;
    return static_cast<int32_t>(percent);
}

} // namespace CvnAudioComponent
