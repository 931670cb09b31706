// The Clearvale sound-mode page over the Kemora speakers: what it shows, its two visibilities read
// once per visit, and the switch both ways.
#include "PlaybackPageFixture.h"

namespace PlaybackPageTests {
namespace {

using ClearvalePageTest = PlaybackPageTest;

const std::string kEffect = "device[Speakers].CvnRenderEffect.";

TEST_F(ClearvalePageTest, TheSpeakersOpenWithTheScenariosValuesInEnglishAndWriteNothing) {
    Start("kemora");
    Open(L"ClearvalePage", "Speakers");
    ExpectShown({
        {"ClearvaleSwitch", L"AutomationProperties.Name", "Clearvale"},
        {"ClearvaleSwitch", L"IsOn", "True"},
        {"ClearvaleMusicButton", L"Content", "Music"},
        {"ClearvaleMovieButton", L"Content", "Movie"},
        {"ClearvaleGameButton", L"Content", "Game"},
        {"ClearvaleMovieButton", L"IsChecked", "True"},
        {"ClearvaleSwitch", nullptr, "shown"},
        {"ClearvaleModePanel", nullptr, "shown"},
    });
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(ClearvalePageTest, TheVisibilitiesAreReadOncePerVisit) {
    struct Case {
        const char* member;
        const char* element;
    };
    const Case cases[] = {{"IsClearvaleVisible", "ClearvaleSwitch"}, {"IsClearvaleModeVisible", "ClearvaleModePanel"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        Start("kemora");
        Open(L"ClearvalePage", "Speakers");
        // Both steps happen while the page is open: the core's member turns false and the change
        // is announced for the whole effect. The element stays shown all the same, since the page
        // took its visibility when it opened; the second Open below reads false and hides it.
        CoreSet(kEffect + c.member, "false");
        Run("core changed device[Speakers].CvnRenderEffect");
        ExpectShown({{c.element, nullptr, "shown"}});
        Open(L"ClearvalePage", "Speakers");
        ExpectShown({{c.element, nullptr, "hidden"}});
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        // The loop starts the host anew for the second case, so the first has to be taken down by
        // hand. GoogleTest calls TearDown once more after the body, so it has to bear a second
        // call in a row.
        TearDown();
    }
}

TEST_F(ClearvalePageTest, TheSwitchWritesEachWayOnceAndTheButtonsFollowTheCore) {
    Start("kemora");
    Open(L"ClearvalePage", "Speakers");
    // The switch opens on, so the first toggle turns it off and false has to come first. The
    // second pass leaves it on, which makes the core's change to false after the loop a real
    // change.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        Run("toggle ClearvaleSwitch");
        // Comparing with a list of one also fails on a second write, and taking the calls empties
        // the record for the next pass.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "ClearvaleEnable = " + (on ? "true" : "false")});
        EXPECT_EQ(CoreText(kEffect + "ClearvaleEnable"), on ? "true" : "false");
        for (const char* button : {"ClearvaleMusicButton", "ClearvaleMovieButton", "ClearvaleGameButton"})
            EXPECT_EQ(Read(button, L"IsEnabled"), on ? "True" : "False") << button;
    }
    // The driver's change comes back to the switch, which writes the core's value back once.
    CoreSet(kEffect + "ClearvaleEnable", "false");
    ExpectShown({{"ClearvaleSwitch", L"IsOn", "False"}, {"ClearvaleGameButton", L"IsEnabled", "False"}});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "ClearvaleEnable = false"});
}

} // namespace
} // namespace PlaybackPageTests
