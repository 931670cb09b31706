#include "AudioDevice/ApoEffect/ApoEffects.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

RCvnCaptureApoEffectImpl::RCvnCaptureApoEffectImpl() {
    CvnFfpOutputGain_.Validate([](int32_t v) {
        if (v < kMinFfpOutputGain || v > kMaxFfpOutputGain)
            throw Platform::InvalidArgumentException(L"the far-field output gain lies between 0 and 20");
    });
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
