// The Clearvale page's bindings, row for row in update order: the switch and the buttons it
// enables, the two visibilities (read once), the mode on the buttons (1 music, 2 movie, 3 game),
// then the static texts.
#include "Pages/Playback/ClearvalePage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void ClearvalePage_obj1_Bindings::Declare(Rows& rows) {
    auto effect = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnRenderEffect);
    auto enable = effect / CVN_MEMBER(ClearvaleEnable);
    rows.twoWay(2, Targets::IsOn, enable, WriteBack::Unchanged{});
    for (int32_t button : {4, 5, 6})
        rows.oneWay(button, Targets::IsEnabled, enable);
    rows.oneTime(2, Targets::Visibility, effect / CVN_MEMBER(IsClearvaleVisible));
    rows.oneTime(3, Targets::Visibility, effect / CVN_MEMBER(IsClearvaleModeVisible));
    rows.modeGroup(effect / CVN_MEMBER(ClearvaleMode), Mode::TwoWay, {{4, 1}, {5, 2}, {6, 3}});

    rows.staticText(2, Targets::AutomationName, L"IDS_MAVET_CLEARVALE");
    rows.staticText(4, Targets::Content, L"IDS_GENERAL_MUSIC");
    rows.staticText(5, Targets::Content, L"IDS_GENERAL_MOVIE");
    rows.staticText(6, Targets::Content, L"IDS_GENERAL_GAME");
}

} // namespace CvnAudioComponent
