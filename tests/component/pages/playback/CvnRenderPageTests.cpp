// The generic playback page over the core: what it shows of the endpoint's render effect and
// loudness, what the user's edits write, how the core's changes come back, and the edition's
// sections.
#include <algorithm>

#include "PlaybackPageFixture.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Media/Geometry.h"
#include "xaml/Shapes/Shapes.h"

namespace PlaybackPageTests {
namespace {

using CvnRenderPageTest = PlaybackPageTest;

TEST_F(CvnRenderPageTest, TheSpeakersOpenWithTheScenariosValuesInEnglishAndWriteNothing) {
    Start();
    Open(L"CvnRenderPage", "Speakers");
    // A null property asks whether the element is shown or hidden; otherwise the named property is
    // compared as text, so a slider's 2 and a switch's False are strings here.
    ExpectShown({
        {"EffectTitle", L"Text", "Sound Effects"},
        {"DisableEffectsCheckBox", L"Content", "Disable all sound effects"},
        {"DisableEffectsCheckBox", L"IsChecked", "False"},
        {"EffectControls", L"IsEnabled", "True"},
        {"LoudnessSwitch", L"Header", "Loudness Equalization"},
        {"LoudnessSwitch", L"IsOn", "True"},
        {"VoiceCancelSwitch", L"Header", "Voice Cancellation"},
        {"VoiceCancelSwitch", L"IsOn", "False"},
        {"VoiceCancelCheckBox", L"ToolTipService.ToolTip", "Removes the vocals from the music"},
        {"PitchTitle", L"Text", "Pitch Shift"},
        {"PitchSlider", L"Value", "2"},
        {"PitchShiftText", L"Text", "+2"},
        {"PitchShiftUpButton", L"AutomationProperties.Name", "Increase"},
        {"EnvironmentTitle", L"Text", "Environment"},
        {"EaxPresetComboBox", L"SelectedIndex", "3"},
        {"EaxResetButton", L"AutomationProperties.Name", "Environment Reset"},
        {"EqualizerTitle", L"Text", "Equalizer"},
        {"EqPresetComboBox", L"SelectedIndex", "1"},
        {"EqPresetName", L"Text", "Pop"},
        {"EqResetButton", L"Content", "Reset"},
        {"SavePresetButton", L"Content", "Save"},
        {"SavePresetButton", L"IsEnabled", "False"},
        {"DeletePresetButton", L"IsEnabled", "False"},
        {"OmniSpeakerSwitch", L"IsOn", "False"},
        {"InternalSpeakerControls", L"IsEnabled", "False"},
        {"SavePresetDialog", L"Title", "Save Equalizer Preset"},
        {"SavePresetDialog", L"PrimaryButtonText", "OK"},
        {"SavePresetDialog", L"SecondaryButtonText", "Cancel"},
        {"DeletePresetDialog", L"Title", "Delete the current preset?"},
        {"SavePresetErrorDialog", L"Title", "Error"},
        {"PresetNameTextBox", L"AutomationProperties.Name", "Preset Name"},
        // Every section of the desktop's speakers; the Halvor edition's buttons not.
        {"EqualizerSection", nullptr, "shown"},
        {"EnvironmentSection", nullptr, "shown"},
        {"PitchControls", nullptr, "shown"},
        {"VoiceCancelSwitch", nullptr, "shown"},
        {"VoiceCancelCheckBox", nullptr, "shown"},
        {"OmniSpeakerSection", nullptr, "shown"},
        {"LeftBeamImage", nullptr, "hidden"},
        {"EnvironmentButtons", nullptr, "hidden"},
        {"EqPresetButtons", nullptr, "hidden"},
        {"AltMainBanner", nullptr, "hidden"},
    });
    // Filling the controls must not look like edits: a two-way element that wrote its freshly
    // loaded value back would appear in this list. Taking the list also clears it for the
    // headphones' visit.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});

    // The headphones have no loudness effect and show only the equaliser.
    Open(L"CvnRenderPage", "Headphones");
    ExpectShown({{"LoudnessSwitch", nullptr, "hidden"},
                 {"EqualizerSection", nullptr, "shown"},
                 {"EnvironmentSection", nullptr, "hidden"},
                 {"PitchSection", nullptr, "hidden"},
                 {"EqPresetComboBox", L"SelectedIndex", "0"}});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

// Each two-way element: the user's edit is written once, first; what the core then changes comes
// back to the elements bound to it, whose own write-backs of the same values change nothing more.
TEST_F(CvnRenderPageTest, EachEditIsWrittenOnceAndTheCoresEchoEndsIt) {
    enum class Edit { Toggle, Click, Drag, Choose };
    struct Case {
        const char* element;
        Edit edit;
        double value; // a drag's end, a choice's index
        bool halvor;  // the Halvor edition's buttons
        const char* written;
        const char* path;
        const char* kept;
        int echoes = 0; // other two-way elements of the same member
    };
    const std::string e = "device[Speakers].CvnRenderEffect.";
    // `written` is the first call expected and `path` the member read afterwards, often a
    // different one, to show that the core keeps the two in step. The scenario opens with
    // environment 3 and equaliser preset 1, so Arena and Pop start switched on: clicking Arena
    // writes IsEaxArena = false and EaxPreset falls to 0, while clicking Stone Room writes
    // IsEaxStone = true and EaxPreset becomes 4.
    const Case cases[] = {
        {"LoudnessSwitch", Edit::Toggle, 0, false, "device[Speakers].MsRenderEffect.MSFTLoudness = false",
         "device[Speakers].MsRenderEffect.MSFTLoudness", "false"},
        // Voice cancel's second control follows the core, and writes its value back once.
        {"VoiceCancelSwitch", Edit::Toggle, 0, false, "VoiceCancel = true", "VoiceCancel", "true", 1},
        {"VoiceCancelCheckBox", Edit::Click, 0, false, "VoiceCancel = true", "VoiceCancel", "true", 1},
        {"PitchSlider", Edit::Drag, -3, false, "PitchShift = -3", "PitchShift", "-3"},
        {"SewerPipeButton", Edit::Click, 0, true, "IsEaxSewerPipe = true", "EaxPreset", "1"},
        {"BathroomButton", Edit::Click, 0, true, "IsEaxBathroom = true", "EaxPreset", "2"},
        {"ArenaButton", Edit::Click, 0, true, "IsEaxArena = false", "EaxPreset", "0"},
        {"StoneRoomButton", Edit::Click, 0, true, "IsEaxStone = true", "EaxPreset", "4"},
        {"AuditoriumButton", Edit::Click, 0, true, "IsEaxAuditorium = true", "EaxPreset", "5"},
        {"EaxPresetComboBox", Edit::Choose, 2, false, "EaxPreset = 2", "IsEaxBathroom", "true"},
        {"PopButton", Edit::Click, 0, true, "IsEqPop = false", "EqPreset", "0"},
        {"LiveButton", Edit::Click, 0, true, "IsEqLive = true", "EqPreset", "2"},
        {"ClubButton", Edit::Click, 0, true, "IsEqClub = true", "EqPreset", "3"},
        {"RockButton", Edit::Click, 0, true, "IsEqRock = true", "EqPreset", "4"},
        {"EqPresetComboBox", Edit::Choose, 4, false, "EqPreset = 4", "IsEqRock", "true"},
        {"OmniSpeakerSwitch", Edit::Toggle, 0, false, "OmniSpeaker = true", "OmniSpeaker", "true"},
        {"DisableEffectsCheckBox", Edit::Click, 0, false, "SysFxDisabled = true", "SysFxDisabled", "true"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        Start();
        // The edition has to be set before the page opens, because it is read only at a full
        // update; set afterwards, the Halvor buttons would stay hidden for this visit. The ASSERT
        // after Open then makes sure that the first call taken below comes from the edit.
        CoreSet("skin.IsHalvorEdition", c.halvor ? "true" : "false");
        CoreSet("device[Speakers].IsIntSpk", "true"); // omni speaker is the internal speaker's
        Open(L"CvnRenderPage", "Speakers");
        ASSERT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        auto element = Find(c.element);
        switch (c.edit) {
        case Edit::Toggle:
            Simulate::Toggle(element);
            break;
        case Edit::Click:
            Simulate::Click(element);
            break;
        case Edit::Drag:
            Simulate::DragSlider(element.as<Windows::UI::Xaml::Controls::Slider>(), c.value);
            break;
        case Edit::Choose:
            Simulate::ChooseItem(element.as<Windows::UI::Xaml::Controls::ComboBox>(), static_cast<int32_t>(c.value));
            break;
        }
        Host().Pump();
        // A text that starts with "device" is already a full path, as for the loudness, which
        // belongs to MsRenderEffect; the others get the render effect's prefix. "PitchShift = -3"
        // becomes "device[Speakers].CvnRenderEffect.PitchShift = -3".
        std::string written = std::string(c.written).rfind("device", 0) == 0 ? c.written : e + c.written;
        std::string path = std::string(c.path).rfind("device", 0) == 0 ? c.path : e + c.path;
        auto calls = TakeCoreCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), written);
        // Only calls equal to the edit's are counted, so write-backs to other members do not
        // matter here. The pitch slider must give 1. The voice cancel switch gives 2: its own
        // "VoiceCancel = true", then the same text from the checkbox that followed the core. A
        // third would mean that the two controls keep answering each other.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), written), 1 + c.echoes) << "the edit is written once";
        EXPECT_EQ(CoreText(path), c.kept);
        // Nothing is left to write: the exchange has ended.
        Host().Pump();
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        if (c.echoes) {
            EXPECT_EQ(Read("VoiceCancelSwitch", L"IsOn"), "True");
            EXPECT_EQ(Read("VoiceCancelCheckBox", L"IsChecked"), "True");
        }
        TearDown();
    }
}

TEST_F(CvnRenderPageTest, TheCoresChangesReachTheirOwnElements) {
    struct Case {
        const char* path;
        const char* value;
        std::vector<Shows> shown;
    };
    const std::string e = "device[Speakers].CvnRenderEffect.";
    // The rows run on one open page and their settings add up, so their order counts. EffectPanel
    // is hidden and shown again straight away, while EaxPresetVisible and VoiceCancelVisible stay
    // false to the end of the test, where the last checks still depend on them.
    const Case cases[] = {
        {"device[Speakers].SupportCvnSoundEffect", "false", {{"EffectPanel", nullptr, "hidden"}}},
        {"device[Speakers].SupportCvnSoundEffect", "true", {{"EffectPanel", nullptr, "shown"}}},
        {"device[Speakers].IsIntSpk", "true", {{"InternalSpeakerControls", L"IsEnabled", "True"}}},
        {"device[Speakers].MsRenderEffect.MSFTLoudnessVisible", "false", {{"LoudnessSwitch", nullptr, "hidden"}}},
        {"GlobalEQUIVisible", "false", {{"EqualizerSection", nullptr, "hidden"}}},
        {"EaxPresetVisible", "false", {{"EnvironmentSection", nullptr, "hidden"}}},
        {"VoiceCancelVisible",
         "false",
         {{"VoiceCancelSwitch", nullptr, "hidden"}, {"VoiceCancelCheckBox", nullptr, "hidden"}}},
        {"PitchShiftVisible", "false", {{"PitchSection", nullptr, "hidden"}, {"PitchControls", nullptr, "hidden"}}},
        {"PitchShift", "-4", {{"PitchSlider", L"Value", "-4"}, {"PitchShiftText", L"Text", "-4"}}},
        {"IsCurrentEqItemSavable", "true", {{"SavePresetButton", L"IsEnabled", "True"}}},
        {"IsCurrentEqItemDeletable", "true", {{"DeletePresetButton", L"IsEnabled", "True"}}},
        {"EqPreset", "3", {{"EqPresetComboBox", L"SelectedIndex", "3"}, {"EqPresetName", L"Text", "Club"}}},
        {"EaxPreset", "5", {{"EaxPresetComboBox", L"SelectedIndex", "5"}}},
        {"OmniSpeaker",
         "true",
         {{"OmniSpeakerSwitch", L"IsOn", "True"},
          {"LeftBeamImage", nullptr, "shown"},
          {"RightBeamImage", nullptr, "shown"}}},
        {"app.FlowDirection", "1", {{"LeftBeamImage", L"FlowDirection", "RightToLeft"}}},
        // Read once per full update: the change waits for the next one.
        {"OmniSpeakerVisible", "false", {{"OmniSpeakerSection", nullptr, "shown"}}},
        {"device[Speakers].IsCvnUSB", "true", {{"DisableEffectsCheckBox", nullptr, "shown"}}},
        {"skin.IsHalvorEdition", "true", {{"EnvironmentButtons", nullptr, "hidden"}}},
    };
    Start();
    Open(L"CvnRenderPage", "Speakers");
    for (const auto& c : cases) {
        std::string path = c.path;
        // A name without a dot is a member of the render effect and gets its prefix: "EqPreset"
        // becomes "device[Speakers].CvnRenderEffect.EqPreset". Paths under skin, app or the device
        // itself contain a dot and are used as they stand.
        if (path.find('.') == std::string::npos) path = e + path;
        SCOPED_TRACE(path + " = " + c.value);
        CoreSet(path, c.value);
        ExpectShown(c.shown);
    }
    // An empty name re-reads every tracked member of the endpoint, still none read once.
    Run("core changed device[Speakers]");
    ExpectShown({{"OmniSpeakerSection", nullptr, "shown"}, {"DisableEffectsCheckBox", nullptr, "shown"}});
    // The next full update reads them.
    Open(L"CvnRenderPage", "Speakers");
    // The last two entries read the element's own Visibility instead of asking whether it is
    // shown. EaxPresetVisible is still false from its row, which hides EnvironmentSection, yet the
    // buttons' own property must turn to Visible now that the edition has been read.
    ExpectShown({{"OmniSpeakerSection", nullptr, "hidden"},
                 {"DisableEffectsCheckBox", nullptr, "hidden"},
                 {"EnvironmentButtons", L"Visibility", "Visible"},
                 {"VoiceCancelSection", L"Visibility", "Collapsed"}});
}

TEST_F(CvnRenderPageTest, ANewRenderEffectMovesThePageToItWithoutItsOnceReadMembers) {
    Start();
    Open(L"CvnRenderPage", "Speakers");
    // The first effect object is held on to, so that it can still be changed after the endpoint
    // has been given another.
    auto old = Device("Speakers")->CvnRenderEffect();
    // The endpoint's effect object is replaced (the headphones' is handed over).
    Core()->SetValue(L"device[Speakers].CvnRenderEffect", Core()->GetValue(L"device[Headphones].CvnRenderEffect"));
    Host().Pump();
    // The headphones' values come through for the tracked members: preset 0 and no environment
    // section.
    ExpectShown({{"EqPresetComboBox", L"SelectedIndex", "0"},
                 {"EnvironmentSection", nullptr, "hidden"},
                 {"OmniSpeakerSection", nullptr, "shown"}}); // read once, at the full update
    // The six items stand for the environment presets 0 to 5 and were filled in when the page
    // opened on the speakers' own effect.
    EXPECT_EQ(Find<Windows::UI::Xaml::Controls::ComboBox>("EaxPresetComboBox")->Items()->Size(), 6u)
        << "the environments' items are read once too";
    TakeCoreCalls();
    old->PitchShift(-1); // the old object is followed no more
    Host().Pump();
    // The text shows the new effect's 0, not the -1 just given to the old object.
    EXPECT_EQ(Read("PitchShiftText", L"Text"), "0");
    // Both endpoints now share one effect object, so a change made through the headphones' path
    // must reach the page that shows the speakers.
    CoreSet("device[Headphones].CvnRenderEffect.EqPreset", "2");
    EXPECT_EQ(Read("EqPresetComboBox", L"SelectedIndex"), "2");
}

TEST_F(CvnRenderPageTest, TurningTheEffectsOffDisablesTheEffectControlsOnceTheCoreConfirms) {
    Start();
    Open(L"CvnRenderPage", "Speakers");
    Run("click DisableEffectsCheckBox");
    // EffectControls is enabled when SysFxDisabled is false, and the notice is open when it is
    // true. The checkbox is clicked only on the way there; the way back comes from the core, which
    // must clear the tick as well.
    ExpectShown({{"EffectControls", L"IsEnabled", "False"}, {"SysFxNotice", L"IsOpen", "True"}});
    EXPECT_EQ(CoreText("device[Speakers].CvnRenderEffect.SysFxDisabled"), "true");
    CoreSet("device[Speakers].CvnRenderEffect.SysFxDisabled", "false");
    ExpectShown({{"EffectControls", L"IsEnabled", "True"},
                 {"DisableEffectsCheckBox", L"IsChecked", "False"},
                 {"SysFxNotice", L"IsOpen", "False"}});
}

TEST_F(CvnRenderPageTest, TheEditionsSections) {
    struct Case {
        const char* scenario;
        const char* setup;
        std::vector<Shows> shown;
    };
    const Case cases[] = {
        {"halvor",
         "",
         {{"EnvironmentButtons", nullptr, "shown"},
          {"EqPresetButtons", nullptr, "shown"},
          {"VoiceCancelSection", nullptr, "hidden"},
          {"VoiceCancelCheckBox", nullptr, "shown"},
          {"AltMainBanner", nullptr, "hidden"},
          {"SewerPipeButton", L"ToolTipService.ToolTip", "Sewer Pipe"},
          {"RockButton", L"ToolTipService.ToolTip", "Rock"}}},
        {"",
         "core set skin.IsAltMainEdition true",
         {{"AltMainBanner", nullptr, "shown"}, {"EnvironmentButtons", nullptr, "hidden"}}},
    };
    for (const auto& c : cases) {
        // The empty scenario name would leave a failure without a label, so it is traced as
        // "desktop".
        SCOPED_TRACE(*c.scenario ? c.scenario : "desktop");
        Start(c.scenario);
        // The setup has to run before Open: the edition is read at the full update, and a later
        // change would wait for the next visit.
        if (*c.setup) Run(c.setup);
        Open(L"CvnRenderPage", "Speakers");
        ExpectShown(c.shown);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        TearDown();
    }
}

TEST_F(CvnRenderPageTest, AFailingCoreReadFailsTheNavigationWithItsCodeAndTheNextVisitIsWhole) {
    Start();
    Run("core fail device[Speakers].CvnRenderEffect.PitchShift 0x80004005");
    try {
        Open(L"CvnRenderPage", "Speakers");
        // ADD_FAILURE records the failure without leaving the test, so the scripted error is still
        // lifted below and the second visit is still tried.
        ADD_FAILURE() << "the navigation went through";
    } catch (const Platform::Exception& e) {
        // HResult is signed, and 0x80004005 held in 32 signed bits is -2147467259; the cast brings
        // it back to the unsigned form of the literal.
        EXPECT_EQ(static_cast<uint32_t>(e.HResult()), 0x80004005u);
    }
    // The code 0 lifts the scripted failure; without it the second visit would stop at the same
    // read.
    Run("core fail device[Speakers].CvnRenderEffect.PitchShift 0");
    Open(L"CvnRenderPage", "Speakers");
    // The preset is checked beside the pitch to see that this visit loaded more than the one
    // member that had failed.
    ExpectShown({{"PitchSlider", L"Value", "2"}, {"EqPresetComboBox", L"SelectedIndex", "1"}});
}

TEST_F(CvnRenderPageTest, TheEqualizerFollowsItsEndpointAndRedrawsOncePerMovedBand) {
    Start();
    Open(L"CvnRenderPage", "Speakers");
    // Pop's gains, from the endpoint the page handed over.
    ExpectShown({{"EqSlider0", L"Value", "-1.5"}, {"EqSlider4", L"Value", "4"}, {"EqSlider9", L"Value", "-1"}});
    auto curve = Find<Windows::UI::Xaml::Shapes::Path>("EqCurve");
    int redraws = 0;
    // The callback counts how often the path is given new Data. It is registered after the page
    // has opened, so the first drawing is not counted and redraws starts from 0.
    curve->RegisterPropertyChangedCallback(Windows::UI::Xaml::Shapes::Path::DataProperty(),
                                           [&](auto, auto) { ++redraws; });
    CoreSet("device[Speakers].CvnRenderEffect.EqGain3", "6");
    // Band 2 is checked along with band 3 to see that the neighbour keeps its gain when the curve
    // changes.
    ExpectShown({{"EqSlider3", L"Value", "6"}, {"EqSlider2", L"Value", "1.5"}});
    // The slider's write-back of the same 6 must not draw the curve again; that would make the
    // count 2.
    EXPECT_EQ(redraws, 1) << "one band moved, one new curve";
    auto segment = curve->Data()
                       .as<Windows::UI::Xaml::Media::PathGeometry>()
                       ->Figures()
                       ->GetAt(0)
                       ->Segments()
                       ->GetAt(0)
                       .as<Windows::UI::Xaml::Media::PolyBezierSegment>();
    // A poly-Bezier takes three points per curve, two control points and an end point, so index 11
    // = 3 * 3 + 2 is the end point of the fourth curve. The expected height starts at 99 for a
    // gain of 0 and falls by 7.5 per unit: 99 - 7.5 * 6 = 54. These values are exact in float, so
    // plain equality holds.
    EXPECT_EQ(segment->Points()->GetAt(11).Y, 99.0f - 7.5f * 6) << "band 3 drawn at its new gain";
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"device[Speakers].CvnRenderEffect.EqGain3 = 6"})
        << "the slider writes the core's value back once";

    // The same endpoint again reloads every band from the core: a drag the core refused is undone.
    auto band = Find<Windows::UI::Xaml::Controls::Slider>("EqSlider5");
    // The scripted failure makes the core refuse the slider's write. It has to be lifted again
    // before band 5 is read below, because a failing member fails on reading too, as the pitch
    // does in the navigation test.
    Run("core fail device[Speakers].CvnRenderEffect.EqGain5 0x80004005");
    Run("set EqSlider5 8", true);
    // The refused write is expected here, so its error text is taken and dropped.
    TakeErrors();
    Run("core fail device[Speakers].CvnRenderEffect.EqGain5 0");
    // After the refusal the two sides disagree: the slider stands at 8 while the core still holds
    // 3. Both are checked first, so that the 3 at the end can only come from the reload and not
    // from a slider that had never moved.
    EXPECT_EQ(band->Value(), 8);
    EXPECT_EQ(CoreText("device[Speakers].CvnRenderEffect.EqGain5"), "3");
    SetMember(Find("Equalizer"), L"AD", Device("Speakers"));
    EXPECT_EQ(band->Value(), 3);
}

} // namespace
} // namespace PlaybackPageTests
