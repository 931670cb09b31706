// The Ulv speaker configuration over the Ulv speakers (5.1): reached by its tab, what it shows
// and writes, the headphone power, the channel list as the core changes it, the test of all
// speakers, the listeners, and clicks without a speaker configuration.
#include "UlvSpeakerPageFixture.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/CheckBox.h"

namespace UlvSpeakerPageTests {
namespace {

using Windows::Foundation::Collections::IObservableVector;
using ChannelList = IObservableVector<ref<CvnAudioCore::AudioDevice::RSupportChannelConfigureItem>>;

class UlvSpkConfigurePageTest : public UlvSpeakerPageTest {
protected:
    void OpenPage(const std::string& device = "Speakers") {
        Start();
        Open(L"UlvSpkConfigurePage", device);
    }
    // The texts the channel box offers, one a line.
    std::string ChannelTexts() {
        std::string out;
        auto tree = Run("tree ChannelConfigureComboBox");
        for (size_t at = tree.find("Text=\""); at != std::string::npos; at = tree.find("Text=\"", at + 1)) {
            auto from = at + 6;
            out += tree.substr(from, tree.find('"', from) - from) + "\n";
        }
        return out;
    }
    static ref<ChannelList> Channels() {
        return Core()->GetValue(String::FromUtf8(kSpeakers + "SupportChannelConfigureItemList")).as<ChannelList>();
    }
    // A 7.1 item, the Den speakers' only one, appended to the Speakers' list.
    void AppendSevenOne() {
        Core()->AddDevice(LR"({ "id": "den7", "name": "Den Speakers 7.1", "flow": "render", "formFactor": "Speakers",
            "SupportChannelConfigureItemList": [ { "TextId": "IDS_SPKCFG_71", "nChannels": 8, "dwChannelMask": 1599 } ] })");
        Channels()->Append(
            Core()->GetValue(L"device[Den Speakers 7.1].SupportChannelConfigureItemList").as<ChannelList>()->GetAt(0));
        Host().Pump();
    }
};

TEST_F(UlvSpkConfigurePageTest, TheSpeakerConfigurationTabShowsItInEnglishAndOpeningWritesNothing) {
    MakeHost("ulv");
    ASSERT_EQ(Host().Start(), S_OK);
    Run("select RS5_DeviceListView 0\nselect RS5_TabListView 0");
    auto pages = Run("pages");
    EXPECT_NE(pages.find("#RS5_ContentFrame: UlvSpkConfigurePage device Speakers"), std::string::npos) << pages;
    TakeCoreCalls();
    EXPECT_EQ(Read("ChannelConfigureComboBox", L"SelectedIndex"), "2");
    EXPECT_EQ(ChannelTexts(), "Stereo\nQuadraphonic\n5.1 Speaker\n");
    EXPECT_EQ(Read("ChannelConfigureComboBox", L"AutomationProperties.Name"), "Speaker Configuration");
    EXPECT_EQ(Read("BassManagementCheckBox", L"Content"), "Enable Bass Management");
    EXPECT_EQ(Read("HeadphonePowerComboBox", L"SelectedIndex"), "1");
    EXPECT_EQ(Read("PowerUltimate", L"Content"), "Ultimate");
    EXPECT_EQ(Read("ButtonTestAllSpeakers", L"AutomationProperties.Name"), "Test sound");
    EXPECT_EQ(Read("ImpedanceMarker", L"Canvas.Left"), "96");
    EXPECT_NE(Read("HeadphoneSensingImage", L"Source").find("Assets/ulv_blue/headphone sensing.png"),
              std::string::npos);
    // 5.1: the test control shows the layout's speakers, and the options offer the 5.1 ones.
    for (const char* shown :
         {"SpeakerCenter", "SpeakerSubwoofer", "SpeakerRearLeft", "OptionCenterCheckBox", "OptionSubwooferCheckBox",
          "OptionRearCheckBox", "ImpedanceSensingPanel", "SkinPanel", "ButtonTestAllSpeakers"})
        EXPECT_EQ(Seen(shown), "shown") << shown;
    for (const char* hidden : {"SpeakerSideLeft", "OptionSideCheckBox", "ButtonStopTestAllSpeakers"})
        EXPECT_EQ(Seen(hidden), "hidden") << hidden;
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvSpkConfigurePageTest, EachTwoWayControlWritesItsMemberOncePerChange) {
    Start();
    AppendSevenOne();
    CoreSet(kSpeakers + "SupportChannelConfigureItemSelectedIndex", "3");
    Open(L"UlvSpkConfigurePage");
    const std::string render = kSpeakers + "CvnRenderEffect.", windows = kSpeakers + "MsRenderEffect.";
    struct Case {
        const char* command;
        std::string written;
    };
    const Case cases[] = {
        {"check BassManagementCheckBox", render + "BassManagement = true"},
        {"check SwapCenLfeCheckBox", render + "SwapCenLfe = true"},
        {"check SpeakerExpansionCheckBox", render + "SpeakerExpansion = true"},
        {"check VirtualHeadphoneCheckBox", windows + "VirtualHeadphone = true"},
        {"check VirtualSurroundCheckBox", windows + "VirtualSurround = true"},
        {"check SpeakerFillCheckBox", windows + "SpeakerFill = true"},
        {"uncheck FullRangeFrontCheckBox", kConfigure + "FullRangeFrontSpeakerEnable = false"},
        {"check FullRangeSurroundCheckBox", kConfigure + "FullRangeSurroundSpeakerEnable = true"},
        {"uncheck OptionCenterCheckBox", kConfigure + "OptionCenterSpeakerEnable = false"},
        {"uncheck OptionSubwooferCheckBox", kConfigure + "OptionSubwooferSpeakerEnable = false"},
        {"uncheck OptionSideCheckBox", kConfigure + "OptionSideSpeakerEnable = false"},
        {"uncheck OptionRearCheckBox", kConfigure + "OptionRearSpeakerEnable = false"},
        {"select HeadphonePowerComboBox 2", kConfigure + "HeadphonePowerIndex = 2"},
        {"select ChannelConfigureComboBox 1", kSpeakers + "SupportChannelConfigureItemSelectedIndex = 1"},
        {"uncheck BassManagementCheckBox", render + "BassManagement = false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Run(c.command);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{c.written});
    }
    // The indeterminate state, which only a program can set, writes false; the core's change then
    // clears the box, which writes its value once more.
    Find<Windows::UI::Xaml::Controls::CheckBox>("SpeakerFillCheckBox")->IsChecked(nullptr);
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>(2, windows + "SpeakerFill = false"));
    EXPECT_EQ(Checked("SpeakerFillCheckBox"), "False");
    // An unchecked optional speaker leaves the hosted test's layout.
    EXPECT_EQ(Seen("SpeakerCenter"), "hidden");
    EXPECT_EQ(Seen("SpeakerSubwoofer"), "hidden");
}

TEST_F(UlvSpkConfigurePageTest, TheCoresValuesReachTheirElements) {
    OpenPage();
    struct Case {
        std::string path;
        const char* value;
        const char* element;
        const wchar_t* property; // null: whether it is shown
        const char* shown;
    };
    const Case cases[] = {
        {kConfigure + "HeadphonePowerIndex", "0", "HeadphonePowerComboBox", L"SelectedItem", "PowerBalance"},
        {kConfigure + "HeadphonePowerIndex", "1", "HeadphonePowerComboBox", L"SelectedItem", "PowerDynamic"},
        {kConfigure + "HeadphonePowerIndex", "2", "HeadphonePowerComboBox", L"SelectedItem", "PowerUltimate"},
        {kConfigure + "ImpedanceSensing", "120", "ImpedanceMarker", L"Canvas.Left", "120"},
        {kConfigure + "ImpedanceSensingVisible", "false", "ImpedanceSensingPanel", nullptr, "hidden"},
        {kConfigure + "BassManagementVisible", "false", "BassManagementCheckBox", nullptr, "hidden"},
        {kConfigure + "MsVitualSurroundUIVisible", "false", "VirtualSurroundCheckBox", nullptr, "hidden"},
        {kConfigure + "FullRangeSurroundSpeakerSupport", "false", "FullRangeSurroundCheckBox", L"IsEnabled", "False"},
        {kConfigure + "FullRangeSurroundSpeakerSupport", "false", "FullRangeSurroundCheckBox", nullptr, "shown"},
        {kConfigure + "FullRangeSpeakerVisible", "false", "FullRangePanel", nullptr, "hidden"},
        {kConfigure + "OptionCenterSpeakerVisible", "false", "CenterOptionPanel", nullptr, "hidden"},
        {kConfigure + "OptionCenterSpeakerVisible", "false", "OptionCenterCheckBox", nullptr, "hidden"},
        {kSpeakers + "CvnRenderEffect.SwapCenLfe", "true", "SwapCenLfeCheckBox", L"IsChecked", "True"},
        {kSpeakers + "MsRenderEffect.SpeakerFill", "true", "SpeakerFillCheckBox", L"IsChecked", "True"},
        {kSpeakers + "SupportChannelConfigureItemSelectedIndex", "0", "ChannelConfigureComboBox", L"SelectedIndex",
         "0"},
        {kSpeakers + "SupportChannelConfigureItemSelectedIndex", "0", "SpeakerRearLeft", nullptr, "hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " = " + c.value);
        CoreSet(c.path, c.value);
        if (!c.property)
            EXPECT_EQ(Seen(c.element), c.shown);
        else if (std::wstring(c.property) == L"SelectedItem")
            EXPECT_EQ(Read(c.shown, L"IsSelected"), "True");
        else
            EXPECT_EQ(Read(c.element, c.property), c.shown);
    }
    // A core-side change of a two-way value comes back once as a write; nothing else is written.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{kConfigure + "HeadphonePowerIndex = 0", kConfigure + "HeadphonePowerIndex = 1",
                                        kConfigure + "HeadphonePowerIndex = 2",
                                        kSpeakers + "CvnRenderEffect.SwapCenLfe = true",
                                        kSpeakers + "MsRenderEffect.SpeakerFill = true",
                                        kSpeakers + "SupportChannelConfigureItemSelectedIndex = 0"}));
}

