// The codec power-management page over the core stand-in: the delay box's digit filter, Up and
// Down, the two radio pairs that write through one button each, the pictures that follow the power
// source, and the containers that are read once per full update.
#include <gtest/gtest.h>

#include "JackPageFixture.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace JackPageTests {
namespace {

using Windows::UI::Xaml::Controls::TextBox;
using Windows::UI::Xaml::Controls::ToggleSwitch;

// Exercises three routes between the page and the core's power object: switches and radio buttons
// that write at once, a text box that writes when it is left, and step buttons that ask the core
// to change the delay and let its notification update the box. Tests drop the recorded calls
// before a step and then compare the whole list, so a missing, doubled or echoed write fails.
// Option groups behave differently from the options in them, since a change of their flags shows
// when the page is opened again. Failures are injected by name and ended with the code 0.
class PowerManagementPageTest : public JackPageTest {
protected:
    // Drops the calls made while opening. The test that checks those calls uses the base class's
    // Open instead, which this one hides.
    void Open() {
        JackPageTest::Open(L"PowerManagementPage");
        TakeCoreCalls();
    }
    // Gives the text as the box shows it, which can differ from the core's delay between typing
    // and leaving.
    std::string Delay() { return Find<TextBox>("DelayTextBox")->Text().ToUtf8(); }
};

TEST_F(PowerManagementPageTest, OpeningShowsTheCoresOptionsAndTextsAndWritesNothing) {
    Start();
    JackPageTest::Open(L"PowerManagementPage");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "showing the page changes nothing";
    EXPECT_TRUE(Find<ToggleSwitch>("RuntimeD3Switch")->IsOn());
    EXPECT_TRUE(Find<ToggleSwitch>("PowerManagementSwitch")->IsOn());
    EXPECT_EQ(Delay(), "30");
    // One core value feeds both buttons of a pair, so each is checked: the button that shows it
    // directly and the one that shows its opposite.
    EXPECT_EQ(Checked("RadioButtonOnlyBattery"), "True");
    EXPECT_EQ(Checked("RadioButtonEnableAc"), "False");
    EXPECT_EQ(Checked("LevelD1"), "True");
    EXPECT_EQ(Checked("LevelD2"), "False");
    for (const char* group : {"FirstOptionGroup", "SecondOptionGroup", "ThirdOptionGroup"})
        EXPECT_TRUE(Visible(group)) << group;
    // Matches the choice of battery power only: the AC picture is hidden while the two battery
    // pictures show. The radio pair test turns this round.
    EXPECT_TRUE(Collapsed("AcPicture"));
    EXPECT_TRUE(Visible("EmptyBatteryPicture"));
    EXPECT_TRUE(Visible("FullPowerPicture"));

    EXPECT_EQ(Text("PowerTitle"), "Power Management");
    // Both switches carry the same header.
    EXPECT_EQ(Read("RuntimeD3Switch", L"Header"), "Enable power management");
    EXPECT_EQ(Read("PowerManagementSwitch", L"Header"), "Enable power management");
    EXPECT_EQ(Text("ConditionCaption"), "Use power management");
    EXPECT_EQ(Text("DelayCaption"), "Power down after the codec has been idle for");
    EXPECT_EQ(Text("SecondsUnit"), "seconds");
    EXPECT_EQ(Text("AcCaption"), "On battery and AC power");
    EXPECT_EQ(Text("BatteryCaption"), "On battery power only");
    EXPECT_EQ(Text("LevelCaption"), "Power level");
    EXPECT_EQ(Read("LevelD1", L"Content"), "D1 (light sleep, faster wake-up)");
    EXPECT_EQ(Read("LevelD2", L"Content"), "D2 (deeper sleep, more saving)");
    EXPECT_EQ(Read("RadioButtonOnlyBattery", L"AutomationProperties.Name"), "On battery power only");
    EXPECT_EQ(Read("RadioButtonEnableAc", L"AutomationProperties.Name"), "On battery and AC power");
    EXPECT_NE(Read("AcPicture", L"Source"), "null") << "the accent-tinted picture";
}

TEST_F(PowerManagementPageTest, TheContainersFollowTheirFlagsOnlyAtTheNextVisit) {
    Start();
    // Run takes several script lines at once, separated by line breaks. These stand before Open
    // because the containers take their flags while the page is being opened.
    Run("core set power.IsFirstOptionGroupVisible false\ncore set power.IsThirdOptionGroupVisible false");
    Open();
    EXPECT_TRUE(Collapsed("FirstOptionGroup"));
    EXPECT_TRUE(Collapsed("ThirdOptionGroup"));

    // Tries three ways of reaching the container: the changed value, a notification with an empty
    // name from the power object, and a new power object announced by the core. None may show the
    // group on the open page.
    Run("core set power.IsThirdOptionGroupVisible true\ncore changed power\ncore changed core PowerMgrSetting");
    EXPECT_TRUE(Collapsed("ThirdOptionGroup")) << "the containers are read once per full update";
    // Opening navigates to a new page, whose first full update reads the flag that the previous
    // page did not follow.
    Open();
    EXPECT_FALSE(Collapsed("ThirdOptionGroup"));
}

TEST_F(PowerManagementPageTest, TheDelayBoxKeepsDigitsOnlyAndEmptiesAtTheFirstOtherCharacter) {
    // Typed after the core's 30 as the box shows it; leaving the box writes what it shows.
    struct Case {
        const char* typed;
        const char* shown;
    };
    // The typed text is joined to the 30 in the box before it is judged. "12" makes "3012" and "0"
    // makes "300". With "-5" the result is an empty box and not "5", so digits after the wrong
    // character are lost too.
    const Case cases[] = {{"12a", ""}, {"12", "3012"}, {"1 2", ""}, {"a", ""}, {"-5", ""}, {"0", "300"}};
    Start();
    Open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // Every case starts from the same delay, because a case with digits changes it: after "12"
        // the core holds 3012.
        Run("core set power.PowerManagementDelayTime 30");
        // Ends the whole test if the reset has not reached the box, since the expected texts below
        // all build on the 30.
        ASSERT_EQ(Delay(), "30");
        TakeCoreCalls();
        Run(std::string("focus DelayTextBox\ntype DelayTextBox ") + c.typed);
        EXPECT_EQ(Delay(), c.shown);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "typing writes nothing before the box is left";
        Run("leave DelayTextBox");
        // An emptied box still writes: the call carries an empty text in quotes. The check that
        // follows shows that the core does not take it as a delay.
        EXPECT_EQ(TakeCoreCalls(),
                  std::vector<std::string>{std::string("power.PowerManagementDelayTime = \"") + c.shown + "\""});
        // The answer to "core get" is the quoted value with a line break. Testing the first
        // character of shown picks the expected delay: "3012" stays as it is, while an empty text
        // stands for the unchanged 30.
        EXPECT_EQ(Run("core get power.PowerManagementDelayTime"),
                  "\"" + std::string(*c.shown ? c.shown : "30") + "\"\n")
            << "an emptied box keeps the core's delay";
    }

