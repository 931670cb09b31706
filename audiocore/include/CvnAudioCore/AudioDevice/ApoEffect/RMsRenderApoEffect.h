#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The system's own playback enhancements (loudness, virtual headphone and surround, speaker fill).
#define CVN_RMSRENDERAPOEFFECT_PROPERTIES(RO, RW)                                                                      \
    RW(bool, MSFTLoudness)                                                                                             \
    RO(bool, MSFTLoudnessVisible)                                                                                      \
    RW(bool, VirtualHeadphone)                                                                                         \
    RW(bool, VirtualSurround)                                                                                          \
    RW(bool, SpeakerFill)

struct RMsRenderApoEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RMsRenderApoEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RMSRENDERAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
