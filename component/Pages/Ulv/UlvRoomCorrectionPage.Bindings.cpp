// The Ulv room correction's bindings in update order: availability (the panel and description,
// the warning reversed, the content area), the room setting's switch and unit (the feet button
// reversed, writing nothing: the metre button writes the unit), the lines by the layout, both
// hosted controls given AD on every full update, then the static texts.
#include "Controls/RoomCorrectionControl.h"
#include "Controls/SpeakerButtonRows.h"
#include "Controls/UlvSpeakerTestControl.h"
#include "Pages/Ulv/UlvRoomCorrectionPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void UlvRoomCorrectionPage_obj1_Bindings::Declare(Rows& rows) {
    auto AD = rows.root() / CVN_MEMBER(AD);
    auto speakers = AD / CVN_MEMBER(SpeakerConfigure);
    auto available = speakers / CVN_MEMBER(RoomCorrectionVisible);
    rows.oneWay(3, Targets::Visibility, available);
    rows.oneWay(5, Targets::Visibility, available);
    rows.oneWay(2, Targets::Visibility, available, XamlBindingInfo::Converter{L"ReverseStateConverter"});
    rows.oneWay(10, Targets::IsEnabled, available);
    auto room = speakers / CVN_MEMBER(RoomSetting);
    auto enable = room / CVN_MEMBER(RoomCorrectionEnable);
    for (int32_t id : {6, 7, 8})
        rows.oneWay(id, Targets::Visibility, enable);
    rows.twoWay(4, Targets::IsChecked, enable, WriteBack::IndeterminateAsFalse{});
    rows.oneWay(17, Targets::IsEnabled, enable);
    auto meter = room / CVN_MEMBER(IsScaleUnitMeter);
    rows.twoWay(7, Targets::IsChecked, meter, WriteBack::IndeterminateAsFalse{});
    rows.oneWay(8, Targets::IsChecked, meter, XamlBindingInfo::Converter{L"ReverseStateConverter"});
    SpeakerLineRows(rows, speakers, 11);

    rows.oneTime(9, CVN_SETTER(UlvSpeakerTestControl, AD), AD);
    rows.oneTime(17, CVN_SETTER(RoomCorrectionControl, AD), AD);

    rows.staticText(2, Targets::Text, L"IDS_ROOM_WARN_NEW");
    rows.staticText(4, Targets::Content, L"IDS_ROOM_ENABLE");
    rows.staticText(5, Targets::Text, L"IDS_ROOM_DESCRIPTION");
    rows.staticText(6, Targets::Content, L"IDS_RESET");
    rows.staticText(7, Targets::Content, L"IDS_BASSMNGT_M");
    rows.staticText(8, Targets::Content, L"IDS_BASSMNGT_FT");
}

} // namespace CvnAudioComponent
