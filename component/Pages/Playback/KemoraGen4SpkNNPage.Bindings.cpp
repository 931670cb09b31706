// The Kemora noise-reduction page's bindings, row for row in update order: the endpoint's mode on
// the three buttons (0 off, 1 automatic, 2 always on), the buttons taken away while the core has
// removed the noise reduction, then the static texts.
#include "Pages/Playback/KemoraGen4SpkNNPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void KemoraGen4SpkNNPage_obj1_Bindings::Declare(Rows& rows) {
    auto effect = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnRenderEffect);
    rows.modeGroup(effect / CVN_MEMBER(RenderAinrMode), Mode::TwoWay, {{3, 0}, {4, 1}, {5, 2}});

    auto removed = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(ApoInformation) / CVN_MEMBER(TotalRemoveGen4AINR);
    for (int32_t button : {3, 4, 5})
        rows.oneWay(button, Targets::IsEnabled, removed, Converter{L"ReverseStateConverter"});

    rows.staticText(2, Targets::Text, L"IDS_AI_NOISE_REDUCTION2");
    rows.staticText(3, Targets::Content, L"IDS_OFF_UC");
    rows.staticText(4, Targets::Content, L"IDS_AUTO_ON");
    rows.staticText(5, Targets::Content, L"IDS_ALWAYS_ON");
    rows.staticText(6, Targets::Text, L"IDS_IF_U_SELECT_ALWAYS_ON");
}

} // namespace CvnAudioComponent
