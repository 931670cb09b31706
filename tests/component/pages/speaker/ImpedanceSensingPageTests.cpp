// The impedance-sensing page over the core stand-in: the level and impedance markers at the
// driver's raw values, the 999 "no level" rule, the two headphone power lists on one member, the
// automatic power switch, the option panels and skin layouts read once per visit, and the titles
// that follow IsHeadphone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "support/PageFrameFixture.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace SpeakerPageTests {
namespace {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::Controls::Canvas;
using Windows::UI::Xaml::Controls::ComboBox;
using Windows::UI::Xaml::Controls::ToggleSwitch;

// Ends in a dot so that a member name can be added directly. Tests that address the object itself,
// to send a notification for it, cut the last character off.
const std::string kHeadphones = "device[Headphones].SpeakerConfigure.";

// Start comes first, then Open once for each visit. A second Open in the same host navigates to
// the page again, which is how the tests tell values read once per visit from values that are
// followed.
class ImpedanceSensingPageTest : public CvnTest::PageFrameFixture {
protected:
    void Start(const std::string& scenario = "") {
        StartWithoutMainPage(scenario);
        BareFrame();
        Host().Pump();
        TakeCoreCalls(); // the start-up's
    }
    // A new page for the endpoint, after its first layout pass; what opening wrote is dropped.
    void Open(const std::string& device = "Headphones") {
        // The endpoint is looked up by name in the core's own list, so the page gets the object
        // that the "core set" paths change.
        auto devices = CvnAudioCore::RAudioCore::Instance()->MMPlatform()->AudioDevices();
        ref<Platform::Object> parameter;
        for (uint32_t i = 0; i < devices->Size(); ++i)
            if (devices->GetAt(i)->Name() == String::FromUtf8(device)) parameter = devices->GetAt(i);
        // An ASSERT in a helper leaves just the helper: the test's body goes on after Open
        // returns.
        ASSERT_TRUE(parameter) << "no endpoint " << device;
        NavigateTo(L"ImpedanceSensingPage", parameter);
        // Moves the journal into opened_, so the test's next TakeCoreCalls starts after the
        // opening.
        opened_ = TakeCoreCalls();
    }
    static std::string CoreText(const std::string& path) {
        return CvnAudioCore::Testing::RCoreControl::Get()->GetText(String::FromUtf8(path)).ToUtf8();
    }
    int32_t Index(const std::string& list) { return Find<ComboBox>(list)->SelectedIndex(); }
    // The markers are placed by the attached Canvas.Left property, so a driver value can be
    // compared directly with a position.
    double Left(const std::string& marker) { return Canvas::GetLeft(Find(marker)); }
    bool Enabled(const std::string& control) {
        return Find<Windows::UI::Xaml::Controls::Control>(control)->IsEnabled();
    }

