// The user presets of the playback page as a person goes through them: the save dialog's list of
// names and its preselection, saving and the core's answers, the error dialog, deleting after a
// confirmation; and the buttons that reset or step a value without a limit of their own.
#include "PlaybackPageFixture.h"
#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "xaml/Controls/ContentDialog.h"

namespace PlaybackPageTests {
namespace {

using CvnRenderPresetTest = PlaybackPageTest;
using Windows::UI::Xaml::Controls::ContentDialog;

const std::string kEffect = "device[Speakers].CvnRenderEffect.";
// A user preset "Night" saved through the dialog, then a gain moved so there is something to save.
const std::string kNightSaved = "core set " + kEffect +
                                "EqGain2 5\n"
                                "click SavePresetButton\n"
                                "set PresetNameTextBox Night\n"
                                "dialog primary\n"
                                "core set " +
                                kEffect + "EqGain3 -2\n";

// A missing dialog becomes the text "(none)", the default of Case::dialog, so one comparison
// serves the rows with a dialog and those without.
std::string OpenDialogTitle() {
    auto dialog = ContentDialog::OpenDialog();
    return dialog ? CvnHost::ValueText(dialog->Title()).ToUtf8() : "(none)";
}

TEST_F(CvnRenderPresetTest, SavingDeletingAndTheButtonsAsAPersonDoesIt) {
    struct Case {
        const char* name;
        std::string before;    // host lines whose calls are not looked at
        std::string lines;     // the person's lines
        const char* firstCall; // what the page calls first; "" for no call at all
        std::vector<Shows> shown;
        const char* dialog = "(none)"; // the dialog open afterwards
        const char* names = "[]";      // the core's user presets afterwards
    };
    // In "a save lists the preset and selects it", moving gain 2 to 5 gives the person something
    // to save, the lines save it as Night, and the new preset takes index 5, after the built-in
    // ones at 0 to 4. The equaliser's reset is clicked once in `before`, which brings the preset
    // from Pop's 1 to 0, so the click that is looked at writes 0 over 0.
    const Case cases[] = {
        {"the dialog opens on an empty list and an empty name",
         "core set " + kEffect + "EqGain2 5",
         "click SavePresetButton",
         "",
         {{"PresetNameComboBox", L"SelectedIndex", "-1"}, {"PresetNameTextBox", L"Text", "null"}},
         "Save Equalizer Preset"},
        {"cancelling calls nothing",
         "core set " + kEffect + "EqGain2 5",
         "click SavePresetButton\ndialog secondary",
         "",
         {{"SavePresetButton", L"IsEnabled", "True"}}},
        {"a save lists the preset and selects it",
         "core set " + kEffect + "EqGain2 5",
         "click SavePresetButton\nset PresetNameTextBox Night\ndialog primary",
         "device[Speakers].CvnRenderEffect.SaveCurrentEqItem(\"Night\", true)",
         {{"EqPresetComboBox", L"SelectedIndex", "5"},
          {"EqPresetName", L"Text", "Night"},
          {"DeletePresetButton", L"IsEnabled", "True"},
          {"SavePresetButton", L"IsEnabled", "False"},
          {"EqSlider2", L"Value", "5"}},
         "(none)",
         "[\"Night\"]"},
        {"the name there is preselected",
         kNightSaved,
         "click SavePresetButton",
         "",
         {{"PresetNameComboBox", L"SelectedIndex", "0"}, {"PresetNameTextBox", L"Text", "Night"}},
         "Save Equalizer Preset",
         "[\"Night\"]"},
        {"a name in another case is not",
         kNightSaved + "click SavePresetButton\nset PresetNameTextBox night\n"
                       "dialog secondary",
         "click SavePresetButton",
         "",
         {{"PresetNameComboBox", L"SelectedIndex", "-1"}},
         "Save Equalizer Preset",
         "[\"Night\"]"},
        {"a name picked in the list is copied",
         kNightSaved + "click SavePresetButton\nset PresetNameTextBox Day\n"
                       "dialog secondary\nclick SavePresetButton",
         "select PresetNameComboBox 0",
         "",
         {{"PresetNameTextBox", L"Text", "Night"}},
         "Save Equalizer Preset",
         "[\"Night\"]"},
        {"an empty name fails: the error dialog follows the save dialog",
         "core set " + kEffect + "EqGain2 5",
         "click SavePresetButton\ndialog primary",
         "device[Speakers].CvnRenderEffect.SaveCurrentEqItem(\"\", true)",
         {},
         "Error"},
        {"the core's answer 2 opens the error dialog too",
         "core answer " + kEffect + "SaveCurrentEqItem 2\ncore set " + kEffect + "EqGain2 5",
         "click SavePresetButton\nset PresetNameTextBox Night\ndialog primary",
         "device[Speakers].CvnRenderEffect.SaveCurrentEqItem(\"Night\", true)",
         {},
         "Error"},
        {"any other answer opens nothing",
         "core answer " + kEffect + "SaveCurrentEqItem 1\ncore set " + kEffect + "EqGain2 5",
         "click SavePresetButton\nset PresetNameTextBox Night\ndialog primary",
         "device[Speakers].CvnRenderEffect.SaveCurrentEqItem(\"Night\", true)",
         {}},
        {"delete asks first",
         kNightSaved,
         "click DeletePresetButton",
         "",
         {},
         "Delete the current preset?",
         "[\"Night\"]"},
        {"and deletes on OK",
         kNightSaved,
         "click DeletePresetButton\ndialog primary",
         "device[Speakers].CvnRenderEffect.DeleteCurrentEqItem()",
         {{"EqPresetComboBox", L"SelectedIndex", "0"}, {"DeletePresetButton", L"IsEnabled", "False"}}},
        {"the equaliser's reset writes 0 at 0",
         "click EqResetButton",
         "click EqResetButton",
         "device[Speakers].CvnRenderEffect.EqPreset = 0",
         {{"EqPresetComboBox", L"SelectedIndex", "0"}}},
        {"the environment's reset writes 0",
         "",
         "click EaxResetButton",
         "device[Speakers].CvnRenderEffect.EaxPreset = 0",
         {{"EaxPresetComboBox", L"SelectedIndex", "0"}}},
        {"pitch up at the core's bound writes one more, the core keeps its bound",
         "core set " + kEffect + "PitchShift 5",
         "click PitchShiftUpButton",
         "device[Speakers].CvnRenderEffect.PitchShift = 6",
         {{"PitchSlider", L"Value", "5"}, {"PitchShiftText", L"Text", "+5"}}},
        {"pitch down",
         "",
         "click PitchShiftDownButton",
         "device[Speakers].CvnRenderEffect.PitchShift = 1",
         {{"PitchSlider", L"Value", "1"}, {"PitchShiftText", L"Text", "+1"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        Open(L"CvnRenderPage", "Speakers");
        if (!c.before.empty()) Run(c.before);
        // Work that the preparation left queued is run first, and the calls it made are then
        // thrown away. In the other order a late write of the preparation could be taken for the
        // page's first call.
        Host().Pump();
        TakeCoreCalls();
        Run(c.lines);
        Host().Pump();
        auto calls = TakeCoreCalls();
        // Only the first call is compared, because elements that follow the core may write their
        // values back after it; a row with "" allows no call at all. The ASSERT keeps front() off
        // an empty vector, and when it fails it leaves the whole test, not just this row.
        if (*c.firstCall) {
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.front(), c.firstCall) << testing::PrintToString(calls);
        } else {
            EXPECT_EQ(calls, std::vector<std::string>{});
        }
        ExpectShown(c.shown);
        EXPECT_EQ(OpenDialogTitle(), c.dialog);
        // Rows whose save does not succeed rely on the default "[]": the empty name and the
        // scripted answers 2 and 1 must leave no preset behind.
        EXPECT_EQ(CoreText(kEffect + "EqPresetNames"), c.names);
        // A dialog left open by the row is closed before the teardown. The second button is
        // preferred because in the save dialog it cancels, where the first would save; a dialog
        // with no text for a second button is closed by its first.
        if (auto open = ContentDialog::OpenDialog())
            Run(open->SecondaryButtonText().IsEmpty() ? "dialog primary" : "dialog secondary");
        TearDown();
    }
}

TEST_F(CvnRenderPresetTest, WithoutTheCoresDispatcherAFailedSaveShowsNothing) {
    using CvnAudioCore::Common::RUniqueDispatcher;
    Start();
    Open(L"CvnRenderPage", "Speakers");
    // The dispatcher is static and outlives this test, so the old one is kept to be put back. It
    // is taken away only after the page has opened with it.
    auto dispatcher = RUniqueDispatcher::Dispatcher();
    RUniqueDispatcher::Dispatcher(nullptr);
    Run("core set " + kEffect + "EqGain2 5");
    Host().Pump();
    TakeCoreCalls();
    // The empty name is refused, which in the table above brings up the error dialog. Pump runs
    // whatever the save queued while the dispatcher is still null; putting it back earlier could
    // let the dialog open after all.
    Run("click SavePresetButton\ndialog primary");
    Host().Pump();
    RUniqueDispatcher::Dispatcher(dispatcher);
    EXPECT_EQ(OpenDialogTitle(), "(none)");
    // The save itself does reach the core, so the absent dialog is not due to a click that did
    // nothing.
    EXPECT_EQ(TakeCoreCalls(),
              std::vector<std::string>{"device[Speakers].CvnRenderEffect.SaveCurrentEqItem(\"\", true)"});
}

TEST_F(CvnRenderPresetTest, AFailingSaveIsReportedWithItsCodeAndTheNextSaveWorks) {
    Start();
    Open(L"CvnRenderPage", "Speakers");
    // This failure stays set until the code 0 further down lifts it. It differs from the scripted
    // answers in the table: there the call returns a number, here it fails with an HRESULT.
    Run("core fail " + kEffect +
        "SaveCurrentEqItem 0x80004005\n"
        "core set " +
        kEffect +
        "EqGain2 5\n"
        "click SavePresetButton\n"
        "set PresetNameTextBox Night");
    // This line is run apart from the others, with true, because it is the one expected to fail;
    // its error text is then taken and searched for the code.
    Run("dialog primary", true);
    EXPECT_NE(TakeErrors().find("80004005"), std::string::npos) << "the failure is reported with its code";
    Host().Pump();
    EXPECT_EQ(OpenDialogTitle(), "(none)") << "the save dialog closed, and no error dialog follows";
    EXPECT_EQ(CoreText(kEffect + "EqPresetNames"), "[]");

    // No name is typed this time: Night is still in the text box from the failed attempt, and the
    // gain of 5 is still unsaved, so the button can be clicked and OK saves under that name.
    Run("core fail " + kEffect +
        "SaveCurrentEqItem 0\n"
        "click SavePresetButton\n"
        "dialog primary");
    Host().Pump();
    EXPECT_EQ(CoreText(kEffect + "EqPresetNames"), "[\"Night\"]");
    EXPECT_EQ(Read("EqPresetName", L"Text"), "Night");
}

} // namespace
} // namespace PlaybackPageTests
