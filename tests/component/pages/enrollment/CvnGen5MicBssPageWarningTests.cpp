// The enrollment's warnings, pauses and ends on CvnGen5MicBssPage: the pop-ups and the dimming,
// the skin that ends a run on noise, the volume check, suspend and resume, the window's close,
// the page's unload, the entries into the dialog, and the late work of an ended run.
#include <string>
#include <vector>

#include "EnrollmentPageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Frame.h"

namespace EnrollmentPageTests {
namespace {

// The tests raise an event or change a core property, let ticks pass and compare the pop-up, the
// dimming and the state codes written since the last StateWrites(). In those codes 100 and 200
// start or resume the train and detect steps, 110 and 210 pause them, and 0 is the idle state.
class CvnGen5MicBssPageWarningTest : public EnrollmentPageTest {
protected:
    ref<FrameworkElement> Open() { return EnrollmentPageTest::Open(L"CvnGen5MicBssPage", Microphone()); }
    void Start() {
        if (!OpenDialog()) ClickNamed("OpenEnrollDialogButton");
        ASSERT_TRUE(OpenDialog());
        ClickNamed("EnrollStartButton");
    }
    void TrainDone() {
        SetCore(kEffect + "SpkEnrollTrainProgress", "1000");
        Ticks(2);
    }
    // Both halves must hold, the faded content and the visible overlay, and the same goes for
    // Undimmed(). A page that reset only one of them fails either check.
    bool Dimmed() {
        return ShownOf("ContentRoot", L"Opacity") == "0.4" && ShownOf("PopupOverlay", L"Visibility") == "Visible";
    }
    bool Undimmed() {
        return ShownOf("ContentRoot", L"Opacity") == "1" && ShownOf("PopupOverlay", L"Visibility") == "Collapsed";
    }
    std::string StartCaption() { return ShownOf("EnrollStartButton", L"Content"); }
    // Leaves the page: the frame shows another one.
    void LeavePage() {
        PageFrame()->Navigate({L"CvnAudioComponent.CvnMicPage", Windows::UI::Xaml::Interop::TypeKind::Custom},
                              Microphone());
        Host().Pump();
    }
};

TEST_F(CvnGen5MicBssPageWarningTest, AWarningPausesItsStepDimsAndItsButtonResumesUnlessTheSkinEndsTheRun) {
    struct Case {
        int warning;
        bool detect;
        bool abortOnNoise;
        const char* popup;
        const char* keep;
        std::vector<int> states; // after the step began: the tick's, then the button's
    };
    // The pause code is the step's own plus 10, and the button writes the step's code again: 110,
    // 100 while training, 210, 200 while detecting. A run ended by the skin has only the 0 of its
    // end, and the button adds nothing.
    const Case cases[] = {
        {1, false, false, "NoiseWarningPopup", "NoiseWarningKeepButton", {110, 100}},
        {2, false, false, "SpeechWarningPopup", "SpeechWarningKeepButton", {110, 100}},
        {1, true, false, "NoiseWarningPopup", "NoiseWarningKeepButton", {210, 200}},
        {2, true, false, "SpeechWarningPopup", "SpeechWarningKeepButton", {210, 200}},
        // The skin ends the run on noise, and on noise alone.
        {1, false, true, "NoiseWarningPopup", "NoiseWarningKeepButton", {0}},
        {1, true, true, "NoiseWarningPopup", "NoiseWarningKeepButton", {0}},
        {2, true, true, "SpeechWarningPopup", "SpeechWarningKeepButton", {210, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("warning " + std::to_string(c.warning) + (c.detect ? " detecting" : " training") +
                     (c.abortOnNoise ? ", the skin ends on noise" : ""));
        TearDown();
        SetUp();
        SetCore("skin.AbortEnrollOnNoise", c.abortOnNoise ? "true" : "false");
        Open();
        Start();
        if (c.detect) TrainDone();
        // Takes away the codes of the start and, when detecting, of the step change, so the list
        // below holds only the tick's and the button's.
        StateWrites();
        Notify(c.warning == 1 ? Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent
                              : Effect::SRV_CMD_NotifyCvnGen5SpeechTooQuietEvent);
        Ticks(1);
        EXPECT_TRUE(PopupOpen(c.popup));
        EXPECT_TRUE(Dimmed());
        const bool aborted = c.states == std::vector<int>{0};
        if (aborted) {
            EXPECT_FALSE(TimerPending());
            // A run ended by the skin goes back to Start, where a failed one offers Retry. The
            // warning still stays open and the page dimmed until its button is clicked.
            EXPECT_EQ(StartCaption(), "Start") << "the dialog's start look";
            EXPECT_EQ(ShownOf("EnrollStartButton", L"IsEnabled"), "True");
        }
        ClickNamed(c.keep);
        EXPECT_FALSE(PopupOpen(c.popup));
        EXPECT_TRUE(Undimmed());
        EXPECT_EQ(StateWrites(), c.states);
        EXPECT_TRUE(OpenDialog()) << "the dialog stays";
    }
}

TEST_F(CvnGen5MicBssPageWarningTest, EveryWarningOfARunDimsAndIsCentredOnTheDialog) {
    Open();
    Start();
    // The second round shows that closing a warning leaves the run able to warn, dim and centre
    // again.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        Notify(Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent);
        Ticks(1);
        EXPECT_TRUE(Dimmed());
        // 300 high in a content root of 800: 250 from its top; 400 wide in 600: 100 from its left.
        EXPECT_EQ(ShownOf("NoiseWarningPopup", L"VerticalOffset"), "250");
        EXPECT_EQ(ShownOf("NoiseWarningPopup", L"HorizontalOffset"), "100");
        ClickNamed("NoiseWarningKeepButton");
        EXPECT_TRUE(Undimmed());
    }
    // The user guide is centred too, but dims nothing.
    Run("click UserGuideLink");
    EXPECT_TRUE(PopupOpen("UserGuidePopup"));
    EXPECT_TRUE(Undimmed());
    // In the same height of 800 this offset belongs to a pop-up 600 high: (800 - 600) / 2 = 100.
    EXPECT_EQ(ShownOf("UserGuidePopup", L"VerticalOffset"), "100");
    ClickNamed("UserGuideCloseButton");
    EXPECT_FALSE(PopupOpen("UserGuidePopup"));
}

TEST_F(CvnGen5MicBssPageWarningTest, TheVolumeCheckWarnsBelowZeroDecibelsOrMutedAndItsButtonEndsTheRun) {
    struct Case {
        const char* db;
        const char* mute;
        bool warned;
    };
    // One case for each reason alone and one for none: -0.5 dB warns without mute, mute warns at 0
    // dB, and 0 dB itself is still loud enough.
    const Case cases[] = {{"-0.5", "false", true}, {"0", "true", true}, {"0", "false", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.db) + " dB, muted " + c.mute);
        TearDown();
        SetUp();
        SetCore(kEffect + "IsSpkEnrollVolumeCheck", "true");
        SetCore(kDevice + ".VolumeDB", c.db);
        SetCore(kDevice + ".Mute", c.mute);
        Open();
        Start();
        Ticks(1);
        EXPECT_EQ(PopupOpen("VolumeWarningPopup"), c.warned);
        if (!c.warned) continue;
        EXPECT_TRUE(Dimmed());
        // The check leaves the step at none: no pause.
        EXPECT_EQ(StateWrites(), std::vector<int>{100});
        ClickNamed("VolumeWarningKeepButton");
        // Unlike the noise and speech buttons, which leave the dialog open, this one closes it,
        // and the run ends with a single 0.
        EXPECT_FALSE(OpenDialog()) << "the volume warning ends the enrollment";
        EXPECT_EQ(StateWrites(), std::vector<int>{0});
        EXPECT_FALSE(TimerPending());
    }
}

TEST_F(CvnGen5MicBssPageWarningTest, AfterAVolumeCheckWarningsShowWithoutPausingAndTheScoreKeepsThemPending) {
    SetCore(kEffect + "IsSpkEnrollVolumeCheck", "true");
    Open();
    Start();
    Notify(Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent);
    Ticks(1);
    EXPECT_TRUE(PopupOpen("NoiseWarningPopup"));
    EXPECT_EQ(StateWrites(), std::vector<int>{100}) << "no pause after the volume check";
    ClickNamed("NoiseWarningKeepButton");
    TrainDone();
    // The noise button was clicked since the last reading, yet only the 200 is listed: with no
    // pause before it the button writes no 100 either.
    EXPECT_EQ(StateWrites(), std::vector<int>{200});
    // Both events arrive before the one tick, in this order, so the tick already knows the score
    // when it comes to the warning.
    Notify(Effect::SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore);
    Notify(Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent);
    Ticks(1);
    EXPECT_FALSE(PopupOpen("NoiseWarningPopup")) << "after the score warnings stay pending";
    EXPECT_EQ(StateWrites(), std::vector<int>{});
}

TEST_F(CvnGen5MicBssPageWarningTest, SuspendPausesAndResumeRunsTheStepAgainAlsoUnderAWarning) {
    Open();
    Start();
    Core()->SuspendService();
    Core()->ResumeService();
    Host().Pump();
    // 100 from the start, 110 from the suspend, 100 from the resume: the step is started again by
    // its own code, not by a separate resume code.
    EXPECT_EQ(StateWrites(), (std::vector<int>{100, 110, 100}));
    TrainDone();
    Core()->SuspendService();
    Host().Pump();
    EXPECT_EQ(StateWrites(), (std::vector<int>{200, 210}));
    Core()->ResumeService();
    Host().Pump();
    EXPECT_EQ(StateWrites(), std::vector<int>{200});
    // A warning's pause: the suspend finds it paused; the resume runs it although the pop-up is open.
    Notify(Effect::SRV_CMD_NotifyCvnGen5SpeechTooQuietEvent);
    Ticks(1);
    Core()->SuspendService();
    Core()->ResumeService();
    Host().Pump();
    // The 210 is the warning's. The suspend adds no second one, because the step is already
    // paused, while the resume writes 200 without waiting for the button.
    EXPECT_EQ(StateWrites(), (std::vector<int>{210, 200}));
    EXPECT_TRUE(PopupOpen("SpeechWarningPopup"));
}

TEST_F(CvnGen5MicBssPageWarningTest, TheWindowsCloseAndTheUnloadEndTheRunWithTheIdleState) {
    Open();
    Start();
    EXPECT_EQ(Run("window close"), "CloseAllowed=True\n");
    EXPECT_EQ(StateWrites(), (std::vector<int>{100, 0}));
    EXPECT_FALSE(TimerPending());
    // The clock goes on for five ticks to give leftovers of the run the chance to write.
    Ticks(5);
    EXPECT_EQ(StateWrites(), std::vector<int>{}) << "nothing of the run after the idle state";

    // The unload during a run hides the dialog and clears both flags.
    ClickNamed("EnrollCancelButton");
    // The window's close ended the run but left the dialog open, so it was cancelled first; the
    // run to be unloaded starts in a newly opened one.
    ClickNamed("OpenEnrollDialogButton");
    ClickNamed("EnrollStartButton");
    StateWrites();
    LeavePage();
    EXPECT_FALSE(OpenDialog());
    EXPECT_EQ(Run("app dialog-flag get"), "off\n");
    EXPECT_EQ(StateWrites(), (std::vector<int>{0, 0})); // the unload's, then the dialog's close
    EXPECT_FALSE(TimerPending());
}

TEST_F(CvnGen5MicBssPageWarningTest, AnUnloadAfterAnyRunWritesTheIdleState) {
    Open();
    LeavePage();
    EXPECT_EQ(StateWrites(), std::vector<int>{}) << "no run, nothing written";
    Open();
    Start();
    ClickNamed("EnrollCancelButton");
    EXPECT_EQ(StateWrites(), (std::vector<int>{100, 0}));
    LeavePage();
    // The cancel has already written its 0, and the unload writes another: what counts is that a
    // run was started on this page, not that one is still going. Without any run, as above, it
    // writes nothing.
    EXPECT_EQ(StateWrites(), std::vector<int>{0});
}

TEST_F(CvnGen5MicBssPageWarningTest, SpeakerTrackingWithoutAProfileIsTurnedBackAndASuccessSwitchesItOnOnce) {
    Open();
    TakeCoreCalls();
    Simulate::Tap(FindName("TargetSpeakerCheckBox"));
    Host().Pump();
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(ShownOf("TargetSpeakerCheckBox", L"IsChecked"), "False");
    // The tap's own true reaches the core first and the page then takes it back, so the order of
    // the two is part of the check.
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{kEffect + "SpeakerTraceEnable = true",
                                                         kEffect + "SpeakerTraceEnable = false"}));
    // A failed run leaves tracking off and the wish kept.
    TakeLog();
    ClickNamed("EnrollStartButton");
    Notify(Effect::SRV_CMD_NotifyCvnGen5EnrollFail);
    Ticks(1);
    // The retry succeeds: both values are set to their full 1000 and 500 before the ticks, so
    // three ticks carry it through both steps to the result. Tracking goes on now because the
    // failure did not drop the wish from the tap.
    ClickNamed("EnrollStartButton");
    SetCore(kEffect + "SpkEnrollTrainProgress", "1000");
    SetCore(kEffect + "SpkEnrollDetectProgress", "500");
    Ticks(3);
    EXPECT_EQ(CoreText(kEffect + "IsSpkEnrolled"), "true") << "the core keeps the profile";
    EXPECT_EQ(CoreText(kEffect + "SpeakerTraceEnable"), "true");
    EXPECT_EQ(ShownOf("TargetSpeakerCheckBox", L"IsChecked"), "True");
    ClickNamed("EnrollCancelButton");
    ClickNamed("OpenEnrollDialogButton");
    ClickNamed("EnrollStartButton");
    SetCore(kEffect + "SpkEnrollTrainProgress", "1000");
    SetCore(kEffect + "SpkEnrollDetectProgress", "500");
    Ticks(3);
    ClickNamed("EnrollCancelButton");
    // The log was last emptied before the failed run, so it covers one failure and two successes.
    // The second success began from the dialog's button, not from the tap, and must not switch
    // tracking on again.
    int switchedOn = 0;
    for (auto& line : TakeLog())
        if (line.find("SpeakerTraceEnable set true") != std::string::npos) ++switchedOn;
    EXPECT_EQ(switchedOn, 1) << "once, by the first success";

