// The Brillane page: the preset list and the 3D-depth area as the core has them, the depth buttons
// that write the maximum flag once and follow the core, the two switches, and a failing read that
// fails the navigation.
#include "PlaybackPageFixture.h"
#include "support/HostProgram.h"
#include "xaml/Controls/ComboBox.h"

namespace PlaybackPageTests {
namespace {

using BrillaneRenderPageTest = PlaybackPageTest;
using Windows::UI::Xaml::Controls::ComboBox;

const std::string kEffect = "device[Brillane Speakers].BrRenderEffect.";
// The same path quoted for a host line.
const std::string kPreset = "\"" + kEffect + "Preset\"";

TEST_F(BrillaneRenderPageTest, OpensAsTheCoreHasItAndWritesNothing) {
    Start("vendors");
    Open(L"BrillaneRenderPage", "Brillane Speakers");
    // Each entry gives an element, a property and the expected text. A null property asks whether
    // the element is shown or hidden. Preset 4 is the 3D Depth item, which is why the depth area
    // is expected to show.
    ExpectShown({{"BrillaneTitle", L"Text", "Brillane Audio Effects"},
                 {"BrillaneSwitch", L"Header", "Brillane Audio"},
                 {"BrillaneSwitch", L"IsOn", "True"},
                 {"PresetTitle", L"Text", "Preset"},
                 {"PresetComboBox", L"SelectedIndex", "4"},
                 {"DepthItem", L"Content", "3D Depth"},
                 {"DepthArea", nullptr, "shown"},
                 {"NormalDepthRadioButton", L"IsChecked", "True"},
                 {"MaxDepthRadioButton", L"IsChecked", "False"},
                 {"AutoVolumeSwitch", L"Header", "Automatic Volume"},
                 {"AutoVolumeSwitch", L"IsOn", "True"}});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(BrillaneRenderPageTest, TheListAndTheDepthAreaFollowThePresetTheCoreAnnounces) {
    struct Case {
        const char* preset;
        const char* item; // the item the list shows
        const char* depthArea;
    };
    // The page opens at preset 4, so the first case is already a change, and no case repeats the
    // value before it. Movie comes again after 3D Depth to show that the area hides once more
    // after it has been shown.
    const Case cases[] = {
        {"0", "Music", "hidden"},  {"1", "Movie", "hidden"},   {"2", "Speech", "hidden"},
        {"3", "Silver", "hidden"}, {"4", "3D Depth", "shown"}, {"1", "Movie", "hidden"},
    };
    Start("vendors");
    Open(L"BrillaneRenderPage", "Brillane Speakers");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        CoreSet(kEffect + "Preset", c.preset);
        // The preset's number is also its index in the list, so one string serves as the value set
        // and the index expected.
        ExpectShown({{"PresetComboBox", L"SelectedIndex", c.preset}, {"DepthArea", nullptr, c.depthArea}});
        // The index alone would not notice items in the wrong order, so the selected item's text
        // is compared as well.
        EXPECT_EQ(CvnHost::ShownText(Find<ComboBox>("PresetComboBox")->SelectedItem()).ToUtf8(), c.item);
    }
    // The depth buttons follow the flag whatever the area shows.
    CoreSet(kEffect + "Is3dDepthMax", "true");
    ExpectShown({{"NormalDepthRadioButton", L"IsChecked", "False"}, {"MaxDepthRadioButton", L"IsChecked", "True"}});
    // Each change of the driver's comes back once as the same value, which ends the exchange.
    auto calls = TakeCoreCalls();
    // Six presets and one depth flag make seven writes. Preset 1 counts twice because 4 came
    // between. The flag adds one entry although both radio buttons change, since the maximum
    // button alone writes it.
    EXPECT_EQ(calls.size(), std::size(cases) + 1) << testing::PrintToString(calls);
    EXPECT_EQ(calls.back(), kEffect + "Is3dDepthMax = true");
}

TEST_F(BrillaneRenderPageTest, APersonsChoicesAreWrittenOnceAndShowWhenTheCoreConfirms) {
    struct Case {
        const char* lines;
        std::vector<std::string> calls;
        std::vector<Shows> shown;
    };
    const Case cases[] = {
        {"select PresetComboBox 2",
         {kEffect + "Preset = 2"},
         {{"DepthArea", nullptr, "hidden"}, {"PresetComboBox", L"SelectedIndex", "2"}}},
        {"select PresetComboBox 4", {kEffect + "Preset = 4"}, {{"DepthArea", nullptr, "shown"}}},
        {"check MaxDepthRadioButton",
         {kEffect + "Is3dDepthMax = true"},
         {{"NormalDepthRadioButton", L"IsChecked", "False"}, {"MaxDepthRadioButton", L"IsChecked", "True"}}},
        // Normal is chosen through the maximum button, which its group unchecks.
        {"check NormalDepthRadioButton",
         {kEffect + "Is3dDepthMax = false"},
         {{"NormalDepthRadioButton", L"IsChecked", "True"}, {"MaxDepthRadioButton", L"IsChecked", "False"}}},
        {"toggle BrillaneSwitch", {kEffect + "Enable = false"}, {{"BrillaneSwitch", L"IsOn", "False"}}},
        {"toggle AutoVolumeSwitch", {kEffect + "AuVol = false"}, {{"AutoVolumeSwitch", L"IsOn", "False"}}},
    };
    Start("vendors");
    Open(L"BrillaneRenderPage", "Brillane Speakers");
    // One page serves all the cases, each starting from the state the last one left. The preset
    // goes to 2 and back to 4 before the depth buttons are tried, and the maximum is checked
    // before Normal, which is what makes each step a real change.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        Run(c.lines);
        // Lets the core's answer reach the page before the journal and the controls are read.
        Host().Pump();
        // The exact list also shows that the core's confirmation leads to no second write.
        EXPECT_EQ(TakeCoreCalls(), c.calls);
        ExpectShown(c.shown);
    }
    EXPECT_EQ(CoreText(kEffect + "Is3dDepthMax"), "false");
    // None of the expected calls writes this member; the core derives it from the preset, which
    // was last set to 4.
    EXPECT_EQ(CoreText(kEffect + "IsPreset3dDepth"), "true");
}

TEST_F(BrillaneRenderPageTest, WithoutTheEffectNothingIsSetOrWritten) {
    Start("vendors");
    // These speakers come without the Brillane effect. The title still shows, the list has no
    // selection, which a ComboBox gives as -1, and the depth area stays hidden.
    Open(L"BrillaneRenderPage", "Speakers");
    ExpectShown({{"BrillaneTitle", L"Text", "Brillane Audio Effects"},
                 {"PresetComboBox", L"SelectedIndex", "-1"},
                 {"DepthArea", nullptr, "hidden"}});
    // All three edits are made before the journal is read, so a write from any one of them would
    // fail the test.
    Run("toggle BrillaneSwitch\nselect PresetComboBox 1\ntoggle AutoVolumeSwitch");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(BrillaneRenderPageTest, AFailingPresetReadFailsTheNavigationWithItsCodeAndTheNextVisitIsWhole) {
    Start("vendors");
    Run("core fail " + kPreset + " 0x80004005");
    // A try block instead of EXPECT_THROW, because the exception's code is checked too.
    // ADD_FAILURE records the missing exception without throwing, so the test goes on to the
    // second visit.
    try {
        Open(L"BrillaneRenderPage", "Brillane Speakers");
        ADD_FAILURE() << "the navigation went through";
    } catch (const Platform::Exception& e) {
        // HResult is signed and the literal unsigned, so the cast lets both be compared as the
        // same 32 bits.
        EXPECT_EQ(static_cast<uint32_t>(e.HResult()), 0x80004005u);
    }
    // The failure stays in force until it is set to 0, and the second visit would meet it again
    // otherwise.
    Run("core fail " + kPreset + " 0");
    Open(L"BrillaneRenderPage", "Brillane Speakers");
    ExpectShown({{"PresetComboBox", L"SelectedIndex", "4"},
                 {"DepthArea", nullptr, "shown"},
                 {"AutoVolumeSwitch", L"IsOn", "True"}});
    // Covers both visits: neither the one that broke off nor the whole one wrote to the core.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST(BrillaneRenderPageHost, APersonChoosesTheMaximumDepthOnTheBrillaneSpeakers) {
    // The script chooses the maximum depth first, while preset 4 still shows the depth area, and
    // then preset 2, after which the core must no longer report the 3D-depth preset.
    auto r = CvnTest::RunHostProgram("--scenario vendors --script in", R"(select PlaybackDevicesPageListView 1
expect BrillaneTitle Text "Brillane Audio Effects"
expect PresetComboBox SelectedIndex 4
check MaxDepthRadioButton
expect core "device[Brillane Speakers].BrRenderEffect.Is3dDepthMax" true
select PresetComboBox 2
expect core "device[Brillane Speakers].BrRenderEffect.IsPreset3dDepth" false
core calls
)");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    // The two searches are independent of each other, so they show that both writes took place but
    // not their order.
    EXPECT_NE(r.out.find(kEffect + "Is3dDepthMax = true"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(kEffect + "Preset = 2"), std::string::npos) << r.out;
}

} // namespace
} // namespace PlaybackPageTests
