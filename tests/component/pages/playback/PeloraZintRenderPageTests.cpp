// The Zint page: its companion, harmonic and equaliser areas as its three computed properties give
// them at the first update (with the log line of each), the images that follow the applications
// while the areas keep their state, the driver's harmonic choice, the shared preset commands on
// this page's elements, the effects-off box, and the properties without the objects they read.
#include <algorithm>

#include "PlaybackPageFixture.h"
#include "support/HostProgram.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"

namespace PlaybackPageTests {
namespace {

using PeloraZintRenderPageTest = PlaybackPageTest;
using Windows::UI::Xaml::Controls::ContentDialog;

// Start of the log line up to the equals sign; the tests add "1" or "0". It is compared as a
// whole, so a change to the page's log text, its number included, has to be made here too.
const std::string kLogLine = "CvnAudioComponent::PeloraZintRenderPage::bHarmonicTuningVisible::get 60 "
                             "IsSupportHarmonicTuning=";
const std::string kHarmonic = "driver.HarmonicTuningSelIdx";

// Keeps the matching lines in their order and drops the rest of the log, so the length of the
// result tells how often the property was read.
std::vector<std::string> HarmonicLogLines(const std::vector<std::string>& log) {
    std::vector<std::string> lines;
    for (auto& l : log)
        if (l.find("IsSupportHarmonicTuning") != std::string::npos) lines.push_back(l);
    return lines;
}

// Gives "(none)" when no dialog is open, so that a table row can state either case with one
// string.
std::string OpenDialogTitle() {
    auto dialog = ContentDialog::OpenDialog();
    return dialog ? CvnHost::ValueText(dialog->Title()).ToUtf8() : "(none)";
}

// The rows pin three rules. The companion area shows when either application is installed. The
// harmonic area needs the driver's support and a headphone endpoint. The equaliser area needs its
// flag and no companion application.
TEST_F(PeloraZintRenderPageTest, TheAreasAreTheComputedPropertiesAtTheFirstUpdate) {
    struct Case {
        bool tonarium, echolens, harmonic;
        const char* device;
        bool equalizer; // GlobalEQUIVisible
        const char* companion;
        const char* harmonicArea;
        const char* equalizerArea;
    };
    // The fifth row, for example: Echolens alone brings up the companion area, support on the
    // headphones keeps the harmonic area, and the equaliser is hidden although its flag is true.
    // In the last row support is true as well, but the speakers are no headphone, so the harmonic
    // area stays hidden.
    const Case cases[] = {
        {false, false, true, "Headphones", true, "hidden", "shown", "shown"},
        {false, false, true, "Speakers", true, "hidden", "hidden", "shown"},
        {false, false, false, "Headphones", true, "hidden", "hidden", "shown"},
        {false, false, true, "Headphones", false, "hidden", "shown", "hidden"},
        {false, true, true, "Headphones", true, "shown", "shown", "hidden"},
        {true, false, false, "Speakers", true, "shown", "hidden", "hidden"},
        {true, true, true, "Speakers", false, "shown", "hidden", "hidden"},
    };
    auto flag = [](bool on) { return on ? "true" : "false"; };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Tonarium " << c.tonarium << ", Echolens " << c.echolens << ", harmonic "
                                        << c.harmonic << ", " << c.device << ", equaliser " << c.equalizer);
        Start("zint");
        CoreSet("app.HasNahimicTonarium3AppInstalled", flag(c.tonarium));
        CoreSet("app.HasNahimicEcholens3AppInstalled", flag(c.echolens));
        CoreSet("driver.IsSupportHarmonicTuning", flag(c.harmonic));
        CoreSet("device[" + std::string(c.device) + "].CvnRenderEffect.GlobalEQUIVisible", flag(c.equalizer));
        // Without support the endpoint's kind is not asked: a failing read would fail the page.
        if (!c.harmonic) Run("core fail \"device[" + std::string(c.device) + "].IsHeadphone\" 0x80004005");
        // Drops what was logged during the start and the settings above, so that the lines counted
        // below come from opening the page.
        TakeLog();
        Open(L"PeloraZintRenderPage", c.device);
        // Each application's two images follow its own flag, while the area and its hint need just
        // one of the two flags. With Echolens alone the area is shown and the Tonarium images are
        // not.
        ExpectShown({{"CompanionArea", nullptr, c.companion},
                     {"CompanionHint", nullptr, c.companion},
                     {"HarmonicArea", nullptr, c.harmonicArea},
                     {"EqualizerArea", nullptr, c.equalizerArea},
                     {"Tonarium3LaunchImage", nullptr, c.tonarium ? "shown" : "hidden"},
                     {"Tonarium3Image", nullptr, c.tonarium ? "shown" : "hidden"},
                     {"Echolens3LaunchImage", nullptr, c.echolens ? "shown" : "hidden"},
                     {"Echolens3Image", nullptr, c.echolens ? "shown" : "hidden"}});
        // The number logged is the driver's flag and not the property's answer: on the speakers
        // with support the line ends in 1 although the area is hidden. Comparing the whole list
        // also fails if the property is read twice.
        EXPECT_EQ(HarmonicLogLines(TakeLog()), std::vector<std::string>{kLogLine + (c.harmonic ? "1" : "0")})
            << "one line per full update";
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        // Each row needs a fresh host, so the fixture is torn down by hand before the next Start.
        // GoogleTest calls TearDown once more after the body, so it has to cope with a second
        // call.
        TearDown();
    }
}

