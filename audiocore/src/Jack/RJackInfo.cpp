#include "Jack/RJackInfo.h"

namespace CvnAudioCore::Jack {

namespace {
// An unplugged jack's icon is drawn faint; on a picture of its own, fainter still.
constexpr double kUnpluggedOpacity = 0.4;
constexpr double kUnpluggedOpacityLow = 0.2;

void ShowPlugged(RJackItemImpl& jack, bool plugged) {
    jack.IconOpacity_.Force(plugged ? 1.0 : kUnpluggedOpacity);
    jack.IconOpacityLow_.Force(plugged ? 1.0 : kUnpluggedOpacityLow);
}
} // namespace

RJackInfoImpl::RJackInfoImpl() {
    for (auto* managed : {&DigitJackItemsVector_, &FrontPanelJackItems_, &RearPanelJackItems_, &RearPanelJackItems2_})
        managed->Managed();
    // The dongles, each with jacks of its own, come from the scenario as they stand.
    JackItemMap_.Managed();
}

void RJackInfoImpl::Load(ref<RJackItemImpl> jack) {
    switch (jack->Panel) {
    case JackPanel::Digital:
        DigitJackItemsVector_.Peek()->Append(jack);
        DigitJackItemsVectorHasItems_.Force(true);
        break;
    case JackPanel::Front:
        FrontPanelJackItems_.Peek()->Append(jack);
        break;
    case JackPanel::Rear:
        RearPanelJackItems_.Peek()->Append(jack);
        break;
    case JackPanel::Rear2:
        RearPanelJackItems2_.Peek()->Append(jack);
        break;
    }
    JackItemMap_.Peek()->Insert(jack->Key, jack);
    ShowPlugged(*jack, jack->IsPlugged_.Peek());
    std::lock_guard l(lock_);
    jacks_.push_back(std::move(jack));
}

ref<RJackItemImpl> RJackInfoImpl::Find(std::wstring_view key) const {
    auto all = All();
    for (auto& j : all)
        if (j->Id.View() == key) return j;
    for (auto& j : all)
        if (j->JackName_.Peek().View() == key) return j;
    return nullptr;
}

std::vector<ref<RJackItemImpl>> RJackInfoImpl::All() const {
    std::lock_guard l(lock_);
    return jacks_;
}

void RJackInfoImpl::SetPlugged(const ref<RJackItemImpl>& jack, bool plugged) {
    jack->IsPlugged_.Force(plugged);
    ShowPlugged(*jack, plugged);
    RaiseChanged(jack->Key);
}

} // namespace CvnAudioCore::Jack
