// The capture preset page over the preset microphone of the microphones scenario: one choice of
// five, each writing its own member, the core keeping one chosen.
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Visibility;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

const std::string kPreset = "device[Preset Microphone].CvnCapturePresetApoEffect";

struct Choice {
    const char* name; // the button's accessible name, also its label
    const char* member;
};
const Choice kChoices[] = {
    {"Disable All", "IsPresetModeDisableAll"},
    {"Voice Recording", "IsPresetModeVoiceRecording"},
    {"VoIP and Voice Recognition", "IsPresetModeVoiceRecognition"},
    {"VoIP and Voice Recognition Narrow", "IsPresetModeVoiceRecognitionNarrow"},
    {"VoIP and Voice Recognition Wide", "IsPresetModeVoiceRecognitionWide"},
};

class CvnMicPresetPageTest : public MicrophonePageTest {
protected:
    std::string Scenario() const override { return "microphones"; }
    ref<FrameworkElement> Open(const std::string& device = "Preset Microphone") {
        return MicrophonePageTest::Open(L"CvnMicPresetPage", device);
    }
    // The button comes before its label.
    ref<UIElement> Button(const Choice& c) { return Any(c.name); }
    // The checked choices as the buttons show them, and as the core has them.
    std::string Shown() {
        std::string on;
        for (const auto& c : kChoices) {
            auto v = Button(c).as<ToggleButton>()->IsChecked();
            if (v && v->Value()) on += (on.empty() ? "" : ", ") + std::string(c.name);
        }
        return on;
    }
    static std::string InCore() {
        std::string on;
        for (const auto& c : kChoices)
            if (CoreText(kPreset + "." + c.member) == "true") on += (on.empty() ? "" : ", ") + std::string(c.name);
        return on;
    }
    void Choose(const Choice& c) {
        Simulate::Click(Button(c));
        Host().Pump();
    }
    static bool Collapsed(const ref<UIElement>& e) { return e->Visibility() == Visibility::Collapsed; }
};

TEST_F(CvnMicPresetPageTest, EachChoiceWritesItsOwnMemberAndTheCoreKeepsOneChosen) {
    Open();
    EXPECT_EQ(Shown(), "Disable All");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";

    const Choice* previous = &kChoices[0];
    for (const Choice* c : {&kChoices[3], &kChoices[1], &kChoices[4], &kChoices[2], &kChoices[0]}) {
        SCOPED_TRACE(c->name);
        ASSERT_TRUE(CvnHost::IsShown(Button(*c)));
        Choose(*c);
        // The button the group unchecked writes false, which changes nothing in the core.
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{kPreset + "." + c->member + " = true",
                                                             kPreset + "." + previous->member + " = false"}));
        EXPECT_EQ(InCore(), c->name);
        EXPECT_EQ(Shown(), c->name);
        previous = c;
    }

    // The driver's choice moves the buttons.
    SetCore(kPreset + ".IsPresetModeVoiceRecognitionWide", "true");
    EXPECT_EQ(Shown(), "VoIP and Voice Recognition Wide");
    EXPECT_EQ(InCore(), "VoIP and Voice Recognition Wide");
}

TEST_F(CvnMicPresetPageTest, ThePanelsAndTheDisableAllButtonFollowTheirFlagsOncePerVisit) {
    Open();
    auto narrowPanel = Ancestor(Button(kChoices[3]), "StackPanel");
    EXPECT_FALSE(Collapsed(narrowPanel));
    EXPECT_TRUE(CvnHost::IsShown(Button(kChoices[0])));

    SetCore(kPreset + ".IsPresetModeVoiceRecognitionVisible", "false");
    SetCore(kPreset + ".IsPresetModeDisableAllVisible", "false");
    EXPECT_FALSE(Collapsed(narrowPanel)) << "not until the next visit";
    EXPECT_TRUE(CvnHost::IsShown(Button(kChoices[0])));

    Open();
    EXPECT_TRUE(Collapsed(Ancestor(Button(kChoices[3]), "StackPanel")));
    EXPECT_FALSE(CvnHost::IsShown(Button(kChoices[0])));
    EXPECT_TRUE(CvnHost::IsShown(Any("Disable All", 2))) << "its label stays";
    // The first panel stands in for the second.
    auto panels = OfType("StackPanel");
    size_t shownSpacers = 0;
    for (auto& p : panels)
        if (CvnHost::IsShown(p) && p.as<FrameworkElement>()->Height() == 64) ++shownSpacers;
    EXPECT_EQ(shownSpacers, 1u);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnMicPresetPageTest, AnEmptyNameRefreshesTheChoicesAndAOnceReadFlagRefreshesNothing) {
    Open();
    // A refused choice whose partner's write is refused too leaves the buttons apart from the core.
    Run("core fail \"" + kPreset + ".IsPresetModeVoiceRecording\" E_FAIL\ncore fail \"" + kPreset +
        ".IsPresetModeDisableAll\" E_FAIL");
    Run("click @\"Voice Recording\"", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    Run("core fail \"" + kPreset + ".IsPresetModeVoiceRecording\" 0\ncore fail \"" + kPreset +
        ".IsPresetModeDisableAll\" 0");
    auto voiceRecording = Button(kChoices[1]).as<ToggleButton>();
    ASSERT_TRUE(voiceRecording->IsChecked() && voiceRecording->IsChecked()->Value());
    EXPECT_EQ(InCore(), "Disable All");
    TakeCoreCalls();

    Run("core changed \"" + kPreset + "\" IsPresetModeDisableAllVisible");
    EXPECT_TRUE(voiceRecording->IsChecked()->Value()) << "a flag read once refreshes nothing";
    Run("core changed \"" + kPreset + "\"");
    EXPECT_EQ(Shown(), "Disable All");
    // Putting the buttons back writes the core's own values: the one true, and the false of the
    // button it unchecked.
    for (const auto& call : TakeCoreCalls())
        EXPECT_TRUE(call == kPreset + ".IsPresetModeDisableAll = true" ||
                    call == kPreset + ".IsPresetModeVoiceRecording = false")
            << call;
    EXPECT_EQ(InCore(), "Disable All");
}

TEST_F(CvnMicPresetPageTest, WithoutAPresetEffectOnlyTheTextsAreSetAndNothingIsWritten) {
    ASSERT_EQ(Device("Headset Microphone")->CvnCapturePresetApoEffect(), nullptr);
    Open("Headset Microphone");
    EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
    EXPECT_EQ(Shown(), "");
    for (const auto& c : kChoices)
        EXPECT_TRUE(Any(c.name, 2)) << "the label of " << c.name;
    Choose(kChoices[1]);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace MicrophonePageTests
