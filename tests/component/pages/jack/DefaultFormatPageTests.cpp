// The default-format page over the core stand-in: the endpoint's formats and their reset, the
// S/PDIF switch, and the restart question that a new format asks of the first microphone among the
// recording devices, whatever moved the selection.
#include <gtest/gtest.h>

#include "JackPageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Input/InputSimulation.h"

namespace JackPageTests {
namespace {

using Windows::UI::Xaml::Controls::ComboBox;
using Windows::UI::Xaml::Controls::ContentDialog;
using Windows::UI::Xaml::Controls::ContentDialogButton;
using Windows::UI::Xaml::Controls::TextBlock;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;

// Doubles as a script argument and as the start of the expected core calls, which read path, " =
// ", value. It goes into scripts without quotes, which works because this path has no space; the
// paths of "Line In" and "Digital Output" are quoted below.
const std::string kIndex = "device[Speakers].SupportFormatItemSelectedIndex";

class DefaultFormatPageTest : public JackPageTest {
protected:
    // Drops the calls that opening the page made, so the next TakeCoreCalls holds just what the
    // test itself caused. A test that checks the opening calls has to use JackPageTest::Open
    // directly, which this overload hides.
    void Open(const std::string& device = "Speakers") {
        JackPageTest::Open(L"DefaultFormatPage", device);
        TakeCoreCalls();
    }
    // Pumps first, so a question that a selection change has only posted is on screen before the
    // lookup. Null means that no dialog is open.
    ref<ContentDialog> OpenDialog() {
        Host().Pump();
        return ContentDialog::OpenDialog();
    }
    // The texts the list's items show, in order.
    std::vector<std::string> ItemTexts() {
        std::vector<std::string> texts;
        // Walks the elements under the list and keeps those whose type label is exactly TextBlock,
        // so the containers around the texts add no entries.
        CvnHost::ForEachElement(Find("FormatList"), [&](const ref<Windows::UI::Xaml::UIElement>& e, int) {
            if (CvnHost::TypeLabel(*e).ToUtf8() == "TextBlock") texts.push_back(CvnHost::ShownText(e).ToUtf8());
            return true;
        });
        return texts;
    }
    // Finds the list anew on each call, so the result belongs to the page now shown, even after a
    // second Open.
    int32_t Selected() { return Find<ComboBox>("FormatList")->SelectedIndex(); }
    // The pump lets the work that follows the answer run, so a test can check the restart call and
    // the closed dialog straight after.
    void Answer(ContentDialogButton button) {
        Simulate::AnswerDialog(button);
        Host().Pump();
    }
};

TEST_F(DefaultFormatPageTest, OpeningShowsTheFormatsAndTextsAndNeitherWritesNorAsks) {
    Start();
    JackPageTest::Open(L"DefaultFormatPage", "Speakers");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "the first update writes nothing back";
    EXPECT_EQ(OpenDialog(), nullptr) << "the selection the first update makes asks nothing";

    auto list = Find<ComboBox>("FormatList");
    // The tests below rely on this starting index: they pick 0 or 2 first, since choosing 1 again
    // would change nothing and ask nothing.
    EXPECT_EQ(list->SelectedIndex(), 1);
    EXPECT_TRUE(list->IsEnabled());
    EXPECT_EQ(ItemTexts(), (std::vector<std::string>{"16 Bit, 44100 Hz (CD Quality)", "16 Bit, 48000 Hz (DVD Quality)",
                                                     "24 Bit, 96000 Hz (Studio Quality)"}));
    EXPECT_TRUE(Visible("ButtonResetDeviceFormat"));
    EXPECT_TRUE(Collapsed("SpdifPassThroughSwitch")) << "an analogue output has no pass-through";

    EXPECT_EQ(Text("FormatTitle"), "Default Format");
    EXPECT_EQ(Text("FormatCaption"), "Default Format");
    EXPECT_EQ(Read("SpdifPassThroughSwitch", L"Header"), "S/PDIF Output Pass-through Mode");
    EXPECT_EQ(Read("FormatList", L"AutomationProperties.Name"), "Default Format");
    EXPECT_EQ(Read("ButtonResetDeviceFormat", L"Content"), "Reset");
    EXPECT_EQ(Read("ButtonResetDeviceFormat", L"AutomationProperties.Name"), "Reset Default Format");
}

TEST_F(DefaultFormatPageTest, TheSwitchShowsForTheDigitalOutputAndAOneFormatListIsDisabled) {
    Start();
    Open("Digital Output");
    EXPECT_TRUE(Visible("SpdifPassThroughSwitch"));
    EXPECT_TRUE(Find<ComboBox>("FormatList")->IsEnabled());

    // One script holds several commands, one per line. The page stays open, so this checks that it
    // follows the device's changes live.
    Run("core set \"device[Digital Output].IsSpdifPassThroughVisible\" false\n"
        "core set \"device[Digital Output].IsDefaultFormatEnabled\" false");
    EXPECT_TRUE(Collapsed("SpdifPassThroughSwitch"));
    EXPECT_FALSE(Find<ComboBox>("FormatList")->IsEnabled());
    // A value set by a script does not count as a core call, so an entry here could only be a
    // write by the page.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(DefaultFormatPageTest, AChoiceWritesTheIndexOnceAndAsksTheFirstMicrophone) {
    // The recording devices are the Microphone, then the Line In; IsMic and the flag are set per case.
    struct Case {
        const char* name;
        bool microphoneIsMic, lineInIsMic;
        bool microphoneNeeds, lineInNeeds;
        const char* restarted; // the endpoint the primary button restarts; null: nothing is asked
    };
    // The first device with IsMic set decides alone. In the last case that is the Microphone,
    // which needs no restart, so nothing is asked although the Line In, also a microphone, needs
    // one.
    const Case cases[] = {
        {"the microphone", true, false, true, false, "Microphone"},
        {"no microphone", false, false, true, true, nullptr},
        {"a line input before the microphone", false, true, true, true, "Line In"},
        {"two microphones", true, true, true, true, "Microphone"},
        {"the first microphone needs no restart", true, true, false, true, nullptr},
    };
    auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    Start();
    for (const auto& c : cases) {
        // Going back to 1 makes the later choice of 2 a real change in every case. On the page
        // left from the case before, this moves the selection from 2 to 1 and can raise a question
        // under the old flags, which would otherwise still be open in this case.
        SCOPED_TRACE(c.name);
        // The previous case's page is still shown: its question is answered before the flags change.
        Run("core set " + kIndex + " 1");
        if (OpenDialog()) Answer(ContentDialogButton::Secondary);
        Run("core set device[Microphone].IsMic " + flag(c.microphoneIsMic) + "\ncore set \"device[Line In].IsMic\" " +
            flag(c.lineInIsMic) + "\ncore set device[Microphone].FormatChangeNeedsRestart " + flag(c.microphoneNeeds) +
            "\ncore set \"device[Line In].FormatChangeNeedsRestart\" " + flag(c.lineInNeeds));
        // Opened after the flags are set, and the calls of the steps above are dropped here, so
        // the next check sees the one write of the choice.
        Open();
        Run("select FormatList 2");
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kIndex + " = 2"});
        auto dialog = OpenDialog();
        if (!c.restarted) {
            EXPECT_EQ(dialog, nullptr);
            continue;
        }
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(CvnHost::ValueText(dialog->Title()).ToUtf8(), "Information");
        EXPECT_EQ(dialog->Content().as<TextBlock>()->Text(), L"Restart the recorder now?");
        EXPECT_EQ(dialog->PrimaryButtonText(), L"Restart Now");
        EXPECT_EQ(dialog->SecondaryButtonText(), L"Cancel");
        Answer(ContentDialogButton::Primary);
        // The write of the index was already taken above, so the restart must be the only call
        // that the answer causes.
        EXPECT_EQ(TakeCoreCalls(),
                  std::vector<std::string>{"device[" + std::string(c.restarted) + "].RestartRecorder()"});
        EXPECT_EQ(OpenDialog(), nullptr);
        EXPECT_EQ(Selected(), 2);
    }
}

