// The Pelora beam-forming page's bindings, row for row in update order: the effect's (E) echo
// cancellation, the off mode shown once per navigation, speech recognition, then the static
// texts. Connection ids are the element numbers plus one.
#include "Pages/Microphone/BeamFormingRows.h"
#include "Pages/Microphone/CvnMicBssPeloraPage.h"
#include "Pages/Microphone/RecorderRestartRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
} // namespace

void CvnMicBssPeloraPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    BeamFormingRows::EchoCancellationSwitch(rows, 3, E);
    rows.twoWay(6, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssOffMode), kIsChecked);
    rows.oneTime(6, Targets::Visibility, E / CVN_MEMBER(IsOffModeVisible));
    // Speech recognition is always offered.
    rows.twoWay(7, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssASRMode), kIsChecked);

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    BeamFormingRows::NamedHeaders(rows, {{3, L"IDS_FORTE_AEC_HINT"}});
    RestartDialogTexts(rows, 4, 5);
    BeamFormingRows::LabelledButtonTexts(rows, {{6, 9, L"IDS_MICROPHONE_BSS_OFF"}, {7, 8, L"IDS_MICROPHONE_BSS_ASR"}});
}

} // namespace CvnAudioComponent