    // Core calls made during the latest Open, replaced at each visit. Empty means that showing the
    // values wrote nothing back.
    std::vector<std::string> opened_;
};

// Pins the default scenario's values, on which later tests build: power index 1, impedance 32,
// level 120 and automatic power on.
TEST_F(ImpedanceSensingPageTest, OpeningShowsTheJacksValuesAndTextsAndWritesNothing) {
    Start();
    Open();
    EXPECT_EQ(opened_, std::vector<std::string>{}) << "the first update writes nothing back";

    // The desktop: the standard edition and layout.
    EXPECT_TRUE(Visible("StandardHeader"));
    EXPECT_TRUE(Collapsed("HalvorHeader"));
    EXPECT_TRUE(Collapsed("AltScale"));
    EXPECT_TRUE(Visible("StandardScale"));
    EXPECT_TRUE(Visible("StandardLayout"));
    // Sensing shown, options A to C offered.
    EXPECT_TRUE(Visible("SensingPanel"));
    EXPECT_TRUE(Visible("ImpedancePanel"));
    EXPECT_FALSE(Collapsed("LevelSection"));
    EXPECT_TRUE(Collapsed("NoLevelPanel"));
    EXPECT_TRUE(Visible("OptionBPanel"));
    EXPECT_TRUE(Visible("OptionCPanel"));
    EXPECT_TRUE(Find<ToggleSwitch>("AutoPowerSwitch")->IsOn());
    EXPECT_TRUE(Enabled("AutoPowerList"));
    // Both power lists show 1 because they are bound to the same driver member; the amplifier list
    // has its own.
    EXPECT_EQ(Index("AutoPowerList"), 1);
    EXPECT_EQ(Index("HeadphonePowerList"), 1);
    EXPECT_EQ(Index("AmpLevelList"), 0);
    // There is one impedance marker for each of the two scales, and both are kept at the value
    // whichever scale is visible.
    EXPECT_EQ(Left("ImpedanceMarker"), 32);
    EXPECT_EQ(Left("AltImpedanceMarker"), 32);
    EXPECT_EQ(Left("LevelMarker"), 120);

    EXPECT_TRUE(Visible("JackImpedanceTitle")) << "a headphone";
    EXPECT_TRUE(Collapsed("ImpedanceSensingTitle"));
    EXPECT_EQ(Text("JackImpedanceTitle"), "Jack Impedance");
    EXPECT_EQ(Text("ImpedanceSensingTitle"), "Impedance Sensing");
    EXPECT_EQ(Text("LevelTitle"), "Jack Impedance");
    EXPECT_EQ(Text("AutoPowerListTitle"), "Headphone Power");
    EXPECT_EQ(Text("HeadphonePowerTitle"), "Headphone Power");
    EXPECT_EQ(Text("AmpLevelTitle"), "Amplifier Level");
    // The name given to assistive technology repeats the visible title, so a list is announced
    // with the words beside it.
    EXPECT_EQ(Read("AutoPowerList", L"AutomationProperties.Name"), "Headphone Power");
    EXPECT_EQ(Read("HeadphonePowerList", L"AutomationProperties.Name"), "Headphone Power");
    EXPECT_EQ(Read("AmpLevelList", L"AutomationProperties.Name"), "Amplifier Level");
    const std::pair<const char*, const char*> items[] = {
        {"AmpPerformance", "Performance"}, {"AmpPowerful", "Powerful"}, {"AmpExtreme", "Extreme"},
        {"PowerBalance", "Balanced"},      {"PowerDynamic", "Dynamic"}, {"PowerUltimate", "Ultimate"},
    };
    for (const auto& [item, text] : items)
        EXPECT_EQ(Text(item), text) << item;
}

// Changes the driver's values under an open page; panels and markers have to follow without a new
// visit.
TEST_F(ImpedanceSensingPageTest, TheLevelPanelHidesAtExactly999AndTheMarkersTakeTheRawValues) {
    Start();
    Open();
    // 998 and 1000 stand on either side of the special value and show that it is tested for
    // equality and not as a limit. A negative level shows that no range is applied.
    for (int32_t level : {998, 999, 1000, -40, 0}) {
        SCOPED_TRACE(level);
        Run("core set " + kHeadphones + "JackImpLevelFromVARIDozu4Halvor " + std::to_string(level));
        // At 999 the panel must be collapsed; the next value, 1000, must bring it back.
        EXPECT_EQ(Collapsed("LevelPanel"), level == 999);
        EXPECT_EQ(Left("LevelMarker"), level) << "the marker moves at 999 too";
    }
    for (int32_t impedance : {-12, 0, 600}) {
        Run("core set " + kHeadphones + "ImpedanceSensing " + std::to_string(impedance));
        EXPECT_EQ(Left("ImpedanceMarker"), impedance) << "unclamped";
        EXPECT_EQ(Left("AltImpedanceMarker"), impedance);
    }
    // One flag governs both panels, so they have to disappear together.
    Run("core set " + kHeadphones + "ImpedanceSensingVisible false");
    EXPECT_TRUE(Collapsed("SensingPanel"));
    EXPECT_TRUE(Collapsed("ImpedancePanel"));
    // Changes made through "core set" leave no entry themselves, so an empty journal means that
    // the page wrote nothing in answer to them.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});

    // The speakers report no level.
    Open("Speakers");
    // The speakers' level is 999, so the rule from the loop above applies to a first update too.
    EXPECT_TRUE(Collapsed("LevelPanel"));
    EXPECT_EQ(Left("LevelMarker"), 999);
}

// Two lists on one member could keep answering each other. The test fixes how far that goes: one
// extra write of the same index, then silence.
TEST_F(ImpedanceSensingPageTest, AChoiceInEitherPowerListIsWrittenAndTheOtherListFollows) {
    Start();
    Open();
    const std::string index = kHeadphones + "HeadphonePowerIndex";
    // The chosen list writes; the core's notification moves the other, whose write-back writes the
    // same index once more; the exchange ends there.
    Run("select HeadphonePowerList 2");
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces.
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{index + " = 2", index + " = 2"}));
    EXPECT_EQ(Index("AutoPowerList"), 2);
    Run("select AutoPowerList 0");
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{index + " = 0", index + " = 0"}));
    EXPECT_EQ(Index("HeadphonePowerList"), 0);

    Run("select AmpLevelList 2");
    // No second list shares this member, so there is a single write and no echo.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kHeadphones + "PeloraZintAmpLevelMode = 2"});
    Run("core set " + kHeadphones + "PeloraZintAmpLevelMode 1");
    EXPECT_EQ(Index("AmpLevelList"), 1);
    // The index was 0 after the last choice, so both lists have to move for a change that neither
    // of them made.
    Run("core set " + index + " 2");
    EXPECT_EQ(Index("AutoPowerList"), 2);
    EXPECT_EQ(Index("HeadphonePowerList"), 2);
    // The driver's own change is written back by the lists, unchanged.
    for (const auto& call : TakeCoreCalls())
        EXPECT_TRUE(call == index + " = 2" || call == kHeadphones + "PeloraZintAmpLevelMode = 1") << call;
}

