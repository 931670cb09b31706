// The beam-forming microphone page over the desktop's microphone: what it shows of the effect and
// of the default playback endpoint's far-end noise suppression, and what the user's choices write.
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Visibility;
using Windows::UI::Xaml::Controls::Control;
using Windows::UI::Xaml::Controls::ToggleSwitch;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

// The path ends without a dot, so by itself it names the switch's own value, and a suffix turns it
// into a neighbouring member: kFarEnd + "AutoSwitch" gives CvnBssRenderNoiseSuppressionAutoSwitch
// on the same render effect.
const std::string kFarEnd = "device[Speakers].CvnRenderEffect.CvnBssRenderNoiseSuppression";

// Each test prepares the core, opens the page, acts through a control or the core, and then
// compares the recorded core calls, the core's values and what the controls show. TakeCoreCalls
// empties the record it returns, so a bare call drops the calls made so far and the next
// expectation covers only what follows it.
class CvnMicBssPageTest : public MicrophonePageTest {
protected:
    // Fixes the page name, leaving only the device to choose; an empty device name opens the page
    // without an endpoint.
    ref<FrameworkElement> Open(const std::string& device = "Microphone") {
        return MicrophonePageTest::Open(L"CvnMicBssPage", device);
    }
    // IsChecked is nullable, so the null state has to be tested before the value is read; it
    // counts as not checked.
    static bool Checked(const ref<UIElement>& e) {
        auto v = e.as<ToggleButton>()->IsChecked();
        return v && v->Value();
    }
    static bool Enabled(const ref<UIElement>& e) { return e.as<Control>()->IsEnabled(); }
    // The checked mode tiles by their accessible names.
    std::string CheckedTiles() {
        // Names are joined in the fixed order of the list, so comparing with a single name also
        // proves that no second tile is checked: two at once would read "Focus Conference". An
        // empty string means none is checked.
        std::string on;
        for (const char* tile : {"Beam Forming Off", "Focus", "Conference", "Speech Recognition", "Noise Suppression"})
            if (Checked(Any(tile))) on += (on.empty() ? "" : " ") + std::string(tile);
        return on;
    }
    // The AI boxes of the conference and the focus mode, below the tiles.
    ref<UIElement> ConferenceAiBox() { return OfType("CheckBox").at(0); }
    // The boxes are told apart only by document order, so a check box added above them on the page
    // would shift both indexes. The search runs anew on each call and therefore also suits a page
    // that was reopened or rebuilt.
    ref<UIElement> FocusAiBox() { return OfType("CheckBox").at(1); }
    // Takes an address rather than an element. Names with spaces need quotes inside it, as in
    // @"Always On", while @Focus does without. Pumping the host afterwards lets the page's
    // follow-up work run before anything is checked.
    void Click(const std::string& address) {
        Simulate::Click(Find(address));
        Host().Pump();
    }
    void Toggle(const ref<UIElement>& e) {
        Simulate::Toggle(e);
        Host().Pump();
    }
};