    // With a profile the check stays and no dialog opens.
    SetCore(kEffect + "SpeakerTraceEnable", "false");
    Simulate::Tap(FindName("TargetSpeakerCheckBox"));
    Host().Pump();
    EXPECT_FALSE(OpenDialog());
    EXPECT_EQ(CoreText(kEffect + "SpeakerTraceEnable"), "true");
}

TEST_F(CvnGen5MicBssPageWarningTest, ALaunchOpensTheDialogOnceAndNotWithoutSpeakerTracking) {
    Run("protocol LaunchCvnGen5SpkTrackEnroll");
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(Run("app dialog-flag get"), "on\n");
    Run("protocol LaunchCvnGen5SpkTrackEnroll");
    EXPECT_EQ(Run("pages").find("CvnGen5MicBssPage") != std::string::npos, true);
    Run("click EnrollCancelButton");
    // The launch came twice. If the second had opened another dialog, one cancel would leave that
    // one open.
    EXPECT_FALSE(OpenDialog()) << "one dialog, closed";
    EXPECT_EQ(Run("app dialog-flag get"), "off\n");

    SetCore(kEffect + "IsSpeakerTrackingVisible", "false");
    Run("protocol LaunchCvnGen5SpkTrackEnroll");
    EXPECT_FALSE(OpenDialog());
}