TEST_F(DefaultFormatPageTest, DecliningLeavesTheRecorderAloneAndTheChoiceStands) {
    Start();
    Open();
    Run("select FormatList 0");
    ASSERT_NE(OpenDialog(), nullptr);
    Answer(ContentDialogButton::Secondary);
    // Taken after the answer, so the single entry also proves that Cancel restarts nothing.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kIndex + " = 0"});
    EXPECT_EQ(CoreText(kIndex), "0");
    EXPECT_EQ(OpenDialog(), nullptr);
}

TEST_F(DefaultFormatPageTest, TheResetAndTheCoresOwnChangesMoveTheListAndAsk) {
    Start();
    Open();
    // Moves the list off index 1, or the reset would have no selection to change and no question
    // to raise.
    Run("select FormatList 2");
    Answer(ContentDialogButton::Secondary);
    TakeCoreCalls();

    Run("click ButtonResetDeviceFormat");
    EXPECT_EQ(Selected(), 1) << "back to the endpoint's first format";
    EXPECT_NE(OpenDialog(), nullptr) << "the reset's selection change asks too";
    // The list writes the index the core announced back once; the core keeps it.
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{"device[Speakers].ResetFormat()", kIndex + " = 1"}));
    Answer(ContentDialogButton::Secondary);

    Run("core set " + kIndex + " 0");
    EXPECT_EQ(Selected(), 0);
    EXPECT_NE(OpenDialog(), nullptr);
    Answer(ContentDialogButton::Secondary);
    EXPECT_EQ(CoreText(kIndex), "0");
}

