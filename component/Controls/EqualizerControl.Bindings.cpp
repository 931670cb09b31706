// The equaliser's bindings: band k's slider both ways to AD.CvnRenderEffect.EqGaink, the Single
// widened on the way in and the nearest Single written back.
#include "Controls/EqualizerControl.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void EqualizerControl_obj1_Bindings::Declare(Rows& rows) {
    auto effect = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnRenderEffect);
    rows.twoWay(3, Targets::Value, effect / CVN_MEMBER(EqGain0), WriteBack::SingleNearest{});
    rows.twoWay(4, Targets::Value, effect / CVN_MEMBER(EqGain1), WriteBack::SingleNearest{});
    rows.twoWay(5, Targets::Value, effect / CVN_MEMBER(EqGain2), WriteBack::SingleNearest{});
    rows.twoWay(6, Targets::Value, effect / CVN_MEMBER(EqGain3), WriteBack::SingleNearest{});
    rows.twoWay(7, Targets::Value, effect / CVN_MEMBER(EqGain4), WriteBack::SingleNearest{});
    rows.twoWay(8, Targets::Value, effect / CVN_MEMBER(EqGain5), WriteBack::SingleNearest{});
    rows.twoWay(9, Targets::Value, effect / CVN_MEMBER(EqGain6), WriteBack::SingleNearest{});
    rows.twoWay(10, Targets::Value, effect / CVN_MEMBER(EqGain7), WriteBack::SingleNearest{});
    rows.twoWay(11, Targets::Value, effect / CVN_MEMBER(EqGain8), WriteBack::SingleNearest{});
    rows.twoWay(12, Targets::Value, effect / CVN_MEMBER(EqGain9), WriteBack::SingleNearest{});
}

} // namespace CvnAudioComponent
