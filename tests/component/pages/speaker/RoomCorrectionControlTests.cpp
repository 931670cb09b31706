// The room correction control as the speaker test page hosts it over the desktop's 7.1 speakers:
// the thirty step buttons, typed distances, the texts the room setting reports, the layout values
// and the accessible names.
#include "SpeakerPageFixture.h"
#include "xaml/Application.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Input/InputSimulation.h"

namespace SpeakerPageTests {
namespace {

namespace Simulate = Windows::UI::Xaml::Input::Simulate;
using Windows::UI::Xaml::Controls::TextBox;

class RoomCorrectionControlTest : public SpeakerPageTest {
protected:
    // The speaker test page over the 7.1 layout, every group shown.
    void OpenControl(const std::string& scenario = "") {
        Start(scenario);
        CoreSet(kSpeakers + "SupportChannelConfigureItemSelectedIndex", "3");
        Open(L"SpeakerTestPage");
        TakeCoreCalls();
    }
    // A member of the control, through the type information as markup and bindings reach it.
    ref<Platform::Object> Member(const wchar_t* name) {
        auto control = Find<Platform::Object>("RoomCorrection");
        auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(control->GetRuntimeClassName());
        return type->GetMember(name)->GetValue(control);
    }
    void SetMember(const wchar_t* name, const ref<Platform::Object>& value) {
        auto control = Find<Platform::Object>("RoomCorrection");
        auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(control->GetRuntimeClassName());
        type->GetMember(name)->SetValue(control, value);
        Host().Pump();
    }
    // Replaces the box's text as a user selects it and types, then leaves the box.
    void Enter(const std::string& box, const std::string& text) {
        auto t = Find<TextBox>(box);
        Simulate::TypeText(t, String::FromUtf8(text), Simulate::TextEntry::Replace);
        Simulate::LeaveTextBox(t);
        Host().Pump();
    }
};

TEST_F(RoomCorrectionControlTest, EachOfTheThirtyButtonsStepsItsChannelOnce) {
    OpenControl();
    for (bool distance : {true, false})
        for (int ch = 0; ch < 8; ++ch) {
            if (distance && ch == 3) continue;
            for (int step : {1, -1}) {
                std::string name = std::string(distance ? "Buttondis" : "Buttontrim") + std::to_string(ch) +
                                   (step > 0 ? "Up" : "Down");
                SCOPED_TRACE(name);
                Run("click " + name);
                EXPECT_EQ(TakeCoreCalls(),
                          std::vector<std::string>{kRoom + (distance ? "StepSpkDistance(" : "StepSpkTrim(") +
                                                   std::to_string(ch) + ", " + std::to_string(step) + ")"});
            }
        }
    // The core's new text comes back through its notification.
    Run("click Buttontrim3Up\nclick Buttontrim3Up\nclick Buttondis2Up");
    EXPECT_EQ(Read("@\"Subwoofer Level\"", L"Text"), "+4 dB");
    EXPECT_EQ(Read("@\"Center Distance\"", L"Text"), "2.6");
    TakeCoreCalls();
    // A name that differs in letter case is no step button.
    Find<Windows::UI::Xaml::Controls::Button>("Buttontrim0Up")->Name(L"ButtonTrim0Up");
    Run("click ButtonTrim0Up");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(RoomCorrectionControlTest, ADistanceIsWrittenAsItStandsWhenItsBoxLosesTheFocus) {
    OpenControl();
    struct Case {
        const char* typed;
        const char* shown; // what the room setting reports back
    };
    const Case cases[] = {{"4.5", "4.5"}, {"abc", "4.5"}, {"", "4.5"},     {"4.50", "4.5"},
                          {"25", "10.0"}, {"-1", "0.0"},  {" 3.2 ", "3.2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Enter("@\"Center Distance\"", c.typed);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kRoom + "SpkDistance2 = \"" + c.typed + "\""});
        EXPECT_EQ(Read("@\"Center Distance\"", L"Text"), c.shown);
    }
    // Passing through without typing writes the text unchanged.
    Run("focus @\"Rear Left Distance\"\nleave @\"Rear Left Distance\"");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kRoom + "SpkDistance4 = \"3.5\""});
    // In feet, a typed distance is read in feet.
    CoreSet(kRoom + "IsScaleUnitMeter", "false");
    EXPECT_EQ(Read("@\"Center Distance\"", L"Text"), "10.5");
    Enter("@\"Center Distance\"", "9.8");
    CoreSet(kRoom + "IsScaleUnitMeter", "true");
    EXPECT_EQ(Read("@\"Center Distance\"", L"Text"), "3.0");
    // A level box is read only.
    EXPECT_EQ(Read("@\"Front Left Level\"", L"IsReadOnly"), "True");
}

