#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The maker's beam-forming (BSS) microphone effect with its modes and the voice enrollment for
// speaker tracking. Its getters are read from pool threads as well.
//
// Each beam-forming mode is a Boolean of its own: true on one clears the others, false changes
// nothing. CvnBssMode is one number for the open-office presenter modes (5 off, 6 basic
// reception, 7 single presenter, 8 multiple presenters) and the beam-forming modes (0 off, 1
// speech recognition, 2 focus, 3 conference, 19 to 21 high-quality recording): writing a
// beam-forming number also sets that mode's Boolean, and focus written true sets 2.
//
// The voice enrollment: SpkEnrollState takes the enrollment state codes (0 idle; Gen5 100 train,
// 110 train paused, 120 train ended, 200 detect-score, 210 detect paused, 220 finished; Gen6 the
// same from 400). The core counts SpkEnrollTrainProgress and SpkEnrollDetectProgress up to their
// targets and reports the score by a service notification.
//
// PeloraBssOffModeSwitch is the Pelora edition's effect-off switch: on chooses the off mode, off
// goes back to the focus mode. IsUniTseMode is its single presenter mode with target-speaker
// enhancement.
#define CVN_RCVNCAPTUREBSSAPOEFFECT_PROPERTIES(RO, RW)                                                                 \
    RO(bool, IsGen5PeloraSupport)                                                                                      \
    RO(bool, IsGen5Support)                                                                                            \
    RO(bool, IsSpeakerTrackingVisible)                                                                                 \
    RO(bool, IsCaptureAinrMode)                                                                                        \
    RO(bool, IsIntMic)                                                                                                 \
    RW(int32_t, CvnBssMode)                                                                                            \
    RW(bool, IsCvnBssOffMode)                                                                                          \
    RW(bool, IsCvnBssFocusMode)                                                                                        \
    RW(bool, IsCvnBssConfMode)                                                                                         \
    RW(bool, IsCvnBssASRMode)                                                                                          \
    RW(bool, IsCvnBssHighQualityRecMode)                                                                               \
    RW(bool, IsCvnBssVRMode)                                                                                           \
    RO(bool, IsOffModeSupported)                                                                                       \
    RO(bool, IsOffModeVisible)                                                                                         \
    RO(bool, IsUniModeSupported)                                                                                       \
    RO(bool, IsOmniModeSupported)                                                                                      \
    RO(bool, IsAsrModeSupported)                                                                                       \
    RO(bool, IsHighQualityRecModeSupported)                                                                            \
    RW(bool, CvnBssAcousticEchoCancellation)                                                                           \
    RO(bool, CvnBssAcousticEchoCancellationEnabled)                                                                    \
    RO(bool, CvnBssAcousticEchoCancellationVisible)                                                                    \
    RW(bool, CvnBssFFP)                                                                                                \
    RO(bool, CvnBssFFPVisible)                                                                                         \
    RW(bool, CvnBssNS)                                                                                                 \
    RW(bool, HowlingDetectEnable)                                                                                      \
    RO(bool, IsHowlingDetectVisible)                                                                                   \
    RW(bool, SingleAinrEnable)                                                                                         \
    RO(bool, IsSingleAinrVisible)                                                                                      \
    RW(bool, OmniAinrEnable)                                                                                           \
    RO(bool, IsOmniAinrVisible)                                                                                        \
    RW(bool, UniAinrEnable)                                                                                            \
    RO(bool, IsUniAinrVisible)                                                                                         \
    RW(bool, BothAinrEnable)                                                                                           \
    RO(bool, IsAinrNoteVisible)                                                                                        \
    RO(bool, SupportOpenOffice)                                                                                        \
    RW(bool, OpenOfficeEnable)                                                                                         \
    RO(bool, IsSupportPersonalCall)                                                                                    \
    RO(bool, IsAsrModeVisible)                                                                                         \
    RO(bool, IsStudioHQVisible)                                                                                        \
    RO(bool, IsHQRUniModeVisible)                                                                                      \
    RO(bool, IsHQROmniModeVisible)                                                                                     \
    RO(bool, IsHQRStereoModeVisible)                                                                                   \
    RO(bool, CvnBssOmniAinsLevelVisible)                                                                               \
    RW(int32_t, CvnBssOmniAinrLevel)                                                                                   \
    RO(bool, CvnBssOmniAinrLevelIsEnabled)                                                                             \
    RO(bool, CvnBssUniAinsLevelVisible)                                                                                \
    RW(int32_t, CvnBssUniAinrLevel)                                                                                    \
    RO(bool, CvnBssUniAinrLevelIsEnabled)                                                                              \
    RO(bool, IsBssFocusModeAinrIsEnabled)                                                                              \
    RW(bool, UniFFPEnable)                                                                                             \
    RO(bool, UniFFPVisible)                                                                                            \
    RW(bool, AdvancedPrivacyModeEnable)                                                                                \
    RO(bool, AdvancedPrivacyModeIsEnabled)                                                                             \
    RO(bool, AdvancedPrivacyModeVisible)                                                                               \
    RW(bool, SpeakerTraceEnable)                                                                                       \
    RO(bool, IsGen6SpkEnroll)                                                                                          \
    RO(bool, IsSpkEnrollVolumeCheck)                                                                                   \
    RO(int32_t, SpkEnrollTrainTarget)                                                                                  \
    RO(int32_t, SpkEnrollDetectTarget)                                                                                 \
    RO(int32_t, SpkEnrollTrainProgress)                                                                                \
    RO(int32_t, SpkEnrollDetectProgress)                                                                               \
    RW(int32_t, SpkEnrollState)                                                                                        \
    RO(bool, IsSpkEnrollPassed)                                                                                        \
    RO(bool, IsSpkEnrolled)                                                                                            \
    RW(bool, PeloraBssOffModeSwitch)                                                                                   \
    RW(bool, IsUniTseMode)

struct RCvnCaptureBssApoEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RCvnCaptureBssApoEffect")
    // The service notifications of the enrollment (ServiceChanged commands).
    static constexpr int32_t SRV_CMD_NotifyCvnGen5SpeechTooQuietEvent = 0x1000023f;
    static constexpr int32_t SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore = 0x1000024c;
    static constexpr int32_t SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent = 0x1000024f;
    static constexpr int32_t SRV_CMD_UpdateCvnGen6MicUniTrackSpkEnrollScore = 0x10000262;
    static constexpr int32_t SRV_CMD_NotifyCvnGen5EnrollFail = 0x10000264;
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RCVNCAPTUREBSSAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
