#include "AudioDevice/ApoEffect/RSpeakerConfigure.h"

#include <algorithm>
#include <string>

#include "Common/IndexWithin.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

using Windows::System::Threading::ThreadPoolTimer;

RSpeakerConfigureImpl::RSpeakerConfigureImpl() {
    PlayingSpeaker_.Force(-1);
    Common::KeepIndexWithin(HeadphonePowerIndex_, kLastImpedanceChoice + 1);
    Common::KeepIndexWithin(PeloraZintAmpLevelMode_, kLastImpedanceChoice + 1);
    // Every optional speaker is there until the user says otherwise.
    for (auto* option : {&OptionCenterSpeakerEnable_, &OptionSubwooferSpeakerEnable_, &OptionRearSpeakerEnable_,
                         &OptionSideSpeakerEnable_}) {
        option->Force(true);
        option->OnChanged([this](bool) { UpdateLayout(); });
    }
}

RSpeakerConfigureImpl::~RSpeakerConfigureImpl() {
    std::lock_guard l(test_);
    if (timer_) timer_->Cancel();
}

void RSpeakerConfigureImpl::ChannelMask(int32_t mask) {
    {
        std::lock_guard l(test_);
        mask_ = mask;
    }
    UpdateLayout();
}

void RSpeakerConfigureImpl::UpdateLayout() {
    std::optional<int32_t> mask;
    {
        std::lock_guard l(test_);
        mask = mask_;
    }
    if (!mask) return; // no channel configuration: the scenario's layout stands
    struct Group {
        int32_t bits;
        Common::Property<bool>& offered;
        Common::Property<bool>& enabled;
        Common::Property<bool>& shown;
    };
    const Group groups[] = {
        {kCenterMask, OptionCenterSpeakerVisible_, OptionCenterSpeakerEnable_, CenterSpeakerSupVisible_},
        {kSubwooferMask, OptionSubwooferSpeakerVisible_, OptionSubwooferSpeakerEnable_, SubwooferSpeakerSupVisible_},
        {kRearMask, OptionRearSpeakerVisible_, OptionRearSpeakerEnable_, RearSpeakerSupVisible_},
        {kSideMask, OptionSideSpeakerVisible_, OptionSideSpeakerEnable_, SideSpeakerSupVisible_},
    };
    for (const auto& g : groups) {
        bool present = (*mask & g.bits) != 0;
        g.offered.Force(present);
        g.shown.Force(present && g.enabled.Peek());
    }
}

std::vector<int32_t> RSpeakerConfigureImpl::LayoutChannels() const {
    std::vector<int32_t> channels{0, 1};
    if (CenterSpeakerSupVisible_.Peek()) channels.push_back(2);
    if (SubwooferSpeakerSupVisible_.Peek()) channels.push_back(3);
    if (RearSpeakerSupVisible_.Peek()) channels.insert(channels.end(), {4, 5});
    if (SideSpeakerSupVisible_.Peek()) channels.insert(channels.end(), {6, 7});
    return channels;
}

void RSpeakerConfigureImpl::TestSpeaker(int32_t channel) {
    TestSpeakerMethod_.Enter({String(std::to_wstring(channel))});
    auto layout = LayoutChannels();
    if (std::find(layout.begin(), layout.end(), channel) == layout.end()) return;
    std::lock_guard l(test_);
    StartLocked({channel}, false);
}

void RSpeakerConfigureImpl::TestAllSpeakers() {
    TestAllSpeakersMethod_.Enter();
    auto layout = LayoutChannels();
    std::lock_guard l(test_);
    StartLocked(std::move(layout), true);
}

void RSpeakerConfigureImpl::StopTestAllSpeakers() {
    StopTestAllSpeakersMethod_.Enter();
    std::lock_guard l(test_);
    EndLocked();
}

void RSpeakerConfigureImpl::StartLocked(std::vector<int32_t> order, bool all) {
    EndLocked();
    order_ = std::move(order);
    sounding_ = 0;
    uint64_t generation = ++generation_;
    Platform::weak<RSpeakerConfigureImpl> self(this);
    timer_ = ThreadPoolTimer::CreatePeriodicTimer(
        [self, generation](Platform::ref<ThreadPoolTimer>) {
            if (auto configure = self.lock()) configure->Next(generation);
        },
        Windows::Foundation::TimeSpan::FromMilliseconds(kToneMilliseconds));
    IsPlaying_.Force(all);
    PlayingSpeaker_.Force(order_.front());
}

void RSpeakerConfigureImpl::EndLocked() {
    ++generation_;
    if (timer_) timer_->Cancel();
    timer_ = nullptr;
    order_.clear();
    PlayingSpeaker_.Force(-1);
    IsPlaying_.Force(false);
}

void RSpeakerConfigureImpl::Next(uint64_t generation) {
    std::lock_guard l(test_);
    if (generation != generation_) return; // ended or started again meanwhile
    if (++sounding_ < order_.size())
        PlayingSpeaker_.Force(order_[sounding_]);
    else
        EndLocked();
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