// The switch governs AutoPowerList alone. HeadphonePowerList has to stay enabled in both
// positions, although both lists write the same index.
TEST_F(ImpedanceSensingPageTest, AutomaticPowerEnablesTheFirstListOnly) {
    Start();
    // Set before the page opens, so that the first update has to find the switch off and the list
    // disabled.
    Run("core set " + kHeadphones + "AutoPowerByJackImpEnable false");
    Open();
    EXPECT_FALSE(Find<ToggleSwitch>("AutoPowerSwitch")->IsOn());
    EXPECT_FALSE(Enabled("AutoPowerList"));
    EXPECT_TRUE(Enabled("HeadphonePowerList"));
    Run("select HeadphonePowerList 0");
    EXPECT_EQ(CoreText(kHeadphones + "HeadphonePowerIndex"), "0") << "the second list still writes";
    TakeCoreCalls();

    Run("toggle AutoPowerSwitch");
    // The toggle is written once, and the list is enabled afterwards; the change from the driver
    // below has to move the switch and the list back.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kHeadphones + "AutoPowerByJackImpEnable = true"});
    EXPECT_TRUE(Enabled("AutoPowerList"));
    EXPECT_TRUE(Enabled("HeadphonePowerList"));
    Run("core set " + kHeadphones + "AutoPowerByJackImpEnable false");
    EXPECT_FALSE(Find<ToggleSwitch>("AutoPowerSwitch")->IsOn());
    EXPECT_FALSE(Enabled("AutoPowerList"));
}

TEST_F(ImpedanceSensingPageTest, IsHeadphoneSwapsTheTitles) {
    Start();
    Open();
    // This flag belongs to the endpoint and not to its speaker configuration, so the page has to
    // follow changes of both objects.
    Run("core set device[Headphones].IsHeadphone false");
    EXPECT_TRUE(Collapsed("JackImpedanceTitle"));
    EXPECT_TRUE(Visible("ImpedanceSensingTitle"));
    Run("core set device[Headphones].IsHeadphone true");
    EXPECT_TRUE(Visible("JackImpedanceTitle"));
    EXPECT_TRUE(Collapsed("ImpedanceSensingTitle"));
}

// Guards the rule that these flags are read while a page is being opened and not followed
// afterwards.
TEST_F(ImpedanceSensingPageTest, TheOptionAndSkinFlagsChangeOnlyAtTheNextVisit) {
    Start();
    Open();
    // One script changes the flags and then sends a notification with an empty name for the
    // speaker configuration and for the endpoint. Even this request to read everything again must
    // leave the panels and the layout alone.
    Run("core set " + kHeadphones + "ImpedanceOptionAVisible false\ncore set " + kHeadphones +
        "ImpedanceOptionBVisible false\ncore set " + kHeadphones +
        "ImpedanceOptionCVisible false\n"
        "core set skin.IsAltImpedanceLayout true\ncore changed " +
        kHeadphones.substr(0, kHeadphones.size() - 1) + "\ncore changed device[Headphones]");
    EXPECT_FALSE(Collapsed("LevelSection")) << "read once per visit";
    EXPECT_TRUE(Visible("OptionBPanel"));
    EXPECT_TRUE(Visible("OptionCPanel"));
    EXPECT_TRUE(Collapsed("AltScale"));

    // The second visit in the same host finds the flags changed above; no new start is needed.
    Open();
    EXPECT_TRUE(Collapsed("LevelSection"));
    // Option A chooses between two parts: with it off, the level section gives way to this panel.
    EXPECT_FALSE(Collapsed("NoLevelPanel"));
    EXPECT_TRUE(Collapsed("OptionBPanel"));
    EXPECT_TRUE(Collapsed("OptionCPanel"));
    EXPECT_FALSE(Collapsed("AltScale"));
    EXPECT_TRUE(Collapsed("StandardScale"));
    EXPECT_TRUE(Collapsed("StandardLayout"));
    EXPECT_EQ(opened_, std::vector<std::string>{});
}

