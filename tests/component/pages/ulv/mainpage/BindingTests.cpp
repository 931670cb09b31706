// What the page shows of the core and what the user's edits write back: each control shows the
// core's value, follows the changes the page tracks and writes one edit once.
#include "UlvMainPageFixture.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/Primitives/FlyoutBase.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Input/InputSimulation.h"

namespace CvnUlvMainPageTest {
namespace {

namespace Simulate = Windows::UI::Xaml::Input::Simulate;
using Windows::UI::Xaml::Controls::Button;
using Windows::UI::Xaml::Controls::Flyout;
using Windows::UI::Xaml::Controls::Slider;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

class UlvBindingTest : public UlvMainPageTest {
protected:
    // An element inside the flyout of a button, or of the window when button is null.
    ref<Windows::UI::Xaml::UIElement> At(const char* button, const std::string& address) {
        if (!button) return Find(address);
        auto content = Find<Button>(button)->Flyout().as<Flyout>()->Content();
        return CvnHost::FindElement(content, address);
    }
    // Opens the flyout of button, as a person does before using what it holds.
    template <class T> ref<T> Open(const char* button, const std::string& address) {
        if (!button) return Find<T>(address);
        Simulate::Click(Find(button));
        Host().Pump();
        return At(button, address).as<T>();
    }
};

TEST_F(UlvBindingTest, EachEditWritesOnceAndTheCoreValueComingBackEndsIt) {
    Start();
    struct Case {
        const char* name;
        std::function<void()> edit;
        std::vector<std::string> calls;
    };
    auto slider = [&](const char* name, double value) {
        return [this, name, value] { Simulate::DragSlider(Find<Slider>(name), value); };
    };
    auto check = [&](const char* button, const char* name, bool on) {
        return [this, button, name, on] {
            auto box = Open<ToggleButton>(button, name);
            on ? Simulate::Check(box) : Simulate::Uncheck(box);
        };
    };
    const Case cases[] = {
        {"volume", slider("RS5_MainVolumeSlider", 0.25), {"device[Speakers].Volume = 0.25"}},
        {"mute", check(nullptr, "RS5_MuteCheckBox", true), {"device[Speakers].Mute = true"}},
        {"unmute", check(nullptr, "RS5_MuteCheckBox", false), {"device[Speakers].Mute = false"}},
        {"balance", slider("RS5_BalanceSlider", -40), {"device[Speakers].VolBalance = -40"}},
        {"front-panel detection",
         check("RS5_ConnectorSettingsButton", "RS5_FrontPanelJackDetectCheckBox", false),
         {"jackinfo.FrontPanelJackDetectEnable = false"}},
        // The box reads "disable", yet checking it enables the detection.
        {"front-panel detection again",
         check("RS5_ConnectorSettingsButton", "RS5_FrontPanelJackDetectCheckBox", true),
         {"jackinfo.FrontPanelJackDetectEnable = true"}},
        {"jack pop-up",
         check("RS5_ConnectorSettingsButton", "RS5_JackDetectPopupCheckBox", false),
         {"jackinfo.JackDetectPopupEnable = false"}},
        // Each radio pair writes through its second button, also when the first is chosen.
        {"separate inputs",
         check("AdvancedSettingsButton", "SeparateInputsRadioButton", true),
         {"driver.CaptureMultiStreamEnable = true"}},
        {"tie inputs",
         check("AdvancedSettingsButton", "TieInputsRadioButton", true),
         {"driver.CaptureMultiStreamEnable = false"}},
        {"two output streams",
         check("AdvancedSettingsButton", "TwoOutputStreamsRadioButton", true),
         {"driver.RenderMultiStreamEnable = true"}},
        {"mute rear output",
         check("AdvancedSettingsButton", "MuteRearOutputRadioButton", true),
         {"driver.RenderMultiStreamEnable = false"}},
    };
    for (const auto& c : cases) {
        TakeCoreCalls();
        c.edit();
        Host().Pump();
        EXPECT_EQ(TakeCoreCalls(), c.calls) << c.name;
    }
    EXPECT_EQ(Read("RS5_BalanceSlider", L"Value"), "-40");
    EXPECT_EQ(Run("core get device[Speakers].VolBalance"), "-40\n");
}

TEST_F(UlvBindingTest, TheMicrophoneBoostTakesItsRangeFromTheDeviceAndWritesWholeSteps) {
    Start();
    Run("select RS5_DeviceListView 2"); // Microphone Array, boost up to 3
    EXPECT_EQ(Read("RS5_MicBoostSlider", L"Maximum"), "3");
    EXPECT_FALSE(Collapsed("RS5_MicBoostSlider"));
    TakeCoreCalls();
    Simulate::DragSlider(Find<Slider>("RS5_MicBoostSlider"), 3);
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{"device[Microphone Array].MicBoostNum = 3"}));
    // Back to a device without boost and again: the range comes before the value, so the
    // device's own boost is never cut down to the other device's range.
    Run("select RS5_DeviceListView 0\nselect RS5_DeviceListView 2");
    EXPECT_EQ(Read("RS5_MicBoostSlider", L"Value"), "3");
    EXPECT_EQ(Run("core get \"device[Microphone Array].MicBoostNum\""), "3\n");
    EXPECT_EQ(CallsWith("MicBoostNum = "), (std::vector<std::string>{"device[Speakers].MicBoostNum = 0",
                                                                     "device[Microphone Array].MicBoostNum = 3"}));
}

