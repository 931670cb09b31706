// The Synaptics page's bindings, row for row in update order, over the Synaptics effect (S):
// power, mono, the voice choice, then the texts. Only the multiple-voices button writes back:
// choosing the other unchecks it, which writes false.
#include "Pages/Microphone/SynapticsMicPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void SynapticsMicPage_obj1_Bindings::Declare(Rows& rows) {
    auto S = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(SyCaptureApoEffect);
    auto power = S / CVN_MEMBER(IsPowerOn);
    rows.twoWay(3, Targets::IsOn, power, WriteBack::Unchanged{});
    rows.oneWay(5, Targets::IsEnabled, power);
    rows.oneWay(6, Targets::IsEnabled, power);
    rows.oneWay(4, Targets::Visibility, S / CVN_MEMBER(IsMono), Converter{L"ReverseStateConverter"});
    auto multiVoice = S / CVN_MEMBER(MultiVoice);
    rows.oneWay(5, Targets::IsChecked, multiVoice, Converter{L"ReverseStateConverter"});
    rows.twoWay(6, Targets::IsChecked, multiVoice, WriteBack::IndeterminateAsFalse{});

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(3, Targets::Header, L"IDS_DORN_NC");
    rows.staticText(5, Targets::AutomationName, L"IDS_CNXT_SSP_ONLY_MY_VOICE");
    rows.staticText(6, Targets::AutomationName, L"IDS_CNXT_SSP_MULTIPLE_VOICES");
    rows.staticText(7, Targets::Text, L"IDS_CNXT_SSP_MULTIPLE_VOICES");
    rows.staticText(8, Targets::Text, L"IDS_CNXT_SSP_ONLY_MY_VOICE");
}

} // namespace CvnAudioComponent