// Where the end of a run lands, it is the last word: late work of the run writes nothing, opens
// nothing and switches nothing on.
TEST_F(CvnGen5MicBssPageWarningTest, NothingOfAnEndedRunLandsAfterItsEnd) {
    enum class Pending { FullBar, Warning };
    // (An unload comes with the layout pass, after the posted work: never before it.)
    enum class End { Cancel, WindowClose };
    for (auto pending : {Pending::FullBar, Pending::Warning})
        for (auto end : {End::Cancel, End::WindowClose}) {
            SCOPED_TRACE(std::string(pending == Pending::FullBar ? "a full bar" : "a warning") + " posted, then " +
                         (end == End::Cancel ? "cancel" : "the window's close"));
            TearDown();
            SetUp();
            Open();
            // Opened from the check box: success would switch tracking on.
            Simulate::Tap(FindName("TargetSpeakerCheckBox"));
            Host().Pump();
            ClickNamed("EnrollStartButton");
            if (pending == Pending::FullBar) {
                SetCore(kEffect + "SpkEnrollTrainProgress", "1000");
                SetCore(kEffect + "SpkEnrollDetectProgress", "500");
                Ticks(1);
                Platform::Clock::AdvanceMilliseconds(400); // the full bar posted, not yet shown
            } else {
                Notify(Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent);
                Platform::Clock::AdvanceMilliseconds(200); // the warning posted, not yet shown
            }
            // Empties the journal, so what is read after the end was all written by the end or
            // later.
            Core()->TakeJournal(); // without pumping the posted work
            // The end is raised while the posted work still waits: the pump that would run it
            // comes only afterwards. So the late work does get its turn, but after the run is
            // over.
            if (end == End::Cancel)
                Simulate::Click(FindName("EnrollCancelButton"));
            else
                Run("window close");
            Host().Pump();
            Ticks(3);
            std::vector<std::string> calls = TakeCoreCalls();
            // A loop over an empty list checks nothing, so the check after it asks for at least
            // one write.
            for (auto& call : calls)
                EXPECT_EQ(call, kEffect + "SpkEnrollState = 0");
            EXPECT_FALSE(calls.empty());
            EXPECT_FALSE(PopupOpen("NoiseWarningPopup"));
            EXPECT_EQ(CoreText(kEffect + "SpeakerTraceEnable"), "false");
            EXPECT_FALSE(TimerPending());
        }
}

