// The speaker configuration over the desktop's speakers: the two frames, each decided on its own;
// what the page shows and writes; the core's notifications; the reset; failures.
#include "SpeakerPageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Frame.h"

namespace SpeakerPageTests {
namespace {

// The tests open the configuration page in a bare frame and reach into its two inner frames as
// well: elements of the speaker test page and of the room correction control are found by the same
// short names as the page's own. The core's journal shows what a control wrote, and an empty
// journal shows that filling the page wrote nothing.
class SpkConfigurePageTest : public SpeakerPageTest {
protected:
    // A second endpoint with a 5.1 layout, Clearvale, and room correction in feet.
    void AddDenSpeakers() {
        // Call this after Start, as it needs the running core. The values are chosen to differ
        // from the desktop's speakers: Clearvale is visible, distances are in feet and the layout
        // is 5.1 from the outset, so a page that still shows the old device is noticed. The
        // channel mask 63 has six bits set, in line with the six channels.
        Core()->AddDevice(LR"({ "id": "den", "name": "Den Speakers", "flow": "render", "formFactor": "Speakers",
            "SupportChannelConfigureItemList": [ { "TextId": "IDS_SPKCFG_51", "nChannels": 6, "dwChannelMask": 63 } ],
            "SupportChannelConfigureItemSelectedIndex": 0,
            "CvnRenderEffect": { "IsSupport": true, "IsClearvaleVisible": true },
            "SpeakerConfigure": { "IsSupport": true, "RoomCorrectionVisible": true,
                                  "RoomSetting": { "RoomCorrectionEnable": true, "IsScaleUnitMeter": false,
                                                   "SpkDistance2": "4.5" } } })");
        Host().Pump();
    }
};
using Windows::UI::Xaml::Controls::Frame;

// What a frame of the window shows: its page's class, or "(none)" while it is empty.
std::string PageIn(const ref<Frame>& frame) {
    auto page = frame->Content();
    if (!page) return "(none)";
    auto name = page->GetRuntimeClassName().ToUtf8();
    // Cuts the namespace off the class name. For a name without a dot, rfind gives npos, and
    // adding 1 wraps to 0, so the whole name is kept.
    return name.substr(name.rfind('.') + 1);
}

TEST_F(SpkConfigurePageTest, EachFrameIsDecidedOnItsOwn) {
    struct Case {
        bool clearvale, halvor, test;
        const char* testPage;
    };
    // All eight combinations of the three flags. Clearvale changes nothing about the test frame,
    // and the Halvor edition wins over the test flag: its page is there even when
    // SpeakerTestVisible is false.
    const Case cases[] = {
        {false, false, false, "(none)"},
        {true, false, false, "(none)"},
        {false, false, true, "SpeakerTestPage"},
        {true, false, true, "SpeakerTestPage"},
        {false, true, false, "HalvorSpeakerTestPage"},
        {true, true, true, "HalvorSpeakerTestPage"},
        {false, true, true, "HalvorSpeakerTestPage"},
        {true, true, false, "HalvorSpeakerTestPage"},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Clearvale " << c.clearvale << ", Halvor " << c.halvor << ", test "
                                        << c.test);
        // The flags are set before the page opens, so this covers the decision made on opening and
        // not a reaction to a later change. The host stays the same for all cases, so each case
        // sets all three and inherits nothing from the one before.
        CoreSet(kSpeakers + "CvnRenderEffect.IsClearvaleVisible", c.clearvale ? "true" : "false");
        CoreSet("skin.IsHalvorEdition", c.halvor ? "true" : "false");
        CoreSet("skin.SpeakerTestVisible", c.test ? "true" : "false");
        Open(L"SpkConfigurePage");
        EXPECT_EQ(PageIn(Find<Frame>("ClearvaleFrame")), c.clearvale ? "ClearvalePage" : "(none)");
        EXPECT_EQ(Seen("ClearvaleFrame"), c.clearvale ? "shown" : "hidden");
        EXPECT_EQ(PageIn(Find<Frame>("SpeakerTestFrame")), c.testPage);
        // The expected page is a plain pointer, so it is made a string to compare the text. An
        // empty frame must also be hidden, not just blank.
        EXPECT_EQ(Seen("SpeakerTestFrame"), std::string(c.testPage) == "(none)" ? "hidden" : "shown");
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";
    }
}

