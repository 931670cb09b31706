#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The DTS Connect playback effect. IsEnabled says whether it can be used on the endpoint now;
// IsNpcCenterWidthEnabled follows NeoPcEnable. NpcCenterWidth lies in 0..100, NeoPcMode is 1
// (movie) or 2 (music); other values are refused.
#define CVN_RDTSCONNECTAPOEFFECT_PROPERTIES(RO, RW)                                                                    \
    RO(bool, IsEnabled)                                                                                                \
    RO(bool, DtsConnectVisible)                                                                                        \
    RW(bool, NeoPcEnable)                                                                                              \
    RO(bool, IsNpcCenterWidthEnabled)                                                                                  \
    RW(int32_t, NpcCenterWidth)                                                                                        \
    RW(int32_t, NeoPcMode)

struct RDtsConnectApoEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RDtsConnectApoEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RDTSCONNECTAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)

    // Puts the Neo PC settings back to the endpoint's defaults; answers 0.
    virtual int32_t Reset() = 0;
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