TEST_F(DefaultFormatPageTest, ASecondQuestionWhileOneIsOpenShowsNothingAndRaisesNothing) {
    Start();
    Open();
    Run("select FormatList 2");
    auto dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    // The core moves the index from 2 to 0 while the question about 2 is still open; the list must
    // follow although no new dialog can appear.
    Run("core set " + kIndex + " 0");
    EXPECT_EQ(Selected(), 0);
    EXPECT_EQ(OpenDialog(), dialog) << "still the one question";
    // XAML allows one open ContentDialog at a time and fails a second ShowAsync, so this checks
    // that no such failure gets out of the page.
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u);
    Answer(ContentDialogButton::Secondary);
    EXPECT_EQ(OpenDialog(), nullptr) << "no second question waits behind it";

    Run("select FormatList 1");
    EXPECT_NE(OpenDialog(), nullptr) << "the page goes on asking";
    Answer(ContentDialogButton::Secondary);
}

TEST_F(DefaultFormatPageTest, TheResetButtonsVisibilityIsReadOncePerVisit) {
    Start();
    Run("core set device[Speakers].SupportResetFormat false");
    Open();
    EXPECT_TRUE(Collapsed("ButtonResetDeviceFormat"));
    // Neither the new value nor a change notice for the device brings the button back; only the
    // next Open reads the flag again.
    Run("core set device[Speakers].SupportResetFormat true\ncore changed device[Speakers]");
    EXPECT_TRUE(Collapsed("ButtonResetDeviceFormat"));
    Open();
    EXPECT_TRUE(Visible("ButtonResetDeviceFormat"));
}

TEST_F(DefaultFormatPageTest, AFailingResetOrRestartIsReportedAndThePageKeepsWorking) {
    Start();
    Open();
    Run("core fail device[Speakers].ResetFormat E_FAIL");
    // The true goes with the steps that are meant to end in an error, whose text TakeErrors then
    // returns. E_FAIL is 0x80004005.
    Run("click ButtonResetDeviceFormat", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(Selected(), 1);
    // Setting 0 lifts the failure, so the reset at the end of the test can work.
    Run("core fail device[Speakers].ResetFormat 0");
    TakeCoreCalls();

    Run("core fail device[Microphone].RestartRecorder E_FAIL\nselect FormatList 2");
    ASSERT_NE(OpenDialog(), nullptr);
    // Answered through a script rather than Answer, so the failed restart ends up in the text that
    // TakeErrors reads.
    Run("dialog primary", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(CoreText(kIndex), "2") << "the choice stands";

    Run("core fail device[Microphone].RestartRecorder 0\nselect FormatList 0");
    Run("dialog primary");
    // Covers both rounds since the last TakeCoreCalls: the failed restart is logged like the one
    // that worked, and neither is tried twice.
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{kIndex + " = 2", "device[Microphone].RestartRecorder()",
                                                         kIndex + " = 0", "device[Microphone].RestartRecorder()"}));
    // The same reset that failed before now moves the list from 0 to 1, which raises one more
    // question to be answered.
    Run("click ButtonResetDeviceFormat");
    EXPECT_EQ(Selected(), 1);
    Answer(ContentDialogButton::Secondary);
}

} // namespace
} // namespace JackPageTests
