// The beam-forming pages of the OEM editions over the desktop's microphone: each offers a few of
// the effect's modes as one choice, written one member each, the core keeping one mode.
#include <algorithm>
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Visibility;
using Windows::UI::Xaml::Controls::Control;
using Windows::UI::Xaml::Controls::ToggleSwitch;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

struct ModeButton {
    const char* name; // its content or accessible name; a separate label shows the same text
    const char* member;
};
struct EditionPage {
    const wchar_t* page;
    std::vector<ModeButton> buttons; // the off mode first
    const char* otherMode;           // a mode of the effect that the page does not offer
};
const EditionPage kPages[] = {
    {L"CvnMicBssMavetPage",
     {{"Disable All", "IsCvnBssOffMode"},
      {"Personal Call", "IsCvnBssFocusMode"},
      {"Conference Call", "IsCvnBssConfMode"}},
     "IsCvnBssASRMode"},
    {L"CvnMicBssPeloraAmicPage",
     {{"Beam Forming Off", "IsCvnBssOffMode"}, {"Conference", "IsCvnBssConfMode"}},
     "IsCvnBssFocusMode"},
    {L"CvnMicBssPeloraPage",
     {{"Beam Forming Off", "IsCvnBssOffMode"}, {"Speech Recognition", "IsCvnBssASRMode"}},
     "IsCvnBssConfMode"},
    {L"CvnMicBssExtPage",
     {{"Beam Forming Off", "IsCvnBssOffMode"}, {"Noise Suppression", "IsCvnBssHighQualityRecMode"}},
     "IsCvnBssASRMode"},
    {L"CvnMicBssDravonPage",
     {{"Beam Forming Off", "IsCvnBssOffMode"},
      {"Conference (Voice Recognition)", "IsCvnBssVRMode"},
      {"Noise Suppression", "IsCvnBssHighQualityRecMode"},
      {"Conference (VoIP)", "IsCvnBssConfMode"}},
     "IsCvnBssFocusMode"},
};

class CvnMicBssEditionPageTest : public MicrophonePageTest {
protected:
    // The button comes before its label in document order.
    ref<UIElement> Button(const ModeButton& b) { return Any(b.name); }
    static bool Checked(const ref<UIElement>& e) {
        auto v = e.as<ToggleButton>()->IsChecked();
        return v && v->Value();
    }
    // The page's checked buttons, as shown.
    std::string Shown(const EditionPage& p) {
        std::string on;
        for (const auto& b : p.buttons)
            if (Checked(Button(b))) on += (on.empty() ? "" : ", ") + std::string(b.name);
        return on;
    }
    void Choose(const ModeButton& b) {
        Simulate::Click(Button(b));
        Host().Pump();
    }
    // The page opened afresh with the core in its off mode; the page before it, which wrote the
    // driver's change back, is forgotten.
    void OpenInOffMode(const EditionPage& p) {
        SetCore(kEffect + "IsCvnBssOffMode", "true");
        TakeCoreCalls();
        Open(p.page);
    }
    static std::string Written(const ModeButton& b, bool value) {
        return kEffect + b.member + " = " + (value ? "true" : "false");
    }
};

TEST_F(CvnMicBssEditionPageTest, EachButtonWritesItsModeOnceAndTheCoreKeepsOneShown) {
    for (const auto& p : kPages) {
        SCOPED_TRACE(String(p.page).ToUtf8());
        OpenInOffMode(p);
        EXPECT_EQ(Shown(p), p.buttons[0].name);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";

        const ModeButton* previous = &p.buttons[0];
        std::vector<const ModeButton*> order;
        for (size_t i = 1; i < p.buttons.size(); ++i)
            order.push_back(&p.buttons[i]);
        order.push_back(&p.buttons[0]);
        for (const ModeButton* b : order) {
            SCOPED_TRACE(b->name);
            ASSERT_TRUE(CvnHost::IsShown(Button(*b)));
            Choose(*b);
            // The button the group unchecked writes false, which leaves the core's mode alone.
            EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{Written(*b, true), Written(*previous, false)}));
            EXPECT_EQ(CoreText(kEffect + b->member), "true");
            EXPECT_EQ(Shown(p), b->name);
            previous = b;
        }

        // The driver's choice moves the buttons; a mode the page lacks leaves none checked.
        SetCore(kEffect + p.buttons.back().member, "true");
        EXPECT_EQ(Shown(p), p.buttons.back().name);
        SetCore(kEffect + p.otherMode, "true");
        EXPECT_EQ(Shown(p), "");
        TakeCoreCalls();
    }
}

