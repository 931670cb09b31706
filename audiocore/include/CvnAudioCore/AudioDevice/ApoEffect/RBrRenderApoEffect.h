#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The Brillane 3D-sound playback effect. Preset: 0 music, 1 movie, 2 speech, 3 silver, 4 3D depth;
// IsPreset3dDepth is true while the preset is 4, and Is3dDepthMax chooses that preset's depth.
#define CVN_RBRRENDERAPOEFFECT_PROPERTIES(RO, RW)                                                                      \
    RW(bool, Enable)                                                                                                   \
    RW(int32_t, Preset)                                                                                                \
    RO(bool, IsPreset3dDepth)                                                                                          \
    RW(bool, AuVol)                                                                                                    \
    RW(bool, Is3dDepthMax)

struct RBrRenderApoEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RBrRenderApoEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RBRRENDERAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
