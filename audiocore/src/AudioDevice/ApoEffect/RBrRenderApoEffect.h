#pragma once
// The Brillane effect: five presets, and the 3D-depth flag that follows the last of them.
#include "AudioDevice/ApoEffect/ApoEffects.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

class RBrRenderApoEffectImpl final
    : public Common::CoreClass<RBrRenderApoEffectImpl, RApoEffectBaseImpl, RBrRenderApoEffect> {
public:
    CVN_CORE_CLASS(RBrRenderApoEffect)
    CVN_RBRRENDERAPOEFFECT_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)

    static constexpr int32_t kLastPreset = 4, k3dDepthPreset = 4;

    RBrRenderApoEffectImpl();
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::ApoEffect::RBrRenderApoEffect,
                 CvnAudioCore::AudioDevice::ApoEffect::RBrRenderApoEffectImpl)