TEST_F(CvnMicBssEditionPageTest, AFailingModeIsReportedAndOnlyAFullRefreshPutsTheButtonsBack) {
    for (const auto& p : kPages) {
        SCOPED_TRACE(String(p.page).ToUtf8());
        OpenInOffMode(p);
        const ModeButton& chosen = p.buttons[1];
        // The off button's write is refused too, so nothing brings the core's mode back on its own.
        Run("core fail " + kEffect + chosen.member + " E_FAIL\ncore fail " + kEffect + p.buttons[0].member + " E_FAIL");
        Run("click @\"" + std::string(chosen.name) + "\"", true);
        EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
        EXPECT_EQ(CoreText(kEffect + "IsCvnBssOffMode"), "true") << "the core keeps its mode";
        EXPECT_TRUE(Checked(Button(chosen))) << "the button shows the refused choice";
        Run("core fail " + kEffect + chosen.member + " 0\ncore fail " + kEffect + p.buttons[0].member + " 0");
        TakeCoreCalls();

        // Names of modes the page does not show change nothing on it.
        const std::string effect = kEffect.substr(0, kEffect.size() - 1);
        Run("core changed " + effect + " " + p.otherMode + "\ncore changed " + effect + " CvnBssMode");
        EXPECT_TRUE(Checked(Button(chosen)));
        // An empty name refreshes every button: the core's mode comes back, and each button that
        // moves writes the core's value back.
        Run("core changed " + effect);
        EXPECT_EQ(Shown(p), p.buttons[0].name);
        auto calls = TakeCoreCalls();
        std::sort(calls.begin(), calls.end());
        auto expected = std::vector<std::string>{Written(chosen, false), Written(p.buttons[0], true)};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(calls, expected) << "the buttons write the core's own values back";
        EXPECT_EQ(CoreText(kEffect + "IsCvnBssOffMode"), "true");
    }
}

// A flag read once per navigation: false hides the button for the life of the page.
struct OnceFlag {
    const wchar_t* page;
    const char* flag;
    const char* button;
};
const OnceFlag kOnceFlags[] = {
    {L"CvnMicBssMavetPage", "IsOffModeSupported", "Disable All"},
    {L"CvnMicBssMavetPage", "IsUniModeSupported", "Personal Call"},
    {L"CvnMicBssMavetPage", "IsOmniModeSupported", "Conference Call"},
    {L"CvnMicBssPeloraAmicPage", "IsOffModeVisible", "Beam Forming Off"},
    {L"CvnMicBssPeloraPage", "IsOffModeVisible", "Beam Forming Off"},
};

TEST_F(CvnMicBssEditionPageTest, SupportAndOffVisibilityAreReadOnlyWhenThePageOpens) {
    const std::string effect = kEffect.substr(0, kEffect.size() - 1);
    for (const auto& c : kOnceFlags) {
        SCOPED_TRACE(String(c.page).ToUtf8() + " " + c.flag);
        SetCore(kEffect + c.flag, "false");
        Open(c.page);
        EXPECT_FALSE(CvnHost::IsShown(Any(c.button)));
        SetCore(kEffect + c.flag, "true");
        Run("core changed " + effect + "\ncore changed device[Microphone] CvnCaptureBssEffect");
        EXPECT_FALSE(CvnHost::IsShown(Any(c.button))) << "not followed, an empty name included";

        Open(c.page);
        EXPECT_TRUE(CvnHost::IsShown(Any(c.button)));
        SetCore(kEffect + c.flag, "false");
        Run("core changed " + effect);
        EXPECT_TRUE(CvnHost::IsShown(Any(c.button)));
        SetCore(kEffect + c.flag, "true");
    }
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnMicBssEditionPageTest, AnOffButtonNotOfferedKeepsItsLabel) {
    SetCore(kEffect + "IsOffModeVisible", "false");
    for (const wchar_t* page : {L"CvnMicBssPeloraAmicPage", L"CvnMicBssPeloraPage"}) {
        SCOPED_TRACE(String(page).ToUtf8());
        Open(page);
        EXPECT_FALSE(CvnHost::IsShown(Any("Beam Forming Off", 1)));
        EXPECT_EQ(Text("@\"Beam Forming Off\""), "Beam Forming Off") << "the label is shown";
    }
}

