// The hearing-test graph's bindings: all one-time but the left markers, which follow their vector.
#include "Controls/ToneListenGraph.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void ToneListenGraph_obj1_Bindings::Declare(Rows& rows) {
    auto graph = rows.root();
    rows.oneTime(2, Targets::ItemsSource, graph / CVN_MEMBER(yAxisText));
    rows.oneTime(4, Targets::Points, graph / CVN_MEMBER(YAxisLength));
    rows.oneTime(5, Targets::ItemsSource, graph / CVN_MEMBER(xAxisText));
    rows.oneTime(7, Targets::Width, graph / CVN_MEMBER(GraphWidth));
    rows.oneTime(7, Targets::Height, graph / CVN_MEMBER(GraphHeight));
    rows.oneTime(8, Targets::Points, graph / CVN_MEMBER(XAxisLength));
    rows.oneWay(26, Targets::ItemsSource, graph / CVN_MEMBER(GraphPointList_L));
}

} // namespace CvnAudioComponent
