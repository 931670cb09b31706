// The Pelora voice-enrollment page as a person uses it: the three reading steps, the score's
// faster finish, the Gen6 wait, the no-speaking pause, the noise that abandons a run, the results,
// the muted microphone, the target-speaker controls, the off switch, and what its tiles and
// switches show and write.
#include <string>
#include <vector>

#include "EnrollmentPageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Primitives/RangeBase.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace EnrollmentPageTests {
namespace {

using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

// Works the page through its own controls, with the core played by properties and events: the
// train progress fills reading steps one and two, the detect progress step three. The codes follow
// the same order, 100, 120, 200 and then 220 for the result, or 400, 420, 500 with Gen6, and 0 is
// idle. As StateWrites() empties its list, tests also call it just to look only at what follows.
class CvnGen5MicBssPeloraPageTest : public EnrollmentPageTest {
protected:
    std::string Scenario() const override { return "pelora"; }
    ref<FrameworkElement> Open() { return EnrollmentPageTest::Open(L"CvnGen5MicBssPeloraPage", Microphone()); }
    // The dialog opened by the button of the single presenter tile loaded, and the run started.
    void Start() {
        // With a device the page loads one of two single presenter tiles, each with its own button
        // for the dialog, so the button is chosen by the tile found in the tree. An already open
        // dialog is kept.
        if (!OpenDialog()) ClickNamed(Loaded("UniModeBtn") ? "UniOpenEnrollDialogButton" : "TseOpenEnrollDialogButton");
        ASSERT_TRUE(OpenDialog());
        ClickNamed("EnrollStartButton");
    }
    // Sets the total of units so far, not an increment: Train(5) followed by Train(7) means two
    // more units.
    void Train(int units) {
        SetCore(kEffect + "SpkEnrollTrainProgress", std::to_string(units));
        Ticks(1);
    }
    // Joins title, reading line, bar and percentage with the same separator as the kStep texts, so
    // a whole step is compared as one string and a failure shows all four parts.
    std::string Look() {
        return ShownOf("EnrollTitleText", L"Text") + " | " + ShownOf("ReadTextLine1", L"Text") + " | " +
               ShownOf("EnrollProgressBar", L"Value") + " | " + ShownOf("EnrollPercentText", L"Text");
    }
    std::string Bar() { return ShownOf("EnrollProgressBar", L"Value"); }
    bool Dimmed() { return ShownOf("ContentRoot", L"Opacity") == "0.4"; }
    // Asks the element tree, for a tile that is not loaded is simply not there. The walk goes on
    // as long as the callback returns true, so it stops at the first element with the name;
    // elements that are no FrameworkElement have no name to compare and are passed over.
    bool Loaded(const std::string& name) {
        bool found = false;
        CvnHost::ForEachElement(Host().Root(), [&](const ref<UIElement>& e, int) {
            auto element = e.try_as<FrameworkElement>();
            if (element && element->Name() == String::FromUtf8(name)) found = true;
            return !found;
        });
        return found;
    }
};

// The first two parts of Look(); the bar and the percentage are added by the test, or cut off with
// substr where they do not matter.
const std::string kStep1 = "Record your voice (1/3) | The quick brown fox jumps over the lazy dog.";
const std::string kStep2 = "Record your voice (2/3) | The meeting starts at nine and ends before lunch.";
const std::string kStep3 = "Record your voice (3/3) | Can you hear me clearly on the other end of the call?";

TEST_F(CvnGen5MicBssPeloraPageTest, ThreeStepsEachFillTheirBarFromHalfTheTrainingAndTheScoring) {
    struct Case {
        bool gen6;
        int target;
        int half; // the units that end step 1
        std::vector<int> states;
    };
    // Each of the first two steps takes half the target in whole units: 10 / 2 = 5 and 7 / 2 = 3.
    // With 7 the training is thus over at 6 units, and the scoring starts although the target
    // itself was not reached.
    const Case cases[] = {
        {false, 10, 5, {100, 120, 200}}, {false, 7, 3, {100, 120, 200}}, {true, 10, 5, {400, 420, 500}}};
    for (const auto& c : cases) {
        SCOPED_TRACE("train target " + std::to_string(c.target) + (c.gen6 ? ", Gen6" : ""));
        TearDown();
        SetUp();
        SetCore(kEffect + "SpkEnrollTrainTarget", std::to_string(c.target));
        SetCore(kEffect + "SpkEnrollDetectTarget", "50");
        SetCore(kEffect + "IsGen6SpkEnroll", c.gen6 ? "true" : "false");
        Open();
        Start();
        EXPECT_EQ(Look(), kStep1 + " | 0 | 0%");
        Train(c.half - 1);
        // Whole percent with the fraction cut: 4 of 5 units is 80, 2 of 3 is 66.
        EXPECT_EQ(Bar(), std::to_string((c.half - 1) * 100 / c.half));
        Train(c.half);
        // The title and the line are already those of step 2 while the bar still shows the full
        // step 1. It falls with the next tick that brings progress, to 20 for one of 5 units and
        // to 33 for one of 3.
        EXPECT_EQ(Look(), kStep2 + " | 100 | 100%");
        Train(c.half + 1);
        EXPECT_EQ(Bar(), std::to_string(100 / c.half));
        Train(2 * c.half);
        // The training ends, 100 ms later the scoring starts; the bar holds until its first tick.
        EXPECT_EQ(Look(), kStep3 + " | 100 | 100%");
        // The middle code, 120 or 420, belongs to step 2: a start alone writes just the first one.
        EXPECT_EQ(StateWrites(), c.states);
        // 20 of the 50 detect units: the scoring fills a bar of its own, independent of the train
        // target.
        SetCore(kEffect + "SpkEnrollDetectProgress", "20");
        Ticks(1);
        EXPECT_EQ(Bar(), "40");
        ClickNamed("EnrollCancelButton");
    }
}

TEST_F(CvnGen5MicBssPeloraPageTest, TheScoreClimbsTenATickAndEndsTheRunWithTrackingOn) {
    SetCore(kEffect + "SpkEnrollTrainTarget", "10");
    SetCore(kEffect + "SpkEnrollDetectTarget", "50");
    SetCore(kEffect + "IsUniModeSupported", "false"); // the target-speaker tile
    SetCore(kEffect + "IsUniTseMode", "true");
    Open();
    Start();
    Train(5);
    Train(7); // step 2 at 40 %: a step is done when its bar changes to full
    Train(10);
    SetCore(kEffect + "SpkEnrollDetectProgress", "20");
    Ticks(1);
    EXPECT_EQ(Bar(), "40");
    StateWrites();
    Notify(Effect::SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore);
    Notify(Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent); // ignored after the score
    // From 40 the score adds 10 a tick: five ticks make 90, and the sixth reaches 100 and brings
    // the result. The climb is the score's alone, as the detect progress is not changed any more.
    Ticks(5);
    EXPECT_EQ(Bar(), "90");
    EXPECT_FALSE(PopupOpen("noiseWarningPopup"));
    Ticks(1);
    EXPECT_EQ(ShownOf("EnrollStatusText", L"Text"), "Your voice is recorded. Target speaker tracking is on.");
    EXPECT_EQ(ShownOf("EnrollCancelButton", L"Content"), "Done");
    EXPECT_EQ(StateWrites(), std::vector<int>{220});
    EXPECT_EQ(CoreText(kEffect + "SpeakerTraceEnable"), "true");
    EXPECT_EQ(CoreText(kEffect + "IsCvnBssFocusMode"), "true") << "the target-speaker tile is loaded";
    EXPECT_FALSE(TimerPending());
}

TEST_F(CvnGen5MicBssPeloraPageTest, ResultsWithoutTheTargetSpeakerTileLeaveTheModeAlone) {
    struct Case {
        const char* result;
        const char* status;
        bool retry;
    };
    const Case cases[] = {{"passed", "Your voice is recorded. Target speaker tracking is on.", false},
                          {"not passed", "Your voice could not be recorded. Please try again.", true},
                          {"error", "Something went wrong. Please try again.", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        TearDown();
        SetUp();
        SetCore(kEffect + "SpkEnrollTrainTarget", "10");
        SetCore(kEffect + "SpkEnrollDetectTarget", "50");
        SetCore(kEffect + "IsSpkEnrollPassed", std::string(c.result) == "not passed" ? "false" : "true");
        Open();
        Start();
        // Set after the start, so that a result which changed the mode would be seen; 3 is the
        // mode of the multiple presenters tile.
        SetCore(kEffect + "CvnBssMode", "3");
        if (std::string(c.result) == "error") {
            Notify(Effect::SRV_CMD_NotifyCvnGen5EnrollFail);
            Ticks(1);
        } else {
            Train(5);
            // Going from 5 straight to 10 would leave the bar at 100 both times, and step 2 would
            // not end, since a step ends on a change to full. The 7 in between brings it down to
            // 40. The 20 of the scoring below serves the same purpose before the 50.
            Train(7);
            Train(10);
            SetCore(kEffect + "SpkEnrollDetectProgress", "20");
            Ticks(1);
            SetCore(kEffect + "SpkEnrollDetectProgress", "50");
            Ticks(1);
        }
        EXPECT_EQ(ShownOf("EnrollStatusText", L"Text"), c.status);
        EXPECT_EQ(ShownOf("EnrollRetryButton", L"Visibility"), c.retry ? "Visible" : "Collapsed");
        EXPECT_EQ(CoreText(kEffect + "SpeakerTraceEnable"), std::string(c.result) == "passed" ? "true" : "false");
        EXPECT_EQ(CoreText(kEffect + "CvnBssMode"), "3") << "no focus mode without the target-speaker tile";
        if (c.retry) {
            ClickNamed("EnrollRetryButton");
            EXPECT_EQ(Look().substr(0, kStep1.size()), kStep1);
            EXPECT_EQ(ShownOf("EnrollStartButton", L"Visibility"), "Visible");
            // The caption of the start button is still Retry after an error, but back to its first
            // text after a recording that was not passed.
            EXPECT_EQ(ShownOf("EnrollStartButton", L"Content"),
                      std::string(c.result) == "error" ? "Retry" : "Start recording");
        }
    }
}

TEST_F(CvnGen5MicBssPeloraPageTest, TheGen6WaitShowsNothingAndFailsAboutTwentySecondsLater) {
    SetCore(kEffect + "IsGen6SpkEnroll", "true");
    SetCore(kEffect + "SpkEnrollTrainTarget", "10");
    SetCore(kEffect + "SpkEnrollDetectTarget", "50");
    Open();
    Start();
    Train(5);
    Train(7); // step 2 at 40 %: a step is done when its bar changes to full
    Train(10);
    SetCore(kEffect + "SpkEnrollDetectProgress", "40");
    Ticks(1);
    // 50 of 50 would be full, but a Gen6 run does not finish on it: the bar stays at the 80 that
    // 40 of 50 gave while the run waits.
    SetCore(kEffect + "SpkEnrollDetectProgress", "50");
    Ticks(102);
    EXPECT_EQ(Bar(), "80") << "the wait shows nothing";
    // 102 ticks are more than the 100 that otherwise open the no-speaking pop-up, so the wait must
    // not count as silence.
    EXPECT_FALSE(PopupOpen("noSpeakingWarningPopup"));
    // The 103rd tick, at 200 ms each a little over 20 seconds after the wait began: 102 x 200 ms =
    // 20.4 s.
    Ticks(1);
    EXPECT_EQ(ShownOf("EnrollStatusText", L"Text"), "Something went wrong. Please try again.");
    EXPECT_EQ(StateWrites(), (std::vector<int>{400, 420, 500, 0}));
}

TEST_F(CvnGen5MicBssPeloraPageTest, AHundredTicksWithoutProgressPauseTheStepUntilTheUserGoesOn) {
    Open();
    Start();
    StateWrites();
    Ticks(99);
    EXPECT_FALSE(PopupOpen("noSpeakingWarningPopup"));
    Ticks(1);
    EXPECT_TRUE(PopupOpen("noSpeakingWarningPopup"));
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(StateWrites(), std::vector<int>{110});
    // More than the limit of 100: if ticks counted under the open pop-up, a second pause would be
    // written.
    Ticks(150); // nothing is counted while it is open
    EXPECT_EQ(StateWrites(), std::vector<int>{});
    ClickNamed("ContinueRecordButton");
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(StateWrites(), std::vector<int>{100});
    // 99 + 1 again. Had the count gone on from its old value, the pause would come on the first
    // tick after the button.
    Ticks(99);
    EXPECT_EQ(StateWrites(), std::vector<int>{}) << "counting from 0 again";
    Ticks(1);
    EXPECT_EQ(StateWrites(), std::vector<int>{110});
}

TEST_F(CvnGen5MicBssPeloraPageTest, NoiseAbandonsTheRunAndRetryBringsBackTheFirstStep) {
    Open();
    Start();
    // The default train target of 1000 gives a step of 500 units, and 300 x 100 / 500 = 60.
    Train(300); // step 1 at 60 %
    StateWrites();
    Notify(Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent);
    Ticks(1);
    EXPECT_TRUE(PopupOpen("noiseWarningPopup"));
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(StateWrites(), std::vector<int>{0});
    EXPECT_FALSE(TimerPending());
    ClickNamed("NoiseRetryButton");
    EXPECT_FALSE(PopupOpen("noiseWarningPopup"));
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(Look(), kStep1 + " | 0 | 60%") << "the percentage is left as it was";
    // The noise wrote its 0 on the tick, and Retry writes another although no run is left.
    EXPECT_EQ(StateWrites(), std::vector<int>{0});
}

// The noise and a full step in one tick: after the abandon nothing of the run lands.
TEST_F(CvnGen5MicBssPeloraPageTest, NothingOfAnAbandonedOrCancelledRunLandsAfterItsEnd) {
    SetCore(kEffect + "SpkEnrollTrainTarget", "10");
    SetCore(kEffect + "SpkEnrollDetectTarget", "50");
    Open();
    Start();
    Train(5);
    Train(7); // step 2 at 40 %: a step is done when its bar changes to full
    Train(10);
    SetCore(kEffect + "SpkEnrollDetectProgress", "50");
    StateWrites();
    Notify(Effect::SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent);
    Ticks(3);
    // Three ticks were given, but the noise's 0 is the only code: no result code 220 comes after
    // it, and tracking stays off.
    EXPECT_EQ(StateWrites(), std::vector<int>{0});
    EXPECT_EQ(CoreText(kEffect + "SpeakerTraceEnable"), "false");
    ClickNamed("NoiseRetryButton");
    StateWrites();

    // A no-speaking check posted, then the cancel: no pause after it.
    ClickNamed("EnrollStartButton");
    Ticks(99);
    Platform::Clock::AdvanceMilliseconds(200); // the hundredth check posted, not yet run
    // Takes away the start's 100 without running the posted check. The cancel then comes first,
    // and the check, run by the pump, must find the run over: it would otherwise add a 110 to the
    // list.
    Core()->TakeJournal();
    Simulate::Click(FindName("EnrollCancelButton"));
    Host().Pump();
    Ticks(2);
    EXPECT_EQ(StateWrites(), std::vector<int>{0});
    EXPECT_FALSE(TimerPending());
}

TEST_F(CvnGen5MicBssPeloraPageTest, AFailingReadInTheTickShowsTheErrorLook) {
    Open();
    Start();
    Core()->Fail(String::FromUtf8(kEffect + "SpkEnrollTrainProgress"), E_FAIL);
    Ticks(2);
    Core()->Fail(String::FromUtf8(kEffect + "SpkEnrollTrainProgress"), S_OK);
    EXPECT_EQ(ShownOf("EnrollStatusText", L"Text"), "Something went wrong. Please try again.");
    EXPECT_EQ(StateWrites(), (std::vector<int>{100, 0}));
    EXPECT_FALSE(TimerPending());
}

TEST_F(CvnGen5MicBssPeloraPageTest, TheMutedPopupFollowsTheMuteWhileTheDialogIsOpenAndNeverDims) {
    Open();
    SetCore(kDevice + ".Mute", "true");
    EXPECT_FALSE(PopupOpen("micMutedWarningPopup")) << "the dialog is closed";
    ClickNamed("UniOpenEnrollDialogButton");
    EXPECT_TRUE(PopupOpen("micMutedWarningPopup")) << "opened muted, the content's load shows it";
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(ShownOf("micMutedWarningPopup", L"VerticalOffset"), "250");
    ClickNamed("MuteCheckBox");
    EXPECT_FALSE(PopupOpen("micMutedWarningPopup"));
    EXPECT_EQ(CoreText(kDevice + ".Mute"), "false");
    // The other way in: here the mute changes while the dialog is open, and the change itself has
    // to bring up the pop-up, where before it was the opening.
    SetCore(kDevice + ".Mute", "true");
    EXPECT_TRUE(PopupOpen("micMutedWarningPopup")) << "muted while open";
    EXPECT_EQ(StateWrites(), std::vector<int>{}) << "it does not pause anything";
}

TEST_F(CvnGen5MicBssPeloraPageTest, TargetSpeakerSwitchedOnWithoutAProfileIsTurnedBackAndOpensTheFirstStep) {
    Open();
    TakeLog();
    Simulate::Tap(FindName("TargetSpeakerToggleSwitch"));
    Host().Pump();
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(ShownOf("TargetSpeakerToggleSwitch", L"IsOn"), "False");
    EXPECT_EQ(Look().substr(0, kStep1.size()), kStep1);
    auto log = LogOf("CvnAudioComponent::CvnGen5MicBssPeloraPage::OnTargetSpeakerButtonTapped", TakeLog());
    // Whole entries are compared, text and order, so a changed log line in the tap handler must be
    // changed here as well.
    EXPECT_EQ(log, (std::vector<std::string>{"363 ", "370 "}));
    // A second request while open resets the look; no second dialog.
    ClickNamed("EnrollStartButton");
    Run("click EnrollCancelButton");
    EXPECT_FALSE(OpenDialog());

    // The same tap now finds a profile: its true stays in the core and no dialog comes up.
    SetCore(kEffect + "IsSpkEnrolled", "true");
    Simulate::Tap(FindName("TargetSpeakerToggleSwitch"));
    Host().Pump();
    EXPECT_FALSE(OpenDialog()) << "with a profile nothing more";
    EXPECT_EQ(CoreText(kEffect + "SpeakerTraceEnable"), "true");

    // The target-speaker tile.
    TearDown();
    SetUp();
    // Without this mode supported the page loads the other tile, and there the click on the tile
    // itself asks for the enrollment; the tile's check and IsUniTseMode are both turned back.
    SetCore(kEffect + "IsUniModeSupported", "false");
    Open();
    EXPECT_FALSE(Loaded("UniModeBtn"));
    ClickNamed("TseUniModeBtn");
    ASSERT_TRUE(OpenDialog());
    EXPECT_EQ(ShownOf("TseUniModeBtn", L"IsChecked"), "False");
    EXPECT_EQ(CoreText(kEffect + "IsUniTseMode"), "false");
}

TEST_F(CvnGen5MicBssPeloraPageTest, TheOffSwitchDimsTheModesAndTheOffModeDisablesTheTilesWritingTheSameValue) {
    Open();
    EXPECT_EQ(ShownOf("ModePanel", L"Opacity"), "1");
    TakeCoreCalls();
    Simulate::Toggle(FindName("OffModeSwitch"));
    Host().Pump();
    EXPECT_EQ(ShownOf("ModePanel", L"Opacity"), "0.5");
    EXPECT_EQ(CoreText(kEffect + "IsCvnBssOffMode"), "true");
    for (const char* tile : {"UniModeBtn", "BssConfModeBtn", "HqrUniModeBtn", "HqrOmniModeBtn", "HqrStereoModeBtn"})
        EXPECT_EQ(ShownOf(tile, L"IsEnabled"), "False") << tile;
    // Repeated writes are allowed here, a different value is not: a false from one of the tiles
    // would undo the switch.
    for (auto& call : TakeCoreCalls()) {
        if (call.find("IsCvnBssOffMode") != std::string::npos) {
            EXPECT_EQ(call, kEffect + "IsCvnBssOffMode = true") << "the tiles repeat the value only";
        }
    }
    Simulate::Toggle(FindName("OffModeSwitch"));
    Host().Pump();
    EXPECT_EQ(ShownOf("ModePanel", L"Opacity"), "1");
    EXPECT_EQ(ShownOf("UniModeBtn", L"IsEnabled"), "True");
}

TEST_F(CvnGen5MicBssPeloraPageTest, TheTilesAndLevelsFollowTheCoreAndWriteBack) {
    Open();
    EXPECT_TRUE(Loaded("UniModeBtn"));
    EXPECT_FALSE(Loaded("TseUniModeBtn"));
    EXPECT_EQ(ShownOf("UniModeBtn", L"IsChecked"), "True");
    EXPECT_EQ(ShownOf("OmniAinrLevelSlider", L"IsEnabled"), "False");
    // The level slider can be used only while its own mode is chosen, so it is off in the single
    // presenter mode and comes on with mode 3.
    SetCore(kEffect + "CvnBssMode", "3");
    EXPECT_EQ(ShownOf("BssConfModeBtn", L"IsChecked"), "True");
    EXPECT_EQ(ShownOf("OmniAinrLevelSlider", L"IsEnabled"), "True");
    TakeCoreCalls();
    // The slider holds a fraction but the core takes whole levels: 2.9 is cut to 2, where rounding
    // would give 3.
    FindName("OmniAinrLevelSlider").as<Windows::UI::Xaml::Controls::Primitives::RangeBase>()->Value(2.9);
    Host().Pump();
    auto calls = TakeCoreCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0], kEffect + "CvnBssOmniAinrLevel = 2");
    // IsChecked is a nullable value; null, the third state, must reach the core as false and as a
    // single write.
    FindName("MuteCheckBox").as<ToggleButton>()->IsChecked(nullptr);
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kDevice + ".Mute = false"});
    EXPECT_EQ(ShownOf("ContinueRecordButton", L"AutomationProperties.Name"), "Mute");
    EXPECT_EQ(ShownOf("ContinueRecordButton", L"Content"), "Continue recording");
}

