// The advanced settings tab over the core stand-in: the jack page the edition calls for, the
// multi-stream radio pairs, the AI-noise-reduction switch and the flags read once per visit.
#include <gtest/gtest.h>

#include "SettingsPageFixture.h"
#include "xaml/Controls/ContentControl.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace {

using CvnShellTest::SettingsPageTest;
using Windows::UI::Xaml::Controls::Frame;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

using AudioSettingsPageTest = SettingsPageTest;

// The state a radio button shows: "True", "False" or "null".
std::string CheckedState(const Platform::ref<ToggleButton>& button) {
    auto state = button->IsChecked();
    return state ? (state->Value() ? "True" : "False") : "null";
}

TEST_F(AudioSettingsPageTest, ShowsItsTextsFromTheStringTable) {
    Start();
    Show(L"AudioSettingsPage");
    EXPECT_EQ(TagOf(ShownPage()), "CvnAudioComponent::AudioSettingsPage::AudioSettingsPage");
    Run("core set skin.ResetHintVisible true\ncore set apo.DynaAiAudioEffectsVisible true");
    Show(L"AudioSettingsPage");
    for (const char* text : {"Audio Director", "Changes take effect after the audio devices restart.", "Classic Mode",
                             "Multi-stream Mode", "Recording Device", "Tie up all input jacks as one input device",
                             "Separate all input jacks as independent input devices", "Playback Device",
                             "Mute the rear output device when a front headphone is plugged in",
                             "Make front and rear output devices play two different audio streams simultaneously",
                             "AI Audio Effects", "Turn off AI noise reduction for all playback and recording"})
        EXPECT_EQ(Text("@\"" + std::string(text) + "\""), text);
}

TEST_F(AudioSettingsPageTest, TheJackFrameShowsThePageOfTheEdition) {
    struct Case {
        bool hidden, sulmar, desktop;
        const wchar_t* page; // null: no page, the frame collapsed
    };
    const Case cases[] = {
        {false, false, true, L"CvnAudioComponent.JackConfigurePage"},
        {false, false, false, L"CvnAudioComponent.JackConfigurePage"},
        {false, true, true, L"CvnAudioComponent.SulmarJackConfigureDtPage"},
        {false, true, false, L"CvnAudioComponent.SulmarJackConfigurePage"},
        {true, true, true, nullptr},
        {true, false, false, nullptr},
        {false, true, true, L"CvnAudioComponent.SulmarJackConfigureDtPage"}, // shown again after hiding
    };
    Start();
    auto flag = [](bool on) { return std::string(on ? "true" : "false"); };
    for (const auto& c : cases) {
        Run("core set skin.IsJackConfigureHidden " + flag(c.hidden) + "\ncore set skin.IsSulmarEdition " +
            flag(c.sulmar) + "\ncore set system.IsDeskTop " + flag(c.desktop));
        Show(L"AudioSettingsPage");
        auto jackFrame = Find<Frame>("JackFrame");
        std::string what = "hidden " + flag(c.hidden) + " sulmar " + flag(c.sulmar) + " desktop " + flag(c.desktop);
        if (c.page) {
            EXPECT_FALSE(Collapsed("JackFrame")) << what;
            ASSERT_TRUE(jackFrame->Content()) << what;
            EXPECT_EQ(jackFrame->CurrentSourcePageType().Name, Platform::String(c.page)) << what;
            std::string name = Platform::String(c.page).ToUtf8().substr(sizeof("CvnAudioComponent.") - 1);
            EXPECT_EQ(TagOf(jackFrame->Content()), "CvnAudioComponent::" + name + "::" + name)
                << "the jack page itself was made";
        } else {
            EXPECT_TRUE(Collapsed("JackFrame")) << what;
            EXPECT_FALSE(jackFrame->Content()) << what;
        }
    }
}

