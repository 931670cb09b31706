#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The maker's plain capture effect (noise suppression, beam forming, echo cancellation, far-field
// pickup with its output gain, and the endpoint's system effects). The gain lies between 0 and 20;
// any other value is refused.
#define CVN_RCVNCAPTUREAPOEFFECT_PROPERTIES(RO, RW)                                                                    \
    RW(bool, CvnNoiseSuppression)                                                                                      \
    RO(bool, CvnNoiseSuppressionVisible)                                                                               \
    RW(bool, CvnBeamForming)                                                                                           \
    RO(bool, CvnBeamFormingVisible)                                                                                    \
    RW(bool, CvnAcousticEchoCancellation)                                                                              \
    RO(bool, CvnAcousticEchoCancellationVisible)                                                                       \
    RW(bool, CvnFfpEnabled)                                                                                            \
    RO(bool, IsCvnFFPVisible)                                                                                          \
    RW(int32_t, CvnFfpOutputGain)                                                                                      \
    RW(bool, SysFxDisabled)

struct RCvnCaptureApoEffect : virtual RApoEffectBase {
    static constexpr int32_t kMinFfpOutputGain = 0, kMaxFfpOutputGain = 20;
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RCvnCaptureApoEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RCVNCAPTUREAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
