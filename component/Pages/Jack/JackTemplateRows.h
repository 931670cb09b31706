#pragma once
// What the jack pages share: the connection ids of their elements (the markups of the three pages
// use the same ones), the rows of the two jack-configuration pages, which differ in whether the
// section flags are followed, and the rows of every jack item template, the desktop Sulmar page's
// differences given as a parameter.
#include <cstdint>

#include "CvnAudioCore/Jack/RJackDongle.h"
#include "CvnAudioCore/Jack/RJackInfo.h"
#include "CvnAudioCore/Jack/RJackItem.h"
#include "CvnAudioCore/Jack/RRtskItem.h"
#include "XamlBindingInfo/BindingRows.h"

namespace CvnAudioComponent::JackRows {

enum Element : int32_t {
    // The jack-configuration pages.
    kJackOptionSection = 2,
    kRetaskHeading,
    kAnalogLabel,
    kBackPanelLabel,
    kFrontPanelSection,
    kDigitalLabel,
    kDigitalJackList,
    kDongleList,
    kFrontPanelLabel,
    kFrontJackList,
    kRearJackList1,
    kRearJackList2,
    kConnectorSettingsHeading,
    kFrontPanelDetectSwitch,
    kDetectPopupSwitch,
    kAntennaDetectSwitch,
    kFixBoostGainSwitch,
    // JackDongleTemplate
    kDongleRoot = 20,
    kDongleName,
    kDongleJackList,
    // JackRtskSelectorTemplate
    kSelectorRoot = 30,
    kSelectorPicture,
    kSelectorLabel,
    kRetaskComboBox,
    // RtskTextTemplate
    kRtskTextRoot = 40,
    // JackPictureTemplate
    kPictureRoot = 45,
    kPicture,
    kPictureText,
    // The Sulmar page: its heading and three lists.
    kSulmarHeading = 2,
    kSulmarRearList1,
    kSulmarRearList2,
    kSulmarFrontList,
    // JackItemRtskListTemplate
    kRtskListRoot = 50,
    kRtskChoiceList,
    // RtskChoiceTemplate
    kChoiceRoot = 55,
    kChoiceCheckMark,
    kChoiceIcon,
    kChoiceText,
};

// The standard page follows its section flags and names each retask box after its jack; the
// desktop Sulmar page reads the flags once, names every box alike and gives digital jacks no text.
enum class Variant { Standard, SulmarDesktop };

void JackDongle(XamlBindingInfo::Rows<CvnAudioCore::Jack::RJackDongle>& rows);
void JackRtskSelector(XamlBindingInfo::Rows<CvnAudioCore::Jack::RJackItem>& rows, Variant variant);
void RtskText(XamlBindingInfo::Rows<CvnAudioCore::Jack::RRtskItem>& rows);
void JackPicture(XamlBindingInfo::Rows<CvnAudioCore::Jack::RJackItem>& rows, Variant variant);
void JackItemRtskList(XamlBindingInfo::Rows<CvnAudioCore::Jack::RJackItem>& rows);
void RtskChoice(XamlBindingInfo::Rows<CvnAudioCore::Jack::RRtskItem>& rows);

// The page rows of a jack-configuration page, in element order.
template <class Page> void JackConfigure(XamlBindingInfo::Rows<Page>& rows, Variant variant) {
    using namespace XamlBindingInfo;
    auto jacks = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(JackInfo);
    auto section = [&](int32_t id, const auto& flag) {
        if (variant == Variant::Standard)
            rows.oneWay(id, Targets::Visibility, flag);
        else
            rows.oneTime(id, Targets::Visibility, flag);
    };
    section(kJackOptionSection, jacks / CVN_MEMBER(IsVistaCPLJackOptionVisible));
    rows.staticText(kRetaskHeading, Targets::Text, L"IDS_AUDIOIO_CONN_RETASK");
    rows.oneWay(kRetaskHeading, Targets::Visibility, jacks / CVN_MEMBER(ShowConnectorRetasking));
    rows.staticText(kAnalogLabel, Targets::Text, L"IDS_AUDIOIO_ANALOG");
    section(kAnalogLabel, jacks / CVN_MEMBER(ShowAnalogLabel));
    rows.staticText(kBackPanelLabel, Targets::Text, L"IDS_SPKCFG_BACK_P");
    section(kBackPanelLabel, jacks / CVN_MEMBER(ShowRearPanelLabel));
    section(kFrontPanelSection, jacks / CVN_MEMBER(ShowFrontPanel));
    rows.staticText(kDigitalLabel, Targets::Text, L"IDS_AUDIOIO_DIGITAL");
    section(kDigitalLabel, jacks / CVN_MEMBER(ShowDigitalLabel));
    rows.oneTime(kDigitalJackList, Targets::ItemsSource, jacks / CVN_MEMBER(DigitJackItemsVector));
    rows.oneTime(kDongleList, Targets::ItemsSource, jacks / CVN_MEMBER(JackDongleItemsVector));
    rows.staticText(kFrontPanelLabel, Targets::Text, L"IDS_SPKCFG_FRONT_P");
    section(kFrontPanelLabel, jacks / CVN_MEMBER(ShowFrontPanelLabel));
    rows.oneTime(kFrontJackList, Targets::ItemsSource, jacks / CVN_MEMBER(FrontPanelJackItems));
    rows.oneTime(kRearJackList1, Targets::ItemsSource, jacks / CVN_MEMBER(RearPanelJackItems));
    rows.oneTime(kRearJackList2, Targets::ItemsSource, jacks / CVN_MEMBER(RearPanelJackItems2));
    rows.staticText(kConnectorSettingsHeading, Targets::Text, L"IDS_AUDIOIO_CON_SET");
    rows.staticText(kFrontPanelDetectSwitch, Targets::Header, L"IDS_AUDIOIO_DISABEL_FP");
    rows.twoWay(kFrontPanelDetectSwitch, Targets::IsOn, jacks / CVN_MEMBER(FrontPanelJackDetectEnable));
    rows.oneWay(kFrontPanelDetectSwitch, Targets::Visibility, jacks / CVN_MEMBER(DisableFrontPanelJDToggleVisible));
    rows.staticText(kDetectPopupSwitch, Targets::Header, L"IDS_AUDIOIO_AUTO_POPUP_DLG");
    rows.twoWay(kDetectPopupSwitch, Targets::IsOn, jacks / CVN_MEMBER(JackDetectPopupEnable));
    rows.oneWay(kDetectPopupSwitch, Targets::Visibility, jacks / CVN_MEMBER(EnableJDToggleVisible));
    rows.staticText(kAntennaDetectSwitch, Targets::Header, L"IDS_AUDIOIO_DETECT_SYSHP2");
    rows.twoWay(kAntennaDetectSwitch, Targets::IsOn, jacks / CVN_MEMBER(DetectAntennaOption));
    rows.oneWay(kAntennaDetectSwitch, Targets::Visibility, jacks / CVN_MEMBER(IsDetectAntennaOptionVisible));
    rows.staticText(kFixBoostGainSwitch, Targets::Header, L"IDS_AUDIOIO_FIX_BOOST_GAIN");
    rows.twoWay(kFixBoostGainSwitch, Targets::IsOn, jacks / CVN_MEMBER(FixBoostGainOption));
    rows.oneWay(kFixBoostGainSwitch, Targets::Visibility, jacks / CVN_MEMBER(IsFixBoostGainOptionVisible));
}

} // namespace CvnAudioComponent::JackRows
