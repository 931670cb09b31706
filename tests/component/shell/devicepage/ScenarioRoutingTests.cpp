// The shipped scenarios reach the pages they are for: each endpoint chosen as a person chooses it
// shows its pages in the device page's frames, and the settings tab its jack page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HostFixture.h"

namespace {

using CvnTest::Lines;

// One step and the complete set of routed pages after it: the test looks for each line and also
// compares the number of lines.
struct Choice {
    // It may hold several lines run as one step. The second sulmar choice first sets
    // system.IsDeskTop to false, then moves to settings entry 1 and back to 0, so that the tab is
    // chosen anew under the changed flag.
    std::string select;              // the cvn-host line that chooses
    std::vector<std::string> frames; // lines "pages" shows, frames left out show no page
};
// The choices run in order in one host, so each starts from the state the one before it left.
struct ScenarioCase {
    // Also used as the name of the test instance, so it must be unique and consist of letters,
    // digits or underscores.
    const char* scenario;
    std::vector<Choice> choices;
};

// The parameter comes in through WithParamInterface because HostFixture is already the fixture;
// TestWithParam would bring in a second testing::Test base.
class ScenarioRoutingTest : public CvnTest::HostFixture, public testing::WithParamInterface<ScenarioCase> {};

// The index counts from 0 in the list's order, so a scenario's endpoints must keep their order for
// the table below to hold.
std::string Playback(int i) {
    return "select PlaybackDevicesPageListView " + std::to_string(i);
}
std::string Recording(int i) {
    return "select RecordingDevicesPageListView " + std::to_string(i);
}
// The device page with its effect page in the first frame and any more frames given.
std::vector<std::string> Device(const std::string& name, const std::string& effect,
                                std::vector<std::string> more = {}) {
    // The device name ends every line, so a match also shows that the hosted page was given the
    // same endpoint as the device page around it.
    std::vector<std::string> lines{"#MainContentFrame: AudioDevicePage device " + name,
                                   "#ContentFrame1: " + effect + " device " + name};
    // Callers give only frame and page, such as "#ContentFrame5: SpkConfigurePage"; the device is
    // added here.
    for (auto& frame : more)
        lines.push_back(frame + " device " + name);
    return lines;
}

TEST_P(ScenarioRoutingTest, EachEndpointShowsItsPages) {
    StartHost(GetParam().scenario);
    Run("expect core skin.IsStandardEdition true");
    for (const auto& choice : GetParam().choices) {
        SCOPED_TRACE(choice.select);
        Run(choice.select);
        // Taken once, so the count and the searches look at the same state. The further "pages"
        // calls in the messages run only when a check fails.
        auto shown = Lines(Run("pages"));
        // The frames this choice routes: the main page's, the device page's and the jack frame.
        size_t pagesShown = 0;
        for (const auto& line : shown) {
            // A search from position 0 tests for a prefix. "#ContentFrame" has no colon and so
            // takes in all numbered frames, while "#ImpedanceFrame" matches none of the three and
            // is not counted.
            bool routed = line.rfind("#MainContentFrame:", 0) == 0 || line.rfind("#ContentFrame", 0) == 0 ||
                          line.rfind("#JackFrame:", 0) == 0;
            pagesShown += routed && line.find(": (no page)") == std::string::npos;
        }
        for (const auto& line : choice.frames)
            EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line << "\nin\n" << Run("pages");
        // The searches above prove that the expected pages are there, the count that there are no
        // others. The laptop's speakers list four lines, so a page in ContentFrame3 as well would
        // make five and fail.
        EXPECT_EQ(pagesShown, choice.frames.size()) << "no other page\n" << Run("pages");
    }
}

// The last argument names each instance after its scenario, so a failure reads ".../laptop"
// instead of ".../0".
INSTANTIATE_TEST_SUITE_P(
    Scenarios, ScenarioRoutingTest,
    testing::Values(
        ScenarioCase{
            "laptop",
            {{Playback(0), Device("Speakers", "DtsRenderPage",
                                  {"#ContentFrame2: Gen4SpeakerNNPage", "#ContentFrame5: SpkConfigurePage"})}}},
        ScenarioCase{"pelora",
                     {{Playback(0), Device("Speakers", "PeloraDtsRenderPage")},
                      {Recording(0), Device("Microphone Array", "CvnGen5MicBssPeloraPage")}}},
        ScenarioCase{"zint",
                     {{Playback(0), Device("Speakers", "PeloraZintRenderPage")},
                      {Playback(1), Device("Headphones", "PeloraZintRenderPage")}}},
        ScenarioCase{
            "kemora",
            {{Playback(0), Device("Speakers", "CvnRenderPage",
                                  {"#ContentFrame2: KemoraGen4SpkNNPage", "#ContentFrame5: SpkConfigurePage"})},
             {Playback(1), Device("Headphones", "CvnRenderPage", {"#ContentFrame3: DtsConnectPage"})}}},
        ScenarioCase{"vendors",
                     {{Playback(0), Device("Speakers", "CvnRenderPage")},
                      {Playback(1), Device("Brillane Speakers", "BrillaneRenderPage")},
                      {Playback(2), Device("Dolby Speakers", "DolbyWrcPage")},
                      {Playback(3), Device("Lumet Speakers", "LumetDolbyRenderPage")}}},
        ScenarioCase{"microphones",
                     {{Playback(0), Device("Speakers", "CvnRenderPage")},
                      {Recording(0), Device("Array Microphone", "CvnMicBssPage")},
                      {Recording(1), Device("Headset Microphone", "CvnMicPage")},
                      {Recording(2), Device("Preset Microphone", "CvnMicPresetPage")},
                      {Recording(3), Device("Forte Microphone", "ForteMicPage")},
                      {Recording(4), Device("Synaptics Microphone", "SynapticsMicPage")}}},
        ScenarioCase{"sulmar",
                     {{"select SettingsPageListView 0",
                       {"#MainContentFrame: AudioSettingsPage", "#JackFrame: SulmarJackConfigureDtPage"}},
                      {"core set system.IsDeskTop false\nselect SettingsPageListView 1\nselect SettingsPageListView 0",
                       {"#MainContentFrame: AudioSettingsPage", "#JackFrame: SulmarJackConfigurePage"}}}}),
    [](const testing::TestParamInfo<ScenarioCase>& info) { return std::string(info.param.scenario); });

} // namespace
