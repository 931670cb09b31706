// The score graph's bindings: the axes once, the ears' drawing one-way, the texts from the string
// table once.
#include "Controls/ToneScoreGraph.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void ToneScoreGraph_obj1_Bindings::Declare(Rows& rows) {
    auto graph = rows.root();
    rows.oneTime(5, Targets::Points, graph / CVN_MEMBER(YAxisLength));
    rows.oneTime(6, Targets::ItemsSource, graph / CVN_MEMBER(xAxisText));
    rows.oneTime(10, Targets::ItemsSource, graph / CVN_MEMBER(yCompensationAxisText));
    rows.oneTime(12, Targets::Points, graph / CVN_MEMBER(XAxisLength));
    rows.oneWay(14, Targets::ItemsSource, graph / CVN_MEMBER(CompensationList_L));
    rows.oneWay(16, Targets::ItemsSource, graph / CVN_MEMBER(CompensationList_R));
    rows.oneWay(18, Targets::Points, graph / CVN_MEMBER(GraphPointColl_L));
    rows.oneWay(19, Targets::Points, graph / CVN_MEMBER(GraphPointColl_R));
    rows.oneWay(20, Targets::ItemsSource, graph / CVN_MEMBER(GraphPointList_L));
    rows.oneWay(22, Targets::ItemsSource, graph / CVN_MEMBER(GraphPointList_R));
    rows.staticText(2, Targets::Text, L"IDS_PSAP_HEARING_PROFILE");
    rows.staticText(4, Targets::Text, L"IDS_PSAP_COMPEN_LVL");
    rows.staticText(9, Targets::Text, L"IDS_PSAP_FREQ");
    rows.staticText(25, Targets::Text, L"IDS_PSAP_L_COMPEN_LVL");
    rows.staticText(26, Targets::Text, L"IDS_PSAP_R_COMPEN_LVL");
    rows.staticText(27, Targets::Text, L"IDS_PSAP_L_HEARING_PROFILE");
    rows.staticText(28, Targets::Text, L"IDS_PSAP_R_HEARING_PROFILE");
}

} // namespace CvnAudioComponent