TEST_F(UlvBindingTest, SliderValuesBetweenStepsAreWrittenTowardZero) {
    Start();
    // The slider then takes the core's whole value, which goes back unchanged once.
    struct Case {
        double value;
        const char* written;
    };
    for (auto c : {Case{-12.7, "-12"}, Case{12.7, "12"}, Case{-0.5, "0"}}) {
        TakeCoreCalls();
        Find<Slider>("RS5_BalanceSlider")->Value(c.value);
        std::string written = std::string("device[Speakers].VolBalance = ") + c.written;
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{written, written})) << c.value;
        EXPECT_EQ(Read("RS5_BalanceSlider", L"Value"), c.written);
    }
}

TEST_F(UlvBindingTest, NothingIsWrittenBeforeTheFirstUpdateNorWithoutADevice) {
    Start();
    // The first update loads the layout with the core's values; the selection that follows
    // hands the first device its own volume back, and nothing else is written.
    EXPECT_EQ(StartCalls(),
              (std::vector<std::string>{"RAudioCore::Startup()", "RAudioCore::EnsureServiceConnected()",
                                        "device[Speakers].IsSelected = true", "device[Speakers].Volume = 0.55"}));
    Run("core remove-device Speakers\ncore remove-device Headphones\ncore remove-device \"Microphone Array\"\n"
        "core remove-device \"External Microphone\"");
    TakeCoreCalls();
    Find<Slider>("RS5_MainVolumeSlider")->Value(0.1);
    Find<Slider>("RS5_BalanceSlider")->Value(10);
    Find<ToggleButton>("RS5_MuteCheckBox")->IsChecked(true);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvBindingTest, ThePageFollowsTheChangesItTracksAndOnlyThose) {
    Start();
    struct Case {
        const char* command; // empty: the row before changed it
        const char* flyout;  // the button whose flyout holds the element, or null
        const char* element;
        const wchar_t* property;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"core set device[Speakers].Volume 0.5", nullptr, "RS5_MainVolumeSlider", L"Value", "0.550000011920929", "0.5"},
        {"core set device[Speakers].Mute true", nullptr, "RS5_MuteCheckBox", L"IsChecked", "False", "True"},
        {"core set device[Speakers].VolBalance 30", nullptr, "RS5_BalanceSlider", L"Value", "0", "30"},
        {"core set device[Speakers].VolBalanceVisible false", nullptr, "RS5_BalancePanel", L"Visibility", "Visible",
         "Collapsed"},
        {"core set device[Speakers].MicBoostSupport true", nullptr, "RS5_MicBoostSlider", L"Visibility", "Collapsed",
         "Visible"},
        {"", nullptr, "RS5_MicBoostLabel", L"Visibility", "Visible", "Visible"},
        {"core set app.TitleBarHeight 40", nullptr, "TitleBarAreaGrid", L"Height", "32", "40"},
        {"core set app.TitleBarRightMaskWidth 100", nullptr, "TitleBarRightMaskGrid", L"Width", "138", "100"},
        {"core set driver.IsMultiStreamEanbled false", "AdvancedSettingsButton", "AdvancedSettingsContent",
         L"IsEnabled", "True", "False"},
        {"core set driver.CaptureMultiStreamEnable true", "AdvancedSettingsButton", "SeparateInputsRadioButton",
         L"IsChecked", "False", "True"},
        {"", "AdvancedSettingsButton", "TieInputsRadioButton", L"IsChecked", "False", "False"},
        {"core set driver.RenderMultiStreamEnable true", "AdvancedSettingsButton", "TwoOutputStreamsRadioButton",
         L"IsChecked", "False", "True"},
        {"", "AdvancedSettingsButton", "MuteRearOutputRadioButton", L"IsChecked", "False", "False"},
        {"core set jackinfo.DigitJackItemsVectorHasItems false", nullptr, "RS5_DigitalJackPanel", L"Visibility",
         "Visible", "Collapsed"},
        {"core set jackinfo.FrontPanelJackDetectEnable false", "RS5_ConnectorSettingsButton",
         "RS5_FrontPanelJackDetectCheckBox", L"IsChecked", "True", "False"},
        {"core set jackinfo.DisableFrontPanelJDToggleVisible false", "RS5_ConnectorSettingsButton",
         "RS5_FrontPanelJackDetectCheckBox", L"Visibility", "Visible", "Collapsed"},
        {"core set jackinfo.JackDetectPopupEnable false", "RS5_ConnectorSettingsButton", "RS5_JackDetectPopupCheckBox",
         L"IsChecked", "True", "False"},
        {"core set jackinfo.EnableJDToggleVisible false", "RS5_ConnectorSettingsButton", "RS5_JackDetectPopupCheckBox",
         L"Visibility", "Visible", "Collapsed"},
        // Read by full updates only.
        {"core set device[Speakers].MaxMicBoostNum 5", nullptr, "RS5_MicBoostSlider", L"Maximum", "0", "0"},
        {"core set device[Speakers].HasSpkConfigTab false", nullptr, "RS5_SpeakerConfigListViewItem", L"Visibility",
         "Visible", "Visible"},
        {"core set device[Speakers].IsMic true", nullptr, "RS5_MicEffectListViewItem", L"Visibility", "Collapsed",
         "Collapsed"},
        {"core set driver.RenderMultiStreamVisible false", nullptr, "AdvancedSettingsButton", L"Visibility", "Visible",
         "Visible"},
        {"core set driver.DriverVersionText 7.0", "InformationButton", "DriverVersionValueText", L"Text", "6.0.9549.1",
         "6.0.9549.1"},
        {"core set app.UiVersionText 2.0", "InformationButton", "UiVersionValueText", L"Text", "1.0.312.0",
         "1.0.312.0"},
        {"core set skin.ShowImage3 true", nullptr, "RS5_SkinImage3", L"Visibility", "Collapsed", "Collapsed"},
        // Every change of an object, without a name: the rows that follow it, not the others.
        {"core changed device[Speakers]", nullptr, "RS5_MicBoostSlider", L"Maximum", "0", "0"},
        {"core changed jackinfo", "RS5_ConnectorSettingsButton", "RS5_JackDetectPopupCheckBox", L"Visibility",
         "Collapsed", "Collapsed"},
        // The device the page showed before is no longer followed.
        {"select RS5_DeviceListView 1\ncore set device[Speakers].Volume 0.9", nullptr, "RS5_MainVolumeSlider", L"Value",
         "0.5", "0.30000001192092896"},
        {"core set device[Headphones].Volume 0.4", nullptr, "RS5_MainVolumeSlider", L"Value", "0.30000001192092896",
         "0.4000000059604645"},
        // The sound-effect tab: asked again by its device's flag or any change of the device.
        {"core set app.HasNahimicUlvAppInstalled false", nullptr, "RS5_SoundEffectListViewItem", L"Visibility",
         "Visible", "Visible"},
        {"core set \"device[Headphones].CvnRenderEffect.IsRenderAinrVisible\" false\n"
         "core set device[Headphones].HasSoundEffectTab false",
         nullptr, "RS5_SoundEffectListViewItem", L"Visibility", "Visible", "Collapsed"},
        {"core set app.HasNahimicUlvAppInstalled true", nullptr, "RS5_SoundEffectListViewItem", L"Visibility",
         "Collapsed", "Collapsed"},
        {"core changed device[Headphones]", nullptr, "RS5_SoundEffectListViewItem", L"Visibility", "Collapsed",
         "Visible"},
        // Plugged, the 6.3 mm jack's device is chosen too.
        {"core set jack[jack-63].IsPlugged true", nullptr, "RS5_Jack63mmInImage", L"Visibility", "Collapsed",
         "Visible"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " -> " + c.element);
        EXPECT_EQ(Shown(At(c.flyout, c.element), c.property), c.before);
        if (*c.command) Run(c.command);
        EXPECT_EQ(Shown(At(c.flyout, c.element), c.property), c.after);
    }
}