TEST_F(SpkConfigurePageTest, TheDevicePageShowsItWithTheScenariosFrames) {
    struct Case {
        const char* scenario;
        std::vector<const char*> lines;
    };
    // The flags come from the scenarios here, and the page is reached through the device list. In
    // each of the four, one of the two frames has a page and the other is empty.
    const Case cases[] = {
        {"",
         {"SpkConfigurePage device Speakers", "#ClearvaleFrame: (no page)",
          "#SpeakerTestFrame: SpeakerTestPage device Speakers"}},
        {"halvor",
         {"SpkConfigurePage device Speakers", "#ClearvaleFrame: (no page)",
          "#SpeakerTestFrame: HalvorSpeakerTestPage device Speakers"}},
        {"laptop",
         {"SpkConfigurePage device Speakers", "#ClearvaleFrame: ClearvalePage device Speakers",
          "#SpeakerTestFrame: (no page)"}},
        {"kemora",
         {"SpkConfigurePage device Speakers", "#ClearvaleFrame: ClearvalePage device Speakers",
          "#SpeakerTestFrame: (no page)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        // The bare frame of the other tests would not do: the whole panel is started, because the
        // device list has to be there to select from.
        StartHost(c.scenario);
        auto pages = Run("select PlaybackDevicesPageListView 0\npages");
        // The lines are looked up one by one, so their order and any other lines of the listing do
        // not matter. The listing is printed with a failure.
        for (const char* line : c.lines)
            EXPECT_NE(pages.find(line), std::string::npos) << line << "\n" << pages;
        // Each scenario needs a host of its own, so the one of this round is taken down before the
        // next start.
        TearDown();
    }
}

TEST_F(SpkConfigurePageTest, ItOpensWithTheSpeakersValuesInEnglish) {
    Start();
    Open(L"SpkConfigurePage");
    EXPECT_EQ(Text("SpkConfigureTitle"), "Speaker Configuration");
    EXPECT_EQ(Read("ChannelConfigureComboBox", L"SelectedIndex"), "0");
    EXPECT_EQ(Read("ChannelConfigureComboBox", L"AutomationProperties.Name"), "Speaker Configuration");
    // Layout 0 is selected, so the 7.1 text found here comes from the list of choices and not from
    // the current one.
    EXPECT_NE(Run("tree ChannelConfigureComboBox").find("TextBlock Text=\"7.1 Speaker\""), std::string::npos);
    EXPECT_EQ(Read("RoomCorrectionSwitch", L"Header"), "Room Correction");
    EXPECT_EQ(Read("RoomCorrectionSwitch", L"IsOn"), "True");
    EXPECT_EQ(Checked("MeterButton"), "True");
    EXPECT_EQ(Checked("FeetButton"), "False");
    EXPECT_EQ(Read("VirtualSurroundSwitch", L"IsOn"), "True");
    // The desktop's speakers do not support full range surround at the start. The box becomes
    // usable once FullRangeSurroundSpeakerSupport is true.
    EXPECT_EQ(Read("FullRangeSurroundCheckBox", L"IsEnabled"), "False");
    // Stereo offers no optional speaker.
    for (const char* option : {"CenterOptionPanel", "OptionCenterCheckBox", "OptionSubwooferCheckBox",
                               "OptionSideCheckBox", "OptionRearCheckBox"})
        EXPECT_EQ(Seen(option), "hidden") << option;
    // Filling the switches, the boxes and the list with the core's values must not be taken for a
    // user's change and written back.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(SpkConfigurePageTest, TheChosenLayoutOffersItsOptionalSpeakersOnThisPageAndTheTest) {
    struct Case {
        int index;
        bool center, subwoofer, rear, side;
    };
    // Index 0 is stereo and has no optional speaker, 1 adds the rear pair, 2 is 5.1 with centre
    // and subwoofer too, and 3 is 7.1 with the side pair as well.
    const Case cases[] = {{0, false, false, false, false},
                          {1, false, false, true, false},
                          {2, true, true, true, false},
                          {3, true, true, true, true}};
    Start();
    Open(L"SpkConfigurePage");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // The page stays open through all cases, so the elements have to follow the layout while
        // they are on screen.
        Run("select ChannelConfigureComboBox " + std::to_string(c.index));
        auto seen = [](bool on) { return on ? "shown" : "hidden"; };
        EXPECT_EQ(Seen("OptionCenterCheckBox"), seen(c.center));
        EXPECT_EQ(Seen("OptionSubwooferCheckBox"), seen(c.subwoofer));
        EXPECT_EQ(Seen("OptionRearCheckBox"), seen(c.rear));
        EXPECT_EQ(Seen("OptionSideCheckBox"), seen(c.side));
        // The buttons belong to the page in the test frame and the groups below to its room
        // correction control. They follow a choice made on the outer page, through the core they
        // share. One element stands for each pair, such as button 4 for the rear speakers.
        EXPECT_EQ(Seen("ButtonSpeaker2"), seen(c.center));
        EXPECT_EQ(Seen("ButtonSpeaker3"), seen(c.subwoofer));
        EXPECT_EQ(Seen("ButtonSpeaker4"), seen(c.rear));
        EXPECT_EQ(Seen("ButtonSpeaker7"), seen(c.side));
        EXPECT_EQ(Seen("CenterGroup"), seen(c.center));
        EXPECT_EQ(Seen("SubwooferGroup"), seen(c.subwoofer));
        EXPECT_EQ(Seen("RearLeftGroup"), seen(c.rear));
        EXPECT_EQ(Seen("SideRightGroup"), seen(c.side));
    }
    // An unchecked optional speaker leaves the layout.
    Run("uncheck OptionCenterCheckBox");
    EXPECT_EQ(Seen("ButtonSpeaker2"), "hidden");
    EXPECT_EQ(Seen("CenterGroup"), "hidden");
    // The box itself stays, or the user could not bring the speaker back.
    EXPECT_EQ(Seen("OptionCenterCheckBox"), "shown");
}

TEST_F(SpkConfigurePageTest, EachControlWritesItsMemberOncePerChange) {
    Start();
    // Without this support the surround box is disabled and the table's check of it could not be
    // made.
    CoreSet(kConfigure + "FullRangeSurroundSpeakerSupport", "true");
    Open(L"SpkConfigurePage");
    // The 7.1 layout comes first because it is the one that shows all four optional speakers'
    // boxes, which the table unchecks.
    Run("select ChannelConfigureComboBox 3");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kSpeakers + "SupportChannelConfigureItemSelectedIndex = 3"});
    struct Case {
        const char* command;
        std::string written;
    };
    // The order matters, as the commands run on one page and a toggle flips what the previous row
    // left. Room correction goes off and on again before the unit buttons are clicked, and the
    // layout is changed last because layout 1 takes most of the optional speakers' boxes away.
    const Case cases[] = {
        {"toggle RoomCorrectionSwitch", kRoom + "RoomCorrectionEnable = false"},
        {"toggle RoomCorrectionSwitch", kRoom + "RoomCorrectionEnable = true"},
        {"click FeetButton", kRoom + "IsScaleUnitMeter = false"},
        {"click MeterButton", kRoom + "IsScaleUnitMeter = true"},
        {"toggle SwapCenLfeSwitch", kSpeakers + "CvnRenderEffect.SwapCenLfe = true"},
        {"toggle BassManagementSwitch", kSpeakers + "CvnRenderEffect.BassManagement = true"},
        {"toggle SpeakerExpansionSwitch", kSpeakers + "CvnRenderEffect.SpeakerExpansion = true"},
        {"toggle VirtualHeadphoneSwitch", kSpeakers + "MsRenderEffect.VirtualHeadphone = true"},
        {"toggle VirtualSurroundSwitch", kSpeakers + "MsRenderEffect.VirtualSurround = false"},
        {"toggle SpeakerFillSwitch", kSpeakers + "MsRenderEffect.SpeakerFill = true"},
        {"uncheck FullRangeFrontCheckBox", kConfigure + "FullRangeFrontSpeakerEnable = false"},
        {"check FullRangeSurroundCheckBox", kConfigure + "FullRangeSurroundSpeakerEnable = true"},
        {"uncheck OptionCenterCheckBox", kConfigure + "OptionCenterSpeakerEnable = false"},
        {"uncheck OptionSubwooferCheckBox", kConfigure + "OptionSubwooferSpeakerEnable = false"},
        {"uncheck OptionSideCheckBox", kConfigure + "OptionSideSpeakerEnable = false"},
        {"uncheck OptionRearCheckBox", kConfigure + "OptionRearSpeakerEnable = false"},
        {"select ChannelConfigureComboBox 1", kSpeakers + "SupportChannelConfigureItemSelectedIndex = 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        Run(c.command);
        // The journal must hold exactly this one entry. It would hold more if the core's
        // notification made the control write its value a second time, or if another control
        // reacted with a write of its own.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{c.written});
    }
    // Feet is the metre button's complement, whichever chose it.
    EXPECT_EQ(Checked("FeetButton"), "False");
    // The first check followed a click; this change comes from the core, and both buttons must
    // follow it.
    CoreSet(kRoom + "IsScaleUnitMeter", "false");
    EXPECT_EQ(Checked("FeetButton"), "True");
    EXPECT_EQ(Checked("MeterButton"), "False");
}

