#pragma once
#include "CvnAudioCore/Support.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The names the Forte effect's maker gives six of its features.
#define CVN_RFORTEMICLABELS_PROPERTIES(RO, RW)                                                                         \
    RO(String, BFLabel)                                                                                                \
    RO(String, AECLabel)                                                                                               \
    RO(String, FFPLabel)                                                                                               \
    RO(String, KSSLabel)                                                                                               \
    RO(String, VRLabel)                                                                                                \
    RO(String, BYPASSLabel)

struct RForteMicLabels : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RForteMicLabels")
    CVN_RFORTEMICLABELS_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
