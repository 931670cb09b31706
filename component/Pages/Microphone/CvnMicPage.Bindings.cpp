// The plain microphone page's bindings, row for row in update order: the skin's edition grids,
// then the capture effect (E) and the USB flag of the endpoint, then the static texts. Connection
// ids are the element numbers plus one.
#include "Pages/Microphone/CvnMicPage.h"
#include "Pages/Microphone/RecorderRestartRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr WriteBack::Unchanged kIsOn{};
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
} // namespace

void CvnMicPage_obj1_Bindings::Declare(Rows& rows) {
    auto skin = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(Skin);
    rows.oneTime(3, Targets::Visibility, skin / CVN_MEMBER(IsAltMainEdition));
    rows.oneTime(8, Targets::Visibility, skin / CVN_MEMBER(IsHalvorEdition));

    auto AD = rows.root() / CVN_MEMBER(AD);
    auto E = AD / CVN_MEMBER(CvnCaptureEffect);
    // One value on two controls: each writes what the other's change brought back.
    auto noiseSuppression = E / CVN_MEMBER(CvnNoiseSuppression);
    rows.twoWay(4, Targets::IsOn, noiseSuppression, kIsOn);
    rows.twoWay(13, Targets::IsChecked, noiseSuppression, kIsChecked);
    auto noiseSuppressionVisible = E / CVN_MEMBER(CvnNoiseSuppressionVisible);
    rows.oneWay(4, Targets::Visibility, noiseSuppressionVisible);
    rows.oneWay(13, Targets::Visibility, noiseSuppressionVisible);
    rows.twoWay(5, Targets::IsOn, E / CVN_MEMBER(CvnBeamForming), kIsOn);
    rows.oneWay(5, Targets::Visibility, E / CVN_MEMBER(CvnBeamFormingVisible));
    rows.oneWay(6, Targets::Visibility, E / CVN_MEMBER(CvnAcousticEchoCancellationVisible));
    rows.oneWay(7, Targets::Visibility, E / CVN_MEMBER(IsCvnFFPVisible));
    auto aec = E / CVN_MEMBER(CvnAcousticEchoCancellation);
    rows.oneWay(11, Targets::Visibility, aec);
    rows.oneWay(12, Targets::Visibility, aec);
    rows.twoWay(16, Targets::IsOn, aec, kIsOn);
    rows.twoWay(14, Targets::IsChecked, E / CVN_MEMBER(CvnFfpEnabled), kIsChecked);
    rows.twoWay(15, Targets::Value, E / CVN_MEMBER(CvnFfpOutputGain), WriteBack::Int32TowardZero{});
    rows.twoWay(18, Targets::IsChecked, E / CVN_MEMBER(SysFxDisabled), kIsChecked);
    rows.oneTime(18, Targets::Visibility, AD / CVN_MEMBER(IsCvnUSB), Converter{L"ReverseStateConverter"});

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(4, Targets::Header, L"IDS_FORTE_NS_HINT");
    rows.staticText(5, Targets::Header, L"IDS_FORTE_BF_HINT");
    RestartDialogTexts(rows, 9, 10);
    rows.staticText(13, Targets::AutomationName, L"IDS_MICROPHONE_MIC_NS");
    rows.staticText(14, Targets::Content, L"IDS_MIC_LONG_DIST_REC");
    rows.staticText(15, Targets::AutomationName, L"IDS_MIC_LONG_DIST_REC");
    rows.staticText(16, Targets::Header, L"IDS_FORTE_AEC_HINT");
    rows.staticText(17, Targets::Text, L"IDS_MICROPHONE_INFO1");
    rows.staticText(18, Targets::Content, L"IDS_DISABLE_SND_EFFECT");
}

} // namespace CvnAudioComponent
