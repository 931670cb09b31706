// The Ulv speaker test as the room correction page hosts it over the Ulv speakers (5.1): the
// pressed speaker, the layout's buttons, the clicks, the updates each AD runs, and closing.
#include "UlvSpeakerPageFixture.h"
#include "runtime/Exception.h"
#include "runtime/IClosable.h"

namespace UlvSpeakerPageTests {
namespace {

class UlvSpeakerTestControlTest : public UlvSpeakerPageTest {
protected:
    // Drops whatever was recorded while opening, so that the tests see just the calls they cause
    // themselves.
    void OpenControl() {
        Start();
        Open(L"UlvRoomCorrectionPage");
        TakeCoreCalls();
    }
    // Turns the eight buttons into one string in the order of kButtons, so a comparison checks
    // which speaker is pressed and that the others are not. "FFFFTFFF" means that index 4,
    // SpeakerRearLeft, is the pressed one.
    std::string Pressed() {
        std::string out;
        for (const char* b : kButtons)
            out += Checked(b) == "True" ? 'T' : 'F';
        return out;
    }
    // The position is the channel number. It is the number passed to TestSpeaker and the value
    // compared with PlayingSpeaker, so the order may not be changed.
    static constexpr const char* kButtons[8] = {"SpeakerFrontLeft", "SpeakerFrontRight", "SpeakerCenter",
                                                "SpeakerSubwoofer", "SpeakerRearLeft",   "SpeakerRearRight",
                                                "SpeakerSideLeft",  "SpeakerSideRight"};
};

TEST_F(UlvSpeakerTestControlTest, AClickTestsItsSpeakerOnceAndThePlayingSpeakerIsPressed) {
    OpenControl();
    EXPECT_EQ(Pressed(), "FFFFFFFF");
    // These four channels stand for the buttons that the 5.1 layout shows; the side buttons, 6 and
    // 7, are collapsed in it and cannot be clicked.
    for (int ch : {0, 2, 3, 5}) {
        SCOPED_TRACE(kButtons[ch]);
        Run(std::string("click ") + kButtons[ch]);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kConfigure + "TestSpeaker(" + std::to_string(ch) + ")"});
    }
    // Every button follows PlayingSpeaker, the collapsed ones too.
    CoreSet(kConfigure + "PlayingSpeaker", "4");
    EXPECT_EQ(Pressed(), "FFFFTFFF");
    CoreSet(kConfigure + "PlayingSpeaker", "7");
    EXPECT_EQ(Seen("SpeakerSideRight"), "hidden");
    EXPECT_EQ(Pressed(), "FFFFFFFT");
    // 9 lies outside the channels 0 to 7, so no button matches and the one pressed before must be
    // released.
    CoreSet(kConfigure + "PlayingSpeaker", "9");
    EXPECT_EQ(Pressed(), "FFFFFFFF");
    EXPECT_EQ(Read("SpeakerFrontLeft", L"AutomationProperties.Name"), "Front Left Speaker");
    EXPECT_EQ(Read("SpeakerSubwoofer", L"AutomationProperties.Name"), "Subwoofer");
    EXPECT_NE(Read("SpeakerBackground", L"Source").find("Assets/ulv_blue/speaker_bg.png"), std::string::npos)
        << Read("SpeakerBackground", L"Source");
}

TEST_F(UlvSpeakerTestControlTest, TheLayoutsFlagsCollapseTheirButtonsAndNeverTheFrontOnes) {
    OpenControl();
    // Each flag is paired with the indexes in kButtons it governs. The rear and side flags cover
    // two buttons each, and the front pair, 0 and 1, belongs to none.
    const std::pair<const char*, std::vector<int>> flags[] = {{"CenterSpeakerSupVisible", {2}},
                                                              {"SubwooferSpeakerSupVisible", {3}},
                                                              {"RearSpeakerSupVisible", {4, 5}},
                                                              {"SideSpeakerSupVisible", {6, 7}}};
    for (const auto& [flag, buttons] : flags) {
        SCOPED_TRACE(flag);
        // Setting both values guarantees at least one real change whatever the layout started
        // with. Ending on false leaves the groups collapsed one after another while the front
        // buttons must stay.
        for (const char* value : {"true", "false"}) {
            CoreSet(kConfigure + flag, value);
            for (int b : buttons)
                EXPECT_EQ(Seen(kButtons[b]), std::string(value) == "true" ? "shown" : "hidden") << kButtons[b];
            EXPECT_EQ(Seen("SpeakerFrontLeft"), "shown");
            EXPECT_EQ(Seen("SpeakerFrontRight"), "shown");
        }
    }
}

TEST_F(UlvSpeakerTestControlTest, EachDeviceGivenRunsAFullUpdateAndAnEmptyNameRereadsAll) {
    OpenControl();
    // A click presses the button locally; the core's next word, or a full update, puts it back.
    Run("core fail " + kConfigure + "TestSpeaker E_FAIL");
    // The second round matters: giving the same device again must run the full update every time,
    // not just on the first assignment. A setter that skips an equal value would leave the button
    // pressed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Run("click SpeakerFrontRight", true);
        EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
        EXPECT_EQ(Pressed(), "FTFFFFFF");
        SetMember("SpeakerTest", L"AD", Member("SpeakerTest", L"AD")); // the same device again
        EXPECT_EQ(Pressed(), "FFFFFFFF");
    }
    Run("click SpeakerCenter", true);
    TakeErrors();
    EXPECT_EQ(Pressed(), "FFTFFFFF");
    // The substr removes the trailing dot of the prefix, which leaves the path of the
    // configuration object itself. With no property name after it, the notification stands for all
    // properties, so PlayingSpeaker is read again.
    Run("core changed " + kConfigure.substr(0, kConfigure.size() - 1));
    EXPECT_EQ(Pressed(), "FFFFFFFF");
    // Calls that the core refused are recorded too, so the list holds both rounds for channel 1
    // and then the click on channel 2.
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{kConfigure + "TestSpeaker(1)", kConfigure + "TestSpeaker(1)",
                                                         kConfigure + "TestSpeaker(2)"}));
}

TEST_F(UlvSpeakerTestControlTest, ClosingRunsTheReleaseOnceAndThenRefusesTheDevice) {
    OpenControl();
    auto control = Find<Platform::Object>("SpeakerTest");
    // The control is closed through its interface while the page still hosts it, so the button can
    // still be clicked afterwards and its handler runs against a closed control.
    auto closable = control.as<Windows::Foundation::IClosable>();
    closable->Close();
    EXPECT_NO_THROW(closable->Close()) << "a second close does nothing";
    // Once closed, even reading the device is refused with an exception; returning null would make
    // a closed control look like one without a device.
    EXPECT_THROW(Member("SpeakerTest", L"AD"), Platform::ObjectDisposedException);
    // A click on a closed control reaches no device.
    Run("click SpeakerFrontLeft", true);
    TakeErrors();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvSpeakerTestControlTest, WithoutASpeakerConfigurationAClickDoesNothing) {
    Start();
    Open(L"UlvRoomCorrectionPage", "");
    Run("click SpeakerFrontLeft");
    // The second way to lack a configuration: the device exists, but its SpeakerConfigure is null.
    // The page is opened again so that it starts from this state.
    Core()->SetValue(String::FromUtf8(kSpeakers + "SpeakerConfigure"), nullptr);
    Host().Pump();
    Open(L"UlvRoomCorrectionPage");
    Run("click SpeakerFrontRight");
    // Nothing was taken in between, so this one check covers the clicks on both pages.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace UlvSpeakerPageTests
