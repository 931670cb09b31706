#include "AudioDevice/ApoEffect/RBrRenderApoEffect.h"

#include "Common/IndexWithin.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

RBrRenderApoEffectImpl::RBrRenderApoEffectImpl() {
    Common::KeepIndexWithin(Preset_, kLastPreset + 1);
    Preset_.OnChanged([this](int32_t preset) { IsPreset3dDepth_.Force(preset == k3dDepthPreset); });
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
