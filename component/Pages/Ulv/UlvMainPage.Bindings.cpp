/*
 * Builds the page's binding table: rows that tie an element, known by its connection id, to a path
 * that starts at the page and runs through its member objects. The page carries two alternative
 * layouts with the same elements under different ids, so the layout rows are declared in loops
 * over two id tables, with the paths shared between them. One page flag decides which layout grid
 * is loaded. Rows are declared in the order they are set, so moving one changes when its element
 * gets its value. The last step lists the elements that belong to each grid, so that they can be
 * disconnected together when it unloads.
 */
#include "Pages/Ulv/UlvMainPage.h"
#include "XamlBindingInfo/RadioPairRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;
using Windows::UI::Xaml::Controls::Primitives::SelectorItem;

namespace {

// The connection ids of one layout's elements; both layouts hold the same elements.
struct Layout {
    // The area is the grid that is loaded or unloaded as a whole, and the remaining ids belong to
    // elements inside it. Both tables below fill these fields by position, so a field that is
    // added or moved here needs the same change in both, and in LayoutArea if it is bound.
    int32_t area, header, logo, image2, image3, devices, tabs, frame;
    int32_t volume, volumeLabel, boostLabel, boost, balance, minus, volumeSlider, plus, mute;
    int32_t balanceLeft, balanceSlider, balanceRight;
    int32_t digital, jack63, jack63Out, jack63In, digitalLabel, digitalList;
    int32_t frontLabel, frontList, backLabel, backList, backList2, analogLabel, connectorSettings;
    // These ids must agree with the cases in UlvMainPage::ConnectElement, which stores the same
    // tab items in the page's fields.
    int32_t connectorTitle, frontPanelCheck, popupCheck;
    // The tab items, each with its tab group: the face, two selection marks, the caption and the
    // selected caption.
    int32_t speakerConfig, soundEffect, micEffect, roomCorrection, defaultFormat;
    // Each field holds the first id of a run of five: the face at +0, the selection marks at +1
    // and +2, the caption at +3 and the selected caption at +4. With 334 for the speaker tab of
    // kRS5, the run is 334 to 338.
    int32_t speakerConfigGroup, soundEffectGroup, micEffectGroup, roomCorrectionGroup, defaultFormatGroup;
};
// The tab items count upwards, 309 to 313, while their groups count downwards in steps of five,
// 334 to 314. The last five numbers are therefore not in ascending order, and sorting them would
// give the tabs each other's looks.
constexpr Layout kRS5{3,   214, 215, 216, 217, 212, 213, 308, 218, 219, 220, 221, 222, 223, 224, 225,
                      226, 248, 249, 250, 251, 252, 253, 254, 255, 256, 263, 264, 274, 275, 276, 295,
                      296, 305, 306, 307, 309, 310, 311, 312, 313, 334, 329, 324, 319, 314};
// The ids follow the same pattern as in kRS5 but with no single offset: the device list is 46
// against 212, and the frame 48 against 308. One table can't be computed from the other by adding
// a constant.
constexpr Layout kNonRS5{4,   42,  43,  44,  45,  46,  47,  48,  49,  50,  51,  52,  53,  54,  55,  56,
                         57,  79,  80,  81,  82,  83,  84,  85,  86,  87,  94,  95,  105, 106, 107, 126,
                         127, 136, 137, 138, 139, 140, 141, 142, 143, 164, 159, 154, 149, 144};
// Both layouts set every binding, the unloaded one into its kept values.
constexpr Layout kLayouts[] = {kNonRS5, kRS5};

// Member pointers let one entry serve both layouts: applied to kRS5 the sound effect entry gives
// item 310 and group 329, applied to kNonRS5 it gives 140 and 159.
struct Tab {
    int32_t Layout::*item;
    int32_t Layout::*group;
    const wchar_t* key;
};
// From the last tab to the first, the order their texts and selection looks are set in.
constexpr Tab kTabs[] = {
    {&Layout::defaultFormat, &Layout::defaultFormatGroup, L"IDS_DEVFMT_DEF_FORMAT"},
    {&Layout::roomCorrection, &Layout::roomCorrectionGroup, L"IDS_ROOM_TITLE"},
    {&Layout::micEffect, &Layout::micEffectGroup, L"IDS_MICROPHONE_MIC_EFCT"},
    {&Layout::soundEffect, &Layout::soundEffectGroup, L"IDS_EFFECT_TITLE"},
    {&Layout::speakerConfig, &Layout::speakerConfigGroup, L"IDS_SPKCFG_TITLE"},
};

// Ids of elements that exist once on the page rather than once per layout. kLayoutScale is the
// special case: it is unloaded with the kNonRS5 grid, which is why Declare hands it to LayoutArea
// separately.
constexpr int32_t kPage = 1, kRootGrid = 2, kLayoutScale = 41, kTitleBarArea = 5, kTitleBarRightMask = 7,
                  kInformationButton = 8, kAdvancedSettingsButton = 9, kAdvancedSettingsContent = 18,
                  kAdvancedSettingsTitle = 19, kMultiStreamPanel = 20, kRecordingMultiStreamPanel = 21,
                  kRecordingDeviceLabel = 22, kTieInputs = 23, kSeparateInputs = 24, kPlaybackDeviceLabel = 25,
                  kMuteRearOutput = 26, kTwoOutputStreams = 27, kInformationTitle = 36, kUiVersionLabel = 37,
                  kUiVersionValue = 38, kDriverVersionLabel = 39, kDriverVersionValue = 40;

// The static values of one layout, in the order they are set.
void LayoutTexts(UlvMainPage_obj1_Bindings::Rows& rows, const Layout& l) {
    // The source of these rows is just the page itself; what tells the pictures apart is the path
    // carried in the converter.
    auto image = [&](int32_t id, const wchar_t* path) {
        rows.oneTime(id, Targets::ImageSource, rows.root(), Converter{L"UlvImagePathConverter", path});
    };
    image(l.logo, L"Assets/ulv/ulv logo.png");
    rows.staticText(l.volumeLabel, Targets::Text, L"IDS_MIXER_MAIN_VOL");
    rows.staticText(l.boostLabel, Targets::Text, L"IDS_MIXER_MIC_BOOST");
    // The slider shows no text of its own, so it takes the key of its visible label as its
    // automation name, which is what screen readers announce. The volume slider below does the
    // same.
    rows.staticText(l.boost, Targets::AutomationName, L"IDS_MIXER_MIC_BOOST");
    image(l.minus, L"Assets/ulv/minus_default.png");
    rows.staticText(l.volumeSlider, Targets::AutomationName, L"IDS_MIXER_MAIN_VOL");
    image(l.plus, L"Assets/ulv/add_default.png");
    rows.staticText(l.mute, Targets::AutomationName, L"IDS_MIXER_MUTE_HINT");
    image(l.balanceLeft, L"Assets/ulv/L_default.png");
    rows.staticText(l.balanceSlider, Targets::AutomationName, L"IDS_MIXER_BALANCE_HINT");
    image(l.balanceRight, L"Assets/ulv/R_default.png");
    image(l.jack63Out, L"Assets/ulv/6.3mm_out.png");
    image(l.jack63In, L"Assets/ulv/6.3mm_in.png");
    rows.staticText(l.digitalLabel, Targets::Text, L"IDS_AUDIOIO_DIGITAL");
    rows.staticText(l.frontLabel, Targets::Text, L"IDS_SPKCFG_FRONT_P");
    rows.staticText(l.backLabel, Targets::Text, L"IDS_SPKCFG_BACK_P");
    rows.staticText(l.analogLabel, Targets::Text, L"IDS_AUDIOIO_ANALOG");
    rows.staticText(l.connectorSettings, Targets::AutomationName, L"IDS_AUDIOIO_CON_SET");
    rows.staticText(l.connectorTitle, Targets::Text, L"IDS_AUDIOIO_CON_SET");
    rows.staticText(l.frontPanelCheck, Targets::Content, L"IDS_AUDIOIO_DISABEL_FP");
    rows.staticText(l.popupCheck, Targets::Content, L"IDS_AUDIOIO_AUTO_POPUP_DLG");
    for (const auto& tab : kTabs) {
        // One key names the tab three times: on the face for automation, and in the two captions
        // that take turns with the selection. For group 144 these are ids 144, 147 and 148.
        int32_t g = l.*tab.group;
        rows.staticText(g, Targets::AutomationName, tab.key);
        rows.staticText(g + 3, Targets::Text, tab.key);
        rows.staticText(g + 4, Targets::Text, tab.key);
    }
}

// The bound elements inside a layout, in the order an unload disconnects them.
void LayoutArea(UlvMainPage_obj1_Bindings::Rows& rows, const Layout& l, std::vector<int32_t> inside) {
    // The list comes in by value, so ids passed by the caller stay in front and the shared ones
    // are added behind them.
    inside.insert(inside.end(), {l.devices, l.tabs});
    for (int32_t Layout::*item : {&Layout::speakerConfig, &Layout::soundEffect, &Layout::micEffect,
                                  &Layout::roomCorrection, &Layout::defaultFormat}) {
        inside.push_back(l.*item);
    }
    // Runs from the first tab to the last, the reverse of kTabs, so that table can't be reused
    // here without changing the order of disconnection.
    for (int32_t Layout::*group : {&Layout::speakerConfigGroup, &Layout::soundEffectGroup, &Layout::micEffectGroup,
                                   &Layout::roomCorrectionGroup, &Layout::defaultFormatGroup}) {
        for (int32_t k = 0; k < 5; ++k)
            inside.push_back(l.*group + k);
    }
    for (int32_t id : {l.header,
                       l.logo,
                       l.image2,
                       l.image3,
                       l.volume,
                       l.volumeLabel,
                       l.boostLabel,
                       l.boost,
                       l.balance,
                       l.minus,
                       l.volumeSlider,
                       l.plus,
                       l.mute,
                       l.balanceLeft,
                       l.balanceSlider,
                       l.balanceRight,
                       l.digital,
                       l.digitalLabel,
                       l.digitalList,
                       l.jack63,
                       l.jack63Out,
                       l.jack63In,
                       l.frontLabel,
                       l.frontList,
                       l.backLabel,
                       l.backList,
                       l.backList2,
                       l.analogLabel,
                       l.connectorSettings,
                       l.connectorTitle,
                       l.frontPanelCheck,
                       l.popupCheck,
                       l.frame})
        inside.push_back(id);
    // A layout adds 65 ids here: its 45 fields other than the area, plus four more for each of the
    // five tab groups. A bound element that is left out would not be disconnected along with its
    // grid.
    rows.deferred(l.area, inside);
}

} // namespace

