// The speaker noise-reduction page's bindings, row for row in update order: the endpoint's render
// effect, the core's effect information (read once: which switch shows), then the static texts.
#include "Pages/Playback/Gen4SpeakerNNPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void Gen4SpeakerNNPage_obj1_Bindings::Declare(Rows& rows) {
    auto effect = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnRenderEffect);
    auto enable = effect / CVN_MEMBER(RenderAinrEnable);
    rows.twoWay(3, Targets::IsOn, enable, WriteBack::Unchanged{});
    rows.oneWay(10, Targets::IsEnabled, enable);
    rows.oneWay(5, Targets::Visibility, effect / CVN_MEMBER(CvnBssRenderAinsLevelVisible));
    rows.oneTime(6, Targets::Visibility, effect / CVN_MEMBER(IsRenderAinrNoteVisible));
    rows.twoWay(10, Targets::Value, effect / CVN_MEMBER(CvnBssSpkAinrLevel), WriteBack::Int32TowardZero{});

    auto info = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(ApoInformation);
    auto global = info / CVN_MEMBER(IsGlobalRenderAinrVisible);
    rows.oneTime(4, Targets::Visibility, global);
    rows.oneTime(3, Targets::Visibility, global, Converter{L"ReverseStateConverter"});
    rows.twoWay(4, Targets::IsOn, info / CVN_MEMBER(GlobalRenderAinrEnable), WriteBack::Unchanged{});

    rows.staticText(2, Targets::Text, L"IDS_EFFECT_TITLE");
    rows.staticText(3, Targets::Header, L"IDS_DORN_SPK_NC_VC");
    rows.staticText(3, Targets::AutomationName, L"IDS_DORN_SPK_NC_VC");
    rows.staticText(4, Targets::Header, L"IDS_DORN_SPK_NC_VC");
    rows.staticText(4, Targets::AutomationName, L"IDS_DORN_SPK_NC_VC");
    rows.staticText(6, Targets::Text, L"IDS_NOTE_ENABLE_AI_NC");
    rows.staticText(7, Targets::Text, L"IDS_POWERMGNT_LOW_LVL");
    rows.staticText(8, Targets::Text, L"IDS_POWERMGNT_MID_LVL");
    rows.staticText(9, Targets::Text, L"IDS_POWERMGNT_HIGH_LVL");
    rows.staticText(10, Targets::AutomationName, L"IDS_SPK_AINR_LVL");
}

} // namespace CvnAudioComponent
