// The jack-configuration page over the desktop's jacks: the lists with their pictures, labels and
// function boxes, the detection switches both ways, change tracking from the core, the refresh
// when the core's service connection resumes, and the core's failures.
#include <gtest/gtest.h>

#include "JackPageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace JackPageTests {
namespace {

using Windows::UI::Xaml::Controls::ToggleSwitch;

// Drives the page through script lines given to Run, which play either the user (select, toggle)
// or the core (core set, core changed, core resume, core fail), then compares what the page shows
// with what the core recorded. The records of calls, log lines and errors are emptied by reading
// them, so a test drops earlier entries before the step it measures. Comparing a whole vector of
// calls proves the value written and also that it was written once. Values placed between Start
// and Open are seen by the page's first read, and later ones have to reach it through a
// notification.
constexpr const char* kJacks = "ms-appx:///CvnAudioComponent/Assets/Jacks/";

class JackConfigurePageTest : public JackPageTest {
protected:
    // Hides the base class's Open, so a test that needs another page, or the calls made while
    // opening, has to name JackPageTest::Open. This one drops the calls and log lines of opening,
    // which leaves later exact comparisons with their own step alone.
    void Open() {
        JackPageTest::Open(L"JackConfigurePage");
        TakeCoreCalls();
        TakeLog();
    }
    // Takes the address of the jack's item, such as "RearJackList1[1]", and gives back the
    // picture's source as text, so a full ms-appx path can be compared.
    std::string Picture(const std::string& jack) { return Read(jack + "/JackPicture", L"Source"); }
    bool IsOn(const std::string& name) { return Find<ToggleSwitch>(name)->IsOn(); }
};

TEST_F(JackConfigurePageTest, OpeningShowsEveryListWithPicturesAndLabelOrBoxAndWritesNothing) {
    Start();
    // The base Open is used on purpose: the fixture's own would drop the very calls that the next
    // line has to find absent. Start has already dropped those of the start-up.
    JackPageTest::Open(L"JackConfigurePage");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "neither the switches nor the boxes write back";

    struct Jack {
        std::string address;
        std::string picture;
        const char* label; // null: the function box shows instead
        // Compared for jacks with a function box. In the rows with a label the 0 merely fills the
        // field.
        int32_t selected;
    } jacks[] = {
        {"DongleList[0]/DongleJackList[0]", "Type-C.png", "Dongle Headset", 0},
        {"FrontJackList[0]", "Green.png", nullptr, 0},
        {"FrontJackList[1]", "Pink.png", nullptr, 0},
        {"RearJackList1[0]", "Green.png", "Rear Line Out", 0},
        {"RearJackList1[1]", "Blue.png", nullptr, 0},
        {"RearJackList2[0]", "Black.png", "Rear Side Speaker Out", 0},
    };
    for (const Jack& j : jacks) {
        EXPECT_EQ(Picture(j.address), kJacks + j.picture) << j.address;
        // Label and box exclude each other, so both sides are checked: the one that shows and the
        // one that must be collapsed. Checking just the visible one would miss a jack that shows
        // both.
        if (j.label) {
            EXPECT_EQ(Text(j.address + "/JackLabel"), j.label);
            EXPECT_TRUE(Visible(j.address + "/JackLabel")) << j.address;
            EXPECT_TRUE(Collapsed(j.address + "/RetaskComboBox")) << j.address;
        } else {
            EXPECT_TRUE(Collapsed(j.address + "/JackLabel")) << j.address;
            EXPECT_TRUE(Visible(j.address + "/RetaskComboBox")) << j.address;
            EXPECT_EQ(Selected(j.address + "/RetaskComboBox"), j.selected) << j.address;
        }
    }
    for (const char* choice : {"Headphone", "Microphone", "Headset"}) // the choices in their texts
        EXPECT_EQ(Text(std::string("FrontJackList[0]/RetaskComboBox/@") + choice), choice);
    EXPECT_EQ(Read("FrontJackList[0]/RetaskComboBox", L"AutomationProperties.Name"), "Front Headphone");
    EXPECT_EQ(Text("DongleList[0]/DongleName"), "USB-C Dongle");
    EXPECT_EQ(Picture("DigitalJackList[0]"), std::string(kJacks) + "OPT_Black.png");
    EXPECT_EQ(Text("DigitalJackList[0]/JackText"), "S/PDIF Optical Out");

    EXPECT_EQ(Text("RetaskHeading"), "Connector Retasking");
    EXPECT_EQ(Text("AnalogLabel"), "Analog");
    EXPECT_EQ(Text("BackPanelLabel"), "Back Panel");
    EXPECT_EQ(Text("DigitalLabel"), "Digital");
    EXPECT_EQ(Text("FrontPanelLabel"), "Front Panel");
    EXPECT_EQ(Text("ConnectorSettingsHeading"), "Connector Settings");
    EXPECT_EQ(Read("FrontPanelDetectSwitch", L"Header"), "Disable front panel jack detection");
    EXPECT_EQ(Read("DetectPopupSwitch", L"Header"), "Show a dialog when a device is plugged in");
    EXPECT_EQ(Read("AntennaDetectSwitch", L"Header"), "Detect the antenna of a plugged-in device");
    EXPECT_EQ(Read("FixBoostGainSwitch", L"Header"), "Keep the microphone boost gain fixed");
    // These starting positions come from the core's default desktop. Showing two switches on and
    // two off makes sure that a switch stuck in either position is noticed.
    EXPECT_TRUE(IsOn("FrontPanelDetectSwitch"));
    EXPECT_TRUE(IsOn("DetectPopupSwitch"));
    EXPECT_FALSE(IsOn("AntennaDetectSwitch"));
    EXPECT_FALSE(IsOn("FixBoostGainSwitch"));
}

TEST_F(JackConfigurePageTest, WithoutTheOptionFlagTheWholeSectionStaysCollapsed) {
    Start();
    // Set before Open, so the page finds the flag false at its first read. The same flag is set to
    // true below without opening the page again, which shows that the notification alone brings
    // the section back.
    Run("core set jackinfo.IsVistaCPLJackOptionVisible false");
    Open();
    EXPECT_TRUE(Collapsed("JackOptionSection"));
    Run("core set jackinfo.IsVistaCPLJackOptionVisible true");
    EXPECT_TRUE(Visible("JackOptionSection")) << "the flag is followed";
    EXPECT_TRUE(Visible("FrontJackList[0]/RetaskComboBox"));
}

TEST_F(JackConfigurePageTest, AChoiceWritesItsPositionOnceAndTheCoreMovesTheBox) {
    Start();
    Open();
    Run("select FrontJackList[0]/RetaskComboBox 1");
    // The single entry proves that the box does not write a second time when the core's answer to
    // the change arrives.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jack[front-green].nCurrentRtskItemSelectedIndex = 1"});
    // The core marks the chosen entry itself; the page sent it nothing but the position.
    EXPECT_EQ(CoreText("jack[front-green].RtskItemsVector[1].IsSelected"), "true");

    // The driver's change moves the box; the box's change goes back once with the value just read.
    Run("core set jack[front-pink].nCurrentRtskItemSelectedIndex 2");
    EXPECT_EQ(Selected("FrontJackList[1]/RetaskComboBox"), 2);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jack[front-pink].nCurrentRtskItemSelectedIndex = 2"});
    // Announces the property without changing it. The box already stands at 2, so reading it again
    // causes no change of selection and therefore no write, which keeps the echo seen above from
    // repeating itself.
    Run("core changed jack[front-pink] nCurrentRtskItemSelectedIndex");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "an unchanged position writes nothing";

    // Disabled by the core, the box stays in sight.
    Run("core set jack[rear-blue].IsEnabled false");
    // Disabling and hiding are separate states: a box that cannot be used must still show the
    // jack's present function.
    EXPECT_FALSE(Find<Windows::UI::Xaml::Controls::Control>("RearJackList1[1]/RetaskComboBox")->IsEnabled());
    EXPECT_TRUE(Visible("RearJackList1[1]/RetaskComboBox"));
}

TEST_F(JackConfigurePageTest, EachSwitchWritesItsOptionOnceFollowsTheCoreAndHidesByItsFlag) {
    // Ties a switch to two properties of the jack object: the option it writes and the flag that
    // shows or hides it.
    struct Case {
        const char* name;
        const char* option;
        const char* visible;
    } cases[] = {
        {"FrontPanelDetectSwitch", "FrontPanelJackDetectEnable", "DisableFrontPanelJDToggleVisible"},
        {"DetectPopupSwitch", "JackDetectPopupEnable", "EnableJDToggleVisible"},
        {"AntennaDetectSwitch", "DetectAntennaOption", "IsDetectAntennaOptionVisible"},
        {"FixBoostGainSwitch", "FixBoostGainOption", "IsFixBoostGainOptionVisible"},
    };
    Start();
    Open();
    for (const Case& c : cases) {
        std::string option = std::string("jackinfo.") + c.option;
        // Remembers the starting position because the four switches do not start alike; the
        // expected values below are derived from it.
        bool was = IsOn(c.name);
        Run(std::string("toggle ") + c.name);
        // Toggling writes the opposite of the start. AntennaDetectSwitch starts off, so
        // "jackinfo.DetectAntennaOption = true" is expected here, and "= false" after the core has
        // set it back.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{option + " = " + (was ? "false" : "true")}) << c.name;

        // Hidden by its flag, the switch is still bound.
        Run(std::string("core set jackinfo.") + c.visible + " false");
        EXPECT_TRUE(Collapsed(c.name));
        // Puts the option back to its starting value from the core's side while the switch is
        // collapsed, which proves that the binding does not depend on visibility.
        Run("core set " + option + (was ? " true" : " false"));
        EXPECT_EQ(IsOn(c.name), was) << c.name << " follows the core while hidden";
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{option + " = " + (was ? "true" : "false")})
            << c.name << ": the new position goes back once, with the value just read";
        // Showing the switch again checks the flag in its other direction and leaves the page as
        // the next case expects it.
        Run(std::string("core set jackinfo.") + c.visible + " true");
        EXPECT_TRUE(Visible(c.name));
    }
}

