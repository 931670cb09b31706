// The Lumet Fenna microphone page over the microphones scenario: one noise-suppression switch,
// the beam-forming effect's where the endpoint supports it, else the plain capture effect's.
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Controls::ToggleSwitch;

// Both paths start with a dot because they are appended to "device[name]", which lets one constant
// serve several endpoints.
const std::string kBss = ".CvnCaptureBssEffect.CvnBssNS";
const std::string kCapture = ".CvnCaptureEffect.CvnNoiseSuppression";

class LumetFennaMicPageTest : public MicrophonePageTest {
protected:
    std::string Scenario() const override { return "microphones"; }
    void Open(const std::string& device) { MicrophonePageTest::Open(L"LumetFennaMicPage", device); }
    // The beam-forming switch (0) and the capture switch (1).
    ref<ToggleSwitch> Switch(size_t i) { return OfType("ToggleSwitch").at(i).as<ToggleSwitch>(); }
    // With both switches shown this gives "bsscapture", with neither an empty string, so comparing
    // it with one name also proves that the other switch is hidden.
    std::string Shown() {
        return std::string(CvnHost::IsShown(Switch(0)) ? "bss" : "") + (CvnHost::IsShown(Switch(1)) ? "capture" : "");
    }
    // An endpoint with both effects, the beam-forming one supported.
    void AddBoth() {
        // Both members start as true, so a refused toggle leaves a visible difference: switch off,
        // core on. The device must be added before Open("Both") looks it up by name.
        Core()->AddDevice(LR"({"id": "{0.0.1.00000000}.{fenna-both}", "name": "Both", "flow": "capture",
            "formFactor": "Microphone", "CvnCaptureBssEffect": {"IsSupport": true, "CvnBssNS": true},
            "CvnCaptureEffect": {"IsSupport": true, "CvnNoiseSuppression": true}})");
        Host().Pump();
        TakeCoreCalls();
    }
};

TEST_F(LumetFennaMicPageTest, EachEndpointOffersOneSwitchThatWritesItsOwnMember) {
    struct Case {
        const char* device;
        const char* shown;
        std::string member;
    };
    const Case cases[] = {
        {"Array Microphone", "bss", kBss},
        // No beam-forming effect: the markup offers the capture switch.
        {"Headset Microphone", "capture", kCapture},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        Open(c.device);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
        EXPECT_EQ(Text("@\"Microphone Noise Suppression\""), "Microphone Noise Suppression");
        const std::string member = "device[" + std::string(c.device) + "]" + c.member;
        // The expected write is worked out from the core's present value, so the case does not
        // depend on how the scenario sets the member.
        bool was = CoreText(member) == "true";
        // Both switches go by this text, but an address finds shown elements only, so the toggle
        // lands on the one the endpoint offers.
        Run("toggle @\"Microphone Noise Suppression\"");
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{member + " = " + (was ? "false" : "true")});
    }
}

TEST_F(LumetFennaMicPageTest, SupportSwapsTheSwitchesLiveAndTheHiddenOneFollowsItsMember) {
    AddBoth();
    Open("Both");
    EXPECT_EQ(Shown(), "bss");
    SetCore("device[Both].CvnCaptureEffect.CvnNoiseSuppression", "false");
    EXPECT_FALSE(Switch(1)->IsOn()) << "the hidden switch follows its member";
    EXPECT_TRUE(Switch(0)->IsOn());

    SetCore("device[Both].CvnCaptureBssEffect.IsSupport", "false");
    EXPECT_EQ(Shown(), "capture");
    TakeCoreCalls(); // the switch wrote back the core's value
    // The capture member was set to false above while its switch was hidden, so this toggle must
    // write true; a switch that had missed that change would write false.
    Run("toggle @\"Microphone Noise Suppression\"");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"device[Both]" + kCapture + " = true"});
    SetCore("device[Both].CvnCaptureBssEffect.IsSupport", "true");
    EXPECT_EQ(Shown(), "bss");
}

TEST_F(LumetFennaMicPageTest, AnEmptyNameFromTheDeviceReadsBothEffectsAgain) {
    AddBoth();
    Open("Both");
    // Failed writes leave each switch off while the core keeps it on.
    auto failedToggle = [&](const std::string& member) {
        // The member must belong to the switch now shown, since the toggle below reaches only that
        // one. Hence support is withdrawn between the first two uses.
        Run("core fail \"device[Both]" + member + "\" E_FAIL");
        Run("toggle @\"Microphone Noise Suppression\"", true);
        EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
        Run("core fail \"device[Both]" + member + "\" 0");
    };
    failedToggle(kBss);
    SetCore("device[Both].CvnCaptureBssEffect.IsSupport", "false");
    failedToggle(kCapture);
    // Beam forming is still off although the core holds true: the change of IsSupport swapped the
    // switches without reading the noise-suppression member again.
    EXPECT_FALSE(Switch(0)->IsOn());
    EXPECT_FALSE(Switch(1)->IsOn());

    Run("core changed device[Both] CvnCaptureEffect");
    EXPECT_FALSE(Switch(0)->IsOn());
    EXPECT_TRUE(Switch(1)->IsOn()) << "the capture branch alone";
    // The capture switch has just recovered, so it is put out of step once more; otherwise the
    // empty name would only have the beam-forming switch to restore.
    failedToggle(kCapture);
    Run("core changed device[Both]");
    EXPECT_TRUE(Switch(0)->IsOn());
    EXPECT_TRUE(Switch(1)->IsOn());
    // The core held true throughout, so the switches came back by reading it and not because the
    // core had changed.
    EXPECT_EQ(CoreText("device[Both]" + kBss), "true");
    EXPECT_EQ(CoreText("device[Both]" + kCapture), "true");
}

} // namespace
} // namespace MicrophonePageTests
