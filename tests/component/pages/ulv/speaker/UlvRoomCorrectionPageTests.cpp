// The Ulv room correction page over the Ulv speakers: reached by its tab, what it shows and
// writes, availability and the switch, the lines, the reset, the listeners and a null device.
#include "UlvSpeakerPageFixture.h"
#include "xaml/Controls/Button.h"

namespace UlvSpeakerPageTests {
namespace {

using UlvRoomCorrectionPageTest = UlvSpeakerPageTest;

// Start and Open of the fixture are bypassed on purpose. The host runs its real main page, and the
// page is reached by choosing device 0 and tab 3, which proves the tab's wiring and the device it
// hands over.
TEST_F(UlvRoomCorrectionPageTest, TheRoomCorrectionTabShowsItForTheSpeakers) {
    MakeHost("ulv");
    ASSERT_EQ(Host().Start(), S_OK);
    Run("select RS5_DeviceListView 0\nselect RS5_TabListView 3");
    auto pages = Run("pages");
    EXPECT_NE(pages.find("#RS5_ContentFrame: UlvRoomCorrectionPage device Speakers"), std::string::npos) << pages;
    EXPECT_EQ(Read("RoomCorrectionCheckBox", L"Content"), "Enable Room Correction");
    EXPECT_EQ(Read("@\"Center Distance\"", L"Text"), "2.5");
}

TEST_F(UlvRoomCorrectionPageTest, OpeningWritesNothingAndEachChoiceWritesOnce) {
    Start();
    Open(L"UlvRoomCorrectionPage");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    EXPECT_EQ(Checked("RoomCorrectionCheckBox"), "True");
    EXPECT_EQ(Checked("MeterButton"), "True");
    EXPECT_EQ(Read("RoomDescription", L"Text"), "Room Correction");
    EXPECT_EQ(Seen("RoomWarning"), "hidden");

    // Feet clears metre, whose write-back stores false; the core's echo writes nothing more.
    Run("click FeetButton");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kRoom + "IsScaleUnitMeter = false"});
    EXPECT_EQ(Checked("MeterButton"), "False");
    EXPECT_EQ(Checked("FeetButton"), "True");
    // The distance is converted for display: 2.5 metres times about 3.28 gives 8.2 feet. The calls
    // taken above hold just the change of unit, so the stored distance is not rewritten.
    EXPECT_EQ(Read("@\"Center Distance\"", L"Text"), "8.2");
    Run("click MeterButton");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kRoom + "IsScaleUnitMeter = true"});

    // Switching off hides the reset and unit buttons and disables the control, but the check box
    // itself has to stay usable, since it is the way back on.
    Run("uncheck RoomCorrectionCheckBox");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kRoom + "RoomCorrectionEnable = false"});
    for (const char* hidden : {"ButtonReset", "MeterButton", "FeetButton"})
        EXPECT_EQ(Seen(hidden), "hidden") << hidden;
    EXPECT_EQ(Read("RoomCorrection", L"IsEnabled"), "False");
    Run("check RoomCorrectionCheckBox");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kRoom + "RoomCorrectionEnable = true"});
    EXPECT_EQ(Read("RoomCorrection", L"IsEnabled"), "True");
    EXPECT_EQ(Seen("ButtonReset"), "shown");
}

// Availability is a flag of the speaker configuration, separate from the room setting's own
// switch. The test turns the flag off while the switch stays on, so the page must not derive one
// from the other.
TEST_F(UlvRoomCorrectionPageTest, WithoutRoomCorrectionTheWarningReplacesTheDescription) {
    Start();
    Open(L"UlvRoomCorrectionPage");
    CoreSet(kConfigure + "RoomCorrectionVisible", "false");
    EXPECT_EQ(Seen("RoomWarning"), "shown");
    EXPECT_EQ(Read("RoomWarning", L"Text"), "Room correction is not available for the current speaker configuration.");
    EXPECT_EQ(Seen("RoomCorrectionPanel"), "hidden");
    EXPECT_EQ(Read("RoomDescription", L"Visibility"), "Collapsed");
    EXPECT_EQ(Read("RoomContent", L"IsEnabled"), "False");
    // The distances and levels are out of reach while the room setting is still on.
    TakeCoreCalls();
    // The simulated click is refused because a parent of the button is disabled, and the error
    // text names that reason. The same click succeeds at the end of the test, so the refusal came
    // from the parent and not from the button.
    Run("click Buttontrim0Up", true);
    EXPECT_NE(TakeErrors().find("is inside the disabled"), std::string::npos);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    CoreSet(kConfigure + "RoomCorrectionVisible", "true");
    EXPECT_EQ(Seen("RoomWarning"), "hidden");
    EXPECT_EQ(Read("RoomContent", L"IsEnabled"), "True");
    Run("click Buttontrim0Up");
    EXPECT_EQ(TakeCoreCalls().size(), 1u);
}

