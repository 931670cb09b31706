/*
 * Declares, element by element, how the jack item templates draw their values from a jack, a
 * dongle or a function choice. The binding classes of the jack pages call these functions from
 * their Declare, so a change here reaches each page that uses the template. One-time rows carry
 * what is read when the bindings are evaluated, one-way rows follow the core, and the two-way rows
 * on the selected index carry the user's choice back.
 */
#include "Pages/Jack/JackTemplateRows.h"

namespace CvnAudioComponent::JackRows {

using namespace XamlBindingInfo;
using CvnAudioCore::Jack::RJackDongle;
using CvnAudioCore::Jack::RJackItem;
using CvnAudioCore::Jack::RRtskItem;

namespace {
constexpr const wchar_t* kJackImage = L"JackImageConverter";
constexpr const wchar_t* kKeyText = L"MultiLanguageBindConverter";
} // namespace

void JackDongle(Rows<RJackDongle>& rows) {
    auto dongle = rows.root();
    rows.oneTime(kDongleName, Targets::Text, dongle / CVN_MEMBER(DongleName));
    rows.oneTime(kDongleName, Targets::Visibility, dongle / CVN_MEMBER(IsDongleNameVisible));
    rows.oneTime(kDongleJackList, Targets::ItemsSource, dongle / CVN_MEMBER(JackItemsVector));
}

void JackRtskSelector(Rows<RJackItem>& rows, Variant variant) {
    auto jack = rows.root();
    rows.oneTime(kSelectorPicture, Targets::ImageSource, jack / CVN_MEMBER(ImageIndex), Converter{kJackImage});
    // One source drives the picture and its label, so both fade together, while the picture itself
    // is a one-time row and stays as first read.
    auto opacity = jack / CVN_MEMBER(IconOpacity);
    rows.oneWay(kSelectorPicture, Targets::Opacity, opacity);
    rows.oneWay(kSelectorLabel, Targets::Opacity, opacity);
    rows.oneTime(kSelectorLabel, Targets::Text, jack / CVN_MEMBER(JackNameKey), Converter{kKeyText});
    // A jack whose function can be chosen shows the box, one whose function is fixed its label.
    auto retaskable = jack / CVN_MEMBER(IsRtskSupported);
    rows.oneTime(kRetaskComboBox, Targets::Visibility, retaskable);
    rows.oneTime(kSelectorLabel, Targets::Visibility, retaskable, Converter{L"ReverseStateConverter"});
    rows.oneWay(kRetaskComboBox, Targets::IsEnabled, jack / CVN_MEMBER(IsEnabled));
    rows.oneTime(kRetaskComboBox, Targets::ItemsSource, jack / CVN_MEMBER(RtskItemsVector));
    // The index counts from zero within RtskItemsVector, so it has meaning only together with the
    // ItemsSource row above. Picking the third entry writes 2 to the jack.
    rows.twoWay(kRetaskComboBox, Targets::SelectedIndex, jack / CVN_MEMBER(nCurrentRtskItemSelectedIndex));
    if (variant == Variant::Standard)
        rows.oneTime(kRetaskComboBox, Targets::AutomationName, jack / CVN_MEMBER(JackName));
    else
        rows.staticText(kRetaskComboBox, Targets::AutomationName, L"IDS_QVSRS_DEVICE");
}

// Takes no element id, unlike the other rows here: the item's text is given by its key alone.
void RtskText(Rows<RRtskItem>& rows) {
    rows.itemTextOfKey(CVN_MEMBER(RtskNameKey));
}

void JackPicture(Rows<RJackItem>& rows, Variant variant) {
    auto jack = rows.root();
    rows.oneTime(kPicture, Targets::ImageSource, jack / CVN_MEMBER(ImageIndex), Converter{kJackImage});
    auto opacity = jack / CVN_MEMBER(IconOpacity);
    rows.oneWay(kPicture, Targets::Opacity, opacity);
    rows.oneWay(kPictureText, Targets::Opacity, opacity);
    // Without this row the SulmarDesktop variant still binds the text element's opacity, but puts
    // no text in it.
    if (variant == Variant::Standard) rows.oneTime(kPictureText, Targets::Text, jack / CVN_MEMBER(JackLabel));
}

// Binds the same four jack members as the retask box, on a list instead. No label takes its place
// here, so a jack without IsRtskSupported shows no choices.
void JackItemRtskList(Rows<RJackItem>& rows) {
    auto jack = rows.root();
    rows.oneWay(kRtskChoiceList, Targets::IsEnabled, jack / CVN_MEMBER(IsEnabled));
    rows.oneTime(kRtskChoiceList, Targets::Visibility, jack / CVN_MEMBER(IsRtskSupported));
    rows.oneTime(kRtskChoiceList, Targets::ItemsSource, jack / CVN_MEMBER(RtskItemsVector));
    rows.twoWay(kRtskChoiceList, Targets::SelectedIndex, jack / CVN_MEMBER(nCurrentRtskItemSelectedIndex));
}

void RtskChoice(Rows<RRtskItem>& rows) {
    auto choice = rows.root();
    auto key = choice / CVN_MEMBER(RtskNameKey);
    // The accessible name and the visible text come from the same key and converter, so a screen
    // reader speaks what is shown.
    rows.oneTime(kChoiceRoot, Targets::AutomationName, key, Converter{kKeyText});
    // The check mark shows the core's choice; it writes nothing back.
    rows.oneWay(kChoiceCheckMark, Targets::IsChecked, choice / CVN_MEMBER(IsSelected));
    rows.oneTime(kChoiceIcon, Targets::ImageSource, choice / CVN_MEMBER(RtskCode),
                 Converter{L"RtskItemImageConverter"});
    rows.oneTime(kChoiceText, Targets::Text, key, Converter{kKeyText});
}

} // namespace CvnAudioComponent::JackRows
