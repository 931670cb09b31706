#pragma once
// The rows both speaker configuration pages give the optional speakers, in their update order:
// the centre speaker's label and box shown while it is offered, the full-range label, the two
// full-range boxes and the four optional-speaker boxes (each written back, indeterminate as
// false) with their visibility. The ids keep one layout from the centre label on.
#include <cstdint>

#include "XamlBindingInfo/BindingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

template <class Root, class P>
void SpeakerOptionRows(XamlBindingInfo::Rows<Root>& rows, const P& speakers, int32_t centerLabel) {
    using namespace XamlBindingInfo;
    const int32_t fullRangeLabel = centerLabel + 1, fullRangeFront = centerLabel + 3,
                  fullRangeSurround = centerLabel + 4, center = centerLabel + 6, subwoofer = centerLabel + 7,
                  side = centerLabel + 8, rear = centerLabel + 9;
    auto centerOffered = speakers / CVN_MEMBER(OptionCenterSpeakerVisible);
    rows.oneWay(centerLabel, Targets::Visibility, centerOffered);
    rows.oneWay(center, Targets::Visibility, centerOffered);
    rows.oneWay(fullRangeLabel, Targets::Visibility, speakers / CVN_MEMBER(FullRangeSpeakerVisible));
    rows.twoWay(fullRangeFront, Targets::IsChecked, speakers / CVN_MEMBER(FullRangeFrontSpeakerEnable),
                WriteBack::IndeterminateAsFalse{});
    rows.oneWay(fullRangeFront, Targets::Visibility, speakers / CVN_MEMBER(FullRangeFrontSpeakerVisible));
    rows.twoWay(fullRangeSurround, Targets::IsChecked, speakers / CVN_MEMBER(FullRangeSurroundSpeakerEnable),
                WriteBack::IndeterminateAsFalse{});
    rows.oneWay(fullRangeSurround, Targets::IsEnabled, speakers / CVN_MEMBER(FullRangeSurroundSpeakerSupport));
    rows.oneWay(fullRangeSurround, Targets::Visibility, speakers / CVN_MEMBER(FullRangeSurroundSpeakerVisible));
    rows.twoWay(center, Targets::IsChecked, speakers / CVN_MEMBER(OptionCenterSpeakerEnable),
                WriteBack::IndeterminateAsFalse{});
    rows.twoWay(subwoofer, Targets::IsChecked, speakers / CVN_MEMBER(OptionSubwooferSpeakerEnable),
                WriteBack::IndeterminateAsFalse{});
    rows.oneWay(subwoofer, Targets::Visibility, speakers / CVN_MEMBER(OptionSubwooferSpeakerVisible));
    rows.twoWay(side, Targets::IsChecked, speakers / CVN_MEMBER(OptionSideSpeakerEnable),
                WriteBack::IndeterminateAsFalse{});
    rows.oneWay(side, Targets::Visibility, speakers / CVN_MEMBER(OptionSideSpeakerVisible));
    rows.twoWay(rear, Targets::IsChecked, speakers / CVN_MEMBER(OptionRearSpeakerEnable),
                WriteBack::IndeterminateAsFalse{});
    rows.oneWay(rear, Targets::Visibility, speakers / CVN_MEMBER(OptionRearSpeakerVisible));
}

} // namespace CvnAudioComponent
