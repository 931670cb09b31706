// The recorder-restart confirmation of the microphone pages with echo cancellation: switching it
// on asks the device, and only then, whether the recorder must restart; the dialog's primary
// button restarts it, the other leaves everything as the switch wrote it.
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Controls::TextBlock;
using Windows::UI::Xaml::Controls::ToggleSwitch;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

// The pages with the confirmation: the echo-cancellation control and the core member it writes.
struct RestartPage {
    const wchar_t* page;
    // A selector for Find, either a shown name after @ or the bare name of an element.
    const char* control;
    // The full core path. It serves to set and read the member and also to build the journal line
    // expected for a write.
    std::string aec;
};
const RestartPage kPages[] = {
    {L"CvnMicBssPage", "@\"Acoustic Echo Cancellation\"", kEffect + "CvnBssAcousticEchoCancellation"},
    {L"Gen4MicMavetPage", "@\"Acoustic Echo Cancellation\"", kEffect + "CvnBssAcousticEchoCancellation"},
    {L"CvnMicBssPeloraAmicPage", "@\"Acoustic Echo Cancellation\"", kEffect + "CvnBssAcousticEchoCancellation"},
    {L"CvnMicBssPeloraPage", "@\"Acoustic Echo Cancellation\"", kEffect + "CvnBssAcousticEchoCancellation"},
    {L"CvnMicPage", "@\"Acoustic Echo Cancellation\"",
     "device[Microphone].CvnCaptureEffect.CvnAcousticEchoCancellation"},
    // The Ulv pages ask on the check box's Checked alone.
    {L"UlvMicBssPage", "AecCheckBox", kEffect + "CvnBssAcousticEchoCancellation"},
    {L"UlvMicPage", "AecCheckBox", "device[Microphone].CvnCaptureEffect.CvnAcousticEchoCancellation"},
};
const std::string kNeedsRestart = "device[Microphone].AecNeedsRestart";
// Spelled as the journal shows a method call, with its parentheses. The command that makes the
// call fail takes the path without them.
const std::string kRestart = "device[Microphone].RestartRecorder()";

class RecorderRestartTest : public MicrophonePageTest {
protected:
    // Runs the check on each page, opened with echo cancellation as given and a restart needed.
    template <class Check> void OnEachPage(bool aecOn, Check check) {
        for (const auto& p : kPages) {
            SCOPED_TRACE(String(p.page).ToUtf8());
            // Both values are set before Open, so the page finds echo cancellation in its starting
            // state and sees no change to it afterwards.
            SetCore(p.aec, aecOn ? "true" : "false");
            SetCore(kNeedsRestart, "true");
            Open(p.page);
            // Failing here ends the loop, so later pages are not tried. An ASSERT inside the check
            // returns from the lambda alone, after which the cleanup and the remaining pages still
            // run.
            ASSERT_EQ(OpenDialog(), nullptr);
            TakeCoreCalls();
            check(p);
            // Some checks end with the question open. It is closed here, or the next page would
            // fail the assertion that no dialog is open; the secondary button does this without a
            // restart.
            if (auto open = OpenDialog()) Simulate::AnswerDialog(open, ContentDialogButton::Secondary);
        }
    }
    // Whether the control shows echo cancellation on: a switch's IsOn, a check box's IsChecked.
    bool On(const RestartPage& p) {
        auto control = Find(p.control);
        // A ToggleSwitch is not a ToggleButton, so it is tried first. Any other control is taken
        // as a ToggleButton, whose nullable IsChecked counts as off when null.
        if (auto toggle = control.try_as<ToggleSwitch>()) return toggle->IsOn();
        auto checked = control.as<ToggleButton>()->IsChecked();
        return checked && checked->Value();
    }
    void Toggle(const RestartPage& p) {
        Simulate::Toggle(Find(p.control));
        Host().Pump();
    }
    std::vector<std::string> Written(const RestartPage& p, bool on) const {
        // One entry exactly, so comparing the journal with it also rules out a second write. Tests
        // that expect two writes join the [0] of two such lists.
        return {p.aec + " = " + (on ? "true" : "false")};
    }
};

TEST_F(RecorderRestartTest, OpeningAPageWithEchoCancellationOnAsksNothing) {
    // A restart is needed on these pages too, so a page that took its own initial state for a
    // switch-on would raise the question here.
    OnEachPage(true, [&](const RestartPage& p) {
        EXPECT_TRUE(On(p));
        EXPECT_EQ(OpenDialog(), nullptr);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    });
}

