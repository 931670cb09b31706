// The beam-forming page's bindings, row for row in update order: the effect's (E) modes and
// switches, the skin's panels, the far-end noise suppression of the default playback endpoint
// (D, its render effect R) and the AI options, then the tiles' cells and the static texts.
// Connection ids are the element numbers plus one.
#include "Pages/Microphone/BeamFormingRows.h"
#include "Pages/Microphone/CvnMicBssPage.h"
#include "Pages/Microphone/RecorderRestartRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
// Passed to Converter so that one bound flag can show an element and hide its counterpart, as with
// the pairs 5 and 6 or 8 and 7.
constexpr const wchar_t* kReverse = L"ReverseStateConverter";
constexpr WriteBack::Unchanged kIsOn{};
// IsChecked is nullable in XAML while IsOn is a plain bool, so the null state has to become false
// before it is written.
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
} // namespace

// Rows take effect in the order declared, so moving a line changes the update order. Ids 10 and 14
// are also template arguments of EchoCancellationPage in this page's header; renumbering the
// echo-cancellation switch or the first restart-dialog text means changing both places.
void CvnMicBssPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    BeamFormingRows::AinrModePanels(rows, 3, 4, E);
    auto openOffice = E / CVN_MEMBER(SupportOpenOffice);
    rows.oneWay(5, Targets::Visibility, openOffice);
    rows.oneWay(6, Targets::Visibility, openOffice, Converter{kReverse});
    // Visibility is read once while the switch state stays live, so a later change of this flag
    // shows only at the next full update.
    rows.oneTime(9, Targets::Visibility, E / CVN_MEMBER(IsSingleAinrVisible));
    rows.twoWay(9, Targets::IsOn, E / CVN_MEMBER(SingleAinrEnable), kIsOn);
    BeamFormingRows::EchoCancellationSwitch(rows, 10, E);
    // 28 is the conference tile. This call also binds its IsChecked to IsCvnBssConfMode, which is
    // why the tile gets only its visibility, cell and name further down.
    BeamFormingRows::FarFieldPickupSwitch(rows, 11, 28, E);
    // After the conference tile's row: the conference mode's member runs its rows in this order.
    rows.oneWay(35, Targets::IsEnabled, E / CVN_MEMBER(IsCvnBssConfMode));
    rows.oneWay(13, Targets::Visibility, E / CVN_MEMBER(IsIntMic));
    rows.twoWay(16, Targets::IsOn, E / CVN_MEMBER(HowlingDetectEnable), kIsOn);
    rows.oneWay(16, Targets::Visibility, E / CVN_MEMBER(IsHowlingDetectVisible));
    // The open-office presenter modes 5 to 8, one button each.
    rows.modeGroup(E / CVN_MEMBER(CvnBssMode), Mode::TwoWay, {{21, 5}, {22, 6}, {23, 7}, {24, 8}});
    // Button 23 stands for mode 7 in the group above and is the only one of the four with a
    // visibility row.
    rows.oneWay(23, Targets::Visibility, E / CVN_MEMBER(IsSupportPersonalCall));
    rows.oneTime(25, Targets::Visibility, E / CVN_MEMBER(IsAinrNoteVisible));
    // From here each mode tile pairs a live two-way IsChecked on its own mode flag with a support
    // flag read once, so tiles follow mode changes but do not appear or vanish between full
    // updates.
    rows.twoWay(26, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssOffMode), kIsChecked);
    rows.oneTime(26, Targets::Visibility, E / CVN_MEMBER(IsOffModeSupported));
    // One path serves two elements: it checks tile 27 and enables check box 38, so the focus
    // mode's AI option is usable only in that mode, as 35 is in the conference mode.
    auto focus = E / CVN_MEMBER(IsCvnBssFocusMode);
    rows.twoWay(27, Targets::IsChecked, focus, kIsChecked);
    rows.oneWay(38, Targets::IsEnabled, focus);
    rows.oneTime(27, Targets::Visibility, E / CVN_MEMBER(IsUniModeSupported));
    rows.oneTime(28, Targets::Visibility, E / CVN_MEMBER(IsOmniModeSupported));
    rows.twoWay(29, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssASRMode), kIsChecked);
    rows.oneTime(29, Targets::Visibility, E / CVN_MEMBER(IsAsrModeSupported));
    rows.twoWay(30, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssHighQualityRecMode), kIsChecked);
    rows.oneTime(30, Targets::Visibility, E / CVN_MEMBER(IsHighQualityRecModeSupported));
    // Check box 35 and switch 41 edit the same property, so they show one state. Their write-backs
    // differ because one is bound through IsChecked and the other through IsOn.
    auto omniAinr = E / CVN_MEMBER(OmniAinrEnable);
    rows.twoWay(35, Targets::IsChecked, omniAinr, kIsChecked);
    rows.twoWay(41, Targets::IsOn, omniAinr, kIsOn);
    rows.oneWay(35, Targets::Visibility, E / CVN_MEMBER(IsOmniAinrVisible));
    rows.twoWay(38, Targets::IsChecked, E / CVN_MEMBER(UniAinrEnable), kIsChecked);
    rows.oneWay(38, Targets::Visibility, E / CVN_MEMBER(IsUniAinrVisible));
    rows.twoWay(40, Targets::IsOn, E / CVN_MEMBER(OpenOfficeEnable), kIsOn);

    // The paths below start from the page's AC property instead of its own device, so they do not
    // depend on which microphone the page was opened for.
    auto AC = rows.root() / CVN_MEMBER(AC);
    // The skin is read, not listened to: its panels swap at "Skin" from the core or a full update.
    auto altPanel = AC / Untracked(CVN_MEMBER(Skin)) / CVN_MEMBER(MicBssAltPanelVisible);
    rows.oneWay(8, Targets::Visibility, altPanel);
    rows.oneWay(7, Targets::Visibility, altPanel, Converter{kReverse});
    auto D = AC / CVN_MEMBER(MMPlatform) / CVN_MEMBER(DefaultOrFirstRenderDevice);
    auto R = D / CVN_MEMBER(CvnRenderEffect);
    rows.oneWay(17, Targets::Visibility, R / CVN_MEMBER(CvnBssRenderNoiseSuppressionVisible));
    // Switch 18 gates the two choices below it: while it is off, 19 and 20 are disabled, but their
    // checked state still follows the separate Auto property.
    auto farEnd = R / CVN_MEMBER(CvnBssRenderNoiseSuppression);
    rows.twoWay(18, Targets::IsOn, farEnd, kIsOn);
    rows.oneWay(19, Targets::IsEnabled, farEnd);
    rows.oneWay(20, Targets::IsEnabled, farEnd);
    // Always-on is the opposite of Auto and writes nothing itself: choosing it unchecks Auto,
    // whose write-back stores false.
    auto autoSwitch = R / CVN_MEMBER(CvnBssRenderNoiseSuppressionAutoSwitch);
    rows.twoWay(19, Targets::IsChecked, autoSwitch, kIsChecked);
    rows.oneWay(20, Targets::IsChecked, autoSwitch, Converter{kReverse});
    rows.oneWay(12, Targets::Visibility, D, Converter{L"PointerConverter"});
    // A true flag disables all three elements. Check boxes 35 and 38 already have IsEnabled bound
    // to their modes, so the flag goes to the separate elements 34 and 37; switch 41 has no other
    // IsEnabled row and takes it directly.
    auto noGen4Ainr = AC / CVN_MEMBER(ApoInformation) / CVN_MEMBER(TotalRemoveGen4AINR);
    rows.oneWay(34, Targets::IsEnabled, noGen4Ainr, Converter{kReverse});
    rows.oneWay(37, Targets::IsEnabled, noGen4Ainr, Converter{kReverse});
    rows.oneWay(41, Targets::IsEnabled, noGen4Ainr, Converter{kReverse});

    // The cells come from the page itself, not the effect, and must be set before the bindings
    // update; OnNavigatedTo calls PlaceModeTiles first for that. The off tile, 26, has no cell
    // rows.
    BeamFormingRows::TileCell(rows, 27, CVN_MEMBER(UniModeRow), CVN_MEMBER(UniModeCol));
    BeamFormingRows::TileCell(rows, 28, CVN_MEMBER(OmniModeRow), CVN_MEMBER(OmniModeCol));
    BeamFormingRows::TileCell(rows, 29, CVN_MEMBER(ASRModeRow), CVN_MEMBER(ASRModeCol));
    BeamFormingRows::TileCell(rows, 30, CVN_MEMBER(HighQualityModeRow), CVN_MEMBER(HighQualityModeCol));

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    BeamFormingRows::NamedHeaders(
        rows, {{9, L"IDS_AI_NOISE_REDUCTION"}, {10, L"IDS_FORTE_AEC_HINT"}, {11, L"IDS_FORTE_FFP_HINT"}});
    RestartDialogTexts(rows, 14, 15);
    BeamFormingRows::NamedHeaders(rows, {{16, L"IDS_HOWLING_NOISE_DETECTION"}, {18, L"IDS_MICROPHONE_BSS_FAR_END_NS"}});
    BeamFormingRows::NamedContents(rows, {{19, L"IDS_MICROPHONE_BSS_FAR_END_NS_AUTO"},
                                          {20, L"IDS_MICROPHONE_BSS_FAR_END_NS_ALWAYS_ON"},
                                          {21, L"IDS_GENERAL_OFF"},
                                          {22, L"IDS_PELORA_BASIC_RECEPTION"},
                                          {23, L"IDS_PELORA_SINGLE_PRESENTER"},
                                          {24, L"IDS_PELORA_MULTI_PRESENTER"}});
    rows.staticText(25, Targets::Text, L"IDS_NOTE_ENABLE_AI_NC");
    // Tile names run from 26 to 30 and their labels in reverse: 31 belongs to 30, 32 to 29, 33 to
    // 28, 36 to 27 and 39 to 26. The contents of 35 and 38 fall between those labels, so
    // LabelledButtonTexts would not keep this order.
    rows.staticText(26, Targets::AutomationName, L"IDS_MICROPHONE_BSS_OFF");
    rows.staticText(27, Targets::AutomationName, L"IDS_MICROPHONE_BSS_FOCUS");
    rows.staticText(28, Targets::AutomationName, L"IDS_MICROPHONE_BSS_CONFERENCE");
    rows.staticText(29, Targets::AutomationName, L"IDS_MICROPHONE_BSS_ASR");
    rows.staticText(30, Targets::AutomationName, L"IDS_MICROPHONE_BSS_NS");
    rows.staticText(31, Targets::Text, L"IDS_MICROPHONE_BSS_NS");
    rows.staticText(32, Targets::Text, L"IDS_MICROPHONE_BSS_ASR");
    rows.staticText(33, Targets::Text, L"IDS_MICROPHONE_BSS_CONFERENCE");
    rows.staticText(35, Targets::Content, L"IDS_AI_NOISE_REDUCTION");
    rows.staticText(36, Targets::Text, L"IDS_MICROPHONE_BSS_FOCUS");
    rows.staticText(38, Targets::Content, L"IDS_AI_NOISE_REDUCTION");
    rows.staticText(39, Targets::Text, L"IDS_MICROPHONE_BSS_OFF");
    rows.staticText(40, Targets::Header, L"IDS_UNI_VOICE_HEADSET");
    BeamFormingRows::NamedHeaders(rows, {{41, L"IDS_AI_NOISE_REDUCTION"}});
}

} // namespace CvnAudioComponent