TEST_F(CvnMicBssPageTest, ATileWritesItsModeOnceAndEveryTileFollowsTheCore) {
    Open();
    EXPECT_EQ(CheckedTiles(), "Beam Forming Off");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";

    Click("@Conference");
    // The tile it unchecked writes false, which leaves the core's choice alone.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{kEffect + "IsCvnBssConfMode = true", kEffect + "IsCvnBssOffMode = false"}));
    EXPECT_EQ(CheckedTiles(), "Conference");

    // The core's mode can be set by number or by one flag per mode, and the tiles must follow both
    // ways.
    struct Case {
        const char* member;
        const char* value;
        const char* tiles;
    };
    // The rows run on one open page, each starting from the mode the row before it left.
    // IsCvnBssVRMode has no tile here, so that row expects none to be checked. The last row
    // returns to the off mode, which the check after the loop relies on.
    const Case cases[] = {
        {"CvnBssMode", "1", "Speech Recognition"},
        {"IsCvnBssHighQualityRecMode", "true", "Noise Suppression"},
        {"CvnBssMode", "2", "Focus"},
        {"IsCvnBssVRMode", "true", ""},
        {"CvnBssMode", "0", "Beam Forming Off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value);
        SetCore(kEffect + c.member, c.value);
        EXPECT_EQ(CheckedTiles(), c.tiles);
    }
    TakeCoreCalls();
    EXPECT_EQ(CoreText(kEffect + "IsCvnBssOffMode"), "true") << "the tiles' own writes never undo the core's mode";
}

TEST_F(CvnMicBssPageTest, FarFieldPickupAndEachAiBoxAreUsableOnlyInTheirMode) {
    Open();
    struct Case {
        const char* mode;
        bool farField, conferenceAi, focusAi;
    };
    const Case cases[] = {
        {"Conference", true, true, false},           {"Focus", false, false, true},
        {"Speech Recognition", false, false, false}, {"Noise Suppression", false, false, false},
        {"Beam Forming Off", false, false, false},
    };
    // Each click starts from the previous row's mode, so the rows test disabling as well as
    // enabling: Focus comes right after Conference and must turn far-field pickup and the
    // conference box off while it turns its own box on.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Click("@\"" + std::string(c.mode) + "\"");
        EXPECT_EQ(Enabled(Find("@\"Far Field Pickup\"")), c.farField);
        EXPECT_EQ(Enabled(ConferenceAiBox()), c.conferenceAi);
        EXPECT_EQ(Enabled(FocusAiBox()), c.focusAi);
    }
}

TEST_F(CvnMicBssPageTest, TheAiSwitchAndTheConferenceBoxShareOneValueThatAllAiRemovalDisables) {
    // The conference box is usable only in conference mode, so the mode is set before the page
    // opens.
    SetCore(kEffect + "IsCvnBssConfMode", "true");
    Open();
    auto box = ConferenceAiBox();
    auto aiSwitch = Any("AI Noise Reduction"); // the AI mode's only switch, first on the page
    ASSERT_TRUE(aiSwitch.try_as<ToggleSwitch>());

    // The box writes true, the core announces it, and the switch follows and writes true as well,
    // which makes the two equal calls expected below.
    Toggle(box);
    EXPECT_TRUE(aiSwitch.as<ToggleSwitch>()->IsOn()) << "the core's announcement sets both";
    // The switch the announcement moved writes the same value once.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{kEffect + "OmniAinrEnable = true", kEffect + "OmniAinrEnable = true"}));

    SetCore(kEffect + "IsCaptureAinrMode", "true");
    // The same link in the other direction: the switch stands at on from the step before, so
    // toggling it stores false and the announcement clears the box.
    Toggle(aiSwitch);
    EXPECT_FALSE(Checked(box));
    EXPECT_EQ(CoreText(kEffect + "OmniAinrEnable"), "false");
    TakeCoreCalls();

    // Removing all AI noise reduction disables both holders and the switch, and only them.
    auto holders = OfType("ContentControl");
    // Both holders are indexed below, so the test has to stop here if the page has a different
    // number of them.
    ASSERT_EQ(holders.size(), 2u);
    // Removal comes first and is then taken back, so the second pass shows that the controls
    // become usable again without reopening the page.
    for (const char* removed : {"true", "false"}) {
        SCOPED_TRACE(std::string("TotalRemoveGen4AINR ") + removed);
        SetCore("apo.TotalRemoveGen4AINR", removed);
        const bool enabled = std::string(removed) == "false";
        EXPECT_EQ(Enabled(holders[0]), enabled);
        EXPECT_EQ(Enabled(holders[1]), enabled);
        EXPECT_EQ(Enabled(aiSwitch), enabled);
        EXPECT_TRUE(Enabled(box)) << "the box follows its mode only";
    }
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnMicBssPageTest, PresenterChoicesStoreTheirModeNumberOnce) {
    SetCore(kEffect + "SupportOpenOffice", "true");
    Open();
    EXPECT_FALSE(CvnHost::IsShown(Any("Beam Forming Off"))) << "open office replaces the tiles";
    EXPECT_TRUE(Checked(Find("@Off")));

    // Unlike the mode tiles, which write one flag each, these buttons store a number in the single
    // member CvnBssMode. A change of choice is therefore one call, 7 here and 8 for the next
    // button, instead of a true and a false.
    Click("@\"Single Presenter\"");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "CvnBssMode = 7"})
        << "the unchecked button writes nothing";
    Click("@\"Multiple Presenters\"");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "CvnBssMode = 8"});
    EXPECT_EQ(CoreText(kEffect + "CvnBssMode"), "8");
    EXPECT_FALSE(Checked(Find("@\"Single Presenter\"")));

    // The core's choice checks its button, which writes it back once.
    SetCore(kEffect + "CvnBssMode", "6");
    EXPECT_TRUE(Checked(Find("@\"Basic Reception\"")));
    EXPECT_FALSE(Checked(Find("@\"Multiple Presenters\"")));
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "CvnBssMode = 6"});
    // This flag is followed while the page is open, so the button goes without a new visit.
    SetCore(kEffect + "IsSupportPersonalCall", "false");
    EXPECT_FALSE(CvnHost::IsShown(Any("Single Presenter")));
}

