// The two speaker test pages over the desktop's and the Halvor edition's speakers: the speaker
// sounding, the running test on the clock, the clicks, the layout's flags and the room containers.
#include "SpeakerPageFixture.h"
#include "runtime/Clock.h"

namespace SpeakerPageTests {
namespace {

// Time stands still in these tests unless Wait moves it, so a sounding speaker stays checked for
// as long as a test needs to look at it. A test calls Start, sets what the scenario should differ
// in, and then opens a page; the checks read the page's buttons and the core's journal side by
// side.
class SpeakerTestPageTest : public SpeakerPageTest {
protected:
    void SetUp() override { Platform::Clock::UseDrivenTime(); }
    // The host goes down while the clock is still driven, and real time comes back after that, so
    // tests that run later in the same process do not inherit a clock that stands still.
    void TearDown() override {
        SpeakerPageTest::TearDown();
        Platform::Clock::UseRealTime();
    }
    // The eight speaker buttons' check states, channel by channel ("TFFF...").
    std::string CheckedSpeakers() {
        // A button in the third state reads "null" and counts as 'F' here. With channel 2 alone
        // checked the result is "FFTFFFFF".
        std::string out;
        for (int ch = 0; ch < 8; ++ch)
            out += Checked("ButtonSpeaker" + std::to_string(ch)) == "True" ? 'T' : 'F';
        return out;
    }
    // Moving the clock makes the timed work due; the pump then lets the UI thread take it up, so
    // the page has caught up when this returns.
    void Wait(int64_t ms) {
        Platform::Clock::AdvanceMilliseconds(ms);
        Host().Pump();
    }
};

TEST_F(SpeakerTestPageTest, ThePlayingSpeakerChecksExactlyItsButton) {
    for (const wchar_t* page : {L"SpeakerTestPage", L"HalvorSpeakerTestPage"}) {
        SCOPED_TRACE(String(page).ToUtf8());
        // The page is a plain pointer, so one side is made a string to compare the text and not
        // the addresses.
        Start(page == std::wstring(L"SpeakerTestPage") ? "" : "halvor");
        Open(page);
        EXPECT_EQ(CheckedSpeakers(), "FFFFFFFF");
        // The values -1 and 8 lie just outside the eight channels and must leave all buttons
        // unchecked, also when a checked button came just before, as 7 does before 8.
        for (int playing = -1; playing <= 8; ++playing) {
            SCOPED_TRACE(playing);
            CoreSet(kConfigure + "PlayingSpeaker", std::to_string(playing));
            std::string expected(8, 'F');
            // Without the range check, -1 would turn into a huge index and write outside the
            // string.
            if (playing >= 0 && playing < 8) expected[static_cast<size_t>(playing)] = 'T';
            EXPECT_EQ(CheckedSpeakers(), expected);
        }
        // A check state that follows the core must not come back to it as a TestSpeaker call.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        // Called by hand so that the next page gets a fresh host with its own scenario; the
        // framework calls it once more after the body. It also returns to real time, which the
        // second round can bear because nothing in it waits.
        TearDown();
    }
}

TEST_F(SpeakerTestPageTest, TheTestOfAllSpeakersWalksTheLayoutOnTheClockAndSwapsTheButtons) {
    Start();
    // Set before the page opens. The layout decides how long the walk is: 5.1 gives six steps, and
    // the last two channels stay silent.
    Run("core set " + kSpeakers + "SupportChannelConfigureItemSelectedIndex 2"); // 5.1
    Open(L"SpeakerTestPage");
    EXPECT_EQ(Seen("ButtonTestAllSpeakers"), "shown");
    EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "hidden");
    Run("click ButtonTestAllSpeakers");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kConfigure + "TestAllSpeakers()"});
    EXPECT_EQ(Seen("ButtonTestAllSpeakers"), "hidden");
    EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "shown");
    // Front left, front right, centre, subwoofer, rear left, rear right: a second each.
    for (const char* step : {"TFFFFFFF", "FTFFFFFF", "FFTFFFFF", "FFFTFFFF", "FFFFTFFF", "FFFFFTFF"}) {
        EXPECT_EQ(CheckedSpeakers(), step);
        // The two waits pin the change to the full second: after 999 ms the speaker is still
        // checked, and 1 ms later the next one is. A step that is early or late by a millisecond
        // fails here.
        Wait(999);
        EXPECT_EQ(CheckedSpeakers(), step) << "still sounding";
        Wait(1);
    }
    // After six steps of 1000 ms the test ends by itself, without a click on the stop button.
    EXPECT_EQ(CheckedSpeakers(), "FFFFFFFF");
    EXPECT_EQ(Seen("ButtonTestAllSpeakers"), "shown");
    EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "hidden");

    // Stopped half-way, it stays stopped.
    Run("click ButtonTestAllSpeakers");
    Wait(1000);
    Run("click ButtonStopTestAllSpeakers");
    // The journal was last emptied right after the first click, so this also shows that the whole
    // first walk, its end included, added no call.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{kConfigure + "TestAllSpeakers()", kConfigure + "StopTestAllSpeakers()"}));
    EXPECT_EQ(CheckedSpeakers(), "FFFFFFFF");
    EXPECT_EQ(Seen("ButtonTestAllSpeakers"), "shown");
    // The stop came one second into a walk of six, so 5000 ms reach to where the walk would have
    // ended. A timer left running would have checked a button or changed the state by then.
    Wait(5000);
    EXPECT_EQ(CheckedSpeakers(), "FFFFFFFF");
    EXPECT_EQ(CoreText(kConfigure + "IsPlaying"), "false");
}

