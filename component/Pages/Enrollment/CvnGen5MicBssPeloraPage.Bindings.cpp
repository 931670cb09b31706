// The Pelora enrollment page's bindings, row for row in update order: the beam-forming effect's
// (E) panels, off switch, mode tiles, levels and tracking, the device's mute, then the texts.
#include "Pages/Enrollment/CvnGen5MicBssPeloraPage.h"
#include "Pages/Microphone/BeamFormingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr const wchar_t* kReverse = L"ReverseStateConverter";
// These three say how a control's value goes back to its source in a two-way row. IsOn is a plain
// bool and goes back as it is.
constexpr WriteBack::Unchanged kUnchanged{};
// IsChecked has a third, indeterminate state that a bool source cannot hold, so it is written back
// as false.
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
// A slider's value is a double while the level is an integer. The fraction is cut off toward zero,
// so 2.9 goes back as 2.
constexpr WriteBack::Int32TowardZero kLevel{};
} // namespace

void CvnGen5MicBssPeloraPage_obj1_Bindings::Declare(Rows& rows) {
    // Elements 19 to 29 belong to tile 18 and 31 to 40 to tile 30. They exist only while their
    // tile is loaded, so a new element inside either tile has to be added to its list.
    rows.deferred(18, {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29});
    rows.deferred(30, {31, 32, 33, 34, 35, 36, 37, 38, 39, 40});

    auto AD = rows.root() / CVN_MEMBER(AD);
    auto E = AD / CVN_MEMBER(CvnCaptureBssEffect);
    BeamFormingRows::AinrModePanels(rows, 3, 13, E);
    auto offSupported = E / CVN_MEMBER(IsOffModeSupported);
    // A one-time row reads its source at an update and does not follow later changes, unlike the
    // one-way rows below.
    rows.oneTime(14, Targets::Visibility, offSupported);
    rows.oneTime(15, Targets::Visibility, offSupported);
    rows.twoWay(15, Targets::IsOn, E / CVN_MEMBER(PeloraBssOffModeSwitch), kUnchanged);
    auto studio = E / CVN_MEMBER(IsStudioHQVisible);
    rows.oneWay(48, Targets::Visibility, studio);
    rows.oneWay(49, Targets::Visibility, studio);
    auto mode = E / CVN_MEMBER(CvnBssMode);
    // Each pair is a tile and the mode number it stands for: mode 2 checks tile 18, and checking
    // tile 41 writes 3. Tile 30 is missing here because it follows IsUniTseMode instead.
    rows.modeGroup(mode, Mode::TwoWay, {{18, 2}, {41, 3}});
    // The parameter 3 is the mode number of tile 41 above, so the slider can be used only in that
    // mode. The two numbers must change together.
    rows.oneWay(45, Targets::IsEnabled, mode, Converter{L"IntEqualToValueConverter", L"3"});
    // The mode numbers do not rise with the ids: tile 52 is 19 and tile 50 is 20.
    rows.modeGroup(mode, Mode::TwoWay, {{50, 20}, {52, 19}, {54, 21}});
    auto uniSupported = E / CVN_MEMBER(IsUniModeSupported);
    // The same value loads the one tile and, reversed, the other. If uni mode is supported, tile
    // 18 is loaded and 30 is not; if it is not supported, the reverse holds.
    rows.load(18, L"UniModeBtn", uniSupported);
    rows.load(30, L"TseUniModeBtn", uniSupported, Converter{kReverse});
    // Off disables the six tiles; their enabled state goes back into the off mode.
    auto off = E / CVN_MEMBER(IsCvnBssOffMode);
    for (int32_t tile : {18, 30, 41, 50, 52, 54})
        rows.twoWay(tile, Targets::IsEnabled, off, Converter{kReverse});
    auto tse = E / CVN_MEMBER(IsUniTseMode);
    rows.twoWay(30, Targets::IsChecked, tse, kIsChecked);
    rows.oneWay(40, Targets::IsEnabled, tse);
    rows.oneTime(41, Targets::Visibility, E / CVN_MEMBER(IsOmniModeSupported));
    auto omniLevelVisible = E / CVN_MEMBER(CvnBssOmniAinsLevelVisible);
    rows.oneWay(43, Targets::Visibility, omniLevelVisible);
    rows.oneWay(5, Targets::Visibility, omniLevelVisible);
    auto omniLevel = E / CVN_MEMBER(CvnBssOmniAinrLevel);
    // Sliders 45 and 7 edit the same level, so a change made on either one reaches the other
    // through the effect.
    rows.twoWay(45, Targets::Value, omniLevel, kLevel);
    rows.twoWay(7, Targets::Value, omniLevel, kLevel);
    auto uniLevelVisible = E / CVN_MEMBER(CvnBssUniAinsLevelVisible);
    rows.oneWay(33, Targets::Visibility, uniLevelVisible);
    rows.oneWay(22, Targets::Visibility, uniLevelVisible);
    auto tracking = E / CVN_MEMBER(IsSpeakerTrackingVisible);
    rows.oneWay(38, Targets::Visibility, tracking);
    rows.oneWay(27, Targets::Visibility, tracking);
    rows.oneWay(10, Targets::Visibility, tracking);
    auto uniLevel = E / CVN_MEMBER(CvnBssUniAinrLevel);
    // Slider 35 is inside tile 30 and 24 inside tile 18, so the one that applies depends on which
    // tile is loaded.
    rows.twoWay(35, Targets::Value, uniLevel, kLevel);
    rows.twoWay(24, Targets::Value, uniLevel, kLevel);
    auto uniLevelEnabled = E / CVN_MEMBER(CvnBssUniAinrLevelIsEnabled);
    rows.oneWay(35, Targets::IsEnabled, uniLevelEnabled);
    rows.oneWay(24, Targets::IsEnabled, uniLevelEnabled);
    auto trace = E / CVN_MEMBER(SpeakerTraceEnable);
    // The reversed row makes 19 and 20 exclusive: one shows while tracking is on, the other while
    // it is off.
    rows.oneWay(20, Targets::Visibility, trace);
    rows.oneWay(19, Targets::Visibility, trace, Converter{kReverse});
    rows.twoWay(28, Targets::IsOn, trace, kUnchanged);
    rows.twoWay(11, Targets::IsOn, trace, kUnchanged);
    auto focus = E / CVN_MEMBER(IsCvnBssFocusMode);
    rows.oneWay(28, Targets::IsEnabled, focus);
    rows.oneWay(29, Targets::IsEnabled, focus);
    rows.oneWay(50, Targets::Visibility, E / CVN_MEMBER(IsHQRUniModeVisible));
    rows.oneWay(52, Targets::Visibility, E / CVN_MEMBER(IsHQROmniModeVisible));
    rows.oneWay(54, Targets::Visibility, E / CVN_MEMBER(IsHQRStereoModeVisible));
    auto ainr = E / CVN_MEMBER(OmniAinrEnable);
    rows.twoWay(4, Targets::IsOn, ainr, kUnchanged);
    // The level slider follows the switch in the row above and is disabled while noise reduction
    // is off.
    rows.oneWay(7, Targets::IsEnabled, ainr);
    // Mute is read from the device itself, not from its effect, so this row starts at AD.
    rows.twoWay(88, Targets::IsChecked, AD / CVN_MEMBER(Mute), kIsChecked);

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    BeamFormingRows::NamedContents(
        rows, {{71, L"IDS_PELORA_ENROLL_CANCEL"}, {67, L"IDS_PELORA_ENROLL_START"}, {70, L"IDS_PELORA_ENROLL_RETRY"}});
    rows.staticText(69, Targets::Text, L"IDS_PELORA_ENROLL_RECORDING");
    rows.staticText(59, Targets::Text, L"IDS_PELORA_ENROLL_TEXT");
    rows.staticText(76, Targets::Text, L"IDS_PELORA_ENROLL_NOISE_WARNING");
    BeamFormingRows::NamedContents(rows, {{77, L"IDS_PELORA_ENROLL_RETRY"}});
    rows.staticText(81, Targets::Text, L"IDS_PELORA_ENROLL_NOSPEAKING_WARING");
    rows.staticText(82, Targets::Content, L"IDS_PELORA_ENROLL_CONTINUE_RECORD");
    rows.staticText(82, Targets::AutomationName, L"IDS_MIXER_MUTE_HINT");
    rows.staticText(86, Targets::Text, L"IDS_PELORA_ENROLL_MIC_MUTED_WARING1");
    rows.staticText(87, Targets::Text, L"IDS_PELORA_ENROLL_MIC_MUTED_WARING2");
    BeamFormingRows::NamedContents(rows, {{88, L"IDS_MIXER_MUTE_HINT"}});
    rows.staticText(14, Targets::Text, L"IDS_FORTE_DISABLE_ALL");
    rows.staticText(15, Targets::OnContent, L"IDS_PELORA_MIC_EFFECT_OFF");
    rows.staticText(15, Targets::OffContent, L"IDS_PELORA_MIC_EFFECT_OFF");
    rows.staticText(15, Targets::AutomationName, L"IDS_PELORA_MIC_EFFECT_OFF");
    rows.staticText(48, Targets::Text, L"IDS_PELORA_MIC_QUALITY_RECORDING_3");
    rows.staticText(17, Targets::Text, L"IDS_PELORA_CONF_CALL");
    // Tiles 18 and 30 stand in for each other, so they share one accessible name, and their
    // visible labels 21 and 32 share one text.
    rows.staticText(18, Targets::AutomationName, L"IDS_PELORA_SINGLE_PRESENTER_2");
    rows.staticText(30, Targets::AutomationName, L"IDS_PELORA_SINGLE_PRESENTER_2");
    rows.staticText(41, Targets::AutomationName, L"IDS_PELORA_MULTI_PRESENTER_2");
    rows.staticText(42, Targets::Text, L"IDS_PELORA_MULTI_PRESENTER_2");
    // Each triple holds the low, middle and high label of one level slider: 45, 35, 24 and 7, in
    // that order.
    for (auto [low, mid, high] :
         {std::array{44, 46, 47}, std::array{34, 36, 37}, std::array{23, 25, 26}, std::array{6, 8, 9}})
        BeamFormingRows::LevelLabels(rows, low, mid, high);
    rows.staticText(32, Targets::Text, L"IDS_PELORA_SINGLE_PRESENTER_2");
    rows.staticText(39, Targets::Text, L"IDS_PELORA_TARGET_SPEAKER_TRACKING_2");
    rows.staticText(40, Targets::Content, L"IDS_PELORA_MIC_ENROLL");
    rows.staticText(21, Targets::Text, L"IDS_PELORA_SINGLE_PRESENTER_2");
    BeamFormingRows::NamedHeaders(rows, {{28, L"IDS_PELORA_TARGET_SPEAKER_TRACKING_2"}});
    BeamFormingRows::NamedContents(rows, {{29, L"IDS_PELORA_MIC_ENROLL"}});
    // Each entry names a tile, its label and the text the two share.
    BeamFormingRows::LabelledButtonTexts(rows, {{50, 51, L"IDS_PELORA_MIC_UNI_MODE_2"},
                                                {52, 53, L"IDS_PELORA_MIC_OMNI_MODE_2"},
                                                {54, 55, L"IDS_PELORA_MIC_STEREO_ENHANCED_MODE_2"}});
    BeamFormingRows::NamedHeaders(rows, {{4, L"IDS_AI_NOISE_REDUCTION"}, {11, L"IDS_TARGET_SPEAKER_ENHANCEMENT"}});
    BeamFormingRows::NamedContents(rows, {{12, L"IDS_MIC_ENROLL"}});
}

} // namespace CvnAudioComponent
