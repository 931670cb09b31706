// The capture preset page's bindings, row for row in update order: the preset effect (E), then the
// static texts. Each choice writes only its own member; the core clears the others.
#include "Pages/Microphone/CvnMicPresetPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
// IsChecked of a check box may be null, its indeterminate state; this write-back stores that as
// false, so the effect's flags only get a plain bool.
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
} // namespace

void CvnMicPresetPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCapturePresetApoEffect);
    rows.twoWay(3, Targets::IsChecked, E / CVN_MEMBER(IsPresetModeDisableAll), kIsChecked);
    // Read once per full update, so a later change of the flag does not show or hide the choice by
    // itself.
    rows.oneTime(3, Targets::Visibility, E / CVN_MEMBER(IsPresetModeDisableAllVisible));
    rows.twoWay(4, Targets::IsChecked, E / CVN_MEMBER(IsPresetModeVoiceRecording), kIsChecked);
    auto recognitionVisible = E / CVN_MEMBER(IsPresetModeVoiceRecognitionVisible);
    // One flag picks between two elements: true shows 6 and collapses 5, false does the reverse.
    // Both rows have to read the same flag, or both elements or neither could show.
    rows.oneTime(6, Targets::Visibility, recognitionVisible);
    rows.oneTime(5, Targets::Visibility, recognitionVisible, Converter{L"ReverseStateConverter"});
    rows.twoWay(7, Targets::IsChecked, E / CVN_MEMBER(IsPresetModeVoiceRecognitionNarrow), kIsChecked);
    rows.twoWay(8, Targets::IsChecked, E / CVN_MEMBER(IsPresetModeVoiceRecognitionWide), kIsChecked);
    rows.twoWay(11, Targets::IsChecked, E / CVN_MEMBER(IsPresetModeVoiceRecognition), kIsChecked);

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(3, Targets::AutomationName, L"IDS_DISABLE_ALL");
    rows.staticText(4, Targets::AutomationName, L"IDS_VOICE_REC");
    rows.staticText(7, Targets::AutomationName, L"IDS_VOIP_AND_VR[ ]IDS_NARROW");
    rows.staticText(8, Targets::AutomationName, L"IDS_VOIP_AND_VR[ ]IDS_WIDE");
    // The captions run against the order of the choices: 9 is the wide text for choice 8, and 10
    // the narrow text for choice 7.
    rows.staticText(9, Targets::Text, L"IDS_VOIP_AND_VR[ ]IDS_WIDE");
    rows.staticText(10, Targets::Text, L"IDS_VOIP_AND_VR[ ]IDS_NARROW");
    rows.staticText(11, Targets::AutomationName, L"IDS_VOIP_AND_VR");
    rows.staticText(12, Targets::Text, L"IDS_VOIP_AND_VR");
    rows.staticText(13, Targets::Text, L"IDS_VOICE_REC");
    rows.staticText(14, Targets::Text, L"IDS_DISABLE_ALL");
}

} // namespace CvnAudioComponent
