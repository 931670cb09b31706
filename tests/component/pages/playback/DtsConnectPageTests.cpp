// The DTS Connect page over the Kemora headphones: what it shows, the areas that the sound
// effects, the effect's availability and Neo PC enable, the centre width, and the reset.
#include "PlaybackPageFixture.h"
#include "xaml/Controls/Slider.h"

namespace PlaybackPageTests {
namespace {

using DtsConnectPageTest = PlaybackPageTest;
using Windows::UI::Xaml::Controls::Slider;

// The trailing dot is part of the prefix: a test appends a member's name to reach a core value,
// and the same text plus " = value" or "Reset()" is a whole line of the call log.
const std::string kEffect = "device[Headphones].DtsConnectEffect.";

class DtsConnectPage : public DtsConnectPageTest {
protected:
    // Each test calls this first, since there is no scenario or page before it. The page is
    // returned for the one test that changes a member on it; the others drop it.
    ref<FrameworkElement> OpenHeadphones() {
        Start("kemora");
        return Open(L"DtsConnectPage", "Headphones");
    }
};

TEST_F(DtsConnectPage, TheHeadphonesOpenWithTheScenariosValuesInEnglishAndWriteNothing) {
    OpenHeadphones();
    ExpectShown({
        {"DtsConnectTitle", L"Text", "DTS Connect"},
        {"NeoPcSwitch", L"AutomationProperties.Name", "DTS Connect"},
        {"NeoPcSwitch", L"IsOn", "True"},
        {"DtsConnectWarning", L"Text", "DTS Connect is not available on this device now."},
        {"CenterWidthSlider", L"AutomationProperties.Name", "Center Width"},
        {"CenterWidthSlider", L"Value", "40"},
        {"ResetButton", L"Content", "Reset"},
        {"NeoPcMovieButton", L"Content", "Movie"},
        {"NeoPcMusicButton", L"Content", "Music"},
        {"NeoPcMusicButton", L"IsChecked", "True"},
        {"DtsEffectsArea", L"IsEnabled", "True"},
        {"DtsAvailabilityArea", L"IsEnabled", "True"},
        {"NeoPcOptions", L"IsEnabled", "True"},
        {"CenterWidthArea", L"IsEnabled", "True"},
        {"DtsConnectPanel", nullptr, "shown"},
        {"DtsConnectWarning", nullptr, "hidden"},
    });
    // Filling the switch, the slider and the checked button from the core must not count as a
    // choice made on the page, so the log is still empty after opening.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(DtsConnectPage, TheCoresChangesReachTheirOwnElements) {
    struct Case {
        std::string path;
        const char* value;
        std::vector<Shows> shown;
    };
    // The cases share one open page and run in order, each starting from what the last one left.
    // Each false and true pair thus ends with its area enabled again, and reordering them would
    // change the log checked after the loop.
    const Case cases[] = {
        {"device[Headphones].CvnRenderEffect.SysFxDisabled", "true", {{"DtsEffectsArea", L"IsEnabled", "False"}}},
        {"device[Headphones].CvnRenderEffect.SysFxDisabled", "false", {{"DtsEffectsArea", L"IsEnabled", "True"}}},
        {kEffect + "IsEnabled",
         "false",
         {{"DtsAvailabilityArea", L"IsEnabled", "False"}, {"DtsConnectWarning", nullptr, "shown"}}},
        {kEffect + "IsEnabled",
         "true",
         {{"DtsAvailabilityArea", L"IsEnabled", "True"}, {"DtsConnectWarning", nullptr, "hidden"}}},
        // The centre width can be set while Neo PC is on.
        {kEffect + "NeoPcEnable",
         "false",
         {{"NeoPcSwitch", L"IsOn", "False"},
          {"NeoPcOptions", L"IsEnabled", "False"},
          {"CenterWidthArea", L"IsEnabled", "False"}}},
        {kEffect + "NeoPcEnable",
         "true",
         {{"NeoPcOptions", L"IsEnabled", "True"}, {"CenterWidthArea", L"IsEnabled", "True"}}},
        {kEffect + "NpcCenterWidth", "75", {{"CenterWidthSlider", L"Value", "75"}}},
        // Read once per visit.
        {kEffect + "DtsConnectVisible", "false", {{"DtsConnectPanel", nullptr, "shown"}}},
    };
    OpenHeadphones();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " = " + c.value);
        CoreSet(c.path, c.value);
        ExpectShown(c.shown);
    }
    // A change notice for the whole device, naming no member, does not re-read the panel's
    // visibility either.
    Run("core changed device[Headphones]");
    ExpectShown({{"DtsConnectPanel", nullptr, "shown"}});
    // The log gathers over the whole loop. Eight values were set but only three lines appear:
    // CoreSet itself is not logged, and the areas, the warning and the panel only show values, so
    // they write nothing back.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{kEffect + "NeoPcEnable = false", kEffect + "NeoPcEnable = true",
                                        kEffect + "NpcCenterWidth = 75"}))
        << "each two-way element writes the core's value back once";
    // The core still holds false from the last case, and this second visit is what reads it.
    Open(L"DtsConnectPage", "Headphones");
    ExpectShown({{"DtsConnectPanel", nullptr, "hidden"}});
}