TEST_F(UlvBindingTest, TheTabLooksFollowTheChosenTab) {
    Start();
    auto look = [&](const char* tab) {
        std::string r = std::string("RS5_") + tab;
        return Read(r + "TabMark", L"Visibility") + " " + Read(r + "TabMark2", L"Visibility") + " " +
               Read(r + "SelectedTabTitle", L"Visibility") + " " + Read(r + "TabTitle", L"Visibility");
    };
    const std::string selected = "Visible Visible Visible Collapsed", other = "Collapsed Collapsed Collapsed Visible";
    EXPECT_EQ(look("SpeakerConfig"), selected);
    EXPECT_EQ(look("RoomCorrection"), other);
    Run("select RS5_TabListView 3");
    EXPECT_EQ(look("RoomCorrection"), selected);
    EXPECT_EQ(look("SpeakerConfig"), other);
    EXPECT_EQ(look("DefaultFormat"), other);
}

TEST_F(UlvBindingTest, AFailingSetterKeepsTheCoreValueAndAFailingReadStopsOnlyThatSelection) {
    Start();
    Run("core fail device[Speakers].Volume 0x80004005");
    Run("set RS5_MainVolumeSlider 0.25", true);
    EXPECT_NE(TakeErrors().find("0x80004005"), std::string::npos);
    Run("core fail device[Speakers].Volume 0");
    EXPECT_EQ(Run("core get device[Speakers].Volume"), "0.55\n");
    EXPECT_EQ(Read("RS5_MainVolumeSlider", L"Value"), "0.25") << "the slider keeps what the user chose";
    // Once the core answers again, a change of the whole device shows its value again.
    Run("core changed device[Speakers]");
    EXPECT_EQ(Read("RS5_MainVolumeSlider", L"Value"), "0.550000011920929");

    // A read that fails while a device is chosen: reported, the device's volume not written,
    // the tab page not changed; the next choice works.
    Run("core fail \"device[Microphone Array].Volume\" 0x80004005");
    TakeCoreCalls();
    Run("select RS5_DeviceListView 2", true);
    std::string errors = TakeErrors();
    EXPECT_NE(errors.find("0x80004005"), std::string::npos) << errors;
    EXPECT_EQ(CallsWith(".Volume"), std::vector<std::string>{});
    EXPECT_EQ(ShownPage(), "UlvSpkConfigurePage Speakers");
    Run("core fail \"device[Microphone Array].Volume\" 0\nselect RS5_DeviceListView 1");
    EXPECT_EQ(ShownPage(), "UlvRenderPage Headphones");
    EXPECT_EQ(Read("RS5_MainVolumeSlider", L"Value"), "0.30000001192092896");
}

} // namespace
} // namespace CvnUlvMainPageTest