TEST_F(SpkConfigurePageTest, TheCoresNotificationsReachTheirElements) {
    Start();
    Open(L"SpkConfigurePage");
    // Starts from 5.1, so that the rear speaker's box is there and index 3 in the table is a real
    // change.
    Run("select ChannelConfigureComboBox 2");
    struct Case {
        std::string path;
        const char* value;
        const char* element;
        const wchar_t* property; // null: whether it is shown
        const char* shown;
    };
    // The rows build on each other, as nothing is put back between them. RoomCorrectionVisible,
    // for example, returns to true before RoomCorrectionEnable goes false, so that
    // RoomCorrectionOnPanel is hidden by its own flag. That flag is then set to the same value
    // again to look at the switch.
    const Case cases[] = {
        {kSpeakers + "IsChannelConfigureEnabled", "false", "ChannelConfigureComboBox", L"IsEnabled", "False"},
        {kSpeakers + "SupportChannelConfigureItemSelectedIndex", "3", "ChannelConfigureComboBox", L"SelectedIndex",
         "3"},
        {kConfigure + "ChannelSelVisible", "false", "ChannelConfigureComboBox", nullptr, "hidden"},
        {kConfigure + "RoomCorrectionVisible", "false", "RoomCorrectionPanel", nullptr, "hidden"},
        {kConfigure + "RoomCorrectionVisible", "true", "RoomCorrectionPanel", nullptr, "shown"},
        {kRoom + "RoomCorrectionEnable", "false", "RoomCorrectionOnPanel", nullptr, "hidden"},
        {kRoom + "RoomCorrectionEnable", "false", "RoomCorrectionSwitch", L"IsOn", "False"},
        {kConfigure + "SwapCenLfeVisible", "false", "SwapCenLfeSwitch", nullptr, "hidden"},
        {kConfigure + "MsVitualSurroundUIVisible", "false", "VirtualSurroundSwitch", nullptr, "hidden"},
        {kConfigure + "FullRangeSpeakerVisible", "false", "FullRangePanel", nullptr, "hidden"},
        {kConfigure + "FullRangeSurroundSpeakerSupport", "true", "FullRangeSurroundCheckBox", L"IsEnabled", "True"},
        {kConfigure + "OptionRearSpeakerEnable", "false", "OptionRearCheckBox", L"IsChecked", "False"},
        {kSpeakers + "CvnRenderEffect.BassManagement", "true", "BassManagementSwitch", L"IsOn", "True"},
        {kSpeakers + "MsRenderEffect.SpeakerFill", "true", "SpeakerFillSwitch", L"IsOn", "True"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + " = " + c.value);
        CoreSet(c.path, c.value);
        // A row without a property asks whether the element can be seen, which is where the
        // visibility flags show.
        if (c.property)
            EXPECT_EQ(Read(c.element, c.property), c.shown);
        else
            EXPECT_EQ(Seen(c.element), c.shown);
    }
}

