// The Mavet Gen4 microphone page: its two panels by the effect's AI noise-reduction mode, two AI
// switches over one value, and far-field pickup only in the conference call.
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Controls::Control;
using Windows::UI::Xaml::Controls::ToggleSwitch;

class Gen4MicMavetPageTest : public MicrophonePageTest {
protected:
    ref<FrameworkElement> Open() { return MicrophonePageTest::Open(L"Gen4MicMavetPage"); }
    // The AI switches in document order: the AI mode's own first, then the beam-forming one.
    ref<ToggleSwitch> AiModeSwitch() { return Any("AI Noise Reduction", 1).as<ToggleSwitch>(); }
    ref<ToggleSwitch> BeamFormingAiSwitch() { return Any("AI Noise Reduction", 2).as<ToggleSwitch>(); }
    void Click(const std::string& address) {
        Simulate::Click(Find(address));
        Host().Pump();
    }
};

TEST_F(Gen4MicMavetPageTest, TheEffectsAiModeShowsItsOwnPanelInsteadOfTheBeamForming) {
    Open();
    EXPECT_TRUE(CvnHost::IsShown(Find("@\"Personal Call\"")));
    EXPECT_FALSE(CvnHost::IsShown(AiModeSwitch()));
    SetCore(kEffect + "IsCaptureAinrMode", "true");
    EXPECT_TRUE(CvnHost::IsShown(AiModeSwitch()));
    EXPECT_FALSE(CvnHost::IsShown(Any("Personal Call")));
    EXPECT_FALSE(CvnHost::IsShown(BeamFormingAiSwitch()));
    SetCore(kEffect + "IsCaptureAinrMode", "false");
    EXPECT_TRUE(CvnHost::IsShown(BeamFormingAiSwitch()));
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(Gen4MicMavetPageTest, TheModesEnableTheAiSwitchAndFarFieldPickup) {
    Open();
    struct Case {
        const char* tile;
        bool ai, farField; // the beam-forming AI switch, the far-field switch
    };
    const Case cases[] = {
        {"Beam Forming Off", false, false},
        {"Personal Call", true, false},
        {"Conference Call", true, true},
        {"Beam Forming Off", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile);
        Click("@\"" + std::string(c.tile) + "\"");
        EXPECT_EQ(BeamFormingAiSwitch()->IsEnabled(), c.ai);
        EXPECT_TRUE(AiModeSwitch()->IsEnabled()) << "the AI mode's switch has no condition";
        EXPECT_EQ(Find<Control>("@\"Far Field Pickup\"")->IsEnabled(), c.farField);
    }
    EXPECT_EQ(CoreText(kEffect + "IsCvnBssOffMode"), "true");
}

TEST_F(Gen4MicMavetPageTest, BothAiSwitchesWriteOneValueAndFollowIt) {
    SetCore(kEffect + "IsCvnBssFocusMode", "true");
    Open();
    Simulate::Toggle(BeamFormingAiSwitch());
    Host().Pump();
    EXPECT_TRUE(AiModeSwitch()->IsOn()) << "the core's announcement sets both";
    // The switch the announcement moved writes the same value once.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{kEffect + "BothAinrEnable = true", kEffect + "BothAinrEnable = true"}));

    SetCore(kEffect + "IsCaptureAinrMode", "true");
    Simulate::Toggle(AiModeSwitch());
    Host().Pump();
    EXPECT_FALSE(BeamFormingAiSwitch()->IsOn());
    EXPECT_EQ(CoreText(kEffect + "BothAinrEnable"), "false");
}

} // namespace
} // namespace MicrophonePageTests
