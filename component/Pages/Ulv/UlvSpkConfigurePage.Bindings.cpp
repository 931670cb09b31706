// The Ulv speaker configuration's bindings in update order: the speaker configuration's members,
// the Cvn and the Windows render effects, the channel list's state, items and choice (the items
// always before the choice), the hosted test's AD, the skin's panel, then the texts and the
// picture in markup order.
#include "Controls/UlvSpeakerTestControl.h"
#include "Pages/Ulv/UlvSpkConfigurePage.h"
#include "Pages/Speaker/SpeakerOptionRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void UlvSpkConfigurePage_obj1_Bindings::Declare(Rows& rows) {
    auto AD = rows.root() / CVN_MEMBER(AD);
    auto speakers = AD / CVN_MEMBER(SpeakerConfigure);
    rows.oneWay(3, Targets::Visibility, speakers / CVN_MEMBER(ImpedanceSensingVisible));
    rows.oneWay(4, Targets::Visibility, speakers / CVN_MEMBER(BassManagementVisible));
    rows.oneWay(5, Targets::Visibility, speakers / CVN_MEMBER(SwapCenLfeVisible));
    rows.oneWay(6, Targets::Visibility, speakers / CVN_MEMBER(CvnSpeakerExpansionUIVisible));
    rows.oneWay(7, Targets::Visibility, speakers / CVN_MEMBER(MsHeadphoneVirtualUIVisible));
    rows.oneWay(8, Targets::Visibility, speakers / CVN_MEMBER(MsVitualSurroundUIVisible));
    rows.oneWay(9, Targets::Visibility, speakers / CVN_MEMBER(MsSpeakerFillUIVisible));
    SpeakerOptionRows(rows, speakers, 10);
    rows.twoWay(23, Targets::SelectedIndex, speakers / CVN_MEMBER(HeadphonePowerIndex), WriteBack::Unchanged{});
    rows.oneWay(28, Targets::CanvasLeft, speakers / CVN_MEMBER(ImpedanceSensing));
    rows.oneWay(31, Targets::Visibility, speakers / CVN_MEMBER(IsPlaying));

    auto render = AD / CVN_MEMBER(CvnRenderEffect);
    rows.twoWay(4, Targets::IsChecked, render / CVN_MEMBER(BassManagement), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(5, Targets::IsChecked, render / CVN_MEMBER(SwapCenLfe), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(6, Targets::IsChecked, render / CVN_MEMBER(SpeakerExpansion), WriteBack::IndeterminateAsFalse{});
    auto windows = AD / CVN_MEMBER(MsRenderEffect);
    rows.twoWay(7, Targets::IsChecked, windows / CVN_MEMBER(VirtualHeadphone), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(8, Targets::IsChecked, windows / CVN_MEMBER(VirtualSurround), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(9, Targets::IsChecked, windows / CVN_MEMBER(SpeakerFill), WriteBack::IndeterminateAsFalse{});

    rows.oneWay(29, Targets::IsEnabled, AD / CVN_MEMBER(IsChannelConfigureEnabled));
    rows.oneTime(29, Targets::ItemsSource, AD / CVN_MEMBER(SupportChannelConfigureItemList));
    rows.twoWay(29, Targets::SelectedIndex, AD / CVN_MEMBER(SupportChannelConfigureItemSelectedIndex),
                WriteBack::Unchanged{});

    rows.oneTime(2, CVN_SETTER(UlvSpeakerTestControl, AD), AD);
    rows.oneTime(21, Targets::Visibility,
                 rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(Skin) / CVN_MEMBER(IsSpkConfigPanelHidden),
                 Converter{L"ReverseStateConverter"});

    rows.staticText(4, Targets::Content, L"IDS_BASSMNGT_EN_BASS_MGN");
    rows.staticText(5, Targets::Content, L"IDS_SPKTEST_SWAP");
    rows.staticText(6, Targets::Content, L"IDS_EFFECT_SPKEXP");
    rows.staticText(7, Targets::Content, L"IDS_HEADPHONE_VIRTUAL");
    rows.staticText(8, Targets::Content, L"IDS_VIRTUAL_SURROUND");
    rows.staticText(9, Targets::Content, L"IDS_SYSFX_SPEAKER_FILL");
    rows.staticText(12, Targets::Text, L"IDS_SPKCFG_FULL_RANGE");
    rows.staticText(13, Targets::Content, L"IDS_SPKCFG_FL_FR");
    rows.staticText(14, Targets::Content, L"IDS_SPKCFG_SURROUND_SPK");
    rows.staticText(15, Targets::Text, L"IDS_SPKCFG_OPTIONAL");
    rows.staticText(16, Targets::Content, L"IDS_SPKTEST_CEN");
    rows.staticText(17, Targets::Content, L"IDS_SPKTEST_LFE");
    rows.staticText(18, Targets::Content, L"IDS_SPKCFG_SIDE_PAIR");
    rows.staticText(19, Targets::Content, L"IDS_SPKCFG_REAR_PAIR");
    rows.staticText(20, Targets::Text, L"IDS_JACK_IMP_TITLE");
    rows.staticText(22, Targets::Text, L"IDS_SPKCFG_HEADPHONE_POWER_TITLE");
    rows.staticText(23, Targets::AutomationName, L"IDS_SPKCFG_HEADPHONE_POWER_TITLE");
    rows.staticText(24, Targets::Content, L"IDS_SPKCFG_HEADPHONE_POWER_BALANCE");
    rows.staticText(25, Targets::Content, L"IDS_SPKCFG_HEADPHONE_POWER_DYNAMIC");
    rows.staticText(26, Targets::Content, L"IDS_SPKCFG_HEADPHONE_POWER_ULTIMATE");
    rows.oneTime(27, Targets::ImageSource, rows.root(),
                 Converter{L"UlvImagePathConverter", L"Assets/ulv/headphone sensing.png"});
    rows.staticText(29, Targets::AutomationName, L"IDS_SPKCFG_TITLE");
    // The buttons show their names as well.
    for (auto [id, key] : {std::pair{30, L"IDS_TORVBC_TEST"}, std::pair{31, L"IDS_HRTF_STOP"}}) {
        rows.staticText(id, Targets::AutomationName, key);
        rows.staticText(id, Targets::Content, key);
    }
}

void UlvSpkConfigurePage_obj32_Bindings::Declare(Rows& rows) {
    rows.itemTextOfKey(CVN_MEMBER(TextId));
}

} // namespace CvnAudioComponent
