// The Ulv microphone page over the external microphone's plain capture effect: two noise
// suppression controls over one value, beam forming, echo cancellation and its picture.
#include <string>
#include <vector>

#include "UlvMicrophonePageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace UlvMicrophonePageTests {
namespace {

using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

class UlvMicPageTest : public UlvMicrophonePageTest {
protected:
    // Hides the base class's Open to give this page and its usual device. An empty name opens it
    // without a device.
    ref<FrameworkElement> Open(const std::string& device = "External Microphone") {
        return MicrophonePageTest::Open(L"UlvMicPage", device);
    }
    void Click(const std::string& address) {
        Simulate::Click(Find(address));
        Host().Pump();
    }
};

// The switch and the check box stand for the same core value. Each is clicked once, and both must
// show the result.
TEST_F(UlvMicPageTest, BothNoiseSuppressionControlsWriteOneValueAndFollowEachOther) {
    Open();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";
    for (const char* control : {"NoiseSuppressionSwitch", "NoiseSuppressionCheckBox"}) {
        SCOPED_TRACE(control);
        // Read before the click, as the value the click should lead to is the opposite of the
        // present one. With the value off at first, the switch turns it on and the check box then
        // turns it off.
        const bool on = CoreText(kCapture + ".CvnNoiseSuppression") == "false";
        const std::string value = on ? "true" : "false";
        Click(control);
        // The control the core's announcement moved writes the same value once.
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{kCapture + ".CvnNoiseSuppression = " + value,
                                                             kCapture + ".CvnNoiseSuppression = " + value}));
        EXPECT_EQ(Read("NoiseSuppressionSwitch", L"IsChecked"), on ? "True" : "False");
        EXPECT_EQ(Read("NoiseSuppressionCheckBox", L"IsChecked"), on ? "True" : "False");
    }
    Click("BeamFormingCheckBox");
    // Beam forming has a single control, so nothing echoes the value and there is one write only.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kCapture + ".CvnBeamForming = true"});
    EXPECT_EQ(Read("NoiseSuppressionSwitch", L"AutomationProperties.Name"), "Noise Suppression");
    EXPECT_EQ(Read("NoiseSuppressionCheckBox", L"Content"), "Microphone Noise Suppression");
}

// The picture must follow echo cancellation both ways, on and off again. After that each
// visibility flag is cleared and set to show which controls hang on it.
TEST_F(UlvMicPageTest, TheEffectsFlagsShowTheControlsAndTheEchoOffPictureFollowsEchoCancellation) {
    Open();
    EXPECT_FALSE(Visible("EchoOffImage"));
    SetCore(kCapture + ".CvnAcousticEchoCancellation", "true");
    EXPECT_TRUE(Visible("EchoOffImage"));
    EXPECT_EQ(Read("AecCheckBox", L"IsChecked"), "True");
    SetCore(kCapture + ".CvnAcousticEchoCancellation", "false");
    EXPECT_FALSE(Visible("EchoOffImage"));
    // Changing echo cancellation moved AecCheckBox, so earlier calls are dropped here: the final
    // check is about the visibility flags alone, which must write nothing.
    TakeCoreCalls();

    // One flag can govern several controls: noise suppression shows or hides both of its own
    // together.
    struct Case {
        const char* flag;
        std::vector<const char*> controls;
    };
    const Case cases[] = {
        {"CvnNoiseSuppressionVisible", {"NoiseSuppressionSwitch", "NoiseSuppressionCheckBox"}},
        {"CvnBeamFormingVisible", {"BeamFormingCheckBox"}},
        {"CvnAcousticEchoCancellationVisible", {"AecCheckBox"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        SetCore(kCapture + "." + c.flag, "false");
        for (auto* control : c.controls)
            EXPECT_FALSE(Visible(control)) << control;
        // Set back to true before the next case, so that each flag is tried with the other two on.
        SetCore(kCapture + "." + c.flag, "true");
        for (auto* control : c.controls)
            EXPECT_TRUE(Visible(control)) << control;
    }
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(UlvMicPageTest, TheSkinsPicturesComeFromItsFolder) {
    Open();
    auto images = OfType("Image");
    // Stops the test on another count, because the loop below uses the image's index for files[],
    // which has six entries.
    ASSERT_EQ(images.size(), 6u);
    const char* files[] = {"speaker_bg.png",  "front_default.png", "front_default.png", "mic icon_default_over.png",
                           "echo_enable.png", "echo_disable.png"};
    for (size_t i = 0; i < images.size(); ++i)
        EXPECT_EQ(Shown(images[i], L"Source"), std::string("ms-appx:///CvnAudioComponent/Assets/ulv_blue/") + files[i]);
}

// One round without a device, one with the array, which has the beam-forming effect but not the
// plain one this page works on. Texts and pictures do not depend on the effect.
TEST_F(UlvMicPageTest, WithoutACaptureEffectOnlyTheTextsAndPicturesAreSet) {
    for (const char* device : {"", "Microphone Array"}) {
        SCOPED_TRACE(device);
        Open(device);
        EXPECT_EQ(Text("@\"Changes apply when an application next starts recording.\""),
                  "Changes apply when an application next starts recording.");
        EXPECT_EQ(OfType("Image").size(), 6u);
        EXPECT_FALSE(Visible("NoiseSuppressionCheckBox")) << "the markup's value";
        EXPECT_EQ(Read("AecCheckBox", L"Content"), "Acoustic Echo Cancellation");
        // The check box is there, in a panel the markup collapses: ticked by code, it writes nothing.
        Find<ToggleButton>("AecCheckBox")->IsChecked(true);
        // Lets the tick take effect first, so that a dialog it raised is already open when
        // OpenDialog looks for it.
        Host().Pump();
        // The question is the device's to answer, effect or not.
        if (auto dialog = OpenDialog()) Simulate::AnswerDialog(dialog, ContentDialogButton::Secondary);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    }
    // The absent effect is a normal state for the page and must not end up as a reported error.
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u);
}

} // namespace
} // namespace UlvMicrophonePageTests