// Intermediate paths are kept in variables so that rows on the same object share them. One-time
// rows don't follow later changes; they take a new value when the page runs UpdateBindings,
// whereas one-way and two-way rows also react to change notifications.
void UlvMainPage_obj1_Bindings::Declare(Rows& rows) {
    auto AC = rows.root() / CVN_MEMBER(AC);

    auto app = AC / CVN_MEMBER(AppInformation);
    rows.oneTime(kPage, Targets::FlowDirection, app / CVN_MEMBER(FlowDirection));
    // These two values are written by UlvMainPage::OnLayoutMetricsChanged, possibly long after the
    // first pass, so they have to be one-way.
    rows.oneWay(kTitleBarArea, Targets::Height, app / CVN_MEMBER(TitleBarHeight));
    rows.oneWay(kTitleBarRightMask, Targets::Width, app / CVN_MEMBER(TitleBarRightMaskWidth));
    rows.oneTime(kUiVersionValue, Targets::Text, app / CVN_MEMBER(UiVersionText));

    auto driver = AC / CVN_MEMBER(DriverInformation);
    auto renderVisible = driver / CVN_MEMBER(RenderMultiStreamVisible);
    // The button and the panel share one path, so the settings can't be offered by one and hidden
    // by the other.
    rows.oneTime(kAdvancedSettingsButton, Targets::Visibility, renderVisible);
    rows.oneTime(kMultiStreamPanel, Targets::Visibility, renderVisible);
    rows.oneWay(kAdvancedSettingsContent, Targets::IsEnabled, driver / CVN_MEMBER(IsMultiStreamEanbled));
    rows.oneTime(kRecordingMultiStreamPanel, Targets::Visibility, driver / CVN_MEMBER(CaptureMultiStreamVisible));
    // Both radio buttons of a pair hang on a single member, so the choice has one source and the
    // two buttons have no separate state to keep in step.
    RadioPair(rows, kTieInputs, kSeparateInputs, driver / CVN_MEMBER(CaptureMultiStreamEnable));
    RadioPair(rows, kMuteRearOutput, kTwoOutputStreams, driver / CVN_MEMBER(RenderMultiStreamEnable));
    rows.oneTime(kDriverVersionValue, Targets::Text, driver / CVN_MEMBER(DriverVersionText));

    auto skin = AC / CVN_MEMBER(Skin);
    auto header = skin / CVN_MEMBER(ShowHeaderGrid);
    auto logo = skin / CVN_MEMBER(ShowLogo);
    auto image2 = skin / CVN_MEMBER(ShowImage2);
    auto image3 = skin / CVN_MEMBER(ShowImage3);
    for (const auto& l : kLayouts) {
        rows.oneTime(l.header, Targets::Visibility, header);
        rows.oneTime(l.logo, Targets::Visibility, logo);
        rows.oneTime(l.image2, Targets::Visibility, image2);
        rows.oneTime(l.image3, Targets::Visibility, image3);
    }
    auto audioDevices = AC / CVN_MEMBER(MMPlatform) / CVN_MEMBER(AudioDevices);
    // The page uses the selected index of this list directly as an index into AudioDevices.
    // Sorting or filtering the source here would make it pick the wrong device.
    for (const auto& l : kLayouts)
        rows.oneTime(l.devices, Targets::ItemsSource, audioDevices);

    auto jacks = AC / CVN_MEMBER(JackInfo);
    auto hasDigital = jacks / CVN_MEMBER(DigitJackItemsVectorHasItems);
    auto digital = jacks / CVN_MEMBER(DigitJackItemsVector);
    // This is the same collection from which UlvMainPage::OnJackInfoChanged takes out the 6.3 mm
    // jack, since that jack is shown in its own panel.
    auto front = jacks / CVN_MEMBER(FrontPanelJackItems);
    auto rear = jacks / CVN_MEMBER(RearPanelJackItems);
    auto rear2 = jacks / CVN_MEMBER(RearPanelJackItems2);
    auto frontDetect = jacks / CVN_MEMBER(FrontPanelJackDetectEnable);
    auto frontDetectVisible = jacks / CVN_MEMBER(DisableFrontPanelJDToggleVisible);
    auto popup = jacks / CVN_MEMBER(JackDetectPopupEnable);
    auto popupVisible = jacks / CVN_MEMBER(EnableJDToggleVisible);
    for (const auto& l : kLayouts) {
        rows.oneWay(l.digital, Targets::Visibility, hasDigital);
        rows.oneTime(l.digitalList, Targets::ItemsSource, digital);
        rows.oneTime(l.frontList, Targets::ItemsSource, front);
        rows.oneTime(l.backList, Targets::ItemsSource, rear);
        rows.oneTime(l.backList2, Targets::ItemsSource, rear2);
        // IsChecked is a nullable Boolean in XAML, so the write-back has to say what an
        // indeterminate box means to the plain flag: here it counts as false.
        rows.twoWay(l.frontPanelCheck, Targets::IsChecked, frontDetect, WriteBack::IndeterminateAsFalse{});
        rows.oneWay(l.frontPanelCheck, Targets::Visibility, frontDetectVisible);
        rows.twoWay(l.popupCheck, Targets::IsChecked, popup, WriteBack::IndeterminateAsFalse{});
        rows.oneWay(l.popupCheck, Targets::Visibility, popupVisible);
    }

    rows.oneTime(kRootGrid, Targets::BorderThickness, rows.root() / CVN_MEMBER(BorderWidth));
    auto isRS5 = rows.root() / CVN_MEMBER(IsRS5);
    // Both grids hang on the same flag, read directly for one and reversed for the other. With
    // separate flags both layouts, or neither, could be loaded.
    rows.load(kRS5.area, L"RS5_Grid", isRS5);
    rows.load(kNonRS5.area, L"nonRS5_Grid", isRS5, Converter{L"ReverseStateConverter"});
    auto scale = rows.root() / CVN_MEMBER(ScaleXY);
    // One factor drives both axes, so the layout keeps its proportions: a factor of 0.8 shrinks
    // width and height alike.
    rows.oneWay(kLayoutScale, Targets::ScaleX, scale);
    rows.oneWay(kLayoutScale, Targets::ScaleY, scale);

    // The page sets this to null when no device is selected, so the rows below must cope with a
    // path that ends early.
    auto device = rows.root() / CVN_MEMBER(rCurrentAudioDevice);
    auto boostSupport = device / CVN_MEMBER(MicBoostSupport);
    // The boost range before the value, so that the slider never clamps a value it then writes.
    auto boostMaximum = device / CVN_MEMBER(MaxMicBoostNum);
    auto boost = device / CVN_MEMBER(MicBoostNum);
    auto balanceVisible = device / CVN_MEMBER(VolBalanceVisible);
    auto volume = device / CVN_MEMBER(Volume);
    auto mute = device / CVN_MEMBER(Mute);
    auto balance = device / CVN_MEMBER(VolBalance);
    auto speakerConfigTab = device / CVN_MEMBER(HasSpkConfigTab);
    auto micTab = device / CVN_MEMBER(IsMic);
    // Turns the presence of an object into a visibility. It is used where the row depends on there
    // being a device or jack at all, not on one of its members.
    const Converter pointer{L"PointerConverter"};
    for (const auto& l : kLayouts) {
        rows.oneWay(l.boostLabel, Targets::Visibility, boostSupport);
        rows.oneWay(l.boost, Targets::Visibility, boostSupport);
        rows.oneTime(l.boost, Targets::Maximum, boostMaximum);
        // A slider's Value is a double while the boost is written back as a whole number. Cutting
        // toward zero turns 3.7 into 3, and for the balance, -3.7 into -3.
        rows.twoWay(l.boost, Targets::Value, boost, WriteBack::Int32TowardZero{});
        rows.oneWay(l.balance, Targets::Visibility, balanceVisible);
        rows.twoWay(l.volumeSlider, Targets::Value, volume, WriteBack::SingleNearest{});
        rows.twoWay(l.mute, Targets::IsChecked, mute, WriteBack::IndeterminateAsFalse{});
        rows.twoWay(l.balanceSlider, Targets::Value, balance, WriteBack::Int32TowardZero{});
        // These tab rows are one-time, so a change of device reaches them through the
        // UpdateBindings call in DeviceList_SelectionChanged, which then reads the visibility of
        // the items to choose a tab.
        rows.oneTime(l.speakerConfig, Targets::Visibility, speakerConfigTab);
        rows.oneTime(l.micEffect, Targets::Visibility, micTab);
    }
    for (const auto& l : kLayouts) {
        rows.oneWay(l.tabs, Targets::Visibility, device, pointer);
        rows.oneWay(l.frame, Targets::Visibility, device, pointer);
        rows.oneWay(l.volume, Targets::Visibility, device, pointer);
    }

    auto jack63 = rows.root() / CVN_MEMBER(Jack63mm);
    auto plugged = jack63 / CVN_MEMBER(IsPlugged);
    // The plug picture depends on the plugged state, and the panel around it in the next loop on
    // the jack being there at all.
    for (const auto& l : kLayouts)
        rows.oneWay(l.jack63In, Targets::Visibility, plugged);
    for (const auto& l : kLayouts)
        rows.oneWay(l.jack63, Targets::Visibility, jack63, pointer);

    // Asked for by every full update and by the device's own flag, shown once per pass.
    auto soundEffectTab =
        rows.function(&UlvMainPage::HasSoundEffectTab, device).askedBy(device, {L"HasSoundEffectTab"});
    for (const auto& l : kLayouts)
        rows.oneWay(l.soundEffect, Targets::Visibility, soundEffectTab);

    auto roomCorrection = rows.root() / CVN_MEMBER(RoomCorrectionListViewItemVisible);
    for (const auto& l : kLayouts)
        rows.oneTime(l.roomCorrection, Targets::Visibility, roomCorrection);

    // The tab faces of both layouts take the minimum width of the scaled layout's tab list.
    auto tabListWidth = rows.element<Windows::UI::Xaml::FrameworkElement>(kNonRS5.tabs) / CVN_DP_MEMBER(MinWidth);
    for (const auto& l : kLayouts)
        for (const auto& tab : kTabs)
            rows.oneTime(l.*tab.group, Targets::MinWidth, tabListWidth);

    // The tab looks follow their tab items: the marks and the selected caption while selected,
    // the caption otherwise.
    for (const auto& l : kLayouts) {
        for (const auto& tab : kTabs) {
            int32_t g = l.*tab.group;
            // The source is another element's dependency property, so selecting a tab changes its
            // looks without page code. For the sound effect tab of kRS5, item 310 shows 330, 331
            // and 333 while selected and 332 otherwise.
            auto selected = rows.element<SelectorItem>(l.*tab.item) / CVN_DP_MEMBER(IsSelected);
            rows.oneWay(g + 1, Targets::Visibility, selected);
            rows.oneWay(g + 2, Targets::Visibility, selected);
            rows.oneWay(g + 4, Targets::Visibility, selected);
            rows.oneWay(g + 3, Targets::Visibility, selected, Converter{L"ReverseStateConverter"});
        }
    }

    rows.staticText(kInformationButton, Targets::AutomationName, L"IDS_GENERAL_INFO");
    rows.staticText(kAdvancedSettingsButton, Targets::AutomationName, L"IDS_ADVDEV_TITLE");
    rows.staticText(kAdvancedSettingsTitle, Targets::Text, L"IDS_ADVDEV_TITLE");
    rows.staticText(kRecordingDeviceLabel, Targets::Text, L"IDS_MIXER_REC_DEV");
    rows.staticText(kTieInputs, Targets::Content, L"IDS_ADVDEV_TIE_ALL");
    rows.staticText(kSeparateInputs, Targets::Content, L"IDS_ADVDEV_SEPARATE_ALL");
    rows.staticText(kPlaybackDeviceLabel, Targets::Text, L"IDS_MIXER_PBDEV");
    rows.staticText(kMuteRearOutput, Targets::Content, L"IDS_ADVDEV_MUTE_REAR_FH_IN");
    rows.staticText(kTwoOutputStreams, Targets::Content, L"IDS_ADVDEV_FR_TWO_DEV");
    rows.staticText(kInformationTitle, Targets::Text, L"IDS_GENERAL_INFO");
    rows.staticText(kUiVersionLabel, Targets::Text, L"IDS_UI_VER");
    rows.staticText(kDriverVersionLabel, Targets::Text, L"IDS_GENERAL_DRIVER_VER");
    for (const auto& l : kLayouts)
        LayoutTexts(rows, l);

    // The scale element lives inside this layout only, so it is added to this list, making 66 ids
    // against 65 for the other.
    LayoutArea(rows, kNonRS5, {kLayoutScale});
    LayoutArea(rows, kRS5, {});
}

} // namespace CvnAudioComponent
