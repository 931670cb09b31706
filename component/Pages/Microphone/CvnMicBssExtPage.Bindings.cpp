// The two-mode beam-forming page's bindings, row for row in update order: the effect's (E) off
// and high-quality-recording modes, then the static texts. Connection ids are the element numbers
// plus one.
#include "Pages/Microphone/BeamFormingRows.h"
#include "Pages/Microphone/CvnMicBssExtPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
} // namespace

void CvnMicBssExtPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    rows.twoWay(3, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssOffMode), kIsChecked);
    rows.twoWay(4, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssHighQualityRecMode), kIsChecked);

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    BeamFormingRows::LabelledButtonTexts(rows, {{3, 6, L"IDS_MICROPHONE_BSS_OFF"}, {4, 5, L"IDS_MICROPHONE_BSS_NS"}});
}

} // namespace CvnAudioComponent
