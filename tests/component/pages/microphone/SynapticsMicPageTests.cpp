// The Synaptics microphone page over the Synaptics microphone of the microphones scenario: the
// power switch, the voice choice it enables and mono hides, written through the multiple-voices
// button alone; and the page's close.
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "runtime/IClosable.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Application.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Controls::RadioButton;
using Windows::UI::Xaml::Controls::ToggleSwitch;

const std::string kDevice = "device[Synaptics Microphone]";
const std::string kEffect = kDevice + ".SyCaptureApoEffect.";

class SynapticsMicPageTest : public MicrophonePageTest {
protected:
    std::string Scenario() const override { return "microphones"; }
    ref<FrameworkElement> Open() { return MicrophonePageTest::Open(L"SynapticsMicPage", "Synaptics Microphone"); }
    ref<ToggleSwitch> Power() { return OfType("ToggleSwitch").at(0).as<ToggleSwitch>(); }
    ref<RadioButton> OnlyMine() { return Any("Only My Voice").as<RadioButton>(); }
    ref<RadioButton> Multiple() { return Any("Multiple Voices").as<RadioButton>(); }
    static std::string State(const ref<RadioButton>& b) {
        return std::string(b->IsChecked() && b->IsChecked()->Value() ? "checked" : "unchecked") +
               (b->IsEnabled() ? "" : " disabled");
    }
};

TEST_F(SynapticsMicPageTest, PowerEnablesTheChoiceAndMonoHidesIt) {
    Open();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";
    EXPECT_EQ(CvnHost::ValueText(Power()->Header()), L"Noise Cancellation");
    EXPECT_TRUE(Power()->IsOn());
    EXPECT_EQ(State(Multiple()), "checked");
    EXPECT_EQ(State(OnlyMine()), "unchecked");

    SetCore(kEffect + "IsPowerOn", "false");
    EXPECT_FALSE(Power()->IsOn());
    EXPECT_EQ(State(Multiple()), "checked disabled") << "the choice keeps its state";
    EXPECT_EQ(State(OnlyMine()), "unchecked disabled");
    SetCore(kEffect + "IsPowerOn", "true");
    EXPECT_EQ(State(Multiple()), "checked");

    auto panel = Ancestor(Multiple(), "Grid");
    SetCore(kEffect + "IsMono", "true");
    EXPECT_FALSE(CvnHost::IsShown(panel));
    EXPECT_TRUE(CvnHost::IsShown(Power()));
    SetCore(kEffect + "IsMono", "false");
    EXPECT_TRUE(CvnHost::IsShown(panel));
    // The switch writes power off; the core's answer disables the choice.
    TakeCoreCalls(); // the switch wrote back the core's values
    Run("toggle @\"Noise Cancellation\"");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "IsPowerOn = false"});
    EXPECT_EQ(State(Multiple()), "checked disabled");
}

TEST_F(SynapticsMicPageTest, TheChoiceIsWrittenThroughTheMultipleVoicesButtonAlone) {
    Open();
    struct Case {
        const char* click;
        const char* multiVoice;
        const char* mine;
        const char* multiple;
    };
    const Case cases[] = {
        {"click @\"Only My Voice\"", "false", "checked", "unchecked"},
        {"click @\"Multiple Voices\"", "true", "unchecked", "checked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.click);
        Run(c.click);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "MultiVoice = " + c.multiVoice});
        EXPECT_EQ(State(OnlyMine()), c.mine);
        EXPECT_EQ(State(Multiple()), c.multiple);
    }
    // The core's change moves both buttons, and writes nothing back but its own value.
    SetCore(kEffect + "MultiVoice", "false");
    EXPECT_EQ(State(OnlyMine()), "checked");
    EXPECT_EQ(State(Multiple()), "unchecked");
    auto calls = TakeCoreCalls();
    for (const auto& call : calls)
        EXPECT_EQ(call, kEffect + "MultiVoice = false");
}

TEST_F(SynapticsMicPageTest, ClosingReleasesOnceAndLaterCallsRaiseObjectDisposed) {
    auto page = Open();
    auto closable = page.as<Windows::Foundation::IClosable>();
    auto power = Power();
    PageFrame()->Content(nullptr); // the frame lets it go; the test still holds it
    Host().Pump();
    closable->Close();
    EXPECT_NO_THROW(closable->Close()) << "a second close does nothing";

    // Its bindings are gone: the core's changes no longer reach its controls.
    SetCore(kEffect + "IsPowerOn", "false");
    EXPECT_TRUE(power->IsOn());
    // AD, read or written as markup and bindings reach it.
    EXPECT_THROW(CvnHost::ReadProperty(page, L"AD"), Platform::ObjectDisposedException);
    auto member =
        Windows::UI::Xaml::Application::Current()->FindXamlType(page->GetRuntimeClassName())->GetMember(L"AD");
    ASSERT_TRUE(member);
    EXPECT_THROW(member->SetValue(page, nullptr), Platform::ObjectDisposedException);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace MicrophonePageTests
