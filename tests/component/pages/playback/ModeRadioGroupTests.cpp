// The mode radio groups of the noise-reduction, Clearvale and DTS Connect pages: each core value
// checks its button, a person's choice writes its number once (the button the group unchecks
// writes nothing), the core's echo changes nothing, and what takes the buttons away.
#include "PlaybackPageFixture.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace PlaybackPageTests {
namespace {

using ModeRadioGroupTest = PlaybackPageTest;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

struct Group {
    const wchar_t* page;
    const char* device;
    std::string member;
    std::vector<std::pair<const char*, int>> buttons; // name, number
    int initial;
};

const Group kGroups[] = {
    {L"KemoraGen4SpkNNPage",
     "Speakers",
     "device[Speakers].CvnRenderEffect.RenderAinrMode",
     {{"AinrOffButton", 0}, {"AinrAutoButton", 1}, {"AinrAlwaysOnButton", 2}},
     1},
    {L"ClearvalePage",
     "Speakers",
     "device[Speakers].CvnRenderEffect.ClearvaleMode",
     {{"ClearvaleMusicButton", 1}, {"ClearvaleMovieButton", 2}, {"ClearvaleGameButton", 3}},
     2},
    {L"DtsConnectPage",
     "Headphones",
     "device[Headphones].DtsConnectEffect.NeoPcMode",
     {{"NeoPcMovieButton", 1}, {"NeoPcMusicButton", 2}},
     2},
};

class ModeGroups : public ModeRadioGroupTest {
protected:
    void ExpectChecked(const Group& g, int mode) {
        for (const auto& [name, number] : g.buttons) {
            SCOPED_TRACE(name);
            EXPECT_EQ(Read(name, L"IsChecked"), number == mode ? "True" : "False");
        }
    }
};

TEST_F(ModeGroups, EachCoreValueChecksItsButtonAndEachChoiceWritesItsNumberOnce) {
    for (const auto& g : kGroups) {
        SCOPED_TRACE(String(g.page).ToUtf8());
        Start("kemora");
        Open(g.page, g.device);
        ExpectChecked(g, g.initial);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});

        // The core's values: its button checked, the others not; the checked button writes the
        // core's value back once, the unchecked ones nothing.
        int shown = g.initial;
        for (const auto& [name, number] : g.buttons) {
            SCOPED_TRACE(number);
            CoreSet(g.member, std::to_string(number));
            ExpectChecked(g, number);
            std::vector<std::string> echo;
            if (number != shown) echo.push_back(g.member + " = " + std::to_string(number));
            EXPECT_EQ(TakeCoreCalls(), echo);
            shown = number;
        }

        // A person's choice of each button: its number alone, once; the core's echo ends it.
        for (const auto& [name, number] : g.buttons) {
            SCOPED_TRACE(name);
            if (Read(name, L"IsChecked") == "True") continue;
            Simulate::Check(Find<ToggleButton>(name));
            Host().Pump();
            EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{g.member + " = " + std::to_string(number)});
            EXPECT_EQ(CoreText(g.member), std::to_string(number));
            ExpectChecked(g, number);
        }
        Host().Pump();
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        TearDown();
    }
}

TEST_F(ModeGroups, WhatTakesTheButtonsAway) {
    struct Case {
        const Group& group;
        const char* offPath;
        const char* off;
        const char* on;
        const char* area; // the element disabled, when not the buttons themselves
    };
    const Case cases[] = {
        {kGroups[0], "apo.TotalRemoveGen4AINR", "true", "false", nullptr},
        {kGroups[1], "device[Speakers].CvnRenderEffect.ClearvaleEnable", "false", "true", nullptr},
        {kGroups[2], "device[Headphones].DtsConnectEffect.NeoPcEnable", "false", "true", "NeoPcOptions"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.group.page).ToUtf8());
        Start("kemora");
        Open(c.group.page, c.group.device);
        auto enabled = [&](const char* value) {
            if (c.area) {
                EXPECT_EQ(Read(c.area, L"IsEnabled"), value);
                return;
            }
            for (const auto& [name, number] : c.group.buttons)
                EXPECT_EQ(Read(name, L"IsEnabled"), value) << name;
        };
        enabled("True");
        CoreSet(c.offPath, c.off);
        enabled("False");
        ExpectChecked(c.group, c.group.initial); // still shows the mode
        CoreSet(c.offPath, c.on);
        enabled("True");
        // Read afresh on the next visit too.
        CoreSet(c.offPath, c.off);
        Open(c.group.page, c.group.device);
        enabled("False");
        TakeCoreCalls();
        TearDown();
    }
}

// Without an endpoint the texts show and nothing is written; the noise reduction's buttons still
// follow the core's removal.
TEST_F(ModeGroups, WithoutAnEndpointTheButtonsWriteNothing) {
    Start("kemora");
    NavigateTo(L"KemoraGen4SpkNNPage", nullptr);
    ExpectShown({{"AinrTitle", L"Text", "AI Noise Reduction"},
                 {"AinrOffButton", L"Content", "Off"},
                 {"AinrAutoButton", L"Content", "Auto"},
                 {"AinrAlwaysOnButton", L"Content", "Always On"},
                 {"AinrAlwaysOnButton", L"IsEnabled", "True"}});
    Simulate::Check(Find<ToggleButton>("AinrAlwaysOnButton"));
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    CoreSet("apo.TotalRemoveGen4AINR", "true");
    ExpectShown({{"AinrAlwaysOnButton", L"IsEnabled", "False"}, {"AinrOffButton", L"IsEnabled", "False"}});
}

} // namespace
} // namespace PlaybackPageTests
