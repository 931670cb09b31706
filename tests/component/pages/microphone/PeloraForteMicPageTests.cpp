// The Pelora Forte microphone page over the Forte microphone of the microphones scenario: echo
// cancellation with the recorder-restart question, and one choice of Off (the bypass) or ASR (beam
// forming), each button writing its own member.
#include <algorithm>
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Controls::RadioButton;
using Windows::UI::Xaml::Controls::ToggleSwitch;

const std::string kDevice = "device[Forte Microphone]";
// Ends in a dot so that a member name can be appended directly. kDevice has none, because
// AecNeedsRestart and RestartRecorder() belong to the device itself and not to its effect.
const std::string kForte = kDevice + ".FtCaptureApoEffect.";

// Opens the page on a device that the microphones scenario supplies, hence the override of
// Scenario. Open hides the base class's method of the same name, so the call inside it must be
// qualified or it would find itself.
class PeloraForteMicPageTest : public MicrophonePageTest {
protected:
    std::string Scenario() const override { return "microphones"; }
    ref<FrameworkElement> Open(const std::string& device = "Forte Microphone") {
        return MicrophonePageTest::Open(L"PeloraForteMicPage", device);
    }
    ref<ToggleSwitch> Aec() { return OfType("ToggleSwitch").at(0).as<ToggleSwitch>(); }
    // Two elements of the page share this name. Without a number Any gives the button, and with 2
    // it gives the text beside it; the same holds for "Speech Recognition".
    ref<RadioButton> Off() { return Any("Beam Forming Off").as<RadioButton>(); }
    ref<RadioButton> Asr() { return Any("Speech Recognition").as<RadioButton>(); }
    // IsChecked is nullable, and null counts as not checked here.
    static bool Checked(const ref<RadioButton>& b) { return b->IsChecked() && b->IsChecked()->Value(); }
};

TEST_F(PeloraForteMicPageTest, OffAndAsrWriteBothMembersAndEchoCancellationOnlyItsOwn) {
    // Set before the page opens, so that the echo-cancellation case below raises no question that
    // would cover the page.
    SetCore(kDevice + ".AecNeedsRestart", "false");
    Open();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";
    EXPECT_TRUE(Checked(Asr())) << "beam forming is on in the scenario";
    EXPECT_FALSE(Checked(Off()));
    EXPECT_EQ(CvnHost::ValueText(Aec()->Header()), L"Acoustic Echo Cancellation");

    struct Case {
        const char* action;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"click @\"Beam Forming Off\"", {kForte + "ForteMicBYPASSEnable = true", kForte + "ForteMicBFEnable = false"}},
        {"click @\"Speech Recognition\"",
         {kForte + "ForteMicBFEnable = true", kForte + "ForteMicBYPASSEnable = false"}},
        {"toggle @\"Acoustic Echo Cancellation\"", {kForte + "ForteMicAECEnable = true"}},
    };
    // The cases build on each other. The page opens with Speech Recognition checked, so Off has to
    // be clicked first; clicking Speech Recognition at the start would change nothing and write
    // nothing.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.action);
        Run(c.action);
        auto calls = TakeCoreCalls();
        // The two buttons write separate members, and the test does not fix which write comes
        // first. Sorting both lists drops the order but keeps duplicates, so a member written
        // twice still fails. For the Off click both become BFEnable = false, then BYPASSEnable =
        // true.
        std::sort(calls.begin(), calls.end());
        auto expected = c.calls;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(calls, expected);
    }
    // The last radio button clicked was Speech Recognition, so beam forming ends on and the bypass
    // off.
    EXPECT_EQ(CoreText(kForte + "ForteMicBFEnable"), "true");
    EXPECT_EQ(CoreText(kForte + "ForteMicBYPASSEnable"), "false");
    EXPECT_EQ(OpenDialog(), nullptr) << "no restart needed, no question";
}

TEST_F(PeloraForteMicPageTest, FlagsCollapseOrDisableOnlyTheirControlAndTheTextsStay) {
    Open();
    SetCore(kForte + "IsForteMicBYPASSVisible", "false");
    EXPECT_FALSE(CvnHost::IsShown(Off()));
    EXPECT_TRUE(CvnHost::IsShown(Asr()));
    EXPECT_TRUE(CvnHost::IsShown(Aec()));
    EXPECT_TRUE(CvnHost::IsShown(Any("Beam Forming Off", 2))) << "the Off text is not bound to the flag";
    EXPECT_TRUE(CvnHost::IsShown(Any("Speech Recognition", 2)));

    // Unsupported echo cancellation is disabled yet follows the core.
    SetCore(kForte + "IsForteMicAECSupport", "false");
    EXPECT_FALSE(Aec()->IsEnabled());
    SetCore(kForte + "ForteMicAECEnable", "true");
    EXPECT_TRUE(Aec()->IsOn());
    SetCore(kForte + "IsForteMicBFSupport", "false");
    EXPECT_FALSE(Asr()->IsEnabled());
    // Off is still collapsed from the first step. Its enabled state is separate from its
    // visibility and must not follow the beam-forming flag.
    EXPECT_TRUE(Off()->IsEnabled());
}

TEST_F(PeloraForteMicPageTest, SwitchingEchoCancellationOnAsksToRestartTheRecorder) {
    SetCore(kDevice + ".AecNeedsRestart", "true");
    Open();
    ASSERT_EQ(OpenDialog(), nullptr);
    Run("toggle @\"Acoustic Echo Cancellation\"");
    auto dialog = OpenDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(CvnHost::ValueText(dialog->Title()), L"Information");
    EXPECT_EQ(dialog->PrimaryButtonText(), L"Restart Now");
    // Taken while the question is still open: the switch has written its member and the restart
    // has not been called. This also empties the journal, so the next check sees the restart
    // alone.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kForte + "ForteMicAECEnable = true"});
    Simulate::AnswerDialog(dialog, ContentDialogButton::Primary);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kDevice + ".RestartRecorder()"});
    // Switching off asks nothing.
    Run("toggle @\"Acoustic Echo Cancellation\"");
    // AecNeedsRestart is still true at this point, so it is the direction of the switch that keeps
    // the question away.
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kForte + "ForteMicAECEnable = false"});
}

TEST_F(PeloraForteMicPageTest, WithoutADeviceOnlyTheTextsShowAndNothingIsWritten) {
    // An empty name opens the page with no device. The texts must show all the same, as they do
    // not depend on one.
    Open("");
    EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
    EXPECT_EQ(Text("@\"Beam Forming Off\"#2"), "Beam Forming Off");
    EXPECT_EQ(Text("@\"Speech Recognition\"#2"), "Speech Recognition");
    Simulate::Toggle(Aec());
    Simulate::Check(Off());
    Simulate::Check(Asr());
    // Lets queued work run before the checks, so that a dialog or a write that comes late would
    // still be caught.
    Host().Pump();
    EXPECT_EQ(OpenDialog(), nullptr);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace MicrophonePageTests