TEST_F(CvnMicBssPageTest, FarEndSuppressionBelongsToTheDefaultPlaybackEndpoint) {
    Open();
    // Both buttons are kept across the change of endpoint further down, where the same two
    // elements must show the new endpoint's values.
    auto autoButton = Find("@Auto");
    auto alwaysOn = Find("@\"Always On\"");
    EXPECT_TRUE(Checked(autoButton));
    EXPECT_FALSE(Checked(alwaysOn));

    // Always-on writes nothing itself: the Auto button it unchecks stores false.
    Click("@\"Always On\"");
    // Only the Auto state is stored, and Always On is shown as its opposite, so choosing Always On
    // reaches the core as AutoSwitch = false.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kFarEnd + "AutoSwitch = false"});
    Click("@Auto");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kFarEnd + "AutoSwitch = true"});

    // Off disables both choices and leaves them as they are.
    Toggle(Find("@\"Far-End Noise Suppression\""));
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kFarEnd + " = false"});
    EXPECT_FALSE(Enabled(autoButton));
    EXPECT_FALSE(Enabled(alwaysOn));
    EXPECT_TRUE(Checked(autoButton));
    EXPECT_FALSE(Checked(alwaysOn));

    // Without a playback endpoint the area goes; a new one brings it back, bound to its effect.
    auto area = Ancestor(Find("@\"Far-End Noise Suppression\""), "Grid");
    // All three have to go, because the area stays as long as some playback endpoint is left to be
    // the default.
    for (const char* device : {"Speakers", "Headphones", "Digital Output"})
        Core()->RemoveDevice(String::FromUtf8(device));
    Host().Pump();
    EXPECT_EQ(area->Visibility(), Visibility::Collapsed);
    // The new endpoint leaves AutoSwitch out of its description, so Auto is expected off and
    // Always On checked, the reverse of how the first endpoint was left.
    Core()->AddDevice(LR"({"id": "{far-end}", "name": "Monitor", "flow": "render", "formFactor": "Speakers",
        "CvnRenderEffect": {"IsSupport": true, "CvnBssRenderNoiseSuppressionVisible": true,
                            "CvnBssRenderNoiseSuppression": true}})");
    Host().Pump();
    EXPECT_TRUE(CvnHost::IsShown(Find("@\"Far-End Noise Suppression\"")));
    EXPECT_TRUE(Find<ToggleSwitch>("@\"Far-End Noise Suppression\"")->IsOn());
    EXPECT_TRUE(Enabled(autoButton));
    EXPECT_FALSE(Checked(autoButton)) << "the new endpoint's Auto is off";
    EXPECT_TRUE(Checked(alwaysOn));
    TakeCoreCalls();
    // The path in the expected call names Monitor, which proves that the switch now writes to the
    // new endpoint's effect and not to the removed one.
    Toggle(Find("@\"Far-End Noise Suppression\""));
    EXPECT_EQ(TakeCoreCalls(),
              std::vector<std::string>{"device[Monitor].CvnRenderEffect.CvnBssRenderNoiseSuppression = false"});
}

