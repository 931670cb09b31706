// The Pelora enrollment page's bindings, row for row in update order: the beam-forming effect's
// (E) panels, off switch, mode tiles, levels and tracking, the device's mute, then the texts.
#include "Pages/Enrollment/CvnGen5MicBssPeloraPage.h"
#include "Pages/Microphone/BeamFormingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr const wchar_t* kReverse = L"ReverseStateConverter";
constexpr WriteBack::Unchanged kUnchanged{};
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
constexpr WriteBack::Int32TowardZero kLevel{};
} // namespace

void CvnGen5MicBssPeloraPage_obj1_Bindings::Declare(Rows& rows) {
    rows.deferred(44, {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55});
    rows.deferred(56, {57, 58, 59, 60, 61, 62, 63, 64, 65, 66});

    auto AD = rows.root() / CVN_MEMBER(AD);
    auto E = AD / CVN_MEMBER(CvnCaptureBssEffect);
    BeamFormingRows::AinrModePanels(rows, 3, 4, E);
    auto offSupported = E / CVN_MEMBER(IsOffModeSupported);
    rows.oneTime(39, Targets::Visibility, offSupported);
    rows.oneTime(40, Targets::Visibility, offSupported);
    rows.twoWay(40, Targets::IsOn, E / CVN_MEMBER(PeloraBssOffModeSwitch), kUnchanged);
    auto studio = E / CVN_MEMBER(IsStudioHQVisible);
    rows.oneWay(41, Targets::Visibility, studio);
    rows.oneWay(42, Targets::Visibility, studio);
    auto mode = E / CVN_MEMBER(CvnBssMode);
    rows.modeGroup(mode, Mode::TwoWay, {{44, 2}, {67, 3}});
    rows.oneWay(73, Targets::IsEnabled, mode, Converter{L"IntEqualToValueConverter", L"3"});
    rows.modeGroup(mode, Mode::TwoWay, {{74, 20}, {75, 19}, {76, 21}});
    auto uniSupported = E / CVN_MEMBER(IsUniModeSupported);
    rows.load(44, L"UniModeBtn", uniSupported);
    rows.load(56, L"TseUniModeBtn", uniSupported, Converter{kReverse});
    // Off disables the six tiles; their enabled state goes back into the off mode.
    auto off = E / CVN_MEMBER(IsCvnBssOffMode);
    for (int32_t tile : {44, 56, 67, 74, 75, 76})
        rows.twoWay(tile, Targets::IsEnabled, off, Converter{kReverse});
    auto tse = E / CVN_MEMBER(IsUniTseMode);
    rows.twoWay(56, Targets::IsChecked, tse, kIsChecked);
    rows.oneWay(66, Targets::IsEnabled, tse);
    rows.oneTime(67, Targets::Visibility, E / CVN_MEMBER(IsOmniModeSupported));
    auto omniLevelVisible = E / CVN_MEMBER(CvnBssOmniAinsLevelVisible);
    rows.oneWay(69, Targets::Visibility, omniLevelVisible);
    rows.oneWay(82, Targets::Visibility, omniLevelVisible);
    auto omniLevel = E / CVN_MEMBER(CvnBssOmniAinrLevel);
    rows.twoWay(73, Targets::Value, omniLevel, kLevel);
    rows.twoWay(86, Targets::Value, omniLevel, kLevel);
    auto uniLevelVisible = E / CVN_MEMBER(CvnBssUniAinsLevelVisible);
    rows.oneWay(59, Targets::Visibility, uniLevelVisible);
    rows.oneWay(48, Targets::Visibility, uniLevelVisible);
    auto tracking = E / CVN_MEMBER(IsSpeakerTrackingVisible);
    rows.oneWay(64, Targets::Visibility, tracking);
    rows.oneWay(53, Targets::Visibility, tracking);
    rows.oneWay(81, Targets::Visibility, tracking);
    auto uniLevel = E / CVN_MEMBER(CvnBssUniAinrLevel);
    rows.twoWay(63, Targets::Value, uniLevel, kLevel);
    rows.twoWay(52, Targets::Value, uniLevel, kLevel);
    auto uniLevelEnabled = E / CVN_MEMBER(CvnBssUniAinrLevelIsEnabled);
    rows.oneWay(63, Targets::IsEnabled, uniLevelEnabled);
    rows.oneWay(52, Targets::IsEnabled, uniLevelEnabled);
    auto trace = E / CVN_MEMBER(SpeakerTraceEnable);
    rows.oneWay(47, Targets::Visibility, trace);
    rows.oneWay(46, Targets::Visibility, trace, Converter{kReverse});
    rows.twoWay(54, Targets::IsOn, trace, kUnchanged);
    rows.twoWay(87, Targets::IsOn, trace, kUnchanged);
    auto focus = E / CVN_MEMBER(IsCvnBssFocusMode);
    rows.oneWay(54, Targets::IsEnabled, focus);
    rows.oneWay(55, Targets::IsEnabled, focus);
    rows.oneWay(74, Targets::Visibility, E / CVN_MEMBER(IsHQRUniModeVisible));
    rows.oneWay(75, Targets::Visibility, E / CVN_MEMBER(IsHQROmniModeVisible));
    rows.oneWay(76, Targets::Visibility, E / CVN_MEMBER(IsHQRStereoModeVisible));
    auto ainr = E / CVN_MEMBER(OmniAinrEnable);
    rows.twoWay(80, Targets::IsOn, ainr, kUnchanged);
    rows.oneWay(86, Targets::IsEnabled, ainr);
    rows.twoWay(37, Targets::IsChecked, AD / CVN_MEMBER(Mute), kIsChecked);

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    BeamFormingRows::NamedContents(
        rows, {{11, L"IDS_PELORA_ENROLL_CANCEL"}, {12, L"IDS_PELORA_ENROLL_START"}, {14, L"IDS_PELORA_ENROLL_RETRY"}});
    rows.staticText(15, Targets::Text, L"IDS_PELORA_ENROLL_RECORDING");
    rows.staticText(24, Targets::Text, L"IDS_PELORA_ENROLL_TEXT");
    rows.staticText(27, Targets::Text, L"IDS_PELORA_ENROLL_NOISE_WARNING");
    BeamFormingRows::NamedContents(rows, {{28, L"IDS_PELORA_ENROLL_RETRY"}});
    rows.staticText(31, Targets::Text, L"IDS_PELORA_ENROLL_NOSPEAKING_WARING");
    rows.staticText(32, Targets::Content, L"IDS_PELORA_ENROLL_CONTINUE_RECORD");
    rows.staticText(32, Targets::AutomationName, L"IDS_MIXER_MUTE_HINT");
    rows.staticText(35, Targets::Text, L"IDS_PELORA_ENROLL_MIC_MUTED_WARING1");
    rows.staticText(36, Targets::Text, L"IDS_PELORA_ENROLL_MIC_MUTED_WARING2");
    BeamFormingRows::NamedContents(rows, {{37, L"IDS_MIXER_MUTE_HINT"}});
    rows.staticText(39, Targets::Text, L"IDS_FORTE_DISABLE_ALL");
    rows.staticText(40, Targets::OnContent, L"IDS_PELORA_MIC_EFFECT_OFF");
    rows.staticText(40, Targets::OffContent, L"IDS_PELORA_MIC_EFFECT_OFF");
    rows.staticText(40, Targets::AutomationName, L"IDS_PELORA_MIC_EFFECT_OFF");
    rows.staticText(41, Targets::Text, L"IDS_PELORA_MIC_QUALITY_RECORDING_3");
    rows.staticText(43, Targets::Text, L"IDS_PELORA_CONF_CALL");
    rows.staticText(44, Targets::AutomationName, L"IDS_PELORA_SINGLE_PRESENTER_2");
    rows.staticText(56, Targets::AutomationName, L"IDS_PELORA_SINGLE_PRESENTER_2");
    rows.staticText(67, Targets::AutomationName, L"IDS_PELORA_MULTI_PRESENTER_2");
    rows.staticText(68, Targets::Text, L"IDS_PELORA_MULTI_PRESENTER_2");
    for (auto [low, mid, high] :
         {std::array{70, 71, 72}, std::array{60, 61, 62}, std::array{49, 50, 51}, std::array{83, 84, 85}})
        BeamFormingRows::LevelLabels(rows, low, mid, high);
    rows.staticText(57, Targets::Text, L"IDS_PELORA_SINGLE_PRESENTER_2");
    rows.staticText(65, Targets::Text, L"IDS_PELORA_TARGET_SPEAKER_TRACKING_2");
    rows.staticText(66, Targets::Content, L"IDS_PELORA_MIC_ENROLL");
    rows.staticText(45, Targets::Text, L"IDS_PELORA_SINGLE_PRESENTER_2");
    BeamFormingRows::NamedHeaders(rows, {{54, L"IDS_PELORA_TARGET_SPEAKER_TRACKING_2"}});
    BeamFormingRows::NamedContents(rows, {{55, L"IDS_PELORA_MIC_ENROLL"}});
    BeamFormingRows::LabelledButtonTexts(rows, {{74, 79, L"IDS_PELORA_MIC_UNI_MODE_2"},
                                                {75, 78, L"IDS_PELORA_MIC_OMNI_MODE_2"},
                                                {76, 77, L"IDS_PELORA_MIC_STEREO_ENHANCED_MODE_2"}});
    BeamFormingRows::NamedHeaders(rows, {{80, L"IDS_AI_NOISE_REDUCTION"}, {87, L"IDS_TARGET_SPEAKER_ENHANCEMENT"}});
    BeamFormingRows::NamedContents(rows, {{88, L"IDS_MIC_ENROLL"}});
}

} // namespace CvnAudioComponent