TEST_F(UlvSpkConfigurePageTest, TheChannelBoxFollowsTheCoresListAndALostChoiceShowsTheCoresIndexAgain) {
    OpenPage();
    AppendSevenOne();
    EXPECT_EQ(ChannelTexts(), "Stereo\nQuadraphonic\n5.1 Speaker\n7.1 Speaker\n");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    // The choice follows its item, and the core is told the item's new place.
    auto list = Channels();
    list->RemoveAt(0);
    Host().Pump();
    EXPECT_EQ(ChannelTexts(), "Quadraphonic\n5.1 Speaker\n7.1 Speaker\n");
    EXPECT_EQ(Read("ChannelConfigureComboBox", L"SelectedIndex"), "1");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kSpeakers + "SupportChannelConfigureItemSelectedIndex = 1"});
    // The chosen item goes: the box's -1 is written, the core keeps its index and the box shows it.
    list->RemoveAt(1);
    Host().Pump();
    EXPECT_EQ(ChannelTexts(), "Quadraphonic\n7.1 Speaker\n");
    EXPECT_EQ(Read("ChannelConfigureComboBox", L"SelectedIndex"), "1");
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{kSpeakers + "SupportChannelConfigureItemSelectedIndex = -1",
                                                         kSpeakers + "SupportChannelConfigureItemSelectedIndex = 1"}));
    EXPECT_EQ(CoreText(kSpeakers + "SupportChannelConfigureItemSelectedIndex"), "1");
}