TEST_F(CvnGen5MicBssPageWarningTest, AFailingReadInTheTickShowsTheErrorOnceAndAFailingStartStartsNothing) {
    Open();
    Start();
    Core()->Fail(String::FromUtf8(kEffect + "SpkEnrollTrainProgress"), E_FAIL);
    Ticks(3);
    EXPECT_EQ(ShownOf("EnrollStatusText", L"Text"), "Something went wrong. Please try again.");
    // Three ticks with the read failing, yet a single 0: the first failure ends the run and its
    // timer.
    EXPECT_EQ(StateWrites(), (std::vector<int>{100, 0}));
    EXPECT_FALSE(TimerPending());
    Core()->Fail(String::FromUtf8(kEffect + "SpkEnrollTrainProgress"), S_OK);

    // Now the write of the start code fails. The click throws, and no timer may be left behind
    // that would tick for a run the core never began.
    Core()->Fail(String::FromUtf8(kEffect + "SpkEnrollState"), E_FAIL);
    EXPECT_THROW(Simulate::Click(FindName("EnrollStartButton")), Platform::Exception);
    Host().Pump();
    CvnTest::TakeReportedErrors();
    EXPECT_FALSE(TimerPending()) << "no timer without the core's start";
    Core()->Fail(String::FromUtf8(kEffect + "SpkEnrollState"), S_OK);
}

} // namespace
} // namespace EnrollmentPageTests