TEST_F(JackConfigurePageTest, EachNotificationReadsAgainWhatItNames) {
    // Whether a notification makes the page read a flag and a switch again shows as the error of
    // their failing getters.
    struct Case {
        const char* notification;
        // Also passed to Run as its second argument, which is true in these tests wherever a step
        // is expected to report an error.
        bool readsFlagAndSwitch;
    } cases[] = {
        {"core changed jackinfo", true},                  // the empty name: every flag and switch
        {"core changed core JackInfo", true},             // a new jack object
        {"core changed core", true},                      // the empty name from the core
        {"core changed jackinfo ShowAnalogLabel", false}, // another flag only
        {"core changed core PowerMgrSetting", false},
    };
    Start();
    Open();
    for (const Case& c : cases) {
        // One flag and one switch stand for the two kinds of binding. They are tried one at a
        // time, so an error can be traced to a single getter.
        for (const char* member : {"jackinfo.ShowFrontPanel", "jackinfo.FixBoostGainOption"}) {
            Run(std::string("core fail ") + member + " E_FAIL");
            Run(c.notification, c.readsFlagAndSwitch);
            // Compares two booleans, so both outcomes are tested: the error of E_FAIL, 0x80004005,
            // must appear when the getter should be read and must be absent when it should not.
            EXPECT_EQ(TakeErrors().find("error: 0x80004005") != std::string::npos, c.readsFlagAndSwitch)
                << c.notification << " " << member;
            // The code 0 ends the failure. Left in place, it would also raise errors in the
            // following rounds and blur which getter was read.
            Run(std::string("core fail ") + member + " 0");
        }
    }
    // Covers all the rounds at once: reading a switch again with an unchanged value must not send
    // that value back.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(JackConfigurePageTest, UnpluggingAJackDimsItsPictureAndLabel) {
    Start();
    Open();
    EXPECT_DOUBLE_EQ(Opacity("RearJackList1[0]/JackPicture"), 1.0);
    Run("core unplug rear-green");
    EXPECT_DOUBLE_EQ(Opacity("RearJackList1[0]/JackPicture"), 0.4);
    EXPECT_DOUBLE_EQ(Opacity("RearJackList1[0]/JackLabel"), 0.4);
    Run("core plug rear-green");
    EXPECT_DOUBLE_EQ(Opacity("RearJackList1[0]/JackLabel"), 1.0);
    // Sets the opacity directly to a value that plugging and unplugging do not use here, so the
    // page has to take the core's number as it is and cannot choose between two fixed ones.
    Run("core set jack[spdif-out].IconOpacity 0.25");
    EXPECT_DOUBLE_EQ(Opacity("DigitalJackList[0]/JackPicture"), 0.25);
    EXPECT_DOUBLE_EQ(Opacity("DigitalJackList[0]/JackText"), 0.25);
}