// Every one-time text of the page, dialog and pop-ups included; a tile's texts with that tile loaded.
TEST_F(CvnGen5MicBssPeloraPageTest, EveryElementShowsItsTextWhicheverTileIsLoaded) {
    // kEither rows are checked in both rounds, the others only in the round that loads their tile.
    enum Tile { kEither, kUniTile, kTseTile };
    struct Row {
        Tile tile;
        const char* element;
        const wchar_t* property;
        const char* text;
    };
    const Row rows[] = {
        {kEither, "MicEffectTitleText", L"Text", "Microphone Effects"},
        {kEither, "EnrollCancelButton", L"Content", "Cancel"},
        {kEither, "EnrollCancelButton", L"AutomationProperties.Name", "Cancel"},
        {kEither, "EnrollStartButton", L"Content", "Start recording"},
        {kEither, "EnrollStartButton", L"AutomationProperties.Name", "Start recording"},
        {kEither, "EnrollRetryButton", L"Content", "Try again"},
        {kEither, "EnrollRetryButton", L"AutomationProperties.Name", "Try again"},
        {kEither, "EnrollRecordingText", L"Text", "Recording"},
        {kEither, "EnrollIntroText", L"Text", "Read each line aloud in your normal voice."},
        {kEither, "NoiseWarningText", L"Text", "It is too noisy here. Move to a quieter place and try again."},
        {kEither, "NoiseRetryButton", L"Content", "Try again"},
        {kEither, "NoiseRetryButton", L"AutomationProperties.Name", "Try again"},
        {kEither, "NoSpeakingWarningText", L"Text", "We cannot hear you. Please keep reading."},
        {kEither, "ContinueRecordButton", L"Content", "Continue recording"},
        {kEither, "ContinueRecordButton", L"AutomationProperties.Name", "Mute"},
        {kEither, "MicMutedWarningText1", L"Text", "The microphone is muted."},
        {kEither, "MicMutedWarningText2", L"Text", "Unmute it to record your voice."},
        {kEither, "MuteCheckBox", L"Content", "Mute"},
        {kEither, "MuteCheckBox", L"AutomationProperties.Name", "Mute"},
        {kEither, "OffModeText", L"Text", "Bypass All Processing"},
        {kEither, "OffModeSwitch", L"OnContent", "Microphone effects off"},
        {kEither, "OffModeSwitch", L"OffContent", "Microphone effects off"},
        {kEither, "OffModeSwitch", L"AutomationProperties.Name", "Microphone effects off"},
        {kEither, "HighQualityRecordingText", L"Text", "Quality recording"},
        {kEither, "ConfCallText", L"Text", "Conference call"},
        {kUniTile, "UniModeBtn", L"AutomationProperties.Name", "Single presenter"},
        {kTseTile, "TseUniModeBtn", L"AutomationProperties.Name", "Single presenter"},
        {kEither, "BssConfModeBtn", L"AutomationProperties.Name", "Multiple presenters"},
        {kEither, "BssConfModeText", L"Text", "Multiple presenters"},
        {kEither, "OmniAinrLowText", L"Text", "Low"},
        {kEither, "OmniAinrMidText", L"Text", "Medium"},
        {kEither, "OmniAinrHighText", L"Text", "High"},
        {kTseTile, "TseUniAinrLowText", L"Text", "Low"},
        {kTseTile, "TseUniAinrMidText", L"Text", "Medium"},
        {kTseTile, "TseUniAinrHighText", L"Text", "High"},
        {kUniTile, "UniAinrLowText", L"Text", "Low"},
        {kUniTile, "UniAinrMidText", L"Text", "Medium"},
        {kUniTile, "UniAinrHighText", L"Text", "High"},
        {kEither, "AinrOnlyLowText", L"Text", "Low"},
        {kEither, "AinrOnlyMidText", L"Text", "Medium"},
        {kEither, "AinrOnlyHighText", L"Text", "High"},
        {kTseTile, "TseUniModeText", L"Text", "Single presenter"},
        {kTseTile, "TseTargetSpeakerText", L"Text", "Target speaker enhancement"},
        {kTseTile, "TseOpenEnrollDialogButton", L"Content", "Record my voice"},
        {kUniTile, "UniModeText", L"Text", "Single presenter"},
        {kUniTile, "TargetSpeakerToggleSwitch", L"Header", "Target speaker enhancement"},
        {kUniTile, "TargetSpeakerToggleSwitch", L"AutomationProperties.Name", "Target speaker enhancement"},
        {kUniTile, "UniOpenEnrollDialogButton", L"Content", "Record my voice"},
        {kUniTile, "UniOpenEnrollDialogButton", L"AutomationProperties.Name", "Record my voice"},
        {kEither, "HqrUniModeBtn", L"AutomationProperties.Name", "Uni-directional"},
        {kEither, "HqrOmniModeBtn", L"AutomationProperties.Name", "Omni-directional"},
        {kEither, "HqrStereoModeBtn", L"AutomationProperties.Name", "Stereo enhanced"},
        {kEither, "HqrStereoModeText", L"Text", "Stereo enhanced"},
        {kEither, "HqrOmniModeText", L"Text", "Omni-directional"},
        {kEither, "HqrUniModeText", L"Text", "Uni-directional"},
        {kEither, "AinrOnlySwitch", L"Header", "AI Noise Reduction"},
        {kEither, "AinrOnlySwitch", L"AutomationProperties.Name", "AI Noise Reduction"},
        {kEither, "TargetSpeakerEnhancementSwitch", L"Header", "Target Speaker Enhancement"},
        {kEither, "TargetSpeakerEnhancementSwitch", L"AutomationProperties.Name", "Target Speaker Enhancement"},
        {kEither, "OpenEnrollDialogButton", L"Content", "Enroll"},
        {kEither, "OpenEnrollDialogButton", L"AutomationProperties.Name", "Enroll"},
    };
    for (Tile loaded : {kUniTile, kTseTile}) {
        SCOPED_TRACE(loaded == kUniTile ? "the single presenter tile" : "the target-speaker tile");
        TearDown();
        SetUp();
        // Set before Open(), since the support flag decides which tile gets loaded.
        SetCore(kEffect + "IsUniModeSupported", loaded == kUniTile ? "true" : "false");
        Open();
        for (const auto& row : rows) {
            if (row.tile != kEither && row.tile != loaded) continue;
            EXPECT_EQ(ShownOf(row.element, row.property), row.text)
                << row.element << " " << String(row.property).ToUtf8();
        }
    }
}

