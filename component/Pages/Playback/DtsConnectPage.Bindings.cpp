// The DTS Connect page's bindings, row for row in update order: the endpoint's sound-effects
// state, then the effect's availability, panel (read once), Neo PC, centre width and mode (1
// movie, 2 music), then the static texts. Connection ids are the element numbers plus one.
#include "Pages/Playback/DtsConnectPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr const wchar_t* kReverse = L"ReverseStateConverter";
} // namespace

void DtsConnectPage_obj1_Bindings::Declare(Rows& rows) {
    auto AD = rows.root() / CVN_MEMBER(AD);
    rows.oneWay(2, Targets::IsEnabled, AD / CVN_MEMBER(CvnRenderEffect) / CVN_MEMBER(SysFxDisabled),
                Converter{kReverse});

    auto effect = AD / CVN_MEMBER(DtsConnectEffect);
    auto enabled = effect / CVN_MEMBER(IsEnabled);
    rows.oneWay(3, Targets::IsEnabled, enabled);
    rows.oneWay(8, Targets::Visibility, enabled, Converter{kReverse});
    rows.oneTime(4, Targets::Visibility, effect / CVN_MEMBER(DtsConnectVisible));
    auto neoPc = effect / CVN_MEMBER(NeoPcEnable);
    rows.twoWay(6, Targets::IsOn, neoPc, WriteBack::Unchanged{});
    rows.oneWay(7, Targets::IsEnabled, neoPc);
    rows.oneWay(9, Targets::IsEnabled, effect / CVN_MEMBER(IsNpcCenterWidthEnabled));
    rows.twoWay(10, Targets::Value, effect / CVN_MEMBER(NpcCenterWidth), WriteBack::Int32TowardZero{});
    rows.modeGroup(effect / CVN_MEMBER(NeoPcMode), Mode::TwoWay, {{12, 1}, {13, 2}});

    rows.staticText(5, Targets::Text, L"IDS_DOLBY_DTSCONNECT");
    rows.staticText(6, Targets::AutomationName, L"IDS_DOLBY_DTSCONNECT");
    rows.staticText(8, Targets::Text, L"IDS_DOLBY_NPC_WARN_SPK");
    rows.staticText(10, Targets::AutomationName, L"IDS_DOLBY_CEN_WIDTH_HINT");
    rows.staticText(11, Targets::Content, L"IDS_RESET");
    rows.staticText(12, Targets::Content, L"IDS_GENERAL_MOVIE");
    rows.staticText(13, Targets::Content, L"IDS_GENERAL_MUSIC");
}

} // namespace CvnAudioComponent
