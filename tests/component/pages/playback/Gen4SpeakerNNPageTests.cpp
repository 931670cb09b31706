// The speaker AI noise-reduction page over the laptop's speakers: which switch shows, what the
// switches and the level slider write, how the core's changes come back, and a failing write.
#include "PlaybackPageFixture.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace PlaybackPageTests {
namespace {

using Gen4SpeakerNNPageTest = PlaybackPageTest;
using Windows::UI::Xaml::Controls::Slider;

const std::string kEffect = "device[Speakers].CvnRenderEffect.";

TEST_F(Gen4SpeakerNNPageTest, TheSpeakersOpenWithTheScenariosValuesInEnglishAndWriteNothing) {
    Start("laptop");
    Open(L"Gen4SpeakerNNPage", "Speakers");
    ExpectShown({
        {"AinrTitle", L"Text", "Sound Effects"},
        {"DeviceAinrSwitch", L"Header", "AI Noise Reduction"},
        {"DeviceAinrSwitch", L"AutomationProperties.Name", "AI Noise Reduction"},
        {"DeviceAinrSwitch", L"IsOn", "True"},
        {"GlobalAinrSwitch", L"Header", "AI Noise Reduction"},
        {"AinrNote", L"Text", "Turn on AI noise reduction."},
        {"LowLevelLabel", L"Text", "Low"},
        {"MidLevelLabel", L"Text", "Medium"},
        {"HighLevelLabel", L"Text", "High"},
        {"AinrLevelSlider", L"AutomationProperties.Name", "AI Noise Reduction Level"},
        {"AinrLevelSlider", L"Value", "1"},
        {"AinrLevelSlider", L"IsEnabled", "True"},
        {"DeviceAinrSwitch", nullptr, "shown"},
        {"GlobalAinrSwitch", nullptr, "hidden"},
        {"AinrLevelPanel", nullptr, "shown"},
        {"AinrNote", nullptr, "shown"},
    });
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

// Exactly one switch shows, by the core's choice read once per visit.
TEST_F(Gen4SpeakerNNPageTest, TheGlobalFlagShowsOneSwitchAndIsReadOncePerVisit) {
    for (bool global : {false, true}) {
        SCOPED_TRACE(global ? "global" : "per endpoint");
        Start("laptop");
        CoreSet("apo.IsGlobalRenderAinrVisible", global ? "true" : "false");
        Open(L"Gen4SpeakerNNPage", "Speakers");
        ExpectShown({{"DeviceAinrSwitch", nullptr, global ? "hidden" : "shown"},
                     {"GlobalAinrSwitch", nullptr, global ? "shown" : "hidden"}});
        CoreSet("apo.IsGlobalRenderAinrVisible", global ? "false" : "true");
        Run("core changed apo");
        ExpectShown({{"DeviceAinrSwitch", nullptr, global ? "hidden" : "shown"},
                     {"GlobalAinrSwitch", nullptr, global ? "shown" : "hidden"}});
        Open(L"Gen4SpeakerNNPage", "Speakers");
        ExpectShown({{"DeviceAinrSwitch", nullptr, global ? "shown" : "hidden"},
                     {"GlobalAinrSwitch", nullptr, global ? "hidden" : "shown"}});
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        TearDown();
    }
}

TEST_F(Gen4SpeakerNNPageTest, TheDeviceSwitchWritesOnceAndTheSliderFollowsTheCore) {
    Start("laptop");
    Open(L"Gen4SpeakerNNPage", "Speakers");
    Run("toggle DeviceAinrSwitch");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "RenderAinrEnable = false"});
    ExpectShown({{"AinrLevelSlider", L"IsEnabled", "False"}, {"AinrLevelPanel", nullptr, "shown"}});

