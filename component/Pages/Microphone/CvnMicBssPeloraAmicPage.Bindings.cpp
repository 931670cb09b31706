// The Pelora analogue-microphone page's bindings, row for row in update order: the effect's (E)
// echo cancellation, far-field pickup with the conference mode, the off mode shown once per
// navigation, then the static texts. Connection ids are the element numbers plus one.
#include "Pages/Microphone/BeamFormingRows.h"
#include "Pages/Microphone/CvnMicBssPeloraAmicPage.h"
#include "Pages/Microphone/RecorderRestartRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void CvnMicBssPeloraAmicPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    BeamFormingRows::EchoCancellationSwitch(rows, 3, E);
    BeamFormingRows::FarFieldPickupSwitch(rows, 4, 8, E);
    rows.twoWay(7, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssOffMode), WriteBack::IndeterminateAsFalse{});
    rows.oneTime(7, Targets::Visibility, E / CVN_MEMBER(IsOffModeVisible));

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(3, Targets::Header, L"IDS_FORTE_AEC_HINT");
    rows.staticText(4, Targets::Header, L"IDS_FORTE_FFP_HINT");
    RestartDialogTexts(rows, 5, 6);
    BeamFormingRows::LabelledButtonTexts(
        rows, {{7, 10, L"IDS_MICROPHONE_BSS_OFF"}, {8, 9, L"IDS_MICROPHONE_BSS_CONFERENCE"}});
}

} // namespace CvnAudioComponent
