// The Lumet Fenna page's bindings, row for row in update order: the beam-forming branch (B), whose
// support shows one switch or the other, then the capture branch (C), then the texts.
#include "Pages/Microphone/LumetFennaMicPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void LumetFennaMicPage_obj1_Bindings::Declare(Rows& rows) {
    auto AD = rows.root() / CVN_MEMBER(AD);
    auto B = AD / CVN_MEMBER(CvnCaptureBssEffect);
    rows.twoWay(3, Targets::IsOn, B / CVN_MEMBER(CvnBssNS), WriteBack::Unchanged{});
    auto supported = B / CVN_MEMBER(IsSupport);
    rows.oneWay(3, Targets::Visibility, supported);
    rows.oneWay(4, Targets::Visibility, supported, Converter{L"ReverseStateConverter"});
    auto C = AD / CVN_MEMBER(CvnCaptureEffect);
    rows.twoWay(4, Targets::IsOn, C / CVN_MEMBER(CvnNoiseSuppression), WriteBack::Unchanged{});

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(3, Targets::Header, L"IDS_MICROPHONE_MIC_NS");
    rows.staticText(4, Targets::Header, L"IDS_MICROPHONE_MIC_NS");
}

} // namespace CvnAudioComponent
