// The playback page's bindings, row for row in update order: the endpoint (its render effect and loudness
// within), the core's edition sections and the beams' flow direction, the name of the chosen equaliser
// preset, then the static texts.
#include "Pages/Playback/CvnRenderPage.h"
#include "Pages/Playback/RenderEffectRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
// Converter names shared by several rows; this one serves wherever a control must show the
// opposite of a flag.
constexpr const wchar_t* kReverse = L"ReverseStateConverter";
constexpr const wchar_t* kAccentImage = L"ImageAccentConverter";
} // namespace

void CvnRenderPage_obj1_Bindings::Declare(Rows& rows) {
    using WriteBack::IndeterminateAsFalse;
    using WriteBack::Int32TowardZero;
    using WriteBack::Unchanged;

    // The equaliser's connection ids, given once for the shared Buttons and Texts rows. The rows
    // below that name 41 and 46 directly, and the page's ConnectElement, use the same numbers, so
    // a renumbered element must change in all of these places.
    const RenderEffectRows::Elements equalizer{
        .saveDialog = 29,
        .deleteDialog = 30,
        .errorDialog = 31,
        .nameList = 33,
        .nameBox = 34,
        .buttons = {.save = 35, .remove = 36, .pop = 37, .live = 38, .club = 39, .rock = 40},
        .voiceCancel = 41,
        .pitchUp = 44,
        .pitchDown = 45,
        .presetList = 46,
        .presetReset = 47};

    auto AD = rows.root() / CVN_MEMBER(AD);
    rows.oneWay(2, Targets::Visibility, AD / CVN_MEMBER(SupportCvnSoundEffect));

    auto effect = AD / CVN_MEMBER(CvnRenderEffect);
    // One flag drives three elements: when it is true, 4 opens, 7 is disabled and 52 is checked.
    // Only 52 writes back, so clearing that box closes 4 and enables 7 again through the effect.
    auto sysFxDisabled = effect / CVN_MEMBER(SysFxDisabled);
    rows.oneWay(4, Targets::IsOpen, sysFxDisabled);
    rows.oneWay(7, Targets::IsEnabled, sysFxDisabled, Converter{kReverse});
    rows.twoWay(52, Targets::IsChecked, sysFxDisabled, IndeterminateAsFalse{});
    rows.oneWay(9, Targets::Visibility, effect / CVN_MEMBER(GlobalEQUIVisible));
    rows.oneWay(10, Targets::Visibility, effect / CVN_MEMBER(EaxPresetVisible));
    // The switch 13 and the button 41 are two views of the same member, both two-way, so a change
    // made in one reaches the other through the effect. Their write-backs differ because IsOn is a
    // plain boolean while IsChecked can be null.
    auto voiceCancel = effect / CVN_MEMBER(VoiceCancel);
    rows.twoWay(13, Targets::IsOn, voiceCancel, Unchanged{});
    rows.twoWay(41, Targets::IsChecked, voiceCancel, IndeterminateAsFalse{});
    auto voiceCancelVisible = effect / CVN_MEMBER(VoiceCancelVisible);
    rows.oneWay(13, Targets::Visibility, voiceCancelVisible);
    rows.oneWay(41, Targets::Visibility, voiceCancelVisible);
    // Pitch shifting has two places on the page, 14 and 42, which appear and disappear together.
    auto pitchShiftVisible = effect / CVN_MEMBER(PitchShiftVisible);
    rows.oneWay(14, Targets::Visibility, pitchShiftVisible);
    rows.oneWay(42, Targets::Visibility, pitchShiftVisible);
    // The control's Value is a double, while the write-back is a whole number cut toward zero: 2.7
    // becomes 2 and -2.7 becomes -2.
    rows.twoWay(16, Targets::Value, effect / CVN_MEMBER(PitchShift), Int32TowardZero{});
    // Each environment button has its own flag, so these rows do not make the five exclusive; a
    // change in one shows on another only if the effect changes that one's flag too.
    rows.twoWay(19, Targets::IsChecked, effect / CVN_MEMBER(IsEaxSewerPipe), IndeterminateAsFalse{});
    rows.twoWay(20, Targets::IsChecked, effect / CVN_MEMBER(IsEaxBathroom), IndeterminateAsFalse{});
    rows.twoWay(21, Targets::IsChecked, effect / CVN_MEMBER(IsEaxArena), IndeterminateAsFalse{});
    rows.twoWay(22, Targets::IsChecked, effect / CVN_MEMBER(IsEaxStone), IndeterminateAsFalse{});
    rows.twoWay(23, Targets::IsChecked, effect / CVN_MEMBER(IsEaxAuditorium), IndeterminateAsFalse{});
    // The items go in before the index, because an index can select nothing in a list that is
    // still empty. This list is read once, so later changes to it are not followed.
    rows.oneTime(24, Targets::ItemsSource, effect / CVN_MEMBER(EaxPresetList));
    rows.twoWay(24, Targets::SelectedIndex, effect / CVN_MEMBER(EaxPreset), Unchanged{});
    RenderEffectRows::Buttons(rows, effect, equalizer.buttons);
    rows.oneWay(43, Targets::TextBoxText, effect / CVN_MEMBER(PitchShiftStr));
    // Unlike the environment list, these items are followed while the page is shown, so a changed
    // preset list reaches the combo box. The index row again comes after the items it points into.
    rows.oneWay(46, Targets::ItemsSource, effect / CVN_MEMBER(EqPresetItems));
    rows.twoWay(46, Targets::SelectedIndex, effect / CVN_MEMBER(EqPreset), Unchanged{});
    rows.oneTime(48, Targets::Visibility, effect / CVN_MEMBER(OmniSpeakerVisible));
    // The switch 49 writes the flag and both beam images follow it: on shows 50 and 51, off hides
    // them. The switch itself stays shown either way.
    auto omni = effect / CVN_MEMBER(OmniSpeaker);
    rows.oneWay(50, Targets::Visibility, omni);
    rows.oneWay(51, Targets::Visibility, omni);
    rows.twoWay(49, Targets::IsOn, omni, Unchanged{});

    rows.oneWay(8, Targets::IsEnabled, AD / CVN_MEMBER(IsIntSpk));
    auto loudness = AD / CVN_MEMBER(MsRenderEffect);
    rows.twoWay(11, Targets::IsOn, loudness / CVN_MEMBER(MSFTLoudness), Unchanged{});
    rows.oneWay(11, Targets::Visibility, loudness / CVN_MEMBER(MSFTLoudnessVisible));
    // Read once and reversed: with IsCvnUSB true the box that disables the effects is hidden,
    // otherwise it is shown.
    rows.oneTime(52, Targets::Visibility, AD / CVN_MEMBER(IsCvnUSB), Converter{kReverse});
    // The hosted equaliser gets the endpoint at every full update, a null one too.
    rows.oneTime(28, CVN_SETTER(EqualizerControl, AD), AD);

    // From here the source is the core object and no longer the endpoint. The edition flags are
    // read once, while the flow direction is followed.
    auto AC = rows.root() / CVN_MEMBER(AC);
    auto skin = AC / CVN_MEMBER(Skin);
    rows.oneTime(6, Targets::Visibility, skin / CVN_MEMBER(IsAltMainEdition));
    // The edition flag picks between sections: true shows 18 and 27 and hides 12, false does the
    // reverse.
    auto halvor = skin / CVN_MEMBER(IsHalvorEdition);
    rows.oneTime(18, Targets::Visibility, halvor);
    rows.oneTime(27, Targets::Visibility, halvor);
    rows.oneTime(12, Targets::Visibility, halvor, Converter{kReverse});
    auto flowDirection = AC / CVN_MEMBER(AppInformation) / CVN_MEMBER(FlowDirection);
    rows.oneWay(50, Targets::FlowDirection, flowDirection);
    rows.oneWay(51, Targets::FlowDirection, flowDirection);

    // The source here is another element, the preset combo box 46, so the text follows its
    // selection whether the user or the EqPreset row changed it. The converter turns the selected
    // item into the text shown.
    rows.oneWay(32, Targets::Text,
                rows.element<Windows::UI::Xaml::Controls::ComboBox>(46) / CVN_DP_MEMBER(SelectedItem),
                Converter{L"MultiLanguageBindConverter"});

    rows.staticText(5, Targets::Text, L"IDS_EFFECT_TITLE");
    rows.staticText(11, Targets::Header, L"IDS_LOUDNESS_EQ_DESC");
    rows.staticText(13, Targets::Header, L"IDS_EFFECT_VOICE_CANCEL2");
    rows.staticText(15, Targets::Text, L"IDS_EFFECT_PITCH");
    rows.staticText(16, Targets::AutomationName, L"IDS_EFFECT_PITCH");
    rows.staticText(17, Targets::Text, L"IDS_EFFECT_ENVIRONMENT");
    rows.staticText(19, Targets::ToolTip, L"IDS_ENV_SEWER_PIPE");
    rows.staticText(20, Targets::ToolTip, L"IDS_ENV_BATHROOM");
    rows.staticText(21, Targets::ToolTip, L"IDS_ENV_ARENA");
    rows.staticText(22, Targets::ToolTip, L"IDS_ENV_STONE_ROOM");
    rows.staticText(23, Targets::ToolTip, L"IDS_ENV_AUDITORIUM");
    rows.staticText(24, Targets::AutomationName, L"IDS_EFFECT_ENVIRONMENT");
    rows.staticText(25, Targets::Content, L"IDS_RESET");
    // Joins two texts, so that a screen reader hears which section this button resets; its visible
    // content is the reset text alone.
    rows.staticText(25, Targets::AutomationName, L"IDS_EFFECT_ENVIRONMENT[ ]IDS_RESET");
    rows.staticText(26, Targets::Text, L"IDS_EQ_TITLE");
    RenderEffectRows::Texts(rows, equalizer);
    auto page = rows.root();
    // The picture's path travels as the converter's parameter; the page itself serves as the
    // source. Being one-time rows, they do not follow later changes.
    rows.oneTime(50, Targets::ImageSource, page, Converter{kAccentImage, L"Assets/Microphone/Bss/LeftBeam.png"});
    rows.oneTime(51, Targets::ImageSource, page, Converter{kAccentImage, L"Assets/Microphone/Bss/RightBeam.png"});
    rows.staticText(52, Targets::Content, L"IDS_DISABLE_SND_EFFECT");
}

} // namespace CvnAudioComponent