TEST_F(CvnGen5MicBssPeloraPageTest, AParameterThatIsNoDeviceChoosesNothingAndRaisesNothing) {
    // A boxed string in place of the microphone. Without a device neither tile is chosen, and the
    // page must take this without an error report or a state code.
    EnrollmentPageTest::Open(L"CvnGen5MicBssPeloraPage", Platform::box(String(L"x")));
    EXPECT_FALSE(Loaded("UniModeBtn"));
    EXPECT_FALSE(Loaded("TseUniModeBtn"));
    EXPECT_TRUE(CvnTest::TakeReportedErrors().empty());
    EXPECT_EQ(StateWrites(), std::vector<int>{}) << "no codes, no device";
}

TEST_F(CvnGen5MicBssPeloraPageTest, TheCloseRequestAndTheUnloadEndTheRun) {
    Open();
    Start();
    TakeLog();
    EXPECT_EQ(Run("window close"), "CloseAllowed=True\n");
    EXPECT_EQ(StateWrites(), (std::vector<int>{100, 0}));
    EXPECT_EQ(LogOf("CvnAudioComponent::CvnGen5MicBssPeloraPage::SystemNavigationManager_CloseRequested", TakeLog()),
              std::vector<std::string>{"647 SpkEnroll_Idle"});
    Notify(0x1000023f); // speech too quiet: ignored
    Ticks(2);
    // Neither the late event nor the ticks may write: the close has already put the idle 0 in
    // place.
    EXPECT_EQ(StateWrites(), std::vector<int>{});
    PageFrame()->Navigate({L"CvnAudioComponent.CvnMicPage", Windows::UI::Xaml::Interop::TypeKind::Custom},
                          Microphone());
    Host().Pump();
    EXPECT_FALSE(OpenDialog());
    EXPECT_EQ(Run("app dialog-flag get"), "off\n");
    // The window's close left the dialog open, so leaving the page ends twice, once by the unload
    // and once by the dialog's closing, each with a 0.
    EXPECT_EQ(StateWrites(), (std::vector<int>{0, 0}));
}

} // namespace
} // namespace EnrollmentPageTests