    // The core refuses the next write: the slider waits for the core's word.
    Run("core fail " + kEffect + "RenderAinrEnable 0x80004005");
    Run("toggle DeviceAinrSwitch", true);
    EXPECT_NE(TakeErrors().find("0x80004005"), std::string::npos);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "RenderAinrEnable = true"});
    Run("core fail " + kEffect + "RenderAinrEnable 0");
    EXPECT_EQ(CoreText(kEffect + "RenderAinrEnable"), "false");
    ExpectShown({{"DeviceAinrSwitch", L"IsOn", "True"}, {"AinrLevelSlider", L"IsEnabled", "False"}});

    // The driver turns it on: the slider is enabled, and the switch writes nothing more.
    CoreSet(kEffect + "RenderAinrEnable", "true");
    ExpectShown({{"DeviceAinrSwitch", L"IsOn", "True"}, {"AinrLevelSlider", L"IsEnabled", "True"}});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(Gen4SpeakerNNPageTest, TheGlobalSwitchWritesTheCoreWideSettingWithOrWithoutAnEndpoint) {
    for (bool withDevice : {true, false}) {
        SCOPED_TRACE(withDevice ? "Speakers" : "no endpoint");
        Start("laptop");
        CoreSet("apo.IsGlobalRenderAinrVisible", "true");
        if (withDevice)
            Open(L"Gen4SpeakerNNPage", "Speakers");
        else
            NavigateTo(L"Gen4SpeakerNNPage", nullptr);
        ExpectShown({{"GlobalAinrSwitch", L"IsOn", "False"}, {"GlobalAinrSwitch", nullptr, "shown"}});
        Run("toggle GlobalAinrSwitch");
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"apo.GlobalRenderAinrEnable = true"});
        EXPECT_EQ(CoreText("apo.GlobalRenderAinrEnable"), "true");
        CoreSet("apo.GlobalRenderAinrEnable", "false");
        ExpectShown({{"GlobalAinrSwitch", L"IsOn", "False"}});
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"apo.GlobalRenderAinrEnable = false"})
            << "the core's value, written back once";

        // A failing write is reported with its code; the core keeps its value.
        Run("core fail apo.GlobalRenderAinrEnable 0x80070005");
        Run("toggle GlobalAinrSwitch", true);
        EXPECT_NE(TakeErrors().find("0x80070005"), std::string::npos);
        Run("core fail apo.GlobalRenderAinrEnable 0");
        EXPECT_EQ(CoreText("apo.GlobalRenderAinrEnable"), "false");
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"apo.GlobalRenderAinrEnable = true"});
        TearDown();
    }
}

TEST_F(Gen4SpeakerNNPageTest, TheLevelIsWrittenWholeAndTheCoresLevelMovesTheSlider) {
    Start("laptop");
    Open(L"Gen4SpeakerNNPage", "Speakers");
    Run("set AinrLevelSlider 2");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "CvnBssSpkAinrLevel = 2"});
    // A value between the steps (as a program sets it) is written toward zero; the core's whole
    // level then moves the slider, which writes it back once.
    Find<Slider>("AinrLevelSlider")->Value(0.9);
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>(2, kEffect + "CvnBssSpkAinrLevel = 0"));
    EXPECT_EQ(CoreText(kEffect + "CvnBssSpkAinrLevel"), "0");
    ExpectShown({{"AinrLevelSlider", L"Value", "0"}});

    CoreSet(kEffect + "CvnBssSpkAinrLevel", "1");
    ExpectShown({{"AinrLevelSlider", L"Value", "1"}});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "CvnBssSpkAinrLevel = 1"});
    CoreSet(kEffect + "CvnBssRenderAinsLevelVisible", "false");
    ExpectShown({{"AinrLevelPanel", nullptr, "hidden"}});
}

// An empty name from the effect re-reads the switch, the slider and the panel; the note is read
// once per visit.
TEST_F(Gen4SpeakerNNPageTest, AnEmptyNameFromTheEffectRefreshesAllButTheNote) {
    Start("laptop");
    auto page = Open(L"Gen4SpeakerNNPage", "Speakers");
    using Windows::UI::Xaml::Visibility;
    Find<FrameworkElement>("AinrLevelPanel")->Visibility(Visibility::Collapsed);
    Find<FrameworkElement>("AinrNote")->Visibility(Visibility::Collapsed);
    Find<Windows::UI::Xaml::Controls::Control>("AinrLevelSlider")->IsEnabled(false);
    Run("core changed device[Speakers].CvnRenderEffect");
    ExpectShown({{"AinrLevelPanel", nullptr, "shown"},
                 {"AinrLevelSlider", L"IsEnabled", "True"},
                 {"DeviceAinrSwitch", L"IsOn", "True"},
                 {"AinrNote", nullptr, "hidden"}});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace PlaybackPageTests