// Separates the two ways of updating: the images listen to the application's flags, while the
// three areas keep what the first update gave them until the page is opened again.
TEST_F(PeloraZintRenderPageTest, AnApplicationInstalledWhileOpenShowsItsImagesAndTheAreasKeepTheirState) {
    Start("zint");
    // Echolens is the flag that has to be cleared. The companion area is expected hidden right
    // after opening, which also relies on the scenario leaving Tonarium off.
    CoreSet("app.HasNahimicEcholens3AppInstalled", "false");
    Open(L"PeloraZintRenderPage", "Headphones");
    ExpectShown({{"CompanionArea", nullptr, "hidden"}, {"EqualizerArea", nullptr, "shown"}});
    TakeLog();

    // If the areas were computed again now, the companion area would appear and the equaliser
    // would go; the rows below expect neither.
    CoreSet("app.HasNahimicTonarium3AppInstalled", "true");
    ExpectShown({{"Tonarium3Image", nullptr, "shown"},
                 {"Tonarium3LaunchImage", nullptr, "shown"},
                 {"Echolens3LaunchImage", nullptr, "hidden"},
                 {"CompanionArea", nullptr, "hidden"},
                 {"CompanionHint", nullptr, "hidden"},
                 {"EqualizerArea", nullptr, "shown"}});
    // Neither a change of the equaliser's flag nor an empty name on the effect reads the
    // properties again.
    CoreSet("device[Headphones].CvnRenderEffect.GlobalEQUIVisible", "false");
    // With no member after the object, the notification carries an empty name. The equaliser flag
    // is already false here, so a second read would hide the area.
    Run("core changed device[Headphones].CvnRenderEffect");
    Run("core changed app");
    ExpectShown({{"EqualizerArea", nullptr, "shown"}, {"Tonarium3LaunchImage", nullptr, "shown"}});
    // Unchanged areas alone would not prove that nothing was read. A read of the harmonic property
    // leaves a log line, so an empty list settles it for that property.
    EXPECT_EQ(HarmonicLogLines(TakeLog()), std::vector<std::string>{});
    CoreSet("app.HasNahimicTonarium3AppInstalled", "false");
    ExpectShown({{"Tonarium3LaunchImage", nullptr, "hidden"}, {"Tonarium3Image", nullptr, "hidden"}});
}

// The list's position is the driver's index without any conversion: entry 3 is written as 3, and a
// driver value of 0 selects the first entry.
TEST_F(PeloraZintRenderPageTest, TheHarmonicListWritesTheDriversIndexAndFollowsTheDriver) {
    Start("zint");
    Open(L"PeloraZintRenderPage", "Headphones");
    EXPECT_EQ(Read("HarmonicTuningComboBox", L"SelectedIndex"), "1");
    EXPECT_EQ(Read("HarmonicTitle", L"Text"), "Harmonic Tuning");

    Run("select HarmonicTuningComboBox 3");
    // One entry is the whole journal, so the driver's notification about the new value must not
    // make the list write a second time.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kHarmonic + " = 3"});
    EXPECT_EQ(CoreText(kHarmonic), "3");

    CoreSet(kHarmonic, "0");
    EXPECT_EQ(Read("HarmonicTuningComboBox", L"SelectedIndex"), "0");
    TakeCoreCalls();

    // A failing write is reported with its code, and the driver keeps its entry.
    Run("core fail " + kHarmonic + " 0x80070005");
    Run("select HarmonicTuningComboBox 2", true);
    // 0x80070005 is E_ACCESSDENIED. The effects box tests use another code, so finding this one
    // shows that the error is passed on and not replaced by a fixed one.
    EXPECT_NE(TakeErrors().find("80070005"), std::string::npos);
    // A code of 0 lifts the refusal. The value read next is the 0 set by the driver above, not the
    // refused 2.
    Run("core fail " + kHarmonic + " 0");
    EXPECT_EQ(CoreText(kHarmonic), "0");
}