TEST_F(UlvSpkConfigurePageTest, TheStopButtonShowsWhileAllSpeakersAreTested) {
    OpenPage();
    Run("click ButtonTestAllSpeakers");
    EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "shown");
    EXPECT_EQ(Checked("SpeakerFrontLeft"), "True");
    Run("wait 1000");
    EXPECT_EQ(Checked("SpeakerFrontLeft"), "False");
    EXPECT_EQ(Checked("SpeakerFrontRight"), "True");
    EXPECT_EQ(Seen("ButtonTestAllSpeakers"), "shown");
    Run("click ButtonStopTestAllSpeakers");
    EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "hidden");
    EXPECT_EQ(Checked("SpeakerFrontRight"), "False");
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{kConfigure + "TestAllSpeakers()", kConfigure + "StopTestAllSpeakers()"}));

    // A failed start is reported and changes nothing.
    Run("core fail " + kConfigure + "TestAllSpeakers E_FAIL");
    Run("click ButtonTestAllSpeakers", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "hidden");
    EXPECT_EQ(Checked("SpeakerFrontLeft"), "False");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kConfigure + "TestAllSpeakers()"});
    // Only the two names start or stop anything.
    Run("core fail " + kConfigure + "TestAllSpeakers 0");
    Find<Windows::UI::Xaml::Controls::Button>("ButtonTestAllSpeakers")->Name(L"buttonTestAllSpeakers");
    Run("click buttonTestAllSpeakers");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvSpkConfigurePageTest, AButtonOfAnotherNameAsksTheCoreNothing) {
    OpenPage();
    // Even a failing speaker configuration is never read for a name that starts or stops nothing.
    Run("core fail " + kSpeakers + "SpeakerConfigure E_FAIL");
    for (const char* button : {"ButtonTestAllSpeakers", "ButtonStopTestAllSpeakers"}) {
        SCOPED_TRACE(button);
        auto renamed = std::string("x") + button;
        Find<Windows::UI::Xaml::Controls::Button>(button)->Name(String::FromUtf8(renamed));
        Find<Windows::UI::Xaml::Controls::Button>(renamed)->Visibility(Windows::UI::Xaml::Visibility::Visible);
        Host().Pump();
        Run("click " + renamed); // fails on any error it raises
    }
    Run("core fail " + kSpeakers + "SpeakerConfigure 0");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvSpkConfigurePageTest, ANewSpeakerConfigurationOrEffectMovesTheListeners) {
    OpenPage();
    Core()->AddDevice(LR"({ "id": "den", "name": "Den Speakers", "flow": "render", "formFactor": "Speakers",
        "CvnRenderEffect": { "IsSupport": true, "BassManagement": true },
        "MsRenderEffect": { "IsSupport": true },
        "SpeakerConfigure": { "IsSupport": true, "BassManagementVisible": true, "HeadphonePowerIndex": 0,
                              "ImpedanceSensingVisible": false } })");
    Host().Pump();
    const std::string den = "device[Den Speakers].";
    for (const char* object : {"SpeakerConfigure", "CvnRenderEffect", "MsRenderEffect"})
        Core()->SetValue(String::FromUtf8(kSpeakers + object), Core()->GetValue(String::FromUtf8(den + object)));
    Host().Pump();
    EXPECT_EQ(Read("HeadphonePowerComboBox", L"SelectedIndex"), "0");
    EXPECT_EQ(Seen("ImpedanceSensingPanel"), "hidden");
    EXPECT_EQ(Checked("BassManagementCheckBox"), "True");
    CoreSet(den + "SpeakerConfigure.ImpedanceSensingVisible", "true");
    CoreSet(den + "MsRenderEffect.VirtualSurround", "true");
    EXPECT_EQ(Seen("ImpedanceSensingPanel"), "shown");
    EXPECT_EQ(Checked("VirtualSurroundCheckBox"), "True");
    // The one-time items stay: the list of the page's navigation.
    EXPECT_EQ(ChannelTexts(), "Stereo\nQuadraphonic\n5.1 Speaker\n");
    Run("uncheck BassManagementCheckBox");
    auto calls = TakeCoreCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), den + "CvnRenderEffect.BassManagement = false");
}