TEST_F(SpkConfigurePageTest, ANewSpeakerConfigurationOrRoomSettingMovesTheListeners) {
    Start();
    AddDenSpeakers();
    Open(L"SpkConfigurePage");
    // The open page's device gets the other endpoint's room setting as a whole. The page must read
    // the new object at once and listen to it from then on.
    Core()->SetValue(String::FromUtf8(kConfigure + "RoomSetting"),
                     Core()->GetValue(L"device[Den Speakers].SpeakerConfigure.RoomSetting"));
    Host().Pump();
    // The den's room setting counts in feet and gives no front left distance of its own, so the
    // box shows the usual 3.0 m as feet: 3.0 times 3.28 is about 9.8.
    EXPECT_EQ(Read("@\"Front Left Distance\"", L"Text"), "9.8");
    EXPECT_EQ(Checked("FeetButton"), "True");
    // The new room setting is heard.
    CoreSet(kRoom + "IsScaleUnitMeter", "true");
    // The path now leads to the new room setting. A button still listening to the former one would
    // stay checked.
    EXPECT_EQ(Checked("FeetButton"), "False");

    // The same one level higher: the whole speaker configuration is replaced, and with it the room
    // setting inside.
    Core()->SetValue(String::FromUtf8(kSpeakers + "SpeakerConfigure"),
                     Core()->GetValue(L"device[Den Speakers].SpeakerConfigure"));
    Host().Pump();
    // The den's configuration does not mention ChannelSelVisible, and the layout list is hidden
    // with it.
    EXPECT_EQ(Seen("ChannelConfigureComboBox"), "hidden");
    // In stereo this box was hidden. It shows now because the den's configuration belongs to a 5.1
    // layout.
    EXPECT_EQ(Seen("OptionCenterCheckBox"), "shown");
}