TEST_F(JackConfigurePageTest, AResumeRefreshesTheCoresJacksAndReadsTheListsAndTextsAgain) {
    Start();
    Open();
    Run("core resume");
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"CvnAudioComponent::JackConfigurePage::RpcOnResuming 42 "});
    // One entry means one refresh, and also that reading all bindings again moved no box or switch
    // into writing its value back.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"RJackInfo::Refresh()"}) << "and nothing written back";

    // A list is read at a full evaluation only: "JackInfo" from the core reaches the flags and
    // switches, a resume every binding of the page.
    for (const char* read : {"jackinfo.FrontPanelJackItems", "RMultiLanguage::GetString"}) {
        Run(std::string("core fail ") + read + " E_FAIL");
        Run("core changed core JackInfo");
        EXPECT_EQ(TakeErrors(), "") << read << " is not read for a new jack object";
        Run("core resume", true);
        EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos) << read << " is read on resume";
        Run(std::string("core fail ") + read + " 0");
    }
    // With both failures ended, a further resume must leave the page complete, so a failed update
    // does no lasting damage to texts or lists.
    Run("core resume");
    EXPECT_EQ(Text("ConnectorSettingsHeading"), "Connector Settings");
    EXPECT_EQ(Picture("FrontJackList[1]"), std::string(kJacks) + "Pink.png");
}