TEST_F(UlvSpkConfigurePageTest, WithoutADeviceOrSpeakerConfigurationNothingIsWritten) {
    OpenPage("");
    EXPECT_FALSE(Member("SpeakerTest", L"AD"));
    EXPECT_EQ(Read("BassManagementCheckBox", L"Content"), "Enable Bass Management");
    EXPECT_EQ(Seen("SkinPanel"), "shown");
    Run("click ButtonTestAllSpeakers\nclick SpeakerFrontLeft");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});

    Core()->SetValue(String::FromUtf8(kSpeakers + "SpeakerConfigure"), nullptr);
    Host().Pump();
    Open(L"UlvSpkConfigurePage");
    Run("click ButtonTestAllSpeakers\nclick SpeakerFrontLeft");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvSpkConfigurePageTest, TheSkinHidesItsPanelAtTheNextNavigation) {
    Start();
    CoreSet("skin.IsSpkConfigPanelHidden", "true");
    Open(L"UlvSpkConfigurePage");
    EXPECT_EQ(Seen("SkinPanel"), "hidden");
    CoreSet("skin.IsSpkConfigPanelHidden", "false");
    EXPECT_EQ(Seen("SkinPanel"), "hidden") << "one-time";
    Open(L"UlvSpkConfigurePage");
    EXPECT_EQ(Seen("SkinPanel"), "shown");
}

} // namespace
} // namespace UlvSpeakerPageTests
