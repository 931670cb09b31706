// The Mavet beam-forming page's bindings, row for row in update order: each mode of the effect (E)
// with its support flag, read once per navigation, then the static texts.
#include "Pages/Microphone/CvnMicBssMavetPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
} // namespace

void CvnMicBssMavetPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    rows.twoWay(3, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssOffMode), kIsChecked);
    rows.oneTime(3, Targets::Visibility, E / CVN_MEMBER(IsOffModeSupported));
    rows.twoWay(4, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssFocusMode), kIsChecked);
    rows.oneTime(4, Targets::Visibility, E / CVN_MEMBER(IsUniModeSupported));
    rows.twoWay(5, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssConfMode), kIsChecked);
    rows.oneTime(5, Targets::Visibility, E / CVN_MEMBER(IsOmniModeSupported));

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(3, Targets::Content, L"IDS_DISABLE_ALL");
    rows.staticText(4, Targets::Content, L"IDS_FORTE_PERSONAL_CALL");
    rows.staticText(5, Targets::Content, L"IDS_FORTE_CONF_CALL");
}

} // namespace CvnAudioComponent