TEST_F(SpeakerTestPageTest, ASpeakerButtonTestsItsChannelForASecond) {
    Start();
    // The 7.1 layout is needed because the side speakers' buttons, channels 6 and 7, are hidden in
    // the smaller ones.
    Run("core set " + kSpeakers + "SupportChannelConfigureItemSelectedIndex 3"); // 7.1
    Open(L"SpeakerTestPage");
    for (int ch = 0; ch < 8; ++ch) {
        SCOPED_TRACE(ch);
        Run("click ButtonSpeaker" + std::to_string(ch));
        // From the second channel on, this also covers the second waited for the channel before:
        // its sound ending by itself adds no call.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kConfigure + "TestSpeaker(" + std::to_string(ch) + ")"});
        std::string expected(8, 'F');
        expected[static_cast<size_t>(ch)] = 'T';
        EXPECT_EQ(CheckedSpeakers(), expected);
        EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "hidden") << "one speaker is no test of all";
        Wait(1000);
        EXPECT_EQ(CheckedSpeakers(), "FFFFFFFF");
    }
}

TEST_F(SpeakerTestPageTest, TheClickGoesByNameThenByTag) {
    Start();
    Open(L"SpeakerTestPage");
    auto all = Find<Windows::UI::Xaml::FrameworkElement>("ButtonTestAllSpeakers");
    // The name still matches, so the Tag must be ignored: the click below starts the test of all
    // speakers and not TestSpeaker(5).
    all->Tag(Platform::box(String(L"5")));
    Run("click ButtonTestAllSpeakers");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kConfigure + "TestAllSpeakers()"});
    // Stopping brings back the start button, which is hidden while the test runs; the call this
    // makes is then dropped from the journal.
    Run("click ButtonStopTestAllSpeakers");
    TakeCoreCalls();
    // A name that differs in letter case goes by its Tag, as RUtils reads it.
    all->Name(L"buttonTestAllSpeakers");
    Run("click buttonTestAllSpeakers");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kConfigure + "TestSpeaker(5)"});
    // A Tag that is no number counts as 0, so the click tests the front left speaker.
    all->Tag(Platform::box(String(L"front")));
    Run("click buttonTestAllSpeakers");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kConfigure + "TestSpeaker(0)"});
}

