#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RForteMicLabels.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The Forte microphone effect: seven features, each on or off, supported and shown, and the labels
// the maker gives six of them.
#define CVN_RFTCAPTUREAPOEFFECT_PROPERTIES(RO, RW)                                                                     \
    RW(bool, ForteMicBFEnable)                                                                                         \
    RW(bool, ForteMicAECEnable)                                                                                        \
    RW(bool, ForteMicFFPEnable)                                                                                        \
    RW(bool, ForteMicKSSEnable)                                                                                        \
    RW(bool, ForteMicVREnable)                                                                                         \
    RW(bool, ForteMicBYPASSEnable)                                                                                     \
    RW(bool, ForteHowlingEnable)                                                                                       \
    RO(bool, IsForteMicBFSupport)                                                                                      \
    RO(bool, IsForteMicAECSupport)                                                                                     \
    RO(bool, IsForteMicFFPSupport)                                                                                     \
    RO(bool, IsForteMicKSSSupport)                                                                                     \
    RO(bool, IsForteMicVRSupport)                                                                                      \
    RO(bool, IsForteMicBYPASSSupport)                                                                                  \
    RO(bool, IsForteHowlingSupport)                                                                                    \
    RO(bool, IsForteMicBFVisible)                                                                                      \
    RO(bool, IsForteMicAECVisible)                                                                                     \
    RO(bool, IsForteMicFFPVisible)                                                                                     \
    RO(bool, IsForteMicKSSVisible)                                                                                     \
    RO(bool, IsForteMicVRVisible)                                                                                      \
    RO(bool, IsForteMicBYPASSVisible)                                                                                  \
    RO(bool, IsForteHowlingVisible)                                                                                    \
    RO(ref<RForteMicLabels>, ForteMicLabels)

struct RFtCaptureApoEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RFtCaptureApoEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RFTCAPTUREAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
