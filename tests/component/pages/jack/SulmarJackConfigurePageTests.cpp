// The two Sulmar jack pages: the choice lists with check marks and icons, and the desktop page's
// differences from the jack-configuration page.
#include <gtest/gtest.h>

#include "JackPageFixture.h"
#include "xaml/Application.h"
#include "xaml/Controls/Control.h"

namespace JackPageTests {
namespace {

// Checks the jack pages whose choices appear as open lists, first by themselves in the "sulmar"
// scenario and then beside the standard page on the default desktop. Two core values matter for a
// list: the selected position, which the list reads and writes, and the IsSelected flag of an
// entry, which the check mark merely shows. Tests change them separately to keep the two apart.
// The last test runs the same observations on both desktop pages and compares the results with a
// table of differences.
constexpr const char* kIcons = "ms-appx:///CvnAudioComponent/Assets/Sulmar/";

class SulmarJackConfigurePageTest : public JackPageTest {
protected:
    // Drops the calls of opening. Tests that need those calls or another page name the base
    // class's Open, which is hidden here.
    void Open() {
        JackPageTest::Open(L"SulmarJackConfigurePage");
        TakeCoreCalls();
    }
    // The choice entry of a jack list's item.
    static std::string Choice(const std::string& jack, int index, const char* part) {
        // Choice("FrontJackList[1]", 2, "ChoiceText") gives
        // "FrontJackList[1]/RtskChoiceList[2]/ChoiceText". The index is the entry's position in
        // the list, the same number that is written to the core.
        return jack + "/RtskChoiceList[" + std::to_string(index) + "]/" + part;
    }
};

TEST_F(SulmarJackConfigurePageTest, EachJackShowsItsChoicesWithIconsAndTheCoresCheckMark) {
    Start("sulmar");
    JackPageTest::Open(L"SulmarJackConfigurePage");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    EXPECT_EQ(Text("SelectDeviceHeading"), "Which device did you plug in?");
    EXPECT_TRUE(Collapsed("RearJackList1[0]/RtskChoiceList")) << "a jack of one function shows no list";

    // In order of position, with Microphone at 0. The check mark is held as the text that Checked
    // returns, so that an undetermined "null" would fail too.
    struct Entry {
        int index;
        const char* text;
        const char* icon;
        const char* checked;
    } entries[] = {
        {0, "Microphone", "ic_mic_256.png", "True"},
        {1, "Headphone", "ic_connection_headphone_256.png", "False"},
        {2, "Headset", "ic_connection_headset_256.png", "False"},
    };
    for (const Entry& e : entries) {
        EXPECT_EQ(Text(Choice("FrontJackList[1]", e.index, "ChoiceText")), e.text);
        EXPECT_EQ(Read(Choice("FrontJackList[1]", e.index, "ChoiceIcon"), L"Source"), kIcons + std::string(e.icon));
        EXPECT_EQ(Checked(Choice("FrontJackList[1]", e.index, "ChoiceCheckMark")), e.checked);
        // The entry carries its text as its accessible name as well, since its content is made of
        // separate parts.
        EXPECT_EQ(Read(Choice("FrontJackList[1]", e.index, "ChoiceEntry"), L"AutomationProperties.Name"), e.text);
    }
    EXPECT_EQ(Selected("FrontJackList[1]/RtskChoiceList"), 0);
    EXPECT_EQ(Selected("RearJackList2[0]/RtskChoiceList"), 0);
}

TEST_F(SulmarJackConfigurePageTest, ChoosingAnEntryWritesItOnceAndTheCheckMarksFollowTheCore) {
    Start("sulmar");
    Open();
    Run("select FrontJackList[1]/RtskChoiceList 1");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jack[front-pink].nCurrentRtskItemSelectedIndex = 1"});
    // Both the old and the new entry are checked, because a mark that is set without clearing the
    // previous one would show two choices.
    EXPECT_EQ(Checked(Choice("FrontJackList[1]", 0, "ChoiceCheckMark")), "False");
    EXPECT_EQ(Checked(Choice("FrontJackList[1]", 1, "ChoiceCheckMark")), "True");

    // The check mark takes no click: a click on the entry chooses it.
    Run("click " + Choice("FrontJackList[1]", 2, "ChoiceCheckMark"), true);
    EXPECT_NE(TakeErrors().find("not hit-test visible"), std::string::npos);
    // The refused click must also leave no write behind, not just report an error.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    Run("tap FrontJackList[1]/RtskChoiceList[2]");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jack[front-pink].nCurrentRtskItemSelectedIndex = 2"});

    // The core moves the selection; the check marks follow IsSelected alone.
    Run("core set jack[front-pink].nCurrentRtskItemSelectedIndex 0");
    EXPECT_EQ(Selected("FrontJackList[1]/RtskChoiceList"), 0);
    EXPECT_EQ(Checked(Choice("FrontJackList[1]", 0, "ChoiceCheckMark")), "True");
    // Drops the calls from the core's change of selection, so that the empty list below speaks for
    // the check mark alone.
    TakeCoreCalls();
    // Sets the flag without moving the position. Entry 2 then shows its mark while the list stays
    // at 0, which proves that the two are bound to different values.
    Run("core set jack[front-pink].RtskItemsVector[2].IsSelected true");
    EXPECT_EQ(Checked(Choice("FrontJackList[1]", 2, "ChoiceCheckMark")), "True");
    EXPECT_EQ(Selected("FrontJackList[1]/RtskChoiceList"), 0);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "a check mark writes nothing";

    Run("core set jack[front-pink].IsEnabled false");
    EXPECT_FALSE(Find<Windows::UI::Xaml::Controls::Control>("FrontJackList[1]/RtskChoiceList")->IsEnabled());
    EXPECT_TRUE(Visible("FrontJackList[1]/RtskChoiceList"));
}

TEST_F(SulmarJackConfigurePageTest, TheDarkThemeShowsTheDarkIconsUnderTheSkinsFlag) {
    Start("sulmar");
    // Set before the first Open, so both rounds run in the dark theme and the skin's flag is the
    // one thing that differs between them.
    Windows::UI::Xaml::Application::Current()->RequestedTheme(Windows::UI::Xaml::ApplicationTheme::Dark);
    for (bool flag : {false, true}) {
        Run(std::string("core set skin.UseDarkRtskIcons ") + (flag ? "true" : "false"));
        // The page is opened anew in each round, after the flag is set, so the icon is read from a
        // page that began with that value.
        Open();
        EXPECT_EQ(Read(Choice("FrontJackList[0]", 1, "ChoiceIcon"), L"Source"),
                  kIcons + std::string(flag ? "ic_connection_headset_Dark_256.png" : "ic_connection_headset_256.png"));
    }
}

// The desktop Sulmar page against the jack-configuration page, one after the other over the
// desktop's jacks.
TEST_F(SulmarJackConfigurePageTest, TheDesktopPageDiffersFromTheJackPageInFiveWays) {
    // Holds the observations as plain texts, so that quite different behaviours can be compared in
    // one table.
    struct Shown {
        std::string resume, section, frontJacks, boxName, digitalText;
    };
    auto observe = [this](const wchar_t* page) {
        // The observation below switches this flag off. Without the reset the second page would
        // open with its front panel section hidden.
        Run("core set jackinfo.ShowFrontPanel true");
        JackPageTest::Open(page);
        TakeCoreCalls();
        TakeLog();
        Shown s;
        s.boxName = Read("RearJackList1[1]/RetaskComboBox", L"AutomationProperties.Name");
        s.digitalText = Text("DigitalJackList[0]/JackText");
        // Searches the printed element tree instead of asking for a known address, because the two
        // pages build the items of this list from different controls.
        s.frontJacks = Run("tree FrontJackList").find("RtskChoiceList") != std::string::npos ? "choice lists" : "boxes";
        Run("core set jackinfo.ShowFrontPanel false");
        // The flag has just been switched off on the open page: a section that collapses follows
        // it, one that stays was read at opening.
        s.section = Collapsed("FrontPanelSection") ? "follows its flag" : "read once";
        Run("core resume");
        // Joins the number of log lines with the recorded calls. The standard page gives "1 log
        // line(s), RJackInfo::Refresh()"; a page that ignores the resume gives "0 log line(s)".
        s.resume = std::to_string(TakeLog().size()) + " log line(s)";
        for (const auto& call : TakeCoreCalls())
            s.resume += ", " + call;
        return s;
    };
    Start();
    const Shown standard = observe(L"JackConfigurePage");
    // Observed last, so the desktop page is the one still open for the checks at the end of the
    // test.
    const Shown desktop = observe(L"SulmarJackConfigureDtPage");
    struct Difference {
        // A pointer to a member names the field to compare, which lets one loop check both pages
        // against every row.
        std::string Shown::*shown;
        const char* standard;
        const char* desktop;
    } differences[] = {
        {&Shown::resume, "1 log line(s), RJackInfo::Refresh()", "0 log line(s)"},
        {&Shown::section, "follows its flag", "read once"},
        {&Shown::frontJacks, "boxes", "choice lists"},
        {&Shown::boxName, "Rear Line In", "Device"},
        {&Shown::digitalText, "S/PDIF Optical Out", ""},
    };
    for (const Difference& d : differences) {
        EXPECT_EQ(standard.*d.shown, d.standard);
        EXPECT_EQ(desktop.*d.shown, d.desktop);
    }
    // Alike: the switches write and follow, the heading follows its flag.
    TakeCoreCalls();
    Run("toggle AntennaDetectSwitch");
    // The antenna option starts off, so toggling writes true, just as on the standard page.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jackinfo.DetectAntennaOption = true"});
    Run("core set jackinfo.ShowConnectorRetasking false");
    EXPECT_TRUE(Collapsed("RetaskHeading"));
}

} // namespace
} // namespace JackPageTests