TEST_F(SpeakerTestPageTest, TheGroupFlagsShowButtonsAndLinesAndTheRoomFlagsTheirContainers) {
    Start();
    Open(L"SpeakerTestPage");
    struct Group {
        const char* flag;
        std::vector<const char*> buttons;
        std::vector<int> lines; // of the six, in markup order
    };
    const Group groups[] = {{"CenterSpeakerSupVisible", {"ButtonSpeaker2"}, {0}},
                            {"SubwooferSpeakerSupVisible", {"ButtonSpeaker3"}, {3}},
                            {"RearSpeakerSupVisible", {"ButtonSpeaker4", "ButtonSpeaker5"}, {2, 5}},
                            {"SideSpeakerSupVisible", {"ButtonSpeaker6", "ButtonSpeaker7"}, {1, 4}}};
    // Reads the lines from the text of the element tree, one letter for each Polyline in the order
    // of the dump: 'h' if its own row says it is collapsed, 'S' if not.
    auto linesShown = [&] {
        std::string out;
        auto lines = Run("tree --all");
        size_t at = 0;
        while ((at = lines.find("Polyline", at)) != std::string::npos) {
            // On a last row without a line break, end is npos: substr then takes the rest, and the
            // next search starts at npos, finds nothing and ends the loop.
            auto end = lines.find('\n', at);
            out += lines.substr(at, end - at).find("Visibility=Collapsed") == std::string::npos ? 'S' : 'h';
            at = end;
        }
        return out;
    };
    EXPECT_EQ(linesShown(), "hhhhhh");
    for (const auto& g : groups) {
        SCOPED_TRACE(g.flag);
        CoreSet(kConfigure + g.flag, "true");
        std::string expected(6, 'h');
        for (int l : g.lines)
            expected[static_cast<size_t>(l)] = 'S';
        EXPECT_EQ(linesShown(), expected);
        for (const char* b : g.buttons)
            EXPECT_EQ(Seen(b), "shown") << b;
        // Cleared again so that the next group starts from "hhhhhh"; otherwise this group's lines
        // would show up in its result.
        CoreSet(kConfigure + g.flag, "false");
        for (const char* b : g.buttons)
            EXPECT_EQ(Seen(b), "hidden") << b;
    }
    EXPECT_EQ(Seen("ButtonSpeaker0"), "shown");
    EXPECT_EQ(Seen("ButtonSpeaker1"), "shown");

    EXPECT_EQ(Seen("RoomCorrection"), "shown");
    // The two flags act on two containers: this one hides RoomCorrectionOn and leaves
    // RoomCorrectionOffered shown.
    CoreSet(kRoom + "RoomCorrectionEnable", "false");
    EXPECT_EQ(Seen("RoomCorrectionOffered"), "shown");
    EXPECT_EQ(Seen("RoomCorrectionOn"), "hidden");
    CoreSet(kRoom + "RoomCorrectionEnable", "true");
    CoreSet(kConfigure + "RoomCorrectionVisible", "false");
    EXPECT_EQ(Seen("RoomCorrectionOffered"), "hidden");
    // Seen tells whether a person sees the element; Read asks for its own Visibility, which the
    // other flag must leave alone.
    EXPECT_EQ(Read("RoomCorrectionOn", L"Visibility"), "Visible");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(SpeakerTestPageTest, OnlyTheStandardPageNamesItsSpeakers) {
    Start("halvor");
    Open(L"HalvorSpeakerTestPage");
    EXPECT_EQ(Read("ButtonTestAllSpeakers", L"AutomationProperties.Name"), "Play");
    EXPECT_EQ(Read("ButtonStopTestAllSpeakers", L"AutomationProperties.Name"), "Stop");
    EXPECT_EQ(Read("ButtonSpeaker0", L"AutomationProperties.Name"), "null");
    // Opened in the same host and scenario as before, so the names come with the page and not with
    // the edition.
    Open(L"SpeakerTestPage");
    const char* names[] = {"Front Left Speaker", "Front Right Speaker", "Center Speaker",    "Subwoofer",
                           "Rear Left Speaker",  "Rear Right Speaker",  "Side Left Speaker", "Side Right Speaker"};
    for (int ch = 0; ch < 8; ++ch)
        EXPECT_EQ(Read("ButtonSpeaker" + std::to_string(ch), L"AutomationProperties.Name"), names[ch]) << ch;
}

TEST_F(SpeakerTestPageTest, WithoutASpeakerConfigurationTheClicksDoNothing) {
    Start();
    // First case: the page is opened without any endpoint. It still names its buttons.
    Open(L"SpeakerTestPage", "");
    EXPECT_EQ(Read("ButtonTestAllSpeakers", L"AutomationProperties.Name"), "Play");
    Run("click ButtonTestAllSpeakers\nclick ButtonSpeaker0");
    // Second case: the endpoint exists but its configuration is null before the page opens. The
    // journal is read once at the end and covers the clicks of both cases.
    Core()->SetValue(String::FromUtf8(kSpeakers + "SpeakerConfigure"), nullptr);
    Host().Pump();
    Open(L"SpeakerTestPage");
    Run("click ButtonTestAllSpeakers\nclick ButtonSpeaker1");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(SpeakerTestPageTest, AFailingTestIsReportedAndTheNextWorks) {
    Start();
    Open(L"SpeakerTestPage");
    Run("core fail " + kConfigure + "TestAllSpeakers E_FAIL");
    Run("click ButtonTestAllSpeakers", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    // The call failed, so the page must not look as if a test were running.
    EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "hidden");
    EXPECT_EQ(CheckedSpeakers(), "FFFFFFFF");
    // Setting the failure to 0 lifts it, and the same page then starts the test with the front
    // left speaker.
    Run("core fail " + kConfigure + "TestAllSpeakers 0\nclick ButtonTestAllSpeakers");
    EXPECT_EQ(Seen("ButtonStopTestAllSpeakers"), "shown");
    EXPECT_EQ(CheckedSpeakers(), "TFFFFFFF");
}

} // namespace
} // namespace SpeakerPageTests