TEST_F(SpkConfigurePageTest, ASecondNavigationShowsTheNewDeviceEverywhere) {
    Start();
    AddDenSpeakers();
    Open(L"SpkConfigurePage");
    EXPECT_EQ(Read("RoomCorrectionSwitch", L"IsOn"), "True");
    auto pages = Run("pages");
    EXPECT_NE(pages.find("#SpeakerTestFrame: SpeakerTestPage device Speakers"), std::string::npos) << pages;

    // Navigates the same outer frame again. The inner frames must get the new device too, and the
    // Clearvale frame, empty for the first device, must now be filled.
    Open(L"SpkConfigurePage", "Den Speakers");
    pages = Run("pages");
    EXPECT_NE(pages.find("#ClearvaleFrame: ClearvalePage device Den Speakers"), std::string::npos) << pages;
    EXPECT_NE(pages.find("#SpeakerTestFrame: SpeakerTestPage device Den Speakers"), std::string::npos) << pages;
    EXPECT_EQ(Checked("FeetButton"), "True");
    EXPECT_EQ(Seen("OptionCenterCheckBox"), "shown");
    // The 4.5 given for the den is in feet already and is shown without conversion.
    EXPECT_EQ(Read("@\"Center Distance\"", L"Text"), "4.5");
    EXPECT_EQ(Seen("RoomCorrectionOn"), "shown");
    // Neither the first device nor the second is written to while the page passes from one to the
    // other.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(SpkConfigurePageTest, TheResetButtonResetsTheRoomSettingOnce) {
    Start();
    Open(L"SpkConfigurePage");
    // Moves the unit and a level away from their starting values, so that the checks after the
    // reset can tell a difference.
    Run("click FeetButton\nclick Buttontrim0Up");
    EXPECT_EQ(Read("@\"Front Left Level\"", L"Text"), "+1 dB");
    EXPECT_EQ(Read("@\"Front Left Distance\"", L"Text"), "9.8");
    TakeCoreCalls();
    Run("click ButtonReset");
    auto calls = TakeCoreCalls();
    // An assertion that ends the test, because front() of an empty vector is undefined.
    ASSERT_FALSE(calls.empty());
    // The reset must come first and appear once. Other calls may follow it, so the journal is not
    // compared as a whole.
    EXPECT_EQ(calls.front(), kRoom + "Reset()");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), kRoom + "Reset()"), 1);
    EXPECT_EQ(Read("@\"Front Left Level\"", L"Text"), "0 dB");
    EXPECT_EQ(Read("@\"Front Left Distance\"", L"Text"), "3.0");
    EXPECT_EQ(Checked("MeterButton"), "True");
    // Asks the core itself, as the button alone could show metres while the setting still says
    // feet.
    Run("expect core " + kRoom + "IsScaleUnitMeter true");
}

