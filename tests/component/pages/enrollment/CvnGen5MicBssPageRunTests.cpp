// The voice enrollment of CvnGen5MicBssPage as a person runs it: the dialog, its steps and
// results in both code sets, warnings, the Gen6 wait, suspend and resume, the window's close and
// the page's unload, and that nothing of an ended run lands after its end.
#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "EnrollmentPageFixture.h"
#include "xaml/Controls/Primitives/RangeBase.h"
#include "xaml/Controls/TextBlock.h"

namespace EnrollmentPageTests {
namespace {

// The tests open the page with a microphone, play the core by writing its properties and raising
// its events, move the clock by ticks or let it run in real time, and then read what the page
// shows and which state codes it wrote. StateWrites() hands over the codes since its last call, so
// a second call sees only what came after the first.
class CvnGen5MicBssPageRunTest : public EnrollmentPageTest {
protected:
    ref<FrameworkElement> Open() { return EnrollmentPageTest::Open(L"CvnGen5MicBssPage", Microphone()); }
    // The dialog opened by its button, and the run started.
    void Start() {
        // A test may have opened the dialog itself, so the button is clicked only when none is
        // open. The ASSERT below leaves only this helper when it fails; the test's body goes on.
        if (!OpenDialog()) ClickNamed("OpenEnrollDialogButton");
        ASSERT_TRUE(OpenDialog());
        ClickNamed("EnrollStartButton");
    }
    // The train step done and the detect-score step started by the page.
    void TrainDone() {
        // 1000 fills the train part of the default bar of 1500 units, the other 500 being the
        // detect part. Within the two ticks the page writes the code of the detect step, 200, or
        // 500 with Gen6.
        SetCore(kEffect + "SpkEnrollTrainProgress", "1000");
        Ticks(2);
    }
    std::string Bar() { return ShownOf("EnrollProgressBar", L"Value"); }
    std::string Status() { return ShownOf("EnrollStatusText", L"Text"); }
    std::string StartCaption() { return ShownOf("EnrollStartButton", L"Content"); }
    bool StartEnabled() { return ShownOf("EnrollStartButton", L"IsEnabled") == "True"; }
};

TEST_F(CvnGen5MicBssPageRunTest, RunsEndInEachResultWithEitherCodeSet) {
    struct Case {
        bool gen6;
        const char* result;
        std::vector<int> states; // written from the start to the close
        const char* status;
        const char* start;
        bool startEnabled;
    };
    // The Gen6 codes are the Gen5 ones plus 300; only the idle 0 is shared. A run with a result
    // writes 220 or 520 and the close adds the 0. An error has no such code but two zeros, the
    // failure's own and the close's.
    const Case cases[] = {
        {false, "passed", {100, 200, 220, 0}, "Your voice profile is ready.", "Start", false},
        {false, "not passed", {100, 200, 220, 0}, "The recording could not be used. Please try again.", "Retry", true},
        {false, "error", {100, 200, 0, 0}, "Something went wrong. Please try again.", "Retry", true},
        {true, "passed", {400, 500, 520, 0}, "Your voice profile is ready.", "Start", false},
        {true, "not passed", {400, 500, 520, 0}, "The recording could not be used. Please try again.", "Retry", true},
        {true, "error", {400, 500, 0, 0}, "Something went wrong. Please try again.", "Retry", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.gen6 ? "Gen6 " : "Gen5 ") + c.result);
        // The framework has already called SetUp once, so each case first ends that state and then
        // builds a new one, which leaves one SetUp for the framework's own TearDown at the end.
        TearDown();
        SetUp();
        SetCore(kEffect + "IsGen6SpkEnroll", c.gen6 ? "true" : "false");
        SetCore(kEffect + "IsSpkEnrollPassed", std::string(c.result) == "not passed" ? "false" : "true");
        Open();
        Start();
        EXPECT_EQ(Status(), "Recording...");
        EXPECT_FALSE(StartEnabled());
        SetCore(kEffect + "SpkEnrollTrainProgress", "750");
        Ticks(1);
        EXPECT_EQ(Bar(), "50");
        TrainDone();
        SetCore(kEffect + "SpkEnrollDetectProgress", "250");
        Ticks(1);
        EXPECT_EQ(Bar(), "83"); // 1250 of 1500
        if (std::string(c.result) == "error") {
            Notify(Effect::SRV_CMD_NotifyCvnGen5EnrollFail);
            Ticks(1);
        } else {
            // The climb starts at the 1250 reached: 1350 of 1500 is 90, 1450 is 96.67 and shows as
            // 96, so the fraction is cut, not rounded; 1550 is past the end. Gen5 then shows 100
            // at once, Gen6 first waits for its own score event.
            Notify(Effect::SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore);
            Ticks(3); // +100 a tick: 90, 96, then past 100
            if (c.gen6) {
                EXPECT_EQ(Bar(), "96") << "the bar holds while the Gen6 profile is made";
                EXPECT_EQ(Status(), "Generating your voice profile...");
                Notify(Effect::SRV_CMD_UpdateCvnGen6MicUniTrackSpkEnrollScore);
                Ticks(1);
            }
            EXPECT_EQ(Bar(), "100");
        }
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(StartCaption(), c.start);
        EXPECT_EQ(StartEnabled(), c.startEnabled);
        EXPECT_EQ(ShownOf("EnrollCancelButton", L"Content"), std::string(c.result) == "passed" ? "Done" : "Cancel");
        EXPECT_FALSE(TimerPending()) << "the run's timer is gone";
        EXPECT_EQ(Run("app dialog-flag get"), "on\n");
        ClickNamed("EnrollCancelButton");
        EXPECT_FALSE(OpenDialog());
        EXPECT_EQ(Run("app dialog-flag get"), "off\n");
        EXPECT_EQ(StateWrites(), c.states);
    }
}

TEST_F(CvnGen5MicBssPageRunTest, RetryStartsAFreshRunWithTheSameTargets) {
    Open();
    Start();
    Notify(Effect::SRV_CMD_NotifyCvnGen5EnrollFail);
    Ticks(1);
    EXPECT_EQ(StartCaption(), "Retry");
    EXPECT_EQ(StateWrites(), (std::vector<int>{100, 0}));
    ClickNamed("EnrollStartButton");
    EXPECT_EQ(Status(), "Recording...");
    EXPECT_EQ(Bar(), "0");
    // 750 must show 50 again: with the targets read a second time and added up, 3000 instead of
    // 1500, it would show 25.
    SetCore(kEffect + "SpkEnrollTrainProgress", "750");
    Ticks(1);
    EXPECT_EQ(Bar(), "50");
    EXPECT_EQ(StateWrites(), std::vector<int>{100});
}

// The dialog opened again after a failed run starts afresh, its status the empty text.
TEST_F(CvnGen5MicBssPageRunTest, TheDialogOpenedAgainShowsAnEmptyStatus) {
    Open();
    ClickNamed("OpenEnrollDialogButton");
    EXPECT_EQ(Status(), "");
    ClickNamed("EnrollStartButton");
    Notify(Effect::SRV_CMD_NotifyCvnGen5EnrollFail);
    Ticks(1);
    EXPECT_EQ(Status(), "Something went wrong. Please try again.");
    ClickNamed("EnrollCancelButton");
    ClickNamed("OpenEnrollDialogButton");
    EXPECT_EQ(Status(), "");
    EXPECT_EQ(Bar(), "0");
    EXPECT_EQ(StartCaption(), "Start");
    EXPECT_TRUE(StartEnabled());
}

TEST_F(CvnGen5MicBssPageRunTest, TheGen6WaitShowsItsTextOnceAndFailsOnItsHundredAndThirdTick) {
    SetCore(kEffect + "IsGen6SpkEnroll", "true");
    Open();
    Start();
    TrainDone();
    SetCore(kEffect + "SpkEnrollDetectProgress", "500"); // 100 %
    TakeLog();
    Ticks(1); // the wait's first tick
    EXPECT_EQ(Status(), "Generating your voice profile...");
    SetCore("skin.IsEnrollAltLayout", "true"); // anything; the text is not set again
    // A marker in place of the page's text: if a later tick of the wait set the text again, the x
    // would be gone.
    FindName("EnrollStatusText").as<Windows::UI::Xaml::Controls::TextBlock>()->Text(L"x");
    Ticks(101);
    EXPECT_EQ(Status(), "x") << "shown once per wait";
    EXPECT_NE(StartCaption(), "Retry");
    Ticks(1); // the 103rd: the time-out set on the 102nd ends the run
    EXPECT_EQ(Status(), "Something went wrong. Please try again.");
    EXPECT_EQ(StateWrites(), (std::vector<int>{400, 500, 0}));
    auto lines = LogOf("CvnAudioComponent::CvnGen5MicBssPage::EnrollTimer_Tick", TakeLog());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Feature Generating 20s timeout"), std::string::npos);
    EXPECT_FALSE(TimerPending());
}

TEST_F(CvnGen5MicBssPageRunTest, EqualPercentagesUpdateTheBarOnce) {
    Open();
    Start();
    auto bar = FindName("EnrollProgressBar");
    int changes = 0;
    bar->RegisterPropertyChangedCallback(Windows::UI::Xaml::Controls::Primitives::RangeBase::ValueProperty(),
                                         [&](auto, auto) { ++changes; });
    // 150 of 1500 is exactly 10 and 151 is 10.07. A bar given the uncut quotient would change a
    // second time and the count would be 2.
    SetCore(kEffect + "SpkEnrollTrainProgress", "150");
    Ticks(3);
    SetCore(kEffect + "SpkEnrollTrainProgress", "151"); // still 10 %
    Ticks(2);
    EXPECT_EQ(Bar(), "10");
    EXPECT_EQ(changes, 1);
}

// Real time: the page's timer and the core's counting on pool threads, the core's events on its
// own thread, the UI on the test's.
TEST_F(CvnGen5MicBssPageRunTest, ARunOnRealTimeWithTheCoresEventsOnItsOwnThread) {
    // The scene SetUp built runs on the test clock, so it is taken down and built by hand, with
    // the clock switched to real time before the page and its timer exist.
    TearDown();
    StartWithoutMainPage("laptop");
    Platform::Clock::UseRealTime();
    BareFrame();
    SetCore(kEffect + "SpkEnrollTrainTarget", "100");
    SetCore(kEffect + "SpkEnrollDetectTarget", "50");
    Core()->RaiseOnCoreThread(true);
    Open();
    Start();
    StateWrites();
    Core()->SuspendService();
    Core()->ResumeService();
    Core()->RaiseServiceChanged(String(), Effect::SRV_CMD_NotifyCvnGen5SpeechTooQuietEvent, 0);
    Core()->WaitForCoreThread();
    // At most 1000 rounds of 10 ms, so a run that hangs fails after some ten seconds instead of
    // blocking. The warning has paused the step, and without the click on its button the run would
    // not go on.
    for (int i = 0; i < 1000 && Status() != "Your voice profile is ready."; ++i) {
        if (PopupOpen("SpeechWarningPopup")) ClickNamed("SpeechWarningKeepButton");
        Host().Pump();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(Status(), "Your voice profile is ready.");
    ClickNamed("EnrollCancelButton");
    Core()->RaiseOnCoreThread(false);
    auto states = StateWrites();
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back(), 0);
    // How the threads interleave is not fixed, so only the result's code and the final 0 are
    // looked for, not the whole list.
    EXPECT_NE(std::find(states.begin(), states.end(), 220), states.end());
}

} // namespace
} // namespace EnrollmentPageTests
