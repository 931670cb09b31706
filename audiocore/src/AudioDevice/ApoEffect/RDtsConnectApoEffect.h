#pragma once
// The DTS Connect effect: its ranges, the centre width that follows Neo PC, and the reset.
#include "AudioDevice/ApoEffect/ApoEffects.h"
#include "Common/AnsweringMethod.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

class RDtsConnectApoEffectImpl final
    : public Common::CoreClass<RDtsConnectApoEffectImpl, RApoEffectBaseImpl, RDtsConnectApoEffect> {
public:
    CVN_CORE_CLASS(RDtsConnectApoEffect)
    CVN_RDTSCONNECTAPOEFFECT_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_CORE_ANSWERING_METHOD(int32_t, Reset)

    static constexpr int32_t kMaxCenterWidth = 100;
    static constexpr int32_t kMovieMode = 1, kMusicMode = 2;

    RDtsConnectApoEffectImpl();

    int32_t Reset() override;
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::ApoEffect::RDtsConnectApoEffect,
                 CvnAudioCore::AudioDevice::ApoEffect::RDtsConnectApoEffectImpl)