TEST_F(CvnMicBssEditionPageTest, EchoCancellationFollowsItsVisibilityAndEnabledFlags) {
    const std::string visible = kEffect + "CvnBssAcousticEchoCancellationVisible";
    const std::string enabled = kEffect + "CvnBssAcousticEchoCancellationEnabled";
    for (const wchar_t* page : {L"CvnMicBssPeloraAmicPage", L"CvnMicBssPeloraPage"}) {
        SCOPED_TRACE(String(page).ToUtf8());
        Open(page);
        auto aec = Any("Acoustic Echo Cancellation");
        EXPECT_TRUE(CvnHost::IsShown(aec));
        SetCore(visible, "false");
        EXPECT_FALSE(CvnHost::IsShown(aec)) << "collapsed at once";
        SetCore(visible, "true");
        EXPECT_TRUE(CvnHost::IsShown(aec));
        SetCore(enabled, "false");
        EXPECT_FALSE(aec.as<Control>()->IsEnabled());
        SetCore(enabled, "true");
        EXPECT_TRUE(aec.as<Control>()->IsEnabled());
    }
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnMicBssEditionPageTest, FarFieldPickupIsUsableOnlyInConferenceAndKeepsItsValue) {
    const auto& amic = kPages[1];
    const std::string ffp = kEffect + "CvnBssFFP";
    SetCore(ffp, "true");
    Open(amic.page);
    auto pickup = Any("Far Field Pickup").as<ToggleSwitch>();
    EXPECT_TRUE(CvnHost::IsShown(pickup));
    EXPECT_FALSE(pickup->IsEnabled()) << "greyed out in the off mode";
    EXPECT_TRUE(pickup->IsOn());

    Choose(amic.buttons[1]);
    EXPECT_TRUE(pickup->IsEnabled());
    TakeCoreCalls();
    Simulate::Toggle(pickup);
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{ffp + " = false"});

    // Off clears the conference mode in the core, which greys far-field pickup out again.
    Choose(amic.buttons[0]);
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{Written(amic.buttons[0], true), Written(amic.buttons[1], false)}));
    EXPECT_EQ(CoreText(kEffect + "IsCvnBssConfMode"), "false");
    EXPECT_FALSE(pickup->IsEnabled());
    EXPECT_FALSE(pickup->IsOn()) << "its value stays";

    SetCore(kEffect + "CvnBssFFPVisible", "false");
    EXPECT_FALSE(CvnHost::IsShown(pickup));
}

TEST_F(CvnMicBssEditionPageTest, WithoutAnEffectOnlyTheTextsAreSetUntilTheEndpointAnnouncesOne) {
    const std::string lineIn = "device[Line In]";
    for (const auto& p : kPages) {
        SCOPED_TRACE(String(p.page).ToUtf8());
        for (const char* device : {"", "Line In"}) {
            SCOPED_TRACE(device);
            Open(p.page, device);
            EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
            for (const auto& b : p.buttons)
                EXPECT_FALSE(Checked(Button(b))) << b.name;
            // A shown button writes nothing without an effect.
            for (const auto& b : p.buttons)
                if (CvnHost::IsShown(Button(b))) Choose(b);
            EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        }
        std::vector<bool> shown;
        for (const auto& b : p.buttons)
            shown.push_back(CvnHost::IsShown(Button(b)));

        // The effect announced later: the buttons take its modes, their visibility stays.
        SetCore(kEffect + "IsCvnBssOffMode", "true");
        Core()->SetValue(String::FromUtf8(lineIn + ".CvnCaptureBssEffect"),
                         Device("Microphone")->CvnCaptureBssEffect());
        Host().Pump();
        EXPECT_TRUE(Checked(Button(p.buttons[0])));
        for (size_t i = 0; i < p.buttons.size(); ++i)
            EXPECT_EQ(CvnHost::IsShown(Button(p.buttons[i])), shown[i]) << p.buttons[i].name;
        TakeCoreCalls();
        Core()->SetValue(String::FromUtf8(lineIn + ".CvnCaptureBssEffect"), nullptr);
        Host().Pump();
    }
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u);
}

TEST_F(CvnMicBssEditionPageTest, AParameterThatIsNoEndpointIsRefused) {
    for (const auto& p : kPages) {
        SCOPED_TRACE(String(p.page).ToUtf8());
        EXPECT_THROW(NavigateTo(p.page, Platform::box(int32_t{5})), Platform::InvalidCastException);
    }
    CvnTest::TakeReportedErrors();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace MicrophonePageTests