// The skin is read, not listened to: its flag swaps the panels when the core announces "Skin" or
// at the next full update, never by the skin object's own notification.
TEST_F(CvnMicBssPageTest, TheSkinsPanelsSwapOnlyWhenTheCoreAnnouncesTheSkin) {
    // Both lambdas search the page at each call, so they stay valid after the second Open below.
    auto headsetShown = [&] { return CvnHost::IsShown(Any("Headset Mode")); };
    auto tilesShown = [&] { return CvnHost::IsShown(Any("Beam Forming Off")); };
    Open();
    ASSERT_TRUE(tilesShown());
    ASSERT_FALSE(headsetShown());

    SetCore("skin.MicBssAltPanelVisible", "true");
    EXPECT_TRUE(tilesShown()) << "the skin's own news is not heard";
    EXPECT_FALSE(headsetShown());

    Core()->RaisePropertyChanged(L"core.Skin");
    Host().Pump();
    EXPECT_FALSE(tilesShown()) << "the core's \"Skin\" reads the skin anew";
    EXPECT_TRUE(headsetShown());

    // The flag is already false in the skin, yet the headset panel stays, because nothing has
    // announced the change to the page.
    SetCore("skin.MicBssAltPanelVisible", "false");
    EXPECT_TRUE(headsetShown());
    Open();
    EXPECT_TRUE(tilesShown()) << "a full update reads it";
    EXPECT_FALSE(headsetShown());
}

TEST_F(CvnMicBssPageTest, AReplacedEffectIsShownListenedToAndWrittenInstead) {
    Open();
    // The old effect is held directly, since after the replacement the path through
    // device[Microphone] leads to the new one.
    auto old = Device("Microphone")->CvnCaptureBssEffect();
    Core()->AddDevice(LR"({"id": "{second}", "name": "Second", "flow": "capture", "formFactor": "Microphone",
        "CvnCaptureBssEffect": {"IsSupport": true, "IsIntMic": true, "IsCvnBssConfMode": true, "CvnBssFFPVisible": true,
                                "CvnBssFFP": true}})");
    // The effect object still belongs to the second device, so calls made through the microphone's
    // page are recorded under device[Second].
    Core()->SetValue(L"device[Microphone].CvnCaptureBssEffect", Device("Second")->CvnCaptureBssEffect());
    Host().Pump();
    EXPECT_EQ(CheckedTiles(), "Conference");
    EXPECT_TRUE(Find<ToggleSwitch>("@\"Far Field Pickup\"")->IsOn());
    TakeCoreCalls();

    old->IsCvnBssASRMode(true);
    Host().Pump();
    EXPECT_EQ(CheckedTiles(), "Conference") << "the old effect is no longer heard";
    TakeCoreCalls();
    Click("@Focus");
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{"device[Second].CvnCaptureBssEffect.IsCvnBssFocusMode = true",
                                        "device[Second].CvnCaptureBssEffect.IsCvnBssConfMode = false"}));
    EXPECT_EQ(CheckedTiles(), "Focus");
}

