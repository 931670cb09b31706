// The Pelora Forte page's bindings, row for row in update order: the echo-cancellation switch and
// the Off and ASR buttons over the Forte effect (E), each on, enabled and shown as it says, then
// the texts. Each button writes its own member, so a choice writes both.
#include "Pages/Microphone/BeamFormingRows.h"
#include "Pages/Microphone/PeloraForteMicPage.h"
#include "Pages/Microphone/RecorderRestartRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void PeloraForteMicPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(FtCaptureApoEffect);
    rows.twoWay(3, Targets::IsOn, E / CVN_MEMBER(ForteMicAECEnable), WriteBack::Unchanged{});
    rows.oneWay(3, Targets::IsEnabled, E / CVN_MEMBER(IsForteMicAECSupport));
    rows.oneWay(3, Targets::Visibility, E / CVN_MEMBER(IsForteMicAECVisible));
    rows.twoWay(6, Targets::IsChecked, E / CVN_MEMBER(ForteMicBYPASSEnable), WriteBack::IndeterminateAsFalse{});
    rows.oneWay(6, Targets::IsEnabled, E / CVN_MEMBER(IsForteMicBYPASSSupport));
    rows.oneWay(6, Targets::Visibility, E / CVN_MEMBER(IsForteMicBYPASSVisible));
    rows.twoWay(7, Targets::IsChecked, E / CVN_MEMBER(ForteMicBFEnable), WriteBack::IndeterminateAsFalse{});
    rows.oneWay(7, Targets::IsEnabled, E / CVN_MEMBER(IsForteMicBFSupport));
    rows.oneWay(7, Targets::Visibility, E / CVN_MEMBER(IsForteMicBFVisible));

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(3, Targets::Header, L"IDS_FORTE_AEC_HINT");
    RestartDialogTexts(rows, 4, 5);
    BeamFormingRows::LabelledButtonTexts(rows, {{6, 9, L"IDS_MICROPHONE_BSS_OFF"}, {7, 8, L"IDS_MICROPHONE_BSS_ASR"}});
}

} // namespace CvnAudioComponent
