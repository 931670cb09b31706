#pragma once
// The speaker configuration: the two impedance choices keep to their three values.
#include "AudioDevice/ApoEffect/ApoEffects.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

class RSpeakerConfigureImpl final
    : public Common::CoreClass<RSpeakerConfigureImpl, RApoEffectBaseImpl, RSpeakerConfigure> {
public:
    CVN_CORE_CLASS(RSpeakerConfigure)
    CVN_RSPEAKERCONFIGURE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)

    RSpeakerConfigureImpl();
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::ApoEffect::RSpeakerConfigure,
                 CvnAudioCore::AudioDevice::ApoEffect::RSpeakerConfigureImpl)
