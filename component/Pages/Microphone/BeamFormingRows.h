#pragma once
// Rows that several beam-forming microphone pages declare alike, over the endpoint's beam-forming
// effect (a path to AD.CvnCaptureBssEffect).
#include <cstdint>
#include <initializer_list>

#include "XamlBindingInfo/BindingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent::BeamFormingRows {

// The echo-cancellation switch: enabled, on (written back) and shown as the effect says.
template <class Root, class E>
void EchoCancellationSwitch(XamlBindingInfo::Rows<Root>& rows, int32_t id, const E& effect) {
    using XamlBindingInfo::Targets::IsEnabled;
    using XamlBindingInfo::Targets::IsOn;
    using XamlBindingInfo::Targets::Visibility;
    rows.oneWay(id, IsEnabled, effect / CVN_MEMBER(CvnBssAcousticEchoCancellationEnabled));
    rows.twoWay(id, IsOn, effect / CVN_MEMBER(CvnBssAcousticEchoCancellation), XamlBindingInfo::WriteBack::Unchanged{});
    rows.oneWay(id, Visibility, effect / CVN_MEMBER(CvnBssAcousticEchoCancellationVisible));
}

// Far-field pickup: on (written back), usable only in the conference mode, whose button follows
// and writes that mode, and shown as the effect says.
template <class Root, class E>
void FarFieldPickup(XamlBindingInfo::Rows<Root>& rows, int32_t id, int32_t conferenceButton, const E& effect) {
    using namespace XamlBindingInfo;
    rows.twoWay(id, Targets::IsOn, effect / CVN_MEMBER(CvnBssFFP), WriteBack::Unchanged{});
    auto conference = effect / CVN_MEMBER(IsCvnBssConfMode);
    rows.oneWay(id, Targets::IsEnabled, conference);
    rows.twoWay(conferenceButton, Targets::IsChecked, conference, WriteBack::IndeterminateAsFalse{});
    rows.oneWay(id, Targets::Visibility, effect / CVN_MEMBER(CvnBssFFPVisible));
}

// The texts of mode buttons whose labels are text blocks of their own, declared after all the
// buttons in the reverse order: each button's accessible name in button order, then the labels.
struct LabelledButton {
    int32_t button;
    int32_t label;
    const wchar_t* key;
};
template <class Root>
void LabelledButtonTexts(XamlBindingInfo::Rows<Root>& rows, std::initializer_list<LabelledButton> buttons) {
    for (const auto& b : buttons)
        rows.staticText(b.button, XamlBindingInfo::Targets::AutomationName, b.key);
    for (auto b = std::rbegin(buttons); b != std::rend(buttons); ++b)
        rows.staticText(b->label, XamlBindingInfo::Targets::Text, b->key);
}

} // namespace CvnAudioComponent::BeamFormingRows
