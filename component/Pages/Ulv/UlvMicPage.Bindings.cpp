// The Ulv microphone page's bindings, row for row in update order: the capture effect (E), then
// the dialog's texts, the skin's pictures and the static texts. Connection ids are the element
// numbers plus one.
#include "Pages/Microphone/RecorderRestartRows.h"
#include "Pages/Ulv/UlvMicPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
constexpr int32_t kRestartDialog = 2, kRestartText = 3, kBackground = 4, kFront = 5, kSecondFront = 6, kMicrophone = 7,
                  kEchoOn = 8, kEchoOff = 9, kNoiseSuppressionSwitch = 10, kNoiseSuppressionCheckBox = 11,
                  kBeamForming = 12, kEchoPanel = 13, kEchoCancellation = 14, kInformation = 15;
} // namespace

void UlvMicPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureEffect);
    // The echo-off picture shows while echo cancellation is on.
    auto echo = E / CVN_MEMBER(CvnAcousticEchoCancellation);
    rows.oneWay(kEchoOff, Targets::Visibility, echo);
    rows.twoWay(kEchoCancellation, Targets::IsChecked, echo, kIsChecked);
    // Two controls over one value: each writes it and follows the other through the core.
    auto noiseSuppression = E / CVN_MEMBER(CvnNoiseSuppression);
    rows.twoWay(kNoiseSuppressionSwitch, Targets::IsChecked, noiseSuppression, kIsChecked);
    rows.twoWay(kNoiseSuppressionCheckBox, Targets::IsChecked, noiseSuppression, kIsChecked);
    auto noiseSuppressionVisible = E / CVN_MEMBER(CvnNoiseSuppressionVisible);
    rows.oneWay(kNoiseSuppressionSwitch, Targets::Visibility, noiseSuppressionVisible);
    rows.oneWay(kNoiseSuppressionCheckBox, Targets::Visibility, noiseSuppressionVisible);
    rows.twoWay(kBeamForming, Targets::IsChecked, E / CVN_MEMBER(CvnBeamForming), kIsChecked);
    rows.oneWay(kBeamForming, Targets::Visibility, E / CVN_MEMBER(CvnBeamFormingVisible));
    rows.oneWay(kEchoPanel, Targets::Visibility, E / CVN_MEMBER(CvnAcousticEchoCancellationVisible));

    RestartDialogTexts(rows, kRestartDialog, kRestartText);
    auto image = [&](int32_t id, const wchar_t* path) {
        rows.oneTime(id, Targets::ImageSource, rows.root(), Converter{L"UlvImagePathConverter", path});
    };
    image(kBackground, L"Assets/ulv/speaker_bg.png");
    image(kFront, L"Assets/ulv/front_default.png");
    image(kSecondFront, L"Assets/ulv/front_default.png");
    image(kMicrophone, L"Assets/ulv/mic icon_default_over.png");
    image(kEchoOn, L"Assets/ulv/echo_enable.png");
    image(kEchoOff, L"Assets/ulv/echo_disable.png");
    rows.staticText(kNoiseSuppressionSwitch, Targets::AutomationName, L"IDS_FORTE_NS");
    rows.staticText(kNoiseSuppressionCheckBox, Targets::Content, L"IDS_MICROPHONE_MIC_NS");
    rows.staticText(kBeamForming, Targets::Content, L"IDS_MICROPHONE_BF");
    rows.staticText(kEchoCancellation, Targets::Content, L"IDS_MICROPHONE_MIC_AEC");
    rows.staticText(kInformation, Targets::Text, L"IDS_MICROPHONE_INFO1");
}

} // namespace CvnAudioComponent
