// The Dravon beam-forming page's bindings, row for row in update order: the effect's (E) off,
// voice-recognition, high-quality-recording and conference modes, then the static texts.
// Connection ids are the element numbers plus one.
#include "Pages/Microphone/BeamFormingRows.h"
#include "Pages/Microphone/CvnMicBssDravonPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
} // namespace

void CvnMicBssDravonPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    rows.twoWay(3, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssOffMode), kIsChecked);
    rows.twoWay(4, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssVRMode), kIsChecked);
    rows.twoWay(5, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssHighQualityRecMode), kIsChecked);
    rows.twoWay(6, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssConfMode), kIsChecked);

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    BeamFormingRows::LabelledButtonTexts(rows, {{3, 10, L"IDS_MICROPHONE_BSS_OFF"},
                                                {4, 9, L"IDS_MICROPHONE_BSS_CONFERENCE_VR"},
                                                {5, 8, L"IDS_MICROPHONE_BSS_NS"},
                                                {6, 7, L"IDS_MICROPHONE_BSS_CONFERENCE_VOIP"}});
}

} // namespace CvnAudioComponent