TEST_F(JackConfigurePageTest, AResumeRaisedOnTheCoresThreadRefreshesThePageOnTheUiThread) {
    Start();
    Open();
    TakeLog();
    // From here the core raises its events on its own thread. The setting has to come before
    // ResumeService, and it is taken back below so that later script lines run as usual.
    Core()->RaiseOnCoreThread(true);
    Core()->ResumeService();
    // Waiting comes before Pump: the core's thread must have raised the event before the UI thread
    // handles what was handed to it. Pumping earlier could find nothing to do, and the checks
    // would fail at random.
    Core()->WaitForCoreThread();
    Core()->RaiseOnCoreThread(false);
    Host().Pump();
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u) << "nothing touched the page off the UI thread";
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"CvnAudioComponent::JackConfigurePage::RpcOnResuming 42 "});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"RJackInfo::Refresh()"});
    // The full update ran: a list only it reads is read again, on the UI thread.
    Run("core fail jackinfo.FrontPanelJackItems E_FAIL");
    Core()->RaiseOnCoreThread(true);
    Core()->ResumeService();
    Core()->WaitForCoreThread();
    Core()->RaiseOnCoreThread(false);
    Host().Pump();
    auto reported = CvnTest::TakeReportedErrors();
    // An assertion that ends the test, because the next line reads the first entry. The exact
    // count also rules out a second error, for example from touching the page on the wrong thread.
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].code, E_FAIL);
    Run("core fail jackinfo.FrontPanelJackItems 0");
}

TEST_F(JackConfigurePageTest, AfterLeavingOrWithItsHostPageGoneAResumeReachesNothing) {
    Start();
    Open();
    JackPageTest::Open(L"PowerManagementPage");
    // Drops the log of the visit. The calls are not dropped, so the empty list below also covers
    // the opening of the power page.
    TakeLog();
    Run("core resume");
    EXPECT_EQ(TakeLog(), std::vector<std::string>{});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});

    // In the settings page's frame the page hears no navigation away when its host page goes.
    JackPageTest::Open(L"AudioSettingsPage");
    Run("core resume");
    // Proves that the page inside the settings frame is registered at all. Without this step the
    // empty log after leaving would say nothing.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"CvnAudioComponent::JackConfigurePage::RpcOnResuming 42 "});
    JackPageTest::Open(L"PowerManagementPage");
    // Lets pending work of the UI thread finish, so that the old page can come to its end before
    // the next resume.
    Host().Pump();
    // Drops the refresh caused by the resume above, which was not read there.
    TakeCoreCalls();
    Run("core resume");
    EXPECT_EQ(TakeLog(), std::vector<std::string>{}) << "the page's end removed its registration";
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(JackConfigurePageTest, AFailingCoreCallIsReportedAndTheNextTryWorks) {
    Start();
    Open();
    Run("core fail RJackInfo::Refresh E_FAIL");
    Run("core resume", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(Text("RetaskHeading"), "Connector Retasking") << "the page keeps what it showed";
    // Both lines run as one script: the failure ends first, then the resume must pass without an
    // error.
    Run("core fail RJackInfo::Refresh 0\ncore resume");
    EXPECT_EQ(TakeErrors(), "");

    Run("core fail jack[front-pink].nCurrentRtskItemSelectedIndex E_FAIL");
    Run("select FrontJackList[1]/RetaskComboBox 2", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    // The rejected position 2 never reached the core, which keeps 0. CoreText can be read although
    // the failure is still set.
    EXPECT_EQ(CoreText("jack[front-pink].nCurrentRtskItemSelectedIndex"), "0");
    Run("core fail jack[front-pink].nCurrentRtskItemSelectedIndex 0");
    TakeCoreCalls();
    // Chooses 1, which differs from both the rejected 2 and the core's 0. The selection therefore
    // changes wherever the failed write left the box, and a write must follow.
    Run("select FrontJackList[1]/RetaskComboBox 1");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jack[front-pink].nCurrentRtskItemSelectedIndex = 1"});

    Run("core fail jackinfo.FixBoostGainOption E_FAIL");
    Run("toggle FixBoostGainSwitch", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(CoreText("jackinfo.FixBoostGainOption"), "false");
    Run("core fail jackinfo.FixBoostGainOption 0");
    TakeCoreCalls();
    Run("toggle FixBoostGainSwitch");
    // Compares the core with the switch instead of a fixed value, because the result of this
    // toggle depends on the position in which the failed one left the switch.
    EXPECT_EQ(CoreText("jackinfo.FixBoostGainOption"), IsOn("FixBoostGainSwitch") ? "true" : "false");
    EXPECT_EQ(TakeErrors(), "");
}

} // namespace
} // namespace JackPageTests