TEST_F(AudioSettingsPageTest, EachRadioPairWritesItsDriverFlagOncePerChoiceAndFollowsTheDriver) {
    struct Pair {
        const char* member; // of the driver information
        const char* first;  // checked while the flag is false; writes nothing itself
        const char* second; // checked while it is true; writes back
    };
    const Pair pairs[] = {
        {"CombinedMultiStreamEnable", "Classic Mode", "Multi-stream Mode"},
        {"CaptureMultiStreamEnable", "Tie up all input jacks as one input device",
         "Separate all input jacks as independent input devices"},
        {"RenderMultiStreamEnable", "Mute the rear output device when a front headphone is plugged in",
         "Make front and rear output devices play two different audio streams simultaneously"},
    };
    Start();
    Show(L"AudioSettingsPage");
    for (const auto& p : pairs) {
        std::string member = p.member, first = "@\"" + std::string(p.first) + "\"",
                    second = "@\"" + std::string(p.second) + "\"";
        auto a = Find<ToggleButton>(first), b = Find<ToggleButton>(second);
        // The reversed state arrives as a Boolean, which IsChecked takes.
        EXPECT_EQ(CheckedState(a), "True") << member;
        EXPECT_EQ(CheckedState(b), "False") << member;

        Run("check " + second);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"driver." + member + " = true"}) << member;
        EXPECT_EQ(CheckedState(a), "False") << member;
        Run("expect core driver." + member + " true");

        Run("check " + first); // its group unchecks the second button, which writes false
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"driver." + member + " = false"}) << member;
        EXPECT_EQ(CheckedState(a), "True") << member;
        EXPECT_EQ(CheckedState(b), "False") << member;
        Run("expect core driver." + member + " false");

        // The driver's own changes show on both buttons.
        Run("core set driver." + member + " true");
        EXPECT_EQ(CheckedState(a), "False") << member;
        EXPECT_EQ(CheckedState(b), "True") << member;
        Run("core set driver." + member + " false");
        EXPECT_EQ(CheckedState(a), "True") << member;
        EXPECT_EQ(CheckedState(b), "False") << member;
        Run("expect core driver." + member + " false");
        TakeCoreCalls();
    }
    // Each pair holds its own flag.
    Run("check @\"Multi-stream Mode\"");
    Run("expect core driver.CombinedMultiStreamEnable true\nexpect core driver.CaptureMultiStreamEnable false\n"
        "expect core driver.RenderMultiStreamEnable false");
}

TEST_F(AudioSettingsPageTest, TheMultiStreamAreaIsEnabledWhenTheDriverRaisesItsFlag) {
    Start();
    Run("core set driver.IsMultiStreamEanbled false");
    Show(L"AudioSettingsPage");
    auto page = ShownPage();
    EXPECT_FALSE(Find<Windows::UI::Xaml::Controls::Control>("MultiStreamArea")->IsEnabled());
    Run("check @\"Multi-stream Mode\"", true);
    EXPECT_NE(TakeErrors().find("error: "), std::string::npos) << "a button inside the disabled area took input";
    EXPECT_TRUE(TakeCoreCalls().empty());

    Run("core set driver.IsMultiStreamEanbled true");
    EXPECT_EQ(ShownPage(), page) << "the page stays";
    EXPECT_TRUE(Find<Windows::UI::Xaml::Controls::Control>("MultiStreamArea")->IsEnabled());
    Run("check @\"Multi-stream Mode\"");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"driver.CombinedMultiStreamEnable = true"});

    Run("core set driver.IsMultiStreamEanbled false");
    EXPECT_FALSE(Find<Windows::UI::Xaml::Controls::Control>("MultiStreamArea")->IsEnabled());
}

TEST_F(AudioSettingsPageTest, TheAiNoiseReductionSwitchWritesBothWaysAndFollowsTheCore) {
    Start();
    Run("core set apo.DynaAiAudioEffectsVisible true");
    Show(L"AudioSettingsPage");
    const std::string toggle = "@\"Turn off AI noise reduction for all playback and recording\"";
    Run("expect " + toggle + " IsOn False");
    Run("toggle " + toggle);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"apo.TotalRemoveGen4AINR = true"});
    Run("toggle " + toggle);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"apo.TotalRemoveGen4AINR = false"});
    Run("core set apo.TotalRemoveGen4AINR true\nexpect " + toggle + " IsOn True");
    Run("core set apo.TotalRemoveGen4AINR false\nexpect " + toggle + " IsOn False");
}

TEST_F(AudioSettingsPageTest, TheShowingFlagsAreReadOncePerVisit) {
    struct Flag {
        const char* path;    // the core member
        const char* element; // what it shows
    };
    const Flag flags[] = {
        {"driver.RenderMultiStreamVisible", "RenderMultiStreamPanel"},
        {"driver.CaptureMultiStreamVisible", "CaptureMultiStreamPanel"},
        {"driver.CombinedMultiStreamVisible", "CombinedMultiStreamPanel"},
        {"apo.DynaAiAudioEffectsVisible", "AiAudioEffectsPanel"},
        {"skin.IsKemoraEdition", "EditionDivider"},
        {"skin.ResetHintVisible", "ResetHint"},
    };
    Start();
    for (bool on : {true, false}) {
        const std::string value = on ? "true" : "false", other = on ? "false" : "true";
        for (const auto& f : flags)
            Run(std::string("core set ") + f.path + " " + value);
        Show(L"AudioSettingsPage");
        for (const auto& f : flags)
            EXPECT_EQ(Collapsed(f.element), !on) << f.path << " " << value;
        // A change while the page shows does not reach it, and the empty name refreshes only
        // what is followed.
        for (const auto& f : flags)
            Run(std::string("core set ") + f.path + " " + other);
        Run("core changed driver\ncore changed apo\ncore changed core");
        for (const auto& f : flags)
            EXPECT_EQ(Collapsed(f.element), !on) << f.path << " changed to " << other;
    }
}

} // namespace