TEST_F(CvnMicBssPageTest, WithoutAnEndpointOnlyTheTextsTheCoreWideValuesAndTheCellsAreSet) {
    Open("");
    EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
    EXPECT_TRUE(Find<ToggleSwitch>("@\"Far-End Noise Suppression\"")->IsOn()) << "the default playback endpoint's";
    for (const char* tile : {"Beam Forming Off", "Focus", "Conference", "Speech Recognition", "Noise Suppression"}) {
        SCOPED_TRACE(tile);
        EXPECT_FALSE(CvnHost::IsShown(Any(tile)));
        EXPECT_EQ(Cell(Any(tile)), "0,0");
    }
    EXPECT_FALSE(CvnHost::IsShown(Any("Acoustic Echo Cancellation")));
    // The header is a boxed string and has to be unboxed before its text can be compared. It is
    // set even though the switch itself is hidden.
    EXPECT_EQ(Any("Acoustic Echo Cancellation").as<ToggleSwitch>()->Header().as<Platform::IBox<String>>()->Value(),
              L"Acoustic Echo Cancellation");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnMicBssPageTest, AFailingWriteIsReportedAndTheCoresNextAnnouncementPutsTheSwitchBack) {
    Open();
    const std::string member = kEffect + "HowlingDetectEnable";
    Run("core fail " + member + " E_FAIL");
    Run("toggle @\"Howling Noise Detection\"", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(CoreText(member), "false") << "the core keeps its value";
    // A refused write is still recorded as a call, so the record shows the attempt while the
    // core's value shows the refusal.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{member + " = true"});

    // The failure is lifted before the announcement, because the switch writes false as it moves
    // back and that write would be refused too. kEffect ends in a dot, which is cut off to name
    // the effect itself, with the member given separately.
    Run("core fail " + member + " 0\ncore changed " + kEffect.substr(0, kEffect.size() - 1) + " HowlingDetectEnable");
    EXPECT_FALSE(Find<ToggleSwitch>("@\"Howling Noise Detection\"")->IsOn());
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{member + " = false"}) << "the core's own value, once";
}

TEST_F(CvnMicBssPageTest, AFailingReadWhileOpeningIsReportedAndTheNextVisitShowsEverything) {
    Run("core fail " + kEffect + "IsCvnBssConfMode E_FAIL");
    EXPECT_THROW(Open(), Platform::Exception) << "the navigation's update raises";
    Host().Pump(); // the page's first layout tries the update once more, and fails the same way
    auto reported = CvnTest::TakeReportedErrors();
    EXPECT_FALSE(reported.empty());
    // The failing update runs more than once, so the number of reports is left open and only their
    // code is checked.
    for (const auto& r : reported)
        EXPECT_EQ(r.code, E_FAIL);
    // The switches read before the failing read show (the single AI switch, echo cancellation);
    // far-field pickup, the modes and the texts come after it.
    const std::string tree = Run("tree");
    size_t switches = 0;
    // Counts the occurrences in the tree's text; each search starts one character after the last
    // hit, so none is counted twice.
    for (size_t at = tree.find("ToggleSwitch"); at != std::string::npos; at = tree.find("ToggleSwitch", at + 1))
        ++switches;
    EXPECT_EQ(switches, 2u) << tree;
    EXPECT_EQ(tree.find("RadioButton"), std::string::npos) << tree;
    EXPECT_EQ(tree.find("Microphone Effects"), std::string::npos) << tree;

    Run("core fail " + kEffect + "IsCvnBssConfMode 0");
    Open();
    EXPECT_TRUE(CvnHost::IsShown(Find("@\"Far Field Pickup\"")));
    EXPECT_EQ(CheckedTiles(), "Beam Forming Off");
    EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnMicBssPageTest, AFailingRestartIsReportedAndTheQuestionCloses) {
    Open();
    Run("core fail device[Microphone].RestartRecorder E_FAIL\ntoggle @\"Acoustic Echo Cancellation\"");
    // Toggling echo cancellation has to raise the restart question first; without an open dialog
    // the next step would have nothing to answer.
    ASSERT_NE(OpenDialog(), nullptr);
    Run("dialog primary", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(OpenDialog(), nullptr);
    // The new value was stored apart from the restart, so the failed restart does not take it
    // back.
    EXPECT_EQ(CoreText(kEffect + "CvnBssAcousticEchoCancellation"), "true");
}

} // namespace
} // namespace MicrophonePageTests