TEST_F(UlvRoomCorrectionPageTest, TheLinesFollowTheLayout) {
    Start();
    Open(L"UlvRoomCorrectionPage");
    struct Case {
        const char* index;
        // One character per line element, S for visible and a dash for collapsed, in the order of
        // the array below. "S-SS-S" is centre, both rears and subwoofer, the 5.1 layout; "--S--S"
        // is the rear pair alone.
        const char* shown; // centre, side left, rear left, subwoofer, side right, rear right
    };
    const Case cases[] = {{"2", "S-SS-S"}, {"0", "------"}, {"1", "--S--S"}};
    // The order must match the positions in the expected strings; swapping two names here would
    // silently change what every case means.
    const char* lines[] = {"CenterLine",    "SideLeftLine",  "RearLeftLine",
                           "SubwooferLine", "SideRightLine", "RearRightLine"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        CoreSet(kSpeakers + "SupportChannelConfigureItemSelectedIndex", c.index);
        std::string seen;
        for (const char* l : lines)
            seen += Read(l, L"Visibility") == "Visible" ? 'S' : '-';
        EXPECT_EQ(seen, c.shown);
    }
}

TEST_F(UlvRoomCorrectionPageTest, OnlyAButtonNamedButtonResetResets) {
    Start();
    Open(L"UlvRoomCorrectionPage");
    // Raises the subwoofer from -1 dB to 0 dB, so that the reset has something to undo and its
    // effect can be read from the text.
    Run("click Buttontrim3Up");
    EXPECT_EQ(Read("@\"Subwoofer Level\"", L"Text"), "0 dB");
    TakeCoreCalls();
    Run("click ButtonReset");
    auto calls = TakeCoreCalls();
    ASSERT_FALSE(calls.empty());
    // The reset must come first; calls after it are allowed and not checked.
    EXPECT_EQ(calls.front(), kRoom + "Reset()");
    EXPECT_EQ(Read("@\"Subwoofer Level\"", L"Text"), "-1 dB");
    // The new name differs in the case of one letter. The button and its handler stay the same, so
    // the missing call shows that the handler compares the name exactly.
    Find<Windows::UI::Xaml::Controls::Button>("ButtonReset")->Name(L"Buttonreset");
    Run("click Buttonreset");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvRoomCorrectionPageTest, ANewSpeakerConfigurationOrRoomSettingMovesTheListeners) {
    Start();
    // The second device is the opposite of the Ulv speakers where it matters: correction off, feet
    // instead of metres, and not available. Each replacement below is therefore visible on the
    // page.
    Core()->AddDevice(LR"({ "id": "den", "name": "Den Speakers", "flow": "render", "formFactor": "Speakers",
        "SpeakerConfigure": { "IsSupport": true, "RoomCorrectionVisible": false, "CenterSpeakerSupVisible": true,
                              "RoomSetting": { "RoomCorrectionEnable": false, "IsScaleUnitMeter": false } } })");
    Host().Pump();
    Open(L"UlvRoomCorrectionPage");
    // Only the room setting is exchanged first, and the configuration around it stays. The page
    // now shares the object of the Den Speakers, so a change made through that device's path must
    // arrive here.
    Core()->SetValue(String::FromUtf8(kConfigure + "RoomSetting"),
                     Core()->GetValue(L"device[Den Speakers].SpeakerConfigure.RoomSetting"));
    Host().Pump();
    EXPECT_EQ(Checked("RoomCorrectionCheckBox"), "False");
    EXPECT_EQ(Checked("FeetButton"), "True");
    CoreSet("device[Den Speakers].SpeakerConfigure.RoomSetting.RoomCorrectionEnable", "true");
    EXPECT_EQ(Checked("RoomCorrectionCheckBox"), "True");

    // Next the whole configuration is exchanged. Its availability flag is off, so the warning
    // appears, and switching the flag on through the other device proves that this listener moved
    // as well.
    Core()->SetValue(String::FromUtf8(kSpeakers + "SpeakerConfigure"),
                     Core()->GetValue(L"device[Den Speakers].SpeakerConfigure"));
    Host().Pump();
    EXPECT_EQ(Seen("RoomWarning"), "shown");
    CoreSet("device[Den Speakers].SpeakerConfigure.RoomCorrectionVisible", "true");
    EXPECT_EQ(Seen("RoomWarning"), "hidden");
}

// An empty device name opens the page with a null device. Both hosted controls must receive that
// null, the panel must hide, and the label must still be filled in because it does not depend on a
// device.
TEST_F(UlvRoomCorrectionPageTest, ANullDeviceReachesBothControlsAsNull) {
    Start();
    Open(L"UlvRoomCorrectionPage", "");
    EXPECT_FALSE(Member("SpeakerTest", L"AD"));
    EXPECT_FALSE(Member("RoomCorrection", L"AD"));
    EXPECT_EQ(Seen("RoomCorrectionPanel"), "hidden");
    EXPECT_EQ(Read("RoomCorrectionCheckBox", L"Content"), "Enable Room Correction");
    // The click must pass without an error and without a call, so the button's handler has to cope
    // with the missing device.
    Run("click Buttontrim0Up");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace UlvSpeakerPageTests
