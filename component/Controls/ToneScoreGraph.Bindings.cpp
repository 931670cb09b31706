// The score graph's bindings: the axes once, the ears' drawing one-way, the texts from the string
// table once.
#include "Controls/ToneScoreGraph.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void ToneScoreGraph_obj1_Bindings::Declare(Rows& rows) {
    auto graph = rows.root();
    rows.oneTime(10, Targets::Points, graph / CVN_MEMBER(YAxisLength));
    rows.oneTime(22, Targets::ItemsSource, graph / CVN_MEMBER(xAxisText));
    rows.oneTime(26, Targets::ItemsSource, graph / CVN_MEMBER(yCompensationAxisText));
    rows.oneTime(21, Targets::Points, graph / CVN_MEMBER(XAxisLength));
    rows.oneWay(11, Targets::ItemsSource, graph / CVN_MEMBER(CompensationList_L));
    rows.oneWay(13, Targets::ItemsSource, graph / CVN_MEMBER(CompensationList_R));
    rows.oneWay(15, Targets::Points, graph / CVN_MEMBER(GraphPointColl_L));
    rows.oneWay(16, Targets::Points, graph / CVN_MEMBER(GraphPointColl_R));
    rows.oneWay(17, Targets::ItemsSource, graph / CVN_MEMBER(GraphPointList_L));
    rows.oneWay(19, Targets::ItemsSource, graph / CVN_MEMBER(GraphPointList_R));
    rows.staticText(2, Targets::Text, L"IDS_PSAP_HEARING_PROFILE");
    rows.staticText(9, Targets::Text, L"IDS_PSAP_COMPEN_LVL");
    rows.staticText(25, Targets::Text, L"IDS_PSAP_FREQ");
    rows.staticText(4, Targets::Text, L"IDS_PSAP_L_COMPEN_LVL");
    rows.staticText(5, Targets::Text, L"IDS_PSAP_R_COMPEN_LVL");
    rows.staticText(6, Targets::Text, L"IDS_PSAP_L_HEARING_PROFILE");
    rows.staticText(8, Targets::Text, L"IDS_PSAP_R_HEARING_PROFILE");
}

} // namespace CvnAudioComponent