    // A text from the core is filtered as soon as the binding shows it.
    Run("core set power.PowerManagementDelayTime 45s");
    // The filter works on any change of the text and not just on typing: "45s" contains a letter,
    // so the box empties instead of showing 45.
    EXPECT_EQ(Delay(), "");
    Run("core set power.PowerManagementDelayTime 60");
    EXPECT_EQ(Delay(), "60");
}

TEST_F(PowerManagementPageTest, LeavingTheBoxWritesItsTextAndAnEmptyTextKeepsTheCoresDelay) {
    Start();
    Open();
    // Setting the text this way includes the write, so no separate line for leaving the box is
    // needed.
    Run("set DelayTextBox 120");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.PowerManagementDelayTime = \"120\""});
    Run("expect core power.PowerManagementDelayTime 120");

    // A letter empties the box; the empty text is written on leaving and the core shows its delay again.
    Run("focus DelayTextBox\ntype DelayTextBox x\nleave DelayTextBox");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.PowerManagementDelayTime = \"\""});
    Run("expect core power.PowerManagementDelayTime 120");
    // The box was empty before it was left. Showing 120 again means that it took the core's delay
    // back after the rejected text.
    EXPECT_EQ(Delay(), "120") << "nothing is lost";
}

TEST_F(PowerManagementPageTest, UpAndDownOnlyStepTheCoreAndTheBoxFollowsItsNotification) {
    Start();
    Open();
    Run("click DelayUp");
    // The page sends a direction and no new delay. That this is the single call also shows that
    // the 31 arriving in the box is not written back.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.StepPowerManagementDelayTime(1)"});
    EXPECT_EQ(Delay(), "31");
    Run("click DelayDown\nclick DelayDown");
    // The extra parentheses are needed: the macro would otherwise split its arguments at the comma
    // between the two list entries.
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{"power.StepPowerManagementDelayTime(-1)",
                                                         "power.StepPowerManagementDelayTime(-1)"}));
    EXPECT_EQ(Delay(), "29");

    // The step clamps in the core, the page sets no limit of its own.
    Run("core set power.PowerManagementDelayTime 1\nclick DelayDown");
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{"power.StepPowerManagementDelayTime(-1)"}));
    EXPECT_EQ(Delay(), "1");
}

