#pragma once
// The speaker configuration: the layout the chosen channel configuration and the optional
// speakers give, the speaker test, timed on the platform clock by pool-thread timers, and the two
// impedance choices kept to their three values.
#include <mutex>
#include <optional>
#include <vector>

#include "AudioDevice/ApoEffect/ApoEffects.h"
#include "AudioDevice/ApoEffect/RoomSetting.h"
#include "appmodel/ThreadPoolTimer.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

class RSpeakerConfigureImpl final
    : public Common::CoreClass<RSpeakerConfigureImpl, RApoEffectBaseImpl, RSpeakerConfigure> {
public:
    CVN_CORE_CLASS(RSpeakerConfigure)
    CVN_RSPEAKERCONFIGURE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_CORE_METHOD(TestSpeaker)
    CVN_CORE_METHOD(TestAllSpeakers)
    CVN_CORE_METHOD(StopTestAllSpeakers)

    // How long each speaker sounds.
    static constexpr int64_t kToneMilliseconds = 1000;
    static constexpr int32_t kLastImpedanceChoice = 2;
    static constexpr int32_t kCenterMask = 0x4, kSubwooferMask = 0x8, kRearMask = 0x30, kSideMask = 0x600;

    RSpeakerConfigureImpl();
    ~RSpeakerConfigureImpl() override;

    void TestSpeaker(int32_t channel) override;
    void TestAllSpeakers() override;
    void StopTestAllSpeakers() override;

    // The endpoint's chosen channel configuration: from now on the optional speakers and the
    // layout's groups follow it.
    void ChannelMask(int32_t mask);

private:
    void UpdateLayout();
    std::vector<int32_t> LayoutChannels() const;
    // Sounds order[0] now and the others a tone length apart; all: the test of all speakers.
    void StartLocked(std::vector<int32_t> order, bool all);
    void EndLocked();
    void Next(uint64_t generation);

    std::recursive_mutex test_; // the test's state, also on the timers' pool threads
    std::optional<int32_t> mask_;
    uint64_t generation_ = 0;
    std::vector<int32_t> order_;
    size_t sounding_ = 0;
    Platform::ref<Windows::System::Threading::ThreadPoolTimer> timer_;
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::ApoEffect::RSpeakerConfigure,
                 CvnAudioCore::AudioDevice::ApoEffect::RSpeakerConfigureImpl)
