#pragma once
// Rows that several beam-forming microphone pages declare alike, over the endpoint's beam-forming
// effect (a path to AD.CvnCaptureBssEffect).
#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "XamlBindingInfo/BindingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent::BeamFormingRows {

// The panel of the AI noise-reduction mode, shown while the effect is in it, and the standard
// panel, shown otherwise.
template <class Root, class E>
void AinrModePanels(XamlBindingInfo::Rows<Root>& rows, int32_t ainrPanel, int32_t standardPanel, const E& effect) {
    using namespace XamlBindingInfo;
    auto ainrMode = effect / CVN_MEMBER(IsCaptureAinrMode);
    rows.oneWay(ainrPanel, Targets::Visibility, ainrMode);
    rows.oneWay(standardPanel, Targets::Visibility, ainrMode, Converter{L"ReverseStateConverter"});
}

// Echo cancellation: enabled, on (written back through the toggle's property) and shown as the
// effect says. A switch's IsOn, or a check box's IsChecked (an indeterminate one written as false).
template <class Root, class E, class Toggle, class WriteBackTag>
void EchoCancellation(XamlBindingInfo::Rows<Root>& rows, int32_t id, const E& effect, const Toggle& on,
                      WriteBackTag writeBack) {
    using namespace XamlBindingInfo;
    rows.oneWay(id, Targets::IsEnabled, effect / CVN_MEMBER(CvnBssAcousticEchoCancellationEnabled));
    rows.twoWay(id, on, effect / CVN_MEMBER(CvnBssAcousticEchoCancellation), writeBack);
    rows.oneWay(id, Targets::Visibility, effect / CVN_MEMBER(CvnBssAcousticEchoCancellationVisible));
}
template <class Root, class E>
void EchoCancellationSwitch(XamlBindingInfo::Rows<Root>& rows, int32_t id, const E& effect) {
    EchoCancellation(rows, id, effect, XamlBindingInfo::Targets::IsOn, XamlBindingInfo::WriteBack::Unchanged{});
}
template <class Root, class E>
void EchoCancellationCheckBox(XamlBindingInfo::Rows<Root>& rows, int32_t id, const E& effect) {
    EchoCancellation(rows, id, effect, XamlBindingInfo::Targets::IsChecked,
                     XamlBindingInfo::WriteBack::IndeterminateAsFalse{});
}

// Far-field pickup: on (written back), usable only in the conference mode, whose button follows
// and writes that mode, and shown as the effect says; a switch or a check box as above.
template <class Root, class E, class Toggle, class WriteBackTag>
void FarFieldPickup(XamlBindingInfo::Rows<Root>& rows, int32_t id, int32_t conferenceButton, const E& effect,
                    const Toggle& on, WriteBackTag writeBack) {
    using namespace XamlBindingInfo;
    rows.twoWay(id, on, effect / CVN_MEMBER(CvnBssFFP), writeBack);
    auto conference = effect / CVN_MEMBER(IsCvnBssConfMode);
    rows.oneWay(id, Targets::IsEnabled, conference);
    rows.twoWay(conferenceButton, Targets::IsChecked, conference, WriteBack::IndeterminateAsFalse{});
    rows.oneWay(id, Targets::Visibility, effect / CVN_MEMBER(CvnBssFFPVisible));
}
template <class Root, class E>
void FarFieldPickupSwitch(XamlBindingInfo::Rows<Root>& rows, int32_t id, int32_t conferenceButton, const E& effect) {
    FarFieldPickup(rows, id, conferenceButton, effect, XamlBindingInfo::Targets::IsOn,
                   XamlBindingInfo::WriteBack::Unchanged{});
}
template <class Root, class E>
void FarFieldPickupCheckBox(XamlBindingInfo::Rows<Root>& rows, int32_t id, int32_t conferenceButton, const E& effect) {
    FarFieldPickup(rows, id, conferenceButton, effect, XamlBindingInfo::Targets::IsChecked,
                   XamlBindingInfo::WriteBack::IndeterminateAsFalse{});
}

// A placed mode tile's cell, read once per full update from the page's placement properties.
template <class Root, class RowMember, class ColumnMember>
void TileCell(XamlBindingInfo::Rows<Root>& rows, int32_t tile, const RowMember& row, const ColumnMember& column) {
    rows.oneTime(tile, XamlBindingInfo::Targets::GridRow, rows.root() / row);
    rows.oneTime(tile, XamlBindingInfo::Targets::GridColumn, rows.root() / column);
}

// A text that is also its element's accessible name.
struct NamedText {
    int32_t id;
    const wchar_t* key;
};
// The headers of switches that are also their accessible names, in the order given.
template <class Root> void NamedHeaders(XamlBindingInfo::Rows<Root>& rows, std::initializer_list<NamedText> headers) {
    for (const auto& h : headers) {
        rows.staticText(h.id, XamlBindingInfo::Targets::Header, h.key);
        rows.staticText(h.id, XamlBindingInfo::Targets::AutomationName, h.key);
    }
}

// The contents of buttons and check boxes that are also their accessible names, in the order given.
template <class Root> void NamedContents(XamlBindingInfo::Rows<Root>& rows, std::initializer_list<NamedText> contents) {
    for (const auto& c : contents) {
        rows.staticText(c.id, XamlBindingInfo::Targets::Content, c.key);
        rows.staticText(c.id, XamlBindingInfo::Targets::AutomationName, c.key);
    }
}

// The low, middle and high labels of a level slider.
template <class Root> void LevelLabels(XamlBindingInfo::Rows<Root>& rows, int32_t low, int32_t mid, int32_t high) {
    rows.staticText(low, XamlBindingInfo::Targets::Text, L"IDS_POWERMGNT_LOW_LVL");
    rows.staticText(mid, XamlBindingInfo::Targets::Text, L"IDS_POWERMGNT_MID_LVL");
    rows.staticText(high, XamlBindingInfo::Targets::Text, L"IDS_POWERMGNT_HIGH_LVL");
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
