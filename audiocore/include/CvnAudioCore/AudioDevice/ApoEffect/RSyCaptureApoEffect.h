#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The Synaptics microphone effect: on or off, a mono endpoint, and whether it picks up only the
// user's voice or several.
#define CVN_RSYCAPTUREAPOEFFECT_PROPERTIES(RO, RW)                                                                     \
    RW(bool, IsPowerOn)                                                                                                \
    RO(bool, IsMono)                                                                                                   \
    RW(bool, MultiVoice)

struct RSyCaptureApoEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RSyCaptureApoEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RSYCAPTUREAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
