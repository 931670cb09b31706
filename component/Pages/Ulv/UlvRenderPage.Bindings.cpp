// The Ulv playback page's bindings, row for row in update order: the companion application's flag,
// the endpoint's render effect (each list's items before its index) and Windows effect, the hosted
// equaliser, the two panels that follow their radio buttons, then the fixed values.
#include "Pages/Playback/RenderEffectRows.h"
#include "Pages/Ulv/UlvRenderPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

// The numbers are connection ids, and UlvRenderPage::ConnectElement switches on the same ones, so
// renumbering an element means changing both places. Rows run in the order they are declared,
// which matters for the two lists below.
void UlvRenderPage_obj1_Bindings::Declare(Rows& rows) {
    using Windows::UI::Xaml::Controls::RadioButton;
    using WriteBack::IndeterminateAsFalse;
    using WriteBack::Unchanged;
    // A button's tooltip and accessible name, both the text of one key.
    auto tip = [&rows](int32_t id, const wchar_t* key) {
        rows.staticText(id, Targets::ToolTip, key);
        rows.staticText(id, Targets::AutomationName, key);
    };

    auto page = rows.root();
    // Element 3 is the logo whose press starts the application, so while the flag is false there
    // is nothing to press.
    rows.oneWay(3, Targets::Visibility,
                page / CVN_MEMBER(AC) / CVN_MEMBER(AppInformation) / CVN_MEMBER(HasNahimicUlvAppInstalled));

    auto AD = page / CVN_MEMBER(AD);
    auto effect = AD / CVN_MEMBER(CvnRenderEffect);
    // IsChecked can be null as well as true or false, while the effect holds a plain on or off;
    // the write-back rule settles what a null becomes.
    rows.twoWay(2, Targets::IsChecked, effect / CVN_MEMBER(RenderAinrEnable), IndeterminateAsFalse{});
    rows.oneWay(2, Targets::Visibility, effect / CVN_MEMBER(IsRenderAinrVisible));
    // One flag drives both 20 and 22, so the two parts appear and disappear together.
    auto environments = effect / CVN_MEMBER(EaxPresetVisible);
    rows.oneWay(20, Targets::Visibility, environments);
    rows.oneWay(22, Targets::Visibility, environments);
    // Again one flag for two elements: 4 and 8 cannot differ in visibility.
    auto equalizer = effect / CVN_MEMBER(GlobalEQUIVisible);
    rows.oneWay(4, Targets::Visibility, equalizer);
    rows.oneWay(8, Targets::Visibility, equalizer);
    rows.twoWay(30, Targets::IsChecked, effect / CVN_MEMBER(VoiceCancel), IndeterminateAsFalse{});
    rows.oneWay(30, Targets::Visibility, effect / CVN_MEMBER(VoiceCancelVisible));
    rows.oneWay(31, Targets::Visibility, effect / CVN_MEMBER(PitchShiftVisible));
    // One way only: text in this box is not written to the effect. The value moves through buttons
    // 32 and 34, whose click handlers step it by -1 and +1, and the new text comes back through
    // this row.
    rows.oneWay(33, Targets::TextBoxText, effect / CVN_MEMBER(PitchShiftStr));
    // The ids are named here because the helper declares the rows for all six buttons. For 17 and
    // 18 the page adds the click handlers itself.
    RenderEffectRows::Buttons(rows, effect, {.save = 17, .remove = 18, .pop = 10, .live = 11, .club = 12, .rock = 13});
    // Must stay ahead of the SelectedIndex row: an index can only select something once the list
    // has its items.
    rows.oneTime(16, Targets::ItemsSource, effect / CVN_MEMBER(EqPresetItems));
    rows.twoWay(16, Targets::SelectedIndex, effect / CVN_MEMBER(EqPreset), Unchanged{});
    // Buttons 23 to 27 each stand for one environment with its own flag, while list 28 below
    // selects by index. Both write to the same effect object.
    rows.twoWay(23, Targets::IsChecked, effect / CVN_MEMBER(IsEaxSewerPipe), IndeterminateAsFalse{});
    rows.twoWay(24, Targets::IsChecked, effect / CVN_MEMBER(IsEaxBathroom), IndeterminateAsFalse{});
    rows.twoWay(25, Targets::IsChecked, effect / CVN_MEMBER(IsEaxArena), IndeterminateAsFalse{});
    rows.twoWay(26, Targets::IsChecked, effect / CVN_MEMBER(IsEaxStone), IndeterminateAsFalse{});
    rows.twoWay(27, Targets::IsChecked, effect / CVN_MEMBER(IsEaxAuditorium), IndeterminateAsFalse{});
    // Items first here too, for the same reason as with list 16.
    rows.oneTime(28, Targets::ItemsSource, effect / CVN_MEMBER(EaxPresetList));
    rows.twoWay(28, Targets::SelectedIndex, effect / CVN_MEMBER(EaxPreset), Unchanged{});
    // Loudness hangs on a different effect object of the device, so its rows start again from AD
    // and not from the effect path used above.
    auto loudness = AD / CVN_MEMBER(MsRenderEffect);
    rows.twoWay(35, Targets::IsChecked, loudness / CVN_MEMBER(MSFTLoudness), IndeterminateAsFalse{});
    rows.oneWay(35, Targets::Visibility, loudness / CVN_MEMBER(MSFTLoudnessVisible));
    // The hosted equaliser gets the endpoint at every full update, a null one too.
    rows.oneTime(15, CVN_SETTER(EqualizerControl, AD), AD);

    // An undetermined radio button leaves its panel as it is.
    rows.oneWay(9, Targets::Visibility, rows.element<RadioButton>(6) / CVN_DP_MEMBER(IsChecked));
    // The source is the radio button's own property, not the device: checking 7 shows panel 14 and
    // unchecking it hides the panel, without anything being written to the effect.
    rows.oneWay(14, Targets::Visibility, rows.element<RadioButton>(7) / CVN_DP_MEMBER(IsChecked));

    // The picture's path travels as the converter's parameter; the page is merely the source the
    // row is bound to.
    rows.oneTime(3, Targets::ImageSource, page, Converter{L"UlvImagePathConverter", L"Assets/ulv/nahimic logo.png"});
    rows.staticText(2, Targets::Content, L"IDS_DORN_SPK_NC_VC");
    rows.staticText(5, Targets::Text, L"IDS_EQ_TITLE");
    // The list has no caption of its own, so it borrows the text of title 5 as its accessible
    // name.
    rows.staticText(16, Targets::AutomationName, L"IDS_EQ_TITLE");
    tip(10, L"IDS_EQ_POP");
    tip(11, L"IDS_EQ_LIVE");
    tip(12, L"IDS_EQ_CLUB");
    tip(13, L"IDS_EQ_ROCK");
    rows.staticText(17, Targets::AutomationName, L"IDS_EQ_SAVE_BTN");
    rows.staticText(18, Targets::AutomationName, L"IDS_EQ_DELETE_BTN");
    rows.staticText(19, Targets::AutomationName, L"IDS_EFFECT_RESET_HINT");
    tip(6, L"IDS_EFFECT_PRESET_EQ_HINT");
    tip(7, L"IDS_EFFECT_GRAPHIC_EQ_HINT");
    rows.staticText(21, Targets::Text, L"IDS_EFFECT_ENVIRONMENT");
    rows.staticText(28, Targets::AutomationName, L"IDS_EFFECT_ENVIRONMENT");
    tip(23, L"IDS_ENV_SEWER_PIPE");
    tip(24, L"IDS_ENV_BATHROOM");
    tip(25, L"IDS_ENV_ARENA");
    tip(26, L"IDS_ENV_STONE_ROOM");
    tip(27, L"IDS_ENV_AUDITORIUM");
    rows.staticText(29, Targets::AutomationName, L"IDS_EFFECT_RESET_EAX");
    tip(30, L"IDS_EFFECT_VC_DESC");
    rows.staticText(33, Targets::AutomationName, L"IDS_EFFECT_PITCH");
    // Matches the click wiring: 34 steps the pitch up and gets the increase text, 32 steps it down
    // and gets the decrease text.
    rows.oneTime(34, Targets::AutomationName, page,
                 Converter{L"MultiLanguageReplaceConverter", L"IDS_EFFECT_INC_HINT"});
    rows.oneTime(32, Targets::AutomationName, page,
                 Converter{L"MultiLanguageReplaceConverter", L"IDS_EFFECT_DEC_HINT"});
    rows.staticText(35, Targets::Content, L"IDS_LOUDNESS_EQ");
    // 36 is the dialog that asks for a preset name and 37 the text box read when its primary
    // button is clicked.
    rows.staticText(36, Targets::Title, L"IDS_GEQ_PRESET_CREATE");
    rows.staticText(36, Targets::PrimaryButtonText, L"IDS_JACKSENSE_OK");
    rows.staticText(36, Targets::SecondaryButtonText, L"IDS_JACKSENSE_CANCEL");
    rows.staticText(37, Targets::AutomationName, L"IDS_GEQ_PRESET_NAME");
    // The error dialog is given a primary button text only, since it just has to be acknowledged.
    rows.staticText(38, Targets::Title, L"IDS_ERROR");
    rows.staticText(38, Targets::PrimaryButtonText, L"IDS_JACKSENSE_OK");
}

} // namespace CvnAudioComponent
