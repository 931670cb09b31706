/*
 * Checks the Neo PC settings against their ranges, ties the centre width's availability to the Neo
 * PC switch and restores the settings on a reset.
 */
#include "AudioDevice/ApoEffect/RDtsConnectApoEffect.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

RDtsConnectApoEffectImpl::RDtsConnectApoEffectImpl() {
    NpcCenterWidth_.Validate([](int32_t v) {
        if (v < 0 || v > kMaxCenterWidth)
            throw Platform::InvalidArgumentException(L"the centre width lies between 0 and 100");
    });
    NeoPcMode_.Validate([](int32_t v) {
        if (v != kMovieMode && v != kMusicMode)
            throw Platform::InvalidArgumentException(L"the Neo PC mode is 1 (movie) or 2 (music)");
    });
    // Zero is not a valid mode, so a valid one is set from the start.
    NeoPcMode_.Force(kMovieMode);
    // The centre width can be set while Neo PC is on.
    NeoPcEnable_.OnChanged([this](bool on) { IsNpcCenterWidthEnabled_.Force(on); });
}

int32_t RDtsConnectApoEffectImpl::Reset() {
    return ResetMethod_.Call({}, [&] {
        // IsNpcCenterWidthEnabled_ is not in the list because it follows NeoPcEnable_ through the
        // handler.
        for (Common::MemberBase* m :
             std::initializer_list<Common::MemberBase*>{&NeoPcEnable_, &NpcCenterWidth_, &NeoPcMode_})
            m->Restore();
        return 0;
    });
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
