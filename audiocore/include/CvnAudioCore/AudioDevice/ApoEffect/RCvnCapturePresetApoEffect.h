#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The maker's capture presets (disable all, voice recording, voice recognition in its normal,
// narrow and wide forms). One preset is chosen: true on one clears the others, false changes
// nothing.
#define CVN_RCVNCAPTUREPRESETAPOEFFECT_PROPERTIES(RO, RW)                                                              \
    RW(bool, IsPresetModeDisableAll)                                                                                   \
    RO(bool, IsPresetModeDisableAllVisible)                                                                            \
    RW(bool, IsPresetModeVoiceRecording)                                                                               \
    RW(bool, IsPresetModeVoiceRecognition)                                                                             \
    RO(bool, IsPresetModeVoiceRecognitionVisible)                                                                      \
    RW(bool, IsPresetModeVoiceRecognitionNarrow)                                                                       \
    RW(bool, IsPresetModeVoiceRecognitionWide)

struct RCvnCapturePresetApoEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RCvnCapturePresetApoEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RCVNCAPTUREPRESETAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