// Nothing is set by hand here: the header and the layout both come from the scenario, so the very
// first visit has to show them.
TEST_F(ImpedanceSensingPageTest, TheHalvorEditionShowsItsHeaderAndTheAlternativeLayout) {
    Start("halvor");
    Open();
    EXPECT_TRUE(Collapsed("StandardHeader"));
    EXPECT_TRUE(Visible("HalvorHeader"));
    EXPECT_TRUE(Visible("LevelPanel"));
    EXPECT_TRUE(Visible("AltScale"));
    EXPECT_TRUE(Visible("AltImpedanceMarker"));
    EXPECT_TRUE(Collapsed("StandardScale"));
    EXPECT_TRUE(Collapsed("StandardLayout"));
    EXPECT_TRUE(Visible("AutoPowerList"));
    EXPECT_EQ(opened_, std::vector<std::string>{});
}

// Covers an endpoint that lacks the object most of the page reads. Static texts are still set, and
// the panels stay collapsed.
TEST_F(ImpedanceSensingPageTest, AnEndpointWithoutSpeakerConfigurationShowsOnlyTheTexts) {
    Start();
    Open("Digital Output");
    EXPECT_EQ(opened_, std::vector<std::string>{});
    EXPECT_TRUE(Collapsed("SensingPanel"));
    EXPECT_TRUE(Collapsed("ImpedancePanel"));
    EXPECT_EQ(Text("HeadphonePowerTitle"), "Headphone Power");
    // Hidden from the user; a program's change has nothing to write to.
    Find<ComboBox>("HeadphonePowerList")->SelectedIndex(1);
    // Set on the controls directly because their panels are hidden. The change handlers still run,
    // and they must find nothing to write to instead of raising an error.
    Find<ToggleSwitch>("AutoPowerSwitch")->IsOn(true);
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

// After a refusal the list and the core disagree. The test shows what leaves that state alone,
// what ends it, and that later choices work.
TEST_F(ImpedanceSensingPageTest, ARefusedPowerChoiceIsReportedAndAnEmptyNameShowsTheCoresValuesAgain) {
    Start();
    Open();
    const std::string index = kHeadphones + "HeadphonePowerIndex";
    // The failure is given by name here; the report below has to carry its number, 0x80004005.
    Run("core fail " + index + " E_FAIL");
    Run("select HeadphonePowerList 2", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    Run("core fail " + index + " 0");
    EXPECT_EQ(CoreText(index), "1") << "the core keeps its choice";
    // A refused write brings no change notification, so nothing moves the list back: it shows 2
    // while the core holds 1.
    EXPECT_EQ(Index("HeadphonePowerList"), 2) << "the list shows the refused one";
    TakeCoreCalls();

    // A name outside the page's members changes nothing; an empty one re-reads every group.
    const std::string speaker = kHeadphones.substr(0, kHeadphones.size() - 1);
    // The named member is one that is read once per visit, so its notification must not refresh
    // the power lists either.
    Run("core changed " + speaker + " ImpedanceOptionBVisible");
    EXPECT_EQ(Index("HeadphonePowerList"), 2);
    Run("core changed " + speaker);
    // The empty name makes the page read the core's 1 again, which replaces the refused 2 in the
    // list.
    EXPECT_EQ(Index("HeadphonePowerList"), 1);
    EXPECT_EQ(Index("AutoPowerList"), 1);
    // The refresh has to run from the core to the list. Had the list's old 2 been written during
    // it, the refusal being lifted by now, the core would show it here.
    EXPECT_EQ(CoreText(index), "1");

    Run("select HeadphonePowerList 0");
    EXPECT_EQ(CoreText(index), "0") << "the page keeps working";
}

} // namespace
} // namespace SpeakerPageTests