// Each row is a script run on a new page, followed by the first core call it must cause, the state
// of some elements, and the dialog left open at the end.
TEST_F(PeloraZintRenderPageTest, TheSharedPresetCommandsWorkOnThisPagesElements) {
    const std::string effect = "device[Headphones].CvnRenderEffect.";
    struct Case {
        const char* name;
        std::string lines;
        // Compared with the front of the journal alone, because a command may be followed by
        // further calls. A later call that matters has to be named in alsoCalled.
        std::string firstCall;
        // May be empty, in which case ExpectShown checks nothing and the row rests on its calls
        // and its dialog.
        std::vector<Shows> shown;
        const char* dialog;
        std::string alsoCalled = ""; // once, after the first
    };
    // In the second row no name is typed, so the save is tried with an empty string; it fails, and
    // a dialog titled "Error" stands where the save dialog was. The two delete rows differ by one
    // "dialog primary": without it the question is still open, with it the preset is deleted.
    const Case cases[] = {
        {"a save under a typed name",
         "click SavePresetButton\nset PresetNameTextBox Night\ndialog primary",
         effect + "SaveCurrentEqItem(\"Night\", true)",
         {{"EqPresetName", L"Text", "Night"}, {"DeletePresetButton", L"IsEnabled", "True"}},
         "(none)"},
        {"a failed save opens the error dialog after the save dialog",
         "click SavePresetButton\ndialog primary",
         effect + "SaveCurrentEqItem(\"\", true)",
         {},
         "Error"},
        {"the delete button asks first",
         "click SavePresetButton\nset PresetNameTextBox Night\ndialog primary\nclick DeletePresetButton",
         effect + "SaveCurrentEqItem(\"Night\", true)",
         {},
         "Delete the current preset?"},
        {"and deletes on OK",
         "click SavePresetButton\nset PresetNameTextBox Night\ndialog primary\nclick DeletePresetButton\n"
         "dialog primary",
         effect + "SaveCurrentEqItem(\"Night\", true)",
         {{"DeletePresetButton", L"IsEnabled", "False"}, {"EqPresetComboBox", L"SelectedIndex", "0"}},
         "(none)",
         effect + "DeleteCurrentEqItem()"},
        {"the reset writes 0",
         "click EqResetButton",
         effect + "EqPreset = 0",
         {{"EqPresetComboBox", L"SelectedIndex", "0"}},
         "(none)"},
        {"pitch up",
         "click PitchShiftUpButton",
         effect + "PitchShift = 1",
         {{"PitchShiftText", L"Text", "+1"}},
         "(none)"},
        {"pitch down",
         "click PitchShiftDownButton",
         effect + "PitchShift = -1",
         {{"PitchShiftText", L"Text", "-1"}},
         "(none)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start("zint");
        // With a companion application installed the equaliser area would be hidden, and the
        // preset elements are meant to be used here as on an open equaliser.
        CoreSet("app.HasNahimicEcholens3AppInstalled", "false");
        Open(L"PeloraZintRenderPage", "Headphones");
        CoreSet(effect + "EqGain2", "5");
        // The gain set above is preparation. Emptying the journal after it makes the first entry
        // the first call of the row's own script.
        TakeCoreCalls();
        Run(c.lines);
        // Runs what the script left queued on the UI thread before the journal and the open dialog
        // are looked at.
        Host().Pump();
        auto calls = TakeCoreCalls();
        if (c.firstCall.empty()) {
            EXPECT_EQ(calls, std::vector<std::string>{});
        } else {
            // Has to be an ASSERT: front() on an empty vector is undefined. A failure leaves the
            // whole test, so the rows after it are not run.
            ASSERT_FALSE(calls.empty());
            EXPECT_EQ(calls.front(), c.firstCall);
            if (!c.alsoCalled.empty()) {
                // Counted over the whole journal because its place is not fixed: in the deleting
                // row the save comes first and the delete somewhere after it. Exactly one is
                // allowed, so a repeated delete fails.
                EXPECT_EQ(std::count(calls.begin(), calls.end(), c.alsoCalled), 1) << testing::PrintToString(calls);
            }
        }
        ExpectShown(c.shown);
        EXPECT_EQ(OpenDialogTitle(), c.dialog);
        // Closes a dialog that a row leaves open on purpose, before the host goes away. For the
        // delete question this confirms the deletion, which is harmless because the row's checks
        // are already done.
        if (auto open = ContentDialog::OpenDialog()) Run("dialog primary");
        TearDown();
    }
}

// Covers both directions: a click that reaches the core and comes back as the swapped areas, then
// a change by the driver that has to move the box as well as the areas.
TEST_F(PeloraZintRenderPageTest, TheEffectsBoxSwapsItsTwoAreasWhenTheCoreConfirms) {
    const std::string sysFx = "device[Speakers].CvnRenderEffect.SysFxDisabled";
    Start("zint");
    Open(L"PeloraZintRenderPage", "Speakers");
    ExpectShown({{"EffectTitle", L"Text", "Sound Effects"},
                 {"DisableEffectsCheckBox", L"IsChecked", "False"},
                 {"EffectsOnArea", nullptr, "shown"},
                 {"EffectsOffArea", nullptr, "hidden"}});
    Run("check DisableEffectsCheckBox");
    // The single entry shows that the click is written once and that the confirmation does not
    // write again.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{sysFx + " = true"});
    ExpectShown({{"EffectsOnArea", nullptr, "hidden"}, {"EffectsOffArea", nullptr, "shown"}});
    CoreSet(sysFx, "false");
    ExpectShown({{"DisableEffectsCheckBox", L"IsChecked", "False"},
                 {"EffectsOnArea", nullptr, "shown"},
                 {"EffectsOffArea", nullptr, "hidden"}});
}

// The page opens (the properties do not raise out of Loading) with its own areas collapsed.
TEST_F(PeloraZintRenderPageTest, WithoutAnEndpointOrItsEffectThePropertiesAnswerFalseAndNothingIsWritten) {
    // The empty string stands for navigating with a null parameter; the other entry is an endpoint
    // that lacks the render effect the properties read.
    for (const char* device : {"", "Brillane Speakers"}) {
        SCOPED_TRACE(*device ? device : "no endpoint");
        Start("vendors");
        // Support is switched on so that a hidden harmonic area comes from the missing object and
        // not from the driver's flag.
        Run("core set driver.IsSupportHarmonicTuning true");
        if (*device)
            Open(L"PeloraZintRenderPage", device);
        else
            NavigateTo(L"PeloraZintRenderPage", nullptr);
        ExpectShown({{"EqualizerArea", nullptr, "hidden"},
                     {"HarmonicTitle", L"Text", "Harmonic Tuning"},
                     {"EffectTitle", L"Text", "Sound Effects"}});
        // Reads the area's own property, because "hidden" in ExpectShown is also met when a part
        // around the element is collapsed. This proves that the area itself is collapsed.
        EXPECT_EQ(Read("HarmonicArea", L"Visibility"), "Collapsed");
        Run("check DisableEffectsCheckBox");
        // Checking the box finds no effect to write to, so the journal must stay empty in both
        // rounds.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        TearDown();
    }
}

// Entry 1 of the device list is the headphones, which the harmonic area needs in order to show.
// The script then checks the driver's value itself, before the launches and the core's calls are
// printed for the checks below.
TEST(PeloraZintRenderPageHost, APersonPicksAHarmonicEntryOnTheHeadphonesAndStartsEcholens) {
    auto r = CvnTest::RunHostProgram("--scenario zint --trace --script in", R"(select PlaybackDevicesPageListView 1
expect HarmonicArea Visibility Visible
select HarmonicTuningComboBox 2
expect core driver.HarmonicTuningSelIdx 2
tap Echolens3LaunchImage
launches
core calls
)");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("a-volute.echolens3:\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("driver.HarmonicTuningSelIdx = 2"), std::string::npos) << r.out;
    // The trace is searched for in both streams together, so the test does not depend on which of
    // them the host writes its log to.
    EXPECT_NE((r.out + r.err).find(kLogLine + "1"), std::string::npos) << r.out << r.err;
}

} // namespace
} // namespace PlaybackPageTests