TEST_F(SpkConfigurePageTest, WithoutADeviceOrItsObjectsTheFramesCollapseAndClicksDoNothing) {
    Start();
    Open(L"SpkConfigurePage", "");
    EXPECT_EQ(Seen("ClearvaleFrame"), "hidden");
    EXPECT_EQ(Seen("SpeakerTestFrame"), "hidden");
    EXPECT_EQ(Seen("RoomCorrectionPanel"), "hidden");

    // Speakers without their render effect or room setting: the reset reaches nothing.
    CoreSet(kSpeakers + "CvnRenderEffect.IsClearvaleVisible", "true");
    Open(L"SpkConfigurePage");
    // The page is open when its render effect goes, and it is then opened anew. IsClearvaleVisible
    // was true on that object, but without the object the frame must collapse.
    Core()->SetValue(String::FromUtf8(kSpeakers + "CvnRenderEffect"), nullptr);
    Host().Pump();
    Open(L"SpkConfigurePage");
    EXPECT_EQ(Seen("ClearvaleFrame"), "hidden");
    // The test frame does not depend on the render effect and stays.
    EXPECT_EQ(Seen("SpeakerTestFrame"), "shown");
    Core()->SetValue(String::FromUtf8(kConfigure + "RoomSetting"), nullptr);
    Host().Pump();
    // Empties the journal, so that what follows is judged by the click alone.
    TakeCoreCalls();
    Run("click ButtonReset");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(SpkConfigurePageTest, FailuresAreReportedWriteNothingAndThePageGoesOn) {
    Start();
    // The navigate command finds its frame by name, so the bare frame needs one.
    BareFrame()->Name(L"PageFrame");
    // Reading the configuration fails from here on, until the failure is set to 0.
    Run("core fail " + kSpeakers + "SpeakerConfigure E_FAIL");
    Run("navigate PageFrame SpkConfigurePage Speakers", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    // The page's first layout pass tries its bindings again, and that failure is reported too.
    for (const auto& e : CvnTest::TakeReportedErrors())
        EXPECT_EQ(e.code, E_FAIL);
    // A page that could not read its values must not write any either.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    // The failure is lifted and the same navigation repeated: the frame must still be usable after
    // the failed one.
    Run("core fail " + kSpeakers + "SpeakerConfigure 0\nnavigate PageFrame SpkConfigurePage Speakers");
    EXPECT_EQ(Read("RoomCorrectionSwitch", L"IsOn"), "True");

    Run("core fail " + kRoom + "Reset E_FAIL");
    Run("click ButtonReset", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    // The level is raised first; otherwise 0 dB would be the starting value and prove nothing
    // about the reset.
    Run("core fail " + kRoom + "Reset 0\nclick Buttontrim0Up\nclick ButtonReset");
    EXPECT_EQ(Read("@\"Front Left Level\"", L"Text"), "0 dB");

    // A failed write leaves the core as it was; the switch comes back to it with the next refresh.
    Run("core fail " + kRoom + "RoomCorrectionEnable E_FAIL");
    Run("toggle RoomCorrectionSwitch", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    // The failure is lifted before the core is asked. The value is still true although the switch
    // was toggled.
    Run("core fail " + kRoom + "RoomCorrectionEnable 0\nexpect core " + kRoom + "RoomCorrectionEnable true");
    // The path is cut before its final dot, giving "device[Speakers]", so the notification is
    // about the device as a whole and names no member. The page then reads its values again, and
    // the switch returns to what the core holds.
    Run("core changed " + kSpeakers.substr(0, kSpeakers.size() - 1));
    EXPECT_EQ(Read("RoomCorrectionSwitch", L"IsOn"), "True");
}

} // namespace
} // namespace SpeakerPageTests
