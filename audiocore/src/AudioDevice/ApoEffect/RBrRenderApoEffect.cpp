#include "AudioDevice/ApoEffect/RBrRenderApoEffect.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

RBrRenderApoEffectImpl::RBrRenderApoEffectImpl() {
    Preset_.Validate([](int32_t v) {
        if (v < 0 || v > kLastPreset)
            throw Platform::InvalidArgumentException(L"a Brillane preset lies between 0 and 4");
    });
    Preset_.OnChanged([this](int32_t preset) { IsPreset3dDepth_.Force(preset == k3dDepthPreset); });
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
