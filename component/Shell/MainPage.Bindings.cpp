#include "Shell/MainPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;
using Windows::UI::Xaml::Controls::Primitives::SelectorItem;

namespace {

// A tab item and its content, by connection id: the content panel, the icon panel, the tab
// image and the two texts follow the item in this order.
struct Tab {
    int32_t item;
    const wchar_t* key;
    const wchar_t* image;
    int32_t Content() const { return item + 1; }
    int32_t Icon() const { return item + 2; }
    int32_t Image() const { return item + 3; }
    int32_t FirstText() const { return item + 4; }
    int32_t SecondText() const { return item + 5; }
};
constexpr Tab kMainItem{37, L"IDS_GENERAL_MAIN", L"Assets/MainTabIcon24x24/01main.png"};
constexpr Tab kItem0{12, L"IDS_PSAP_TITLE", L"Assets/MainTabIcon24x24/03settings.png"};
constexpr Tab kItem1{18, L"IDS_ADVDEV_TITLE", L"Assets/MainTabIcon24x24/03settings.png"};
constexpr Tab kItem2{24, L"IDS_POWERMGNT_TITLE", L"Assets/MainTabIcon24x24/10power.png"};
constexpr Tab kInfoItem{30, L"IDS_GENERAL_INFO", L"Assets/MainTabIcon24x24/05info.png"};
constexpr Tab kTabs[] = {kMainItem, kItem0, kItem1, kItem2, kInfoItem};
// The selection marks are evaluated from the last tab to the first.
constexpr Tab kSelectionOrder[] = {kInfoItem, kItem2, kItem1, kItem0, kMainItem};

constexpr int32_t kHeightPanel = 9, kRecordingSection = 43, kRecordingTitle = 44, kRecordingList = 45,
                  kPlaybackSection = 46, kPlaybackTitle = 47, kPlaybackList = 48, kTitleText = 50, kPeloraPanel = 51,
                  kPeloraImage = 52, kZintPanel = 53, kZintImage = 54, kHalvorPanel = 55, kHalvorImage = 56,
                  kHalvorTitleText = 57, kMaskPanel = 58;

} // namespace

void MainPage_obj1_Bindings::Declare(Rows& rows) {
    auto AC = rows.root() / CVN_MEMBER(AC);

    auto app = AC / CVN_MEMBER(AppInformation);
    rows.oneTime(1, Targets::FlowDirection, app / CVN_MEMBER(FlowDirection));
    rows.oneWay(kMaskPanel, Targets::Width, app / CVN_MEMBER(TitleBarRightMaskWidth));
    rows.oneWay(kHeightPanel, Targets::Height, app / CVN_MEMBER(TitleBarHeight));
    auto title = app / CVN_MEMBER(TitleText);
    rows.oneTime(kTitleText, Targets::Text, title);
    rows.oneTime(kHalvorTitleText, Targets::Text, title);

    rows.load(kItem0.item, L"item0", AC / CVN_MEMBER(ApoInformation) / CVN_MEMBER(IsItem0Loaded));
    auto skin = AC / CVN_MEMBER(Skin);
    rows.load(kItem1.item, L"item1", skin / CVN_MEMBER(IsItem1Loaded));
    for (const auto& tab : kTabs)
        rows.oneTime(tab.Icon(), Targets::Visibility, skin / CVN_MEMBER(ShowTabIcons));
    rows.oneTime(kHeightPanel, Targets::Visibility, skin / CVN_MEMBER(IsStandardEdition));
    rows.oneTime(kPeloraPanel, Targets::Visibility, skin / CVN_MEMBER(IsPeloraEdition));
    rows.oneTime(kZintPanel, Targets::Visibility, skin / CVN_MEMBER(IsPeloraZintEdition));
    rows.oneTime(kHalvorPanel, Targets::Visibility, skin / CVN_MEMBER(IsHalvorEdition));
    for (int32_t image : {kPeloraImage, kZintImage, kHalvorImage})
        rows.oneTime(image, Targets::Visibility, skin / CVN_MEMBER(ShowTitleBarImages));
    rows.load(kItem2.item, L"item2", AC / CVN_MEMBER(PowerMgrSetting) / CVN_MEMBER(IsItem2Loaded));

    auto platform = AC / CVN_MEMBER(MMPlatform);
    rows.oneWay(kPlaybackSection, Targets::Visibility, platform / CVN_MEMBER(HasPlaybackDevice));
    rows.oneWay(kRecordingSection, Targets::Visibility, platform / CVN_MEMBER(HasRecordingDevice));
    rows.oneTime(kRecordingList, Targets::ItemsSource, platform / CVN_MEMBER(RecordingDevices));
    rows.oneTime(kPlaybackList, Targets::ItemsSource, platform / CVN_MEMBER(PlaybackDevices));

    // The first text shows while its tab is not selected, the second and the image while it is.
    for (const auto& tab : kSelectionOrder) {
        auto selected = rows.element<SelectorItem>(tab.item) / CVN_DP_MEMBER(IsSelected);
        rows.oneWay(tab.FirstText(), Targets::Visibility, selected, Converter{L"ReverseStateConverter"});
        rows.oneWay(tab.SecondText(), Targets::Visibility, selected);
        rows.oneWay(tab.Image(), Targets::Visibility, selected);
    }

    auto page = rows.root();
    rows.staticText(kRecordingTitle, Targets::Text, L"IDS_RECORDING_DEVICES");
    rows.staticText(kPlaybackTitle, Targets::Text, L"IDS_PLAYBACK_DEVICES");
    for (const auto& tab : kTabs) {
        rows.staticText(tab.Content(), Targets::AutomationName, tab.key);
        rows.staticText(tab.FirstText(), Targets::Text, tab.key);
        rows.staticText(tab.SecondText(), Targets::Text, tab.key);
        rows.oneTime(tab.Image(), Targets::ImageSource, page, Converter{L"ImageAccentConverter", tab.image});
    }

    for (const auto& tab : {kItem0, kItem1, kItem2})
        rows.deferred(tab.item, {tab.Content(), tab.Icon(), tab.Image(), tab.FirstText(), tab.SecondText()});
}

void MainPage_obj2_Bindings::Declare(Rows& rows) {
    // Connection ids of the item template: root panel, image panel, bitmap, accent image, name,
    // description.
    auto device = rows.root();
    auto name = device / CVN_MEMBER(Name);
    rows.oneWay(2, Targets::AutomationName, name);
    rows.oneWay(6, Targets::Text, name);
    rows.oneTime(3, Targets::Visibility, device / CVN_MEMBER(ShowImage));
    rows.oneWay(6, Targets::AutomationId, device / CVN_MEMBER(AudioDeviceMediaType));
    rows.oneWay(7, Targets::Text, device / CVN_MEMBER(Description2));
    rows.oneTime(7, Targets::Visibility, device / CVN_MEMBER(ShowDescription2));
    auto formFactor = device / CVN_MEMBER(FormFactor);
    rows.oneTime(5, Targets::ImageSource, formFactor, Converter{L"DeviceImageConverter", L"Accent"});
    rows.oneTime(4, Targets::UriSource, formFactor, Converter{L"DeviceImageConverter"});
    rows.oneWay(5, Targets::Visibility, device / CVN_MEMBER(IsSelected));
}

} // namespace CvnAudioComponent
