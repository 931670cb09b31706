// The speaker configuration's bindings in update order: the speaker configuration's subtree (the
// room setting inside it), the channel list's state, items and choice, the two render effects,
// then the static texts. The feet button shows the unit reversed and writes nothing: choosing it
// unchecks the metre button, whose write-back stores false.
#include "Pages/Speaker/SpkConfigurePage.h"
#include "Pages/Speaker/SpeakerOptionRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void SpkConfigurePage_obj1_Bindings::Declare(Rows& rows) {
    auto AD = rows.root() / CVN_MEMBER(AD);
    auto speakers = AD / CVN_MEMBER(SpeakerConfigure);
    rows.oneWay(3, Targets::Visibility, speakers / CVN_MEMBER(ChannelSelVisible));
    rows.oneWay(6, Targets::Visibility, speakers / CVN_MEMBER(RoomCorrectionVisible));
    auto room = speakers / CVN_MEMBER(RoomSetting);
    auto enable = room / CVN_MEMBER(RoomCorrectionEnable);
    rows.oneWay(8, Targets::Visibility, enable);
    rows.twoWay(7, Targets::IsOn, enable, WriteBack::Unchanged{});
    auto meter = room / CVN_MEMBER(IsScaleUnitMeter);
    rows.twoWay(10, Targets::IsChecked, meter, WriteBack::IndeterminateAsFalse{});
    rows.oneWay(11, Targets::IsChecked, meter, Converter{L"ReverseStateConverter"});
    rows.oneWay(12, Targets::Visibility, speakers / CVN_MEMBER(SwapCenLfeVisible));
    rows.oneWay(13, Targets::Visibility, speakers / CVN_MEMBER(BassManagementVisible));
    rows.oneWay(14, Targets::Visibility, speakers / CVN_MEMBER(CvnSpeakerExpansionUIVisible));
    rows.oneWay(15, Targets::Visibility, speakers / CVN_MEMBER(MsHeadphoneVirtualUIVisible));
    rows.oneWay(16, Targets::Visibility, speakers / CVN_MEMBER(MsVitualSurroundUIVisible));
    rows.oneWay(17, Targets::Visibility, speakers / CVN_MEMBER(MsSpeakerFillUIVisible));
    SpeakerOptionRows(rows, speakers, 18);

    rows.oneWay(3, Targets::IsEnabled, AD / CVN_MEMBER(IsChannelConfigureEnabled));
    rows.oneTime(3, Targets::ItemsSource, AD / CVN_MEMBER(SupportChannelConfigureItemList));
    rows.twoWay(3, Targets::SelectedIndex, AD / CVN_MEMBER(SupportChannelConfigureItemSelectedIndex),
                WriteBack::Unchanged{});
    auto render = AD / CVN_MEMBER(CvnRenderEffect);
    rows.twoWay(12, Targets::IsOn, render / CVN_MEMBER(SwapCenLfe), WriteBack::Unchanged{});
    rows.twoWay(13, Targets::IsOn, render / CVN_MEMBER(BassManagement), WriteBack::Unchanged{});
    rows.twoWay(14, Targets::IsOn, render / CVN_MEMBER(SpeakerExpansion), WriteBack::Unchanged{});
    auto windows = AD / CVN_MEMBER(MsRenderEffect);
    rows.twoWay(15, Targets::IsOn, windows / CVN_MEMBER(VirtualHeadphone), WriteBack::Unchanged{});
    rows.twoWay(16, Targets::IsOn, windows / CVN_MEMBER(VirtualSurround), WriteBack::Unchanged{});
    rows.twoWay(17, Targets::IsOn, windows / CVN_MEMBER(SpeakerFill), WriteBack::Unchanged{});

    rows.staticText(2, Targets::Text, L"IDS_SPKCFG_TITLE");
    rows.staticText(3, Targets::AutomationName, L"IDS_SPKCFG_TITLE");
    rows.staticText(7, Targets::Header, L"IDS_ROOM_DESCRIPTION");
    rows.staticText(9, Targets::Content, L"IDS_RESET");
    rows.staticText(10, Targets::Content, L"IDS_BASSMNGT_M");
    rows.staticText(11, Targets::Content, L"IDS_BASSMNGT_FT");
    rows.staticText(12, Targets::Header, L"IDS_SPKTEST_SWAP");
    rows.staticText(13, Targets::Header, L"IDS_BASSMNGT_DESC");
    rows.staticText(14, Targets::Header, L"IDS_EFFECT_SPKEXP_DESC");
    rows.staticText(15, Targets::Header, L"IDS_HEADPHONE_VIRTUAL_DESC");
    rows.staticText(16, Targets::Header, L"IDS_VIRTUAL_SURROUND_DESC");
    rows.staticText(17, Targets::Header, L"IDS_SYSFX_SPEAKER_FILL_DESC");
    rows.staticText(20, Targets::Text, L"IDS_SPKCFG_FULL_RANGE");
    rows.staticText(21, Targets::Content, L"IDS_SPKCFG_FL_FR");
    rows.staticText(22, Targets::Content, L"IDS_SPKCFG_SURROUND_SPK");
    rows.staticText(23, Targets::Text, L"IDS_SPKCFG_OPTIONAL");
    rows.staticText(24, Targets::Content, L"IDS_SPKTEST_CEN");
    rows.staticText(25, Targets::Content, L"IDS_SPKTEST_LFE");
    rows.staticText(26, Targets::Content, L"IDS_SPKCFG_SIDE_PAIR");
    rows.staticText(27, Targets::Content, L"IDS_SPKCFG_REAR_PAIR");
}

void SpkConfigurePage_obj29_Bindings::Declare(Rows& rows) {
    rows.itemTextOfKey(CVN_MEMBER(TextId));
}

} // namespace CvnAudioComponent
