// Where the beam-forming pages put their mode tiles: the supported ones side by side from column
// 1, in a fixed order, as the effect reported them when the page was opened.
#include <algorithm>
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Visibility;
using ModeTilePlacementTest = MicrophonePageTest;

struct Tile {
    const char* name; // accessible
    const char* flag; // the effect's support flag
};
struct TilePage {
    const wchar_t* page;
    std::vector<Tile> tiles; // in placing order
};
const TilePage kPages[] = {
    {L"CvnMicBssPage",
     {{"Focus", "IsUniModeSupported"},
      {"Conference", "IsOmniModeSupported"},
      {"Speech Recognition", "IsAsrModeSupported"},
      {"Noise Suppression", "IsHighQualityRecModeSupported"}}},
    {L"Gen4MicMavetPage", {{"Personal Call", "IsUniModeSupported"}, {"Conference Call", "IsOmniModeSupported"}}},
};
const char* const kFlags[] = {"IsUniModeSupported", "IsOmniModeSupported", "IsAsrModeSupported",
                              "IsHighQualityRecModeSupported"};

TEST_F(ModeTilePlacementTest, SupportedTilesFillTheCellsFromColumnOneInOrder) {
    struct Case {
        const char* what;
        std::vector<std::string> supported;
        std::vector<std::string> shown; // per page: each tile's cell, or "collapsed" and its cell
    };
    const Case cases[] = {
        {"all",
         {"IsUniModeSupported", "IsOmniModeSupported", "IsAsrModeSupported", "IsHighQualityRecModeSupported"},
         {"0,1 0,2 1,1 1,2", "0,1 0,2"}},
        {"all but conference",
         {"IsUniModeSupported", "IsAsrModeSupported", "IsHighQualityRecModeSupported"},
         {"0,1 collapsed:0,0 0,2 1,1", "0,1 collapsed:0,0"}},
        {"conference and high quality",
         {"IsOmniModeSupported", "IsHighQualityRecModeSupported"},
         {"collapsed:0,0 0,1 collapsed:0,0 0,2", "collapsed:0,0 0,1"}},
        {"none", {}, {"collapsed:0,0 collapsed:0,0 collapsed:0,0 collapsed:0,0", "collapsed:0,0 collapsed:0,0"}},
    };
    auto tiles = [&](const TilePage& p) {
        std::string shown;
        for (const auto& tile : p.tiles) {
            auto element = Any(tile.name);
            if (!shown.empty()) shown += ' ';
            shown += (element->Visibility() == Visibility::Collapsed ? "collapsed:" : "") + Cell(element);
        }
        return shown;
    };
    for (const auto& c : cases) {
        auto support = [&](bool inverted) {
            for (const char* flag : kFlags) {
                bool on = std::find(c.supported.begin(), c.supported.end(), flag) != c.supported.end();
                SetCore(kEffect + flag, on != inverted ? "true" : "false");
            }
        };
        for (size_t i = 0; i < std::size(kPages); ++i) {
            const auto& p = kPages[i];
            SCOPED_TRACE(String(p.page).ToUtf8() + ", " + c.what);
            support(false);
            Open(p.page);
            EXPECT_EQ(tiles(p), c.shown[i]);

            // The page keeps what it placed: later flags, and announcements of everything from
            // the effect and from the endpoint, move and show nothing.
            support(true);
            Core()->RaisePropertyChanged(L"device[Microphone].CvnCaptureBssEffect");
            Core()->RaisePropertyChanged(L"device[Microphone]");
            Host().Pump();
            EXPECT_EQ(tiles(p), c.shown[i]);
        }
    }
}

} // namespace
} // namespace MicrophonePageTests
