// The enrollment page's bindings, row for row in update order: the effect's (E) panel choice and
// values, the skin's layout and icons (S), then the texts of the dialog, the user guide, the
// warnings, the modes, their options and the AI-only panel.
#include "Pages/Enrollment/CvnGen5MicBssPage.h"
#include "Pages/Microphone/BeamFormingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr const wchar_t* kReverse = L"ReverseStateConverter";
constexpr WriteBack::Unchanged kIsOn{};
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
constexpr WriteBack::Int32TowardZero kLevel{};
} // namespace

void CvnGen5MicBssPage_obj1_Bindings::Declare(Rows& rows) {
    rows.deferred(31, {125, 126, 127, 128});
    rows.deferred(32, {73,  124, 74,  92,  94,  95,  93,  75,  90,  107, 122, 123, 120, 121, 108, 106, 110, 109,
                       116, 119, 117, 118, 111, 112, 113, 114, 115, 91,  97,  98,  96,  100, 99,  102, 105, 103,
                       104, 101, 76,  77,  78,  88,  89,  87,  79,  85,  86,  84,  80,  82,  83,  81});

    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    auto ainrMode = E / CVN_MEMBER(IsCaptureAinrMode);
    rows.load(31, L"OnlyAinrPanel", ainrMode);
    rows.load(32, L"IntMicPanel", ainrMode, Converter{kReverse});
    rows.modeGroup(E / CVN_MEMBER(CvnBssMode), Mode::TwoWay,
                   {{73, 0}, {78, 20}, {79, 19}, {80, 21}, {90, 2}, {91, 3}, {92, 1}});
    rows.oneTime(73, Targets::Visibility, E / CVN_MEMBER(IsOffModeSupported));
    auto asr = E / CVN_MEMBER(IsAsrModeVisible);
    rows.oneTime(74, Targets::Visibility, asr);
    rows.oneTime(92, Targets::Visibility, asr);
    rows.oneTime(75, Targets::Visibility, asr, Converter{kReverse});
    auto studio = E / CVN_MEMBER(IsStudioHQVisible);
    rows.oneWay(76, Targets::Visibility, studio);
    rows.oneWay(77, Targets::Visibility, studio);
    rows.oneWay(78, Targets::Visibility, E / CVN_MEMBER(IsHQRUniModeVisible));
    rows.oneWay(79, Targets::Visibility, E / CVN_MEMBER(IsHQROmniModeVisible));
    rows.oneWay(80, Targets::Visibility, E / CVN_MEMBER(IsHQRStereoModeVisible));
    rows.oneTime(90, Targets::Visibility, E / CVN_MEMBER(IsUniModeSupported));
    rows.oneTime(91, Targets::Visibility, E / CVN_MEMBER(IsOmniModeSupported));
    rows.oneWay(99, Targets::Visibility, E / CVN_MEMBER(CvnBssOmniAinsLevelVisible));
    auto omniAinr = E / CVN_MEMBER(OmniAinrEnable);
    rows.twoWay(100, Targets::IsChecked, omniAinr, kIsChecked);
    rows.twoWay(125, Targets::IsOn, omniAinr, kIsOn);
    auto conference = E / CVN_MEMBER(IsCvnBssConfMode);
    rows.oneWay(100, Targets::IsEnabled, conference);
    rows.oneWay(101, Targets::IsEnabled, conference);
    rows.oneWay(100, Targets::Visibility, E / CVN_MEMBER(IsOmniAinrVisible));
    rows.twoWay(101, Targets::IsChecked, E / CVN_MEMBER(CvnBssFFP), kIsChecked);
    rows.oneWay(101, Targets::Visibility, E / CVN_MEMBER(CvnBssFFPVisible));
    rows.twoWay(105, Targets::Value, E / CVN_MEMBER(CvnBssOmniAinrLevel), kLevel);
    rows.oneWay(105, Targets::IsEnabled, E / CVN_MEMBER(CvnBssOmniAinrLevelIsEnabled));
    rows.oneWay(109, Targets::Visibility, E / CVN_MEMBER(CvnBssUniAinsLevelVisible));
    rows.twoWay(110, Targets::IsChecked, E / CVN_MEMBER(UniAinrEnable), kIsChecked);
    auto focusAinr = E / CVN_MEMBER(IsBssFocusModeAinrIsEnabled);
    rows.oneWay(110, Targets::IsEnabled, focusAinr);
    rows.oneWay(111, Targets::IsEnabled, focusAinr);
    rows.oneWay(110, Targets::Visibility, E / CVN_MEMBER(IsUniAinrVisible));
    rows.twoWay(111, Targets::IsChecked, E / CVN_MEMBER(UniFFPEnable), kIsChecked);
    rows.oneWay(111, Targets::Visibility, E / CVN_MEMBER(UniFFPVisible));
    rows.twoWay(112, Targets::IsChecked, E / CVN_MEMBER(AdvancedPrivacyModeEnable), kIsChecked);
    rows.oneWay(112, Targets::IsEnabled, E / CVN_MEMBER(AdvancedPrivacyModeIsEnabled));
    rows.oneWay(112, Targets::Visibility, E / CVN_MEMBER(AdvancedPrivacyModeVisible));
    auto tracking = E / CVN_MEMBER(IsSpeakerTrackingVisible);
    rows.oneWay(113, Targets::Visibility, tracking);
    rows.oneWay(126, Targets::Visibility, tracking);
    // Speaker tracking on shows the track-on images of the focus mode and disables AI-only noise
    // reduction.
    auto trace = E / CVN_MEMBER(SpeakerTraceEnable);
    rows.oneWay(121, Targets::Visibility, trace);
    rows.oneWay(123, Targets::Visibility, trace);
    rows.twoWay(114, Targets::IsChecked, trace, kIsChecked);
    rows.oneWay(120, Targets::Visibility, trace, Converter{kReverse});
    rows.oneWay(122, Targets::Visibility, trace, Converter{kReverse});
    rows.oneWay(125, Targets::IsEnabled, trace, Converter{kReverse});
    rows.twoWay(127, Targets::IsOn, trace, kIsOn);
    auto focus = E / CVN_MEMBER(IsCvnBssFocusMode);
    rows.oneWay(114, Targets::IsEnabled, focus);
    rows.oneWay(115, Targets::IsEnabled, focus);
    rows.twoWay(119, Targets::Value, E / CVN_MEMBER(CvnBssUniAinrLevel), kLevel);
    rows.oneWay(119, Targets::IsEnabled, E / CVN_MEMBER(CvnBssUniAinrLevelIsEnabled));

    auto skin = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(Skin);
    auto altLayout = skin / CVN_MEMBER(IsEnrollAltLayout);
    rows.oneTime(44, Targets::Visibility, altLayout);
    rows.oneTime(45, Targets::Visibility, altLayout, Converter{kReverse});
    auto altIcons = skin / CVN_MEMBER(IsAltModeIconSet);
    for (int32_t id : {83, 86, 89, 95, 98, 108})
        rows.oneTime(id, Targets::Visibility, altIcons);
    for (int32_t id : {82, 85, 88, 94, 97, 107})
        rows.oneTime(id, Targets::Visibility, altIcons, Converter{kReverse});

    // The page title and the dialog.
    rows.staticText(30, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(33, Targets::Title, L"IDS_ENROLL_TEXT2");
    rows.staticText(40, Targets::AutomationName, L"IDS_ENROLL_START");
    rows.staticText(41, Targets::AutomationName, L"IDS_ENROLL_CANCEL");
    rows.staticText(46, Targets::Text, L"IDS_ENROLL_READTEXT_TSE");
    rows.staticText(48, Targets::RunText, L"IDS_TSE_USER_GUIDE_LINK");
    rows.staticText(49, Targets::Text, L"IDS_ENROLL_DEVICE_CHANGED_HINT");
    rows.staticText(50, Targets::Text, L"IDS_ENROLL_FOR_EACH_DEVICE");
    rows.staticText(51, Targets::Text, L"IDS_ENROLL_QUIET_ENVIRONMENT");
    // The user guide.
    rows.staticText(53, Targets::Text, L"IDS_TSE_USER_GUIDE");
    BeamFormingRows::NamedContents(rows, {{54, L"IDS_MAINFORM_CLOSE"}});
    rows.staticText(55, Targets::Text, L"IDS_TSE_USER_GUIDE_1");
    rows.staticText(56, Targets::Text, L"IDS_TSE_USER_GUIDE_3");
    rows.staticText(57, Targets::Text, L"IDS_TSE_USER_GUIDE_6");
    rows.staticText(58, Targets::Text, L"IDS_TSE_USER_GUIDE_8");
    rows.staticText(59, Targets::RunText, L"IDS_TSE_USER_GUIDE_9");
    rows.staticText(60, Targets::RunText, L"IDS_TSE_USER_GUIDE_7");
    rows.staticText(61, Targets::RunText, L"IDS_TSE_USER_GUIDE_5");
    rows.staticText(62, Targets::RunText, L"IDS_TSE_USER_GUIDE_4");
    rows.staticText(63, Targets::RunText, L"IDS_TSE_USER_GUIDE_2");
    // The warnings.
    rows.staticText(65, Targets::Text, L"IDS_ENROLL_VOLUME_WARNING");
    BeamFormingRows::NamedContents(rows, {{66, L"IDS_MAINFORM_CLOSE"}});
    rows.staticText(68, Targets::Text, L"IDS_ENROLL_VOICE_TOO_QUITE_WARNING");
    BeamFormingRows::NamedContents(rows, {{69, L"IDS_MAINFORM_CLOSE"}});
    rows.staticText(71, Targets::Text, L"IDS_ENROLL_ENVIRONMENT_WARNING1");
    BeamFormingRows::NamedContents(rows, {{72, L"IDS_MAINFORM_CLOSE"}});
    // The modes.
    rows.staticText(73, Targets::AutomationName, L"IDS_MICROPHONE_BSS_OFF");
    rows.staticText(74, Targets::Text, L"IDS_VOIP_ASR_APP");
    rows.staticText(75, Targets::Text, L"IDS_VOIP_APP");
    rows.staticText(76, Targets::Text, L"IDS_MIC_HIGH_QUALITY_RECORDING");
    rows.staticText(78, Targets::AutomationName, L"IDS_MIC_UNI_RECORDING");
    rows.staticText(79, Targets::AutomationName, L"IDS_MIC_OMNI_RECORDING");
    rows.staticText(80, Targets::AutomationName, L"IDS_MIC_STEREO_ENHANCED_RECORDING");
    rows.staticText(81, Targets::Text, L"IDS_MIC_STEREO_ENHANCED_RECORDING");
    rows.staticText(84, Targets::Text, L"IDS_MIC_OMNI_RECORDING");
    rows.staticText(87, Targets::Text, L"IDS_MIC_UNI_RECORDING");
    rows.staticText(90, Targets::AutomationName, L"IDS_MICROPHONE_BSS_FOCUS");
    rows.staticText(91, Targets::AutomationName, L"IDS_MICROPHONE_BSS_CONFERENCE");
    rows.staticText(92, Targets::AutomationName, L"IDS_MICROPHONE_BSS_ASR");
    rows.staticText(93, Targets::Text, L"IDS_MIC_ASR_MODE");
    rows.staticText(96, Targets::Text, L"IDS_MIC_OMNI_MODE");
    // The options of the conference and the focus mode.
    BeamFormingRows::NamedContents(rows, {{100, L"IDS_AI_NOISE_REDUCTION"}, {101, L"IDS_FORTE_FFP"}});
    BeamFormingRows::LevelLabels(rows, 102, 103, 104);
    rows.staticText(105, Targets::AutomationName, L"IDS_MIC_AINR_LVL");
    rows.staticText(106, Targets::Text, L"IDS_MIC_UNI_MODE");
    BeamFormingRows::NamedContents(rows, {{110, L"IDS_AI_NOISE_REDUCTION"},
                                          {111, L"IDS_FORTE_FFP"},
                                          {112, L"IDS_2POINT1_MIC"},
                                          {114, L"IDS_TARGET_SPEAKER_TRACKING"},
                                          {115, L"IDS_MIC_ENROLL"}});
    BeamFormingRows::LevelLabels(rows, 116, 117, 118);
    rows.staticText(119, Targets::AutomationName, L"IDS_MIC_AINR_LVL");
    // The off mode and the AI-only panel.
    rows.staticText(124, Targets::Text, L"IDS_MICROPHONE_BSS_OFF");
    BeamFormingRows::NamedHeaders(rows, {{125, L"IDS_AI_NOISE_REDUCTION"}, {127, L"IDS_TARGET_SPEAKER_ENHANCEMENT"}});
    BeamFormingRows::NamedContents(rows, {{128, L"IDS_MIC_ENROLL"}});
}

} // namespace CvnAudioComponent