TEST_F(DtsConnectPage, TheSwitchAndTheCentreWidthWriteTheirValuesOnce) {
    OpenHeadphones();
    // Neo PC starts on, so the first toggle turns it off and the second turns it on again, which
    // leaves the centre width usable for the steps below.
    Run("toggle NeoPcSwitch");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "NeoPcEnable = false"});
    ExpectShown({{"NeoPcOptions", L"IsEnabled", "False"}});
    Run("toggle NeoPcSwitch");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "NeoPcEnable = true"});
    ExpectShown({{"NeoPcOptions", L"IsEnabled", "True"}});

    Run("set CenterWidthSlider 55");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "NpcCenterWidth = 55"});
    // Values between the steps, as a program sets them: toward zero, and the core's whole value
    // moves the slider, which writes it back once. Below the range the slider keeps its minimum.
    struct Between {
        double value;
        const char* written;
        // How many identical lines the log must hold after the value is set.
        size_t times;
    };
    // For 12.9 the slider writes 12, the core's 12 then moves the slider from 12.9 to 12, and that
    // move writes 12 again: two lines. For -0.5 the slider stops at 0 and writes 0, which the
    // core's answer matches, so nothing moves: one line.
    const Between between[] = {{12.9, "12", 2}, {-0.5, "0", 1}};
    for (const auto& b : between) {
        SCOPED_TRACE(b.value);
        Find<Slider>("CenterWidthSlider")->Value(b.value);
        Host().Pump();
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>(b.times, kEffect + "NpcCenterWidth = " + b.written));
        EXPECT_EQ(CoreText(kEffect + "NpcCenterWidth"), b.written);
    }
}

TEST_F(DtsConnectPage, EachResetCallsTheCoreOnceAndTheValuesComeBackByNotification) {
    OpenHeadphones();
    // The reset sits among the Neo PC options, usable while Neo PC is on.
    Run("check NeoPcMovieButton\nset CenterWidthSlider 70");
    // Drops the writes made by the two setup commands, so that the next check sees the reset
    // alone.
    TakeCoreCalls();
    ExpectShown({{"NeoPcMovieButton", L"IsChecked", "True"}, {"CenterWidthSlider", L"Value", "70"}});
    Run("click ResetButton");
    // The reset first; each element the core's notifications move writes the value back once.
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{kEffect + "Reset()", kEffect + "NpcCenterWidth = 40",
                                                         kEffect + "NeoPcMode = 2"}));
    ExpectShown({{"NeoPcSwitch", L"IsOn", "True"},
                 {"NeoPcMusicButton", L"IsChecked", "True"},
                 {"NeoPcMovieButton", L"IsChecked", "False"},
                 {"CenterWidthSlider", L"Value", "40"}});
    EXPECT_EQ(Run("core get " + kEffect + "NeoPcMode"), "2\n");
    // Everything already has its reset value, so no element moves and the call stands alone in the
    // log.
    Run("click ResetButton");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "Reset()"}) << "once per click";
}

TEST_F(DtsConnectPage, AFailingResetIsReportedAndChangesNothing) {
    OpenHeadphones();
    Run("set CenterWidthSlider 70");
    // The failure stays in force until the same command is given with 0, as at the end of this
    // test.
    Run("core fail " + kEffect + "Reset 0x80004005");
    TakeCoreCalls();
    Run("click ResetButton", true);
    EXPECT_NE(TakeErrors().find("0x80004005"), std::string::npos);
    // The call is logged even though it fails. No write follows it, because the core changed
    // nothing and so no element moved.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "Reset()"});
    EXPECT_EQ(CoreText(kEffect + "NpcCenterWidth"), "70");
    ExpectShown({{"CenterWidthSlider", L"Value", "70"}});
    // The page keeps working.
    Run("core fail " + kEffect + "Reset 0\ntoggle NeoPcSwitch");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "NeoPcEnable = false"});
}

TEST_F(DtsConnectPage, WithoutAnEndpointTheResetDoesNothing) {
    auto page = OpenHeadphones();
    // Cleared only after the page has opened, so the button is there to click. The click must pass
    // over the null quietly, with neither a call nor an error.
    SetMember(page, L"AD", nullptr);
    Run("click ResetButton");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    EXPECT_EQ(TakeErrors(), "");
}

} // namespace
} // namespace PlaybackPageTests