TEST_F(RecorderRestartTest, SwitchingOnWritesFirstThenAsksAndTheFirstButtonRestartsOnce) {
    OnEachPage(false, [&](const RestartPage& p) {
        Toggle(p);
        auto dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(CvnHost::ValueText(dialog->Title()).ToUtf8(), "Information");
        EXPECT_EQ(dialog->Content().as<TextBlock>()->Text(), L"Restart the recorder now?");
        EXPECT_EQ(dialog->PrimaryButtonText(), L"Restart Now");
        EXPECT_EQ(dialog->SecondaryButtonText(), L"Cancel");
        // Reading the journal before the answer separates the write from the restart, which the
        // next check then finds alone.
        EXPECT_EQ(TakeCoreCalls(), Written(p, true)) << "the switch wrote, and the dialog asked nothing yet";

        Simulate::AnswerDialog(dialog, ContentDialogButton::Primary);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kRestart});
        EXPECT_EQ(OpenDialog(), nullptr);
    });
}

TEST_F(RecorderRestartTest, DecliningLeavesEchoCancellationOnAndAsksAgainNextTime) {
    OnEachPage(false, [&](const RestartPage& p) {
        Toggle(p);
        Simulate::AnswerDialog(ContentDialogButton::Secondary);
        EXPECT_EQ(TakeCoreCalls(), Written(p, true));
        EXPECT_EQ(CoreText(p.aec), "true");
        EXPECT_TRUE(On(p));

        // Echo cancellation stayed on after Cancel, so this toggle switches it off and the next
        // one on. The question that the second one raises is left for OnEachPage to close.
        Toggle(p);
        EXPECT_EQ(OpenDialog(), nullptr) << "switching off never asks";
        Toggle(p);
        EXPECT_NE(OpenDialog(), nullptr) << "each switch-on asks again";
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{Written(p, false)[0], Written(p, true)[0]}));
    });
}

TEST_F(RecorderRestartTest, SwitchingOffOrNoRestartNeededShowsNothing) {
    // Starts with echo cancellation on, so the first toggle is the switch-off and the second,
    // after the flag is cleared, the switch-on.
    OnEachPage(true, [&](const RestartPage& p) {
        // Not asked at all: a question that would fail raises nothing.
        Core()->Fail(String::FromUtf8(kNeedsRestart), E_FAIL);
        Toggle(p);
        // S_OK takes the failure away again. Without this the switch-on below would meet a failing
        // read instead of the answer false.
        Core()->Fail(String::FromUtf8(kNeedsRestart), S_OK);
        EXPECT_EQ(OpenDialog(), nullptr);
        EXPECT_EQ(TakeCoreCalls(), Written(p, false));

        SetCore(kNeedsRestart, "false");
        Toggle(p);
        EXPECT_EQ(OpenDialog(), nullptr);
        EXPECT_EQ(TakeCoreCalls(), Written(p, true));
        EXPECT_EQ(CoreText(p.aec), "true");
    });
    // Checked once for all the pages: a page that read AecNeedsRestart while switching off would
    // have met E_FAIL and left a report here.
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u);
}

TEST_F(RecorderRestartTest, TheCoreSwitchingItOnAsksAsTheUserDoesOnce) {
    OnEachPage(false, [&](const RestartPage& p) {
        // No user action takes place. The change in the core turns the control on, and the
        // control's own handling then writes the value back and asks.
        SetCore(p.aec, "true");
        auto dialog = OpenDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(TakeCoreCalls(), Written(p, true)) << "the switch writes the core's value back once";

        // Off and on again while the question is open: still the one question.
        SetCore(p.aec, "false");
        SetCore(p.aec, "true");
        // Compares the dialog object itself, so a new question put in place of the first would
        // fail too.
        EXPECT_EQ(OpenDialog(), dialog);
        Simulate::AnswerDialog(dialog, ContentDialogButton::Secondary);
        EXPECT_EQ(OpenDialog(), nullptr) << "no second question waits behind it";
        TakeCoreCalls();
    });
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u);
}

TEST_F(RecorderRestartTest, AFailingRestartIsReportedAndThePageStaysUsable) {
    OnEachPage(false, [&](const RestartPage& p) {
        // Cutting two characters removes the "()" and leaves device[Microphone].RestartRecorder as
        // the path to fail.
        Run("core fail " + kRestart.substr(0, kRestart.size() - 2) + " E_FAIL");
        Toggle(p);
        ASSERT_NE(OpenDialog(), nullptr);
        Run("dialog primary", true);
        // 0x80004005 is the value of E_FAIL, so the error reported is the one the restart raised.
        EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
        EXPECT_EQ(OpenDialog(), nullptr) << "the question closes";
        Run("core fail " + kRestart.substr(0, kRestart.size() - 2) + " 0");
        // The failed call is in the journal as well, since the core records the attempt. The write
        // before it stands: a failed restart does not undo echo cancellation.
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{Written(p, true)[0], kRestart}));

        // Echo cancellation is still on, so it takes two toggles, off and then on, to raise the
        // question again.
        Toggle(p);
        Toggle(p);
        EXPECT_NE(OpenDialog(), nullptr) << "it asks again";
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{Written(p, false)[0], Written(p, true)[0]}));
    });
}

} // namespace
} // namespace MicrophonePageTests
