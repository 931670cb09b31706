// The Ulv playback page: what it shows on opening, the fourteen two-way controls (one write per
// change, the endpoint's effects missing), the change tracking by exact name, the equaliser's radio
// panels and logo, the preset commands and dialogs, the logo's launch, and the way a person reaches
// it from the Ulv main page.
#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "appmodel/Launcher.h"
#include "component/pages/playback/PlaybackPageFixture.h"
#include "support/HostProgram.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"

namespace UlvRenderPageTests {
namespace {

using Platform::ref;
using PlaybackPageTests::PlaybackPageTest;
using Windows::UI::Xaml::Controls::ComboBox;
using Windows::UI::Xaml::Controls::ContentDialog;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;

using UlvRenderPageTest = PlaybackPageTest;

// This prefix ends in a dot so that a property or method name can be appended, while the loudness
// path below is already complete and takes " = false" directly. Both strings serve as paths for
// the core and as the start of the expected call text, so a change here moves both sides of a
// comparison.
const std::string kEffect = "device[Headphones].CvnRenderEffect.";
const std::string kLoudness = "device[Headphones].MsRenderEffect.MSFTLoudness";

// Folds two questions into one string: "(none)" means that no dialog is open, and anything else is
// the title of the open one. A single comparison can therefore check both presence and identity.
std::string OpenDialogTitle() {
    auto dialog = ContentDialog::OpenDialog();
    return dialog ? CvnHost::ValueText(dialog->Title()).ToUtf8() : "(none)";
}

// Rows with a null property check whether the element is shown or hidden, the others compare a
// property's text. The rows also tie the lists to their buttons: equalizer index 1 goes with Pop,
// environment index 2 with Bathroom.
TEST_F(UlvRenderPageTest, OpensWithTheCoresValuesAndWritesNothing) {
    Start("ulv");
    Open(L"UlvRenderPage", "Headphones");
    ExpectShown({{"NahimicLogo", nullptr, "shown"},
                 {"AinrCheckBox", L"Content", "AI Noise Reduction"},
                 {"AinrCheckBox", L"IsChecked", "False"},
                 {"EqualizerTitle", L"Text", "Equalizer"},
                 {"EqPresetComboBox", L"SelectedIndex", "1"},
                 {"PopButton", L"IsChecked", "True"},
                 {"PopButton", L"ToolTipService.ToolTip", "Pop"},
                 {"PopButton", L"AutomationProperties.Name", "Pop"},
                 {"SavePresetButton", L"IsEnabled", "False"},
                 {"DeletePresetButton", L"IsEnabled", "False"},
                 {"PresetEqPanel", nullptr, "shown"},
                 {"GraphicEqPanel", nullptr, "hidden"},
                 {"EnvironmentTitle", L"Text", "Environment"},
                 {"EaxPresetComboBox", L"SelectedIndex", "2"},
                 {"BathroomButton", L"IsChecked", "True"},
                 {"VoiceCancelButton", L"IsChecked", "False"},
                 {"VoiceCancelButton", nullptr, "shown"},
                 {"PitchShiftText", L"Text", "0"},
                 {"LoudnessCheckBox", L"Content", "Loudness Equalization"},
                 {"LoudnessCheckBox", L"IsChecked", "True"},
                 {"EqResetButton", L"AutomationProperties.Name", "Reset the equalizer"},
                 {"EaxResetButton", L"AutomationProperties.Name", "Reset the environment"}});
    // Filling the controls from the core raises their change events too. An empty list proves that
    // none of these initial assignments is written back as if a person had made it.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

// Every case gets a fresh host, so each starts from the opening state with Pop and Bathroom on.
// The table relies on that: clicking PopButton turns it off and drops the list to index 0, and
// clicking RockButton is seen by Pop losing its check.
TEST_F(UlvRenderPageTest, EachTwoWayControlWritesOncePerChangeAndShowsTheCoresValue) {
    struct Case {
        const char* line;
        std::string call;
        // The element read afterwards is often not the one that was operated. The preset rows look
        // at the partner control, so they also prove that the value travelled through the core and
        // back to the rest of the page.
        const char* element;
        const wchar_t* property;
        const char* shown;
    };
    // Buttons and lists are checked in both directions. Clicking ClubButton must move the list to
    // 3, and selecting 3 in the list must check ClubButton; ArenaButton and environment index 3
    // form such a pair as well.
    const Case cases[] = {
        {"click AinrCheckBox", kEffect + "RenderAinrEnable = true", "AinrCheckBox", L"IsChecked", "True"},
        {"click VoiceCancelButton", kEffect + "VoiceCancel = true", "VoiceCancelButton", L"IsChecked", "True"},
        {"click PopButton", kEffect + "IsEqPop = false", "EqPresetComboBox", L"SelectedIndex", "0"},
        {"click LiveButton", kEffect + "IsEqLive = true", "EqPresetComboBox", L"SelectedIndex", "2"},
        {"click ClubButton", kEffect + "IsEqClub = true", "EqPresetComboBox", L"SelectedIndex", "3"},
        {"click RockButton", kEffect + "IsEqRock = true", "PopButton", L"IsChecked", "False"},
        {"select EqPresetComboBox 3", kEffect + "EqPreset = 3", "ClubButton", L"IsChecked", "True"},
        {"click SewerPipeButton", kEffect + "IsEaxSewerPipe = true", "EaxPresetComboBox", L"SelectedIndex", "1"},
        {"click BathroomButton", kEffect + "IsEaxBathroom = false", "EaxPresetComboBox", L"SelectedIndex", "0"},
        {"click ArenaButton", kEffect + "IsEaxArena = true", "BathroomButton", L"IsChecked", "False"},
        {"click StoneRoomButton", kEffect + "IsEaxStone = true", "EaxPresetComboBox", L"SelectedIndex", "4"},
        {"click AuditoriumButton", kEffect + "IsEaxAuditorium = true", "EaxPresetComboBox", L"SelectedIndex", "5"},
        {"select EaxPresetComboBox 3", kEffect + "EaxPreset = 3", "ArenaButton", L"IsChecked", "True"},
        {"click LoudnessCheckBox", kLoudness + " = false", "LoudnessCheckBox", L"IsChecked", "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Start("ulv");
        Open(L"UlvRenderPage", "Headphones");
        Run(c.line);
        auto calls = TakeCoreCalls();
        // Stops the test before front() is called on an empty vector, which would be undefined
        // behaviour.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), c.call);
        // Other calls may follow the expected one, so the total is not limited. What must not
        // happen is the same write appearing twice, as it would if the core's echo were sent back
        // again.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), c.call), 1) << testing::PrintToString(calls);
        EXPECT_EQ(Read(c.element, c.property), c.shown);
        // Ends this case's host so that the next Start builds a new one. GoogleTest runs TearDown
        // once more after the test body, so the fixture's version has to tolerate a second run
        // with no Start in between.
        TearDown();
    }
}

TEST_F(UlvRenderPageTest, AnUndeterminedButtonWritesFalse) {
    Start("ulv");
    // The value is set to true before the page opens, so that the false written later is a real
    // change and cannot be mistaken for the starting value.
    CoreSet(kEffect + "VoiceCancel", "true");
    Open(L"UlvRenderPage", "Headphones");
    TakeCoreCalls();
    // IsChecked takes a nullable boolean, and null is its third, undetermined state. The core's
    // property has two states, so the page has to map null to one of them, and the test pins that
    // to false.
    Find<ToggleButton>("VoiceCancelButton")->IsChecked(nullptr);
    Host().Pump();
    // The core's change comes back once as the same value.
    auto calls = TakeCoreCalls();
    ASSERT_FALSE(calls.empty());
    // The number of writes is left open, but each of them must carry false. A single true, or a
    // write of another property, fails the test.
    for (auto& call : calls)
        EXPECT_EQ(call, kEffect + "VoiceCancel = false");
    EXPECT_EQ(CoreText(kEffect + "VoiceCancel"), "false");
}

// Three hosts are used in turn: one without the Microsoft effect, one without the Cvn effect, and
// one whose page receives no device at all. In the first two the remaining effect must still
// accept writes, so a null check that gives up for the whole page would be caught.
TEST_F(UlvRenderPageTest, AMissingEffectWritesNothingBelowItAndTheOtherStillWrites) {
    auto box = [](bool v) { return Platform::box(v).as<Platform::IBox<bool>>(); };
    Start("ulv");
    // The effect is removed before the page opens, so the page meets the null in its first full
    // update and not through a later notification.
    Core()->SetValue(L"device[Headphones].MsRenderEffect", nullptr);
    Open(L"UlvRenderPage", "Headphones");
    ExpectShown({{"LoudnessCheckBox", nullptr, "hidden"}});
    // The box is hidden at this point, so its property is set directly instead of being clicked.
    // That still raises the change which would normally lead to a write.
    Find<ToggleButton>("LoudnessCheckBox")->IsChecked(box(false));
    Run("click VoiceCancelButton");
    // One comparison covers both steps: the voice cancel write must be there, and the loudness
    // change made just before must have left no trace.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "VoiceCancel = true"});
    TearDown();

    Start("ulv");
    Core()->SetValue(L"device[Headphones].CvnRenderEffect", nullptr);
    Open(L"UlvRenderPage", "Headphones");
    // With no effect to read from, the list shows -1, which is XAML's value for no selection, and
    // not 0, which is a real entry.
    ExpectShown({{"VoiceCancelButton", nullptr, "hidden"}, {"EqPresetComboBox", L"SelectedIndex", "-1"}});
    Find<ToggleButton>("AinrCheckBox")->IsChecked(box(true));
    Find<ToggleButton>("PopButton")->IsChecked(box(true));
    Find<ToggleButton>("ArenaButton")->IsChecked(box(true));
    // Moving from -1 to 0 is a real selection change, so the list's handler has something to react
    // to and must find the missing effect by itself.
    Find<ComboBox>("EqPresetComboBox")->SelectedIndex(0);
    Run("click LoudnessCheckBox");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kLoudness + " = false"});
    TearDown();

    Start("ulv");
    // The page is navigated to with a null parameter, so both effects are out of reach because the
    // device itself is missing.
    NavigateTo(L"UlvRenderPage", nullptr);
    Find<ToggleButton>("VoiceCancelButton")->IsChecked(box(true));
    Find<ToggleButton>("LoudnessCheckBox")->IsChecked(box(true));
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

// A name the page does not follow changes nothing; the followed name, an empty name and a new
// effect object re-read the value.
TEST_F(UlvRenderPageTest, ChangesAreFollowedByTheirNames) {
    Start("ulv");
    Open(L"UlvRenderPage", "Headphones");
    // Both item sources are kept so that the end of the test can compare object identity. A list
    // rebuilt with equal contents would be a different object and would fail there.
    auto items = Find<ComboBox>("EqPresetComboBox")->ItemsSource();
    auto environments = Find<ComboBox>("EaxPresetComboBox")->ItemsSource();
    // The button differs from the core after a write the core refused.
    auto diverge = [&] {
        // The core is told to refuse the write, so the click checks the button while the core
        // keeps false. Without this gap a notification that re-reads the value would look the same
        // as one that is ignored.
        Run("core fail \"" + kEffect + "VoiceCancel\" 0x80004005");
        Run("click VoiceCancelButton", true);
        TakeErrors();
        // A result of 0 lifts the refusal again. The calls recorded on the way are then dropped,
        // so that they do not mix with what follows.
        Run("core fail \"" + kEffect + "VoiceCancel\" 0");
        TakeCoreCalls();
        // An ASSERT inside a lambda returns from the lambda and not from the test. The loop below
        // would carry on after a failure here, and its own expectations would then report as well.
        ASSERT_EQ(Read("VoiceCancelButton", L"IsChecked"), "True");
    };
    struct Case {
        const char* notification;
        const char* shown; // the button afterwards
    };
    // Starting from a button that shows True over a core value of false, "True" in the table means
    // the notification was ignored and "False" means the value was read again. EqPresetItems is
    // the one name here that must leave the button alone.
    const Case cases[] = {
        {"core changed \"device[Headphones].CvnRenderEffect\" EqPresetItems", "True"},
        {"core changed \"device[Headphones].CvnRenderEffect\" VoiceCancel", "False"},
        {"core changed \"device[Headphones].CvnRenderEffect\"", "False"},
        {"core changed \"device[Headphones]\"", "False"},
        {"core changed \"device[Headphones]\" CvnRenderEffect", "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notification);
        diverge();
        Run(c.notification);
        EXPECT_EQ(Read("VoiceCancelButton", L"IsChecked"), c.shown);
        // Brings the button back to the core's false whatever the case did. The first case leaves
        // it checked, and without this line the next diverge would click it off instead of on and
        // fail its own assertion.
        Run("core changed \"device[Headphones].CvnRenderEffect\" VoiceCancel");
    }
    // The lists keep the items of the full update.
    EXPECT_EQ(Find<ComboBox>("EqPresetComboBox")->ItemsSource(), items);
    EXPECT_EQ(Find<ComboBox>("EaxPresetComboBox")->ItemsSource(), environments);
}

TEST_F(UlvRenderPageTest, ANewRenderEffectMovesTheListenerAndTheOldOneIsIgnored) {
    Start("ulv");
    Open(L"UlvRenderPage", "Headphones");
    // Holding a reference keeps the replaced effect alive, so that it can still raise changes
    // after the page has moved on to the new one.
    auto old = Device("Headphones")->CvnRenderEffect();
    auto items = Find<ComboBox>("EqPresetComboBox")->ItemsSource();
    // The two effects must differ for the move to be visible: Headphones has voice cancel off, so
    // the Speakers' effect is switched on before it is put in its place.
    CoreSet("device[Speakers].CvnRenderEffect.VoiceCancel", "true");
    // The Headphones device now refers to the Speakers' own effect object, not to a separate one.
    // That is why the test can later change the value through the Speakers' path and expect this
    // page to follow.
    Core()->SetValue(L"device[Headphones].CvnRenderEffect", Core()->GetValue(L"device[Speakers].CvnRenderEffect"));
    Host().Pump();
    EXPECT_EQ(Read("VoiceCancelButton", L"IsChecked"), "True");
    // The old effect already holds false, so the first call may change nothing; true and then
    // false are certain changes. The sequence ends on false, the opposite of what the button
    // shows, so a listener left on the old object would turn it to False.
    old->VoiceCancel(false);
    old->VoiceCancel(true);
    old->VoiceCancel(false);
    Host().Pump();
    EXPECT_EQ(Read("VoiceCancelButton", L"IsChecked"), "True");
    CoreSet("device[Speakers].CvnRenderEffect.VoiceCancel", "false");
    EXPECT_EQ(Read("VoiceCancelButton", L"IsChecked"), "False");
    EXPECT_EQ(Find<ComboBox>("EqPresetComboBox")->ItemsSource(), items) << "the list keeps its items";
}

// The cases share one page and run in order, so each builds on the state left by those before it.
// The logo and the equalizer are hidden and then shown again, and GraphicEqRadioButton comes
// before PresetEqRadioButton because the preset panel is the one shown at the start.
TEST_F(UlvRenderPageTest, TheFlagsShowTheirElementsAndTheRadioButtonsTheirPanels) {
    struct Case {
        std::string line;
        std::vector<Shows> shown;
    };
    const Case cases[] = {
        {"core set app.HasNahimicUlvAppInstalled false", {{"NahimicLogo", nullptr, "hidden"}}},
        {"core set app.HasNahimicUlvAppInstalled true", {{"NahimicLogo", nullptr, "shown"}}},
        {"core set " + std::string("\"") + kEffect + "GlobalEQUIVisible\" false",
         {{"EqualizerHeader", nullptr, "hidden"}, {"EqualizerBody", nullptr, "hidden"}}},
        {"core set " + std::string("\"") + kEffect + "GlobalEQUIVisible\" true",
         {{"EqualizerHeader", nullptr, "shown"}, {"EqualizerBody", nullptr, "shown"}}},
        {"core set " + std::string("\"") + kEffect + "EaxPresetVisible\" false",
         {{"EnvironmentHeader", nullptr, "hidden"}, {"EnvironmentBody", nullptr, "hidden"}}},
        {"core set " + std::string("\"") + kEffect + "IsRenderAinrVisible\" false",
         {{"AinrCheckBox", nullptr, "hidden"}}},
        {"core set " + std::string("\"") + kEffect + "PitchShiftVisible\" false", {{"PitchPanel", nullptr, "hidden"}}},
        {"core set \"device[Headphones].MsRenderEffect.MSFTLoudnessVisible\" false",
         {{"LoudnessCheckBox", nullptr, "hidden"}}},
        {"check GraphicEqRadioButton",
         {{"GraphicEqPanel", nullptr, "shown"}, {"PresetEqPanel", nullptr, "hidden"}, {"EqSlider4", L"Value", "4"}}},
        {"check PresetEqRadioButton", {{"GraphicEqPanel", nullptr, "hidden"}, {"PresetEqPanel", nullptr, "shown"}}},
    };
    Start("ulv");
    Open(L"UlvRenderPage", "Headphones");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Run(c.line);
        ExpectShown(c.shown);
    }
    // An undetermined radio button leaves its panel as it is.
    Find<ToggleButton>("PresetEqRadioButton")->IsChecked(nullptr);
    Host().Pump();
    ExpectShown({{"PresetEqPanel", nullptr, "shown"}});
    // Choosing a panel is a matter for the view alone. Neither the radio buttons nor the hiding
    // and showing of elements may lead to a write.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvRenderPageTest, ThePresetCommandsAndTheirDialogs) {
    struct Case {
        const char* name;
        // Lines that prepare the state; the calls they cause are thrown away before the lines
        // under test run.
        std::string before;
        std::string lines;
        // The calls expected first, in order. An empty list is stricter: it means that no call at
        // all may be made.
        std::vector<std::string> calls;
        const char* dialog;
    };
    // The page opens with SavePresetButton disabled, so every case that saves changes a gain first
    // to be able to click it.
    const std::string gain = "core set \"" + kEffect + "EqGain2\" 5";
    // Two kinds of case are easy to misread. A reset at 0 must still write 0, so the page may not
    // skip an equal value. Pitch up at 5 must send 6, so the page passes the next number on and
    // leaves any limit to the core.
    const Case cases[] = {
        {"the equaliser's reset writes 0 at 0",
         "select EqPresetComboBox 0",
         "click EqResetButton",
         {kEffect + "EqPreset = 0"},
         "(none)"},
        {"the environment's reset writes 0 at 0",
         "select EaxPresetComboBox 0",
         "click EaxResetButton",
         {kEffect + "EaxPreset = 0"},
         "(none)"},
        {"pitch up past the core's bound",
         "core set \"" + kEffect + "PitchShift\" 5",
         "click PitchShiftUpButton",
         {kEffect + "PitchShift = 6"},
         "(none)"},
        {"pitch down", "", "click PitchShiftDownButton", {kEffect + "PitchShift = -1"}, "(none)"},
        {"the save button asks for a name", gain, "click SavePresetButton", {}, "Save Equalizer Preset"},
        {"cancelling calls nothing", gain, "click SavePresetButton\ndialog secondary", {}, "(none)"},
        {"an empty name is sent and fails: the error dialog follows",
         gain,
         "click SavePresetButton\ndialog primary",
         {kEffect + "SaveCurrentEqItem(\"\", true)"},
         "Error"},
        {"the name is sent as typed",
         gain,
         "click SavePresetButton\nset PresetNameTextBox \" Night \"\ndialog primary",
         {kEffect + "SaveCurrentEqItem(\" Night \", true)"},
         "(none)"},
        {"an answer of 3 opens nothing",
         gain + "\ncore answer \"" + kEffect + "SaveCurrentEqItem\" 3",
         "click SavePresetButton\nset PresetNameTextBox Night\ndialog primary",
         {kEffect + "SaveCurrentEqItem(\"Night\", true)"},
         "(none)"},
        {"an answer of 1 opens nothing",
         gain + "\ncore answer \"" + kEffect + "SaveCurrentEqItem\" 1",
         "click SavePresetButton\nset PresetNameTextBox Night\ndialog primary",
         {kEffect + "SaveCurrentEqItem(\"Night\", true)"},
         "(none)"},
        {"the delete button deletes at once",
         gain + "\nclick SavePresetButton\nset PresetNameTextBox Night\ndialog primary",
         "click DeletePresetButton",
         {kEffect + "DeleteCurrentEqItem()"},
         "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start("ulv");
        Open(L"UlvRenderPage", "Headphones");
        if (!c.before.empty()) Run(c.before);
        TakeCoreCalls();
        Run(c.lines);
        // The error dialog is opened through the dispatcher, so it does not exist until the queue
        // has run. Without this the empty name case would still read "(none)".
        Host().Pump();
        auto calls = TakeCoreCalls();
        // With expected calls given, only as many leading entries are compared: one expected and
        // three recorded checks the first. The min keeps the range inside the vector when fewer
        // were recorded, and the shorter result then fails the comparison.
        if (c.calls.empty())
            EXPECT_EQ(calls, std::vector<std::string>{});
        else
            EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + std::min(calls.size(), c.calls.size())),
                      c.calls);
        EXPECT_EQ(OpenDialogTitle(), c.dialog);
        // Some cases end with a dialog still open, and it is answered before the host goes away.
        // Any call this causes comes after the recorded calls were taken, so it cannot affect the
        // case.
        if (ContentDialog::OpenDialog()) Run("dialog primary");
        TearDown();
    }
}

TEST_F(UlvRenderPageTest, TheErrorDialogWaitsForTheDispatcherAndNeedsIt) {
    using CvnAudioCore::Common::RUniqueDispatcher;
    Start("ulv");
    Open(L"UlvRenderPage", "Headphones");
    CoreSet(kEffect + "EqGain2", "5");
    Run("click SavePresetButton");
    // The dialog is answered directly and the queue is not pumped yet. That exposes the moment
    // between the two dialogs, when the first has closed and the second is still queued.
    Simulate::AnswerDialog(Windows::UI::Xaml::Controls::ContentDialogButton::Primary);
    EXPECT_EQ(OpenDialogTitle(), "(none)") << "the name dialog has closed, the error dialog waits";
    Host().Pump();
    EXPECT_EQ(OpenDialogTitle(), "Error");
    Run("dialog primary");

    // The dispatcher is static state shared beyond this test, so it is remembered, replaced by
    // null for one save, and put back before the last expectation. The pump in between shows that
    // nothing was queued elsewhere.
    auto dispatcher = RUniqueDispatcher::Dispatcher();
    RUniqueDispatcher::Dispatcher(nullptr);
    Run("click SavePresetButton\ndialog primary");
    Host().Pump();
    RUniqueDispatcher::Dispatcher(dispatcher);
    EXPECT_EQ(OpenDialogTitle(), "(none)");
}

TEST_F(UlvRenderPageTest, AFailingSaveIsReportedAndThePageStaysUsable) {
    Start("ulv");
    Open(L"UlvRenderPage", "Headphones");
    CoreSet(kEffect + "EqGain2", "5");
    // This script stops before the answer to the dialog. The answer is the one step meant to fail,
    // so it is run on its own and its error can be told apart from trouble in the preparation.
    Run("core fail \"" + kEffect +
        "SaveCurrentEqItem\" 0x80004005\nclick SavePresetButton\n"
        "set PresetNameTextBox Night");
    Run("dialog primary", true);
    EXPECT_NE(TakeErrors().find("80004005"), std::string::npos);
    Host().Pump();
    // A call that fails is a different path from a save that is answered with a refusal: the error
    // is reported, and no "Error" dialog follows.
    EXPECT_EQ(OpenDialogTitle(), "(none)");
    // The refusal is lifted and the dialog answered again without typing. The save can only store
    // "Night" if the text box kept its content from the failed attempt.
    Run("core fail \"" + kEffect + "SaveCurrentEqItem\" 0\nclick SavePresetButton\ndialog primary");
    EXPECT_EQ(CoreText(kEffect + "EqPresetNames"), "[\"Night\"]") << "the box kept the name typed before";
    EXPECT_EQ(Read("DeletePresetButton", L"IsEnabled"), "True");
}

TEST_F(UlvRenderPageTest, EachPressOnTheLogoLaunchesTheApplicationOnce) {
    using Windows::System::Launcher;
    Start("ulv");
    Open(L"UlvRenderPage", "Headphones");
    // The page must launch the address whether or not anything is registered for it, so both
    // rounds expect the same two launches.
    for (bool registered : {false, true}) {
        SCOPED_TRACE(registered ? "with the application" : "without an application for the scheme");
        // Launches are recorded in static state. Clearing it each round is what makes the counts
        // of 1 and 2 hold in the second round too.
        Launcher::ResetState();
        if (registered) Launcher::RegisterScheme(L"nh3-ulv");
        auto logo = Find("NahimicLogo");
        // The count is read between press and release, which pins the launch to the press. The
        // second press uses touch instead of the default pointer, and the final count of 2 shows
        // that the releases add nothing.
        Simulate::PressPointer(logo);
        EXPECT_EQ(Launcher::LaunchedUris().size(), 1u) << "on the press";
        Simulate::ReleasePointer(logo);
        Simulate::PressPointer(logo, Windows::Devices::Input::PointerDeviceType::Touch);
        Simulate::ReleasePointer(logo);
        auto uris = Launcher::LaunchedUris();
        ASSERT_EQ(uris.size(), 2u);
        for (auto& uri : uris)
            EXPECT_EQ(uri->AbsoluteUri().ToUtf8(), "nh3-ulv:");
    }
    Launcher::ResetState();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

// No fixture is used: the whole host program runs a script from the main page, so the device list
// and the navigation are covered too. The last two script lines print what was launched and what
// was written, and the output is searched for both.
TEST(UlvRenderPageHost, APersonTurnsVoiceCancelOnAndOpensNahimicFromTheHeadphonesEffects) {
    auto r = CvnTest::RunHostProgram("--scenario ulv --script in", R"(select RS5_DeviceListView 1
expect VoiceCancelButton IsChecked False
click VoiceCancelButton
expect core "device[Headphones].CvnRenderEffect.VoiceCancel" true
check GraphicEqRadioButton
expect GraphicEqPanel Visibility Visible
press NahimicLogo
launches
core calls
)");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    // The line break is part of the search text, so an address with anything after the colon would
    // not match.
    EXPECT_NE(r.out.find("nh3-ulv:\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("device[Headphones].CvnRenderEffect.VoiceCancel = true"), std::string::npos) << r.out;
}

} // namespace
} // namespace UlvRenderPageTests