TEST_F(RoomCorrectionControlTest, TheRoomSettingsNotificationsReachTheirBoxes) {
    OpenControl();
    CoreSet(kRoom + "SpkTrim3", "-4 dB");
    EXPECT_EQ(Read("@\"Subwoofer Level\"", L"Text"), "-4 dB");
    CoreSet(kRoom + "SpkDistance7", "1.5");
    EXPECT_EQ(Read("@\"Side Right Distance\"", L"Text"), "1.5");
    // A notification without a name rewrites every box, the text being typed too.
    auto box = Find<TextBox>("@\"Side Left Distance\"");
    Simulate::TypeText(box, L"7", Simulate::TextEntry::Replace);
    EXPECT_EQ(Shown(box, L"Text"), "7");
    Run("core changed " + kRoom.substr(0, kRoom.size() - 1));
    EXPECT_EQ(Shown(box, L"Text"), "2.0");
    // Group flags act on their own groups only; the front groups stay.
    CoreSet(kConfigure + "SideSpeakerSupVisible", "false");
    EXPECT_EQ(Seen("SideLeftGroup"), "hidden");
    EXPECT_EQ(Seen("SideRightGroup"), "hidden");
    EXPECT_EQ(Seen("RearLeftGroup"), "shown");
    EXPECT_EQ(Seen("FrontLeftGroup"), "shown");
    EXPECT_EQ(Seen("FrontRightGroup"), "shown");
}

TEST_F(RoomCorrectionControlTest, TheLayoutValuesTakeEffectAtTheNextDevice) {
    OpenControl();
    // The page's markup: TextBoxWidth 64, RightX 300, CenterY 60, SubwooferY 60, SideY 120, RearY 180.
    EXPECT_EQ(Read("FrontRightGroup", L"Canvas.Left"), "300");
    EXPECT_EQ(Read("CenterGroup", L"Canvas.Left"), "0");
    EXPECT_EQ(Read("SubwooferGroup", L"Canvas.Left"), "300");
    EXPECT_EQ(Read("SideRightGroup", L"Canvas.Top"), "120");
    EXPECT_EQ(Read("RearLeftGroup", L"Canvas.Top"), "180");
    EXPECT_EQ(Read("@\"Center Distance\"", L"Width"), "64");

    SetMember(L"RightX", Platform::box(int32_t{400}));
    SetMember(L"SwapCenterAndSubwoofer", Platform::box(true));
    SetMember(L"TextBoxWidth", Platform::box(int32_t{80}));
    EXPECT_EQ(Platform::unbox<int32_t>(Member(L"CenterX")), 400);
    EXPECT_EQ(Platform::unbox<int32_t>(Member(L"SubwooferX")), 0);
    EXPECT_EQ(Read("FrontRightGroup", L"Canvas.Left"), "300") << "nothing moves before the next AD";
    EXPECT_EQ(Read("@\"Center Distance\"", L"Width"), "64");

    // The same device again evaluates everything.
    SetMember(L"AD", Member(L"AD"));
    EXPECT_EQ(Read("FrontRightGroup", L"Canvas.Left"), "400");
    EXPECT_EQ(Read("CenterGroup", L"Canvas.Left"), "400");
    EXPECT_EQ(Read("SubwooferGroup", L"Canvas.Left"), "0");
    EXPECT_EQ(Read("@\"Center Distance\"", L"Width"), "80");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(RoomCorrectionControlTest, EveryBoxAndButtonHasItsSpeakersName) {
    OpenControl();
    struct Case {
        const char* element;
        const char* name;
    };
    const Case cases[] = {
        {"Buttontrim5Up", "Raise Rear Right Level"},      {"Buttontrim5Down", "Lower Rear Right Level"},
        {"Buttondis5Up", "Increase Rear Right Distance"}, {"Buttondis5Down", "Decrease Rear Right Distance"},
        {"Buttontrim3Up", "Raise Subwoofer Level"},       {"Buttondis0Down", "Decrease Front Left Distance"},
        {"Buttondis7Up", "Increase Side Right Distance"}};
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.element, L"AutomationProperties.Name"), c.name) << c.element;
    for (const char* box : {"Rear Right Level", "Rear Right Distance", "Subwoofer Level", "Front Right Distance"})
        EXPECT_NO_THROW(Find(std::string("@\"") + box + "\"")) << box;
    auto tree = Run("tree --all RoomCorrection");
    EXPECT_EQ(tree.find("Subwoofer Distance"), std::string::npos);
}

TEST_F(RoomCorrectionControlTest, AFailingStepIsReportedAndTheNextWorks) {
    OpenControl();
    Run("core fail " + kRoom + "StepSpkTrim E_FAIL");
    Run("click Buttontrim1Up", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(Read("@\"Front Right Level\"", L"Text"), "0 dB");
    Run("core fail " + kRoom + "StepSpkTrim 0\nclick Buttontrim1Up");
    EXPECT_EQ(Read("@\"Front Right Level\"", L"Text"), "+1 dB");
}

TEST_F(RoomCorrectionControlTest, WithoutARoomSettingTheButtonsAndBoxesReachNothing) {
    OpenControl();
    Core()->SetValue(String::FromUtf8(kConfigure + "RoomSetting"), nullptr);
    Host().Pump();
    Run("click Buttontrim0Up\nclick Buttondis0Down");
    Enter("@\"Front Left Distance\"", "4.0");
    EXPECT_EQ(Read("@\"Front Left Distance\"", L"Text"), "4.0") << "the box keeps what it shows";
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace SpeakerPageTests