TEST_F(PowerManagementPageTest, EachRadioPairWritesThroughItsBoundButtonAndThePicturesFollow) {
    Start();
    Open();
    Run("check RadioButtonEnableAc");
    // The pair shares one property, so choosing the AC button is written as false on
    // IsPowerManagementOnlyBattery. A second entry would mean that the button being unchecked had
    // written as well.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.IsPowerManagementOnlyBattery = false"});
    EXPECT_EQ(Checked("RadioButtonOnlyBattery"), "False");
    EXPECT_TRUE(Visible("AcPicture"));
    EXPECT_TRUE(Collapsed("EmptyBatteryPicture"));
    EXPECT_TRUE(Collapsed("FullPowerPicture"));
    Run("check RadioButtonOnlyBattery");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.IsPowerManagementOnlyBattery = true"});
    EXPECT_TRUE(Collapsed("AcPicture"));
    EXPECT_TRUE(Visible("FullPowerPicture"));

    Run("check LevelD2");
    // LevelD1 has no property of its own: choosing it is written as IsPowerLevelD2 = false.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.IsPowerLevelD2 = true"});
    Run("check LevelD1");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.IsPowerLevelD2 = false"});
    EXPECT_EQ(Checked("LevelD2"), "False");

    // The core's own changes move both buttons of a pair and the pictures, and write nothing.
    Run("core set power.IsPowerManagementOnlyBattery false\ncore set power.IsPowerLevelD2 true");
    TakeCoreCalls();
    EXPECT_EQ(Checked("RadioButtonEnableAc"), "True");
    EXPECT_EQ(Checked("RadioButtonOnlyBattery"), "False");
    EXPECT_TRUE(Visible("AcPicture"));
    // LevelD1 shows the opposite of the core's value, so a change from the core has to move it
    // together with LevelD2.
    EXPECT_EQ(Checked("LevelD1"), "False");
    EXPECT_EQ(Checked("LevelD2"), "True");
    Run("core calls");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(PowerManagementPageTest, TheSwitchesWriteAtOnceAndFollowTheCore) {
    Start();
    Open();
    Run("toggle RuntimeD3Switch");
    // Both switches start on, so toggling writes false. They carry the same header, and the
    // recorded name is what tells their two options apart.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.IsRuntimeD3PowerManagementEnabled = false"});
    Run("toggle PowerManagementSwitch");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.IsPowerManagementEnabled = false"});
    Run("core set power.IsPowerManagementEnabled true");
    EXPECT_TRUE(Find<ToggleSwitch>("PowerManagementSwitch")->IsOn());
}

TEST_F(PowerManagementPageTest, APowerMgrSettingChangeReReadsTheOptionsButNotTheContainers) {
    Start();
    Open();
    // Changes two options and one container flag together, so that the same notification can be
    // seen to reach the former and not the latter.
    Run("core set power.IsRuntimeD3PowerManagementEnabled false\ncore set power.IsPowerLevelD2 true\n"
        "core set power.IsSecondOptionGroupVisible false");
    TakeCoreCalls();
    EXPECT_FALSE(Find<ToggleSwitch>("RuntimeD3Switch")->IsOn());
    Run("core changed core PowerMgrSetting");
    EXPECT_TRUE(Visible("SecondOptionGroup")) << "the containers keep their last full update";
    EXPECT_EQ(Checked("LevelD2"), "True");
    // Reading the options again finds the values already shown, so no switch or button may write
    // them back.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(PowerManagementPageTest, AFailingStepOrWriteIsReportedAndThePageKeepsWorking) {
    Start();
    Open();
    Run("core fail power.StepPowerManagementDelayTime E_FAIL");
    Run("click DelayUp", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    // The box keeps 30 because it shows the core's delay; the page does not count ahead on its
    // own.
    EXPECT_EQ(Delay(), "30");
    Run("core fail power.StepPowerManagementDelayTime 0\nclick DelayUp");
    // One step from 30, so the failed click has left nothing behind that would be added now.
    EXPECT_EQ(Delay(), "31");

    Run("core fail power.IsPowerLevelD2 E_FAIL");
    Run("check LevelD2", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    Run("expect core power.IsPowerLevelD2 false");
    // After the failure ends, the change comes from the core this time: the bindings of both
    // buttons must still work after a rejected write.
    Run("core fail power.IsPowerLevelD2 0\ncore set power.IsPowerLevelD2 true");
    EXPECT_EQ(Checked("LevelD2"), "True");
    EXPECT_EQ(Checked("LevelD1"), "False");
}

TEST_F(PowerManagementPageTest, AfterAFailedLevelWriteTheUserCanChooseTheLevelAgain) {
    Start();
    Open();
    Run("core fail power.IsPowerLevelD2 E_FAIL");
    Run("check LevelD2", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    // The core still holds D1 here, since the write failed, but the page shows the user's choice
    // of D2. The steps below depend on this difference.
    EXPECT_EQ(Checked("LevelD1"), "False") << "the pair shows one choice";
    Run("core fail power.IsPowerLevelD2 0");
    // Drops whatever the failed attempt recorded, so the next list holds the new choice alone.
    TakeCoreCalls();

    // D2 still shows chosen: the user goes back to D1, then to D2 again, and each choice is written.
    Run("check LevelD1");
    // The value false equals what the core already holds, and it must be written all the same: the
    // page may not skip a choice because the core's value looks unchanged.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.IsPowerLevelD2 = false"});
    EXPECT_EQ(Checked("LevelD2"), "False");
    Run("check LevelD2");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"power.IsPowerLevelD2 = true"});
    Run("expect core power.IsPowerLevelD2 true");
    EXPECT_EQ(Checked("LevelD1"), "False");
}

} // namespace
} // namespace JackPageTests
