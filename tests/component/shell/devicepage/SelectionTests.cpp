// The device page inside the whole panel: choosing an endpoint in the main page's lists shows its
// page with its hosted pages, and its controls reach the core, as a person does it with cvn-host.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/HostFixture.h"

namespace {

using CvnTest::Lines;

class SelectionTest : public CvnTest::HostFixture {};

// Whole lines are compared, not substrings, so "0.75" is not found inside a longer line such as a
// slider's description.
bool HasLine(const std::string& text, const std::string& line) {
    for (const auto& l : Lines(text))
        if (l == line) return true;
    return false;
}

TEST_F(SelectionTest, ChoosingAnEndpointShowsItsPageWithItsHostedPages) {
    // Only the listed lines are checked here. A frame that has to be empty needs its own "(no
    // page)" line.
    struct Case {
        const char* select;
        std::vector<std::string> frames; // lines of "pages"
    };
    const Case cases[] = {
        {"select PlaybackDevicesPageListView 0",
         {"#MainContentFrame: AudioDevicePage device Speakers", "#ImpedanceFrame: ImpedanceSensingPage device Speakers",
          "#ContentFrame1: CvnRenderPage device Speakers", "#ContentFrame5: SpkConfigurePage device Speakers"}},
        {"select RecordingDevicesPageListView 0",
         {"#MainContentFrame: AudioDevicePage device Microphone", "#ImpedanceFrame: (no page)",
          "#ContentFrame1: CvnMicBssPage device Microphone"}},
        {"select PlaybackDevicesPageListView 2",
         {"#MainContentFrame: AudioDevicePage device Digital Output",
          "#ImpedanceFrame: ImpedanceSensingPage device Digital Output", "#ContentFrame1: (no page)",
          "#ContentFrame4: DefaultFormatPage device Digital Output"}},
    };
    // One host serves all three choices, so the empty frames also prove that old pages go: the
    // digital output must clear the CvnMicBssPage that the microphone left in ContentFrame1.
    StartHost();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.select);
        Run(c.select);
        std::string pages = Run("pages");
        for (const auto& line : c.frames)
            EXPECT_TRUE(HasLine(pages, line)) << line << "\nin\n" << pages;
    }
}

TEST_F(SelectionTest, TheVolumeSliderOfTheChosenEndpointSetsItsVolume) {
    StartHost();
    Run("select PlaybackDevicesPageListView 1");
    std::string tree = Run("tree MainContentFrame");
    EXPECT_NE(tree.find("AudioDevicePage"), std::string::npos) << tree;
    // The volume 0.4 is held as a float and printed as a double, hence the long fraction. The 0.25
    // set below is exact in binary and prints as written.
    EXPECT_NE(tree.find("Slider Value=0.4000000059604645 (0..1) AutomationProperties.Name=\"Headphones Volume\""),
              std::string::npos)
        << tree;
    // Drops the calls recorded while starting and selecting, so that the next take holds the
    // slider's write alone. A second write would fail the comparison.
    TakeCoreCalls();
    Run("set @\"Headphones Volume\" 0.25");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"device[Headphones].Volume = 0.25"});
    EXPECT_EQ(Run("core get device[Headphones].Volume"), "0.25\n");
}

// cvn-host itself, given the same steps on its standard input.
TEST(SelectionProgramTest, CvnHostSelectsAnEndpointAndSetsItsVolume) {
    // The process id keeps test runs at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("cvn-host-devicepage-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary and closes at the end of this statement, so the steps are on disk
    // before the program starts.
    std::ofstream(dir / "in") << "select PlaybackDevicesPageListView 0\n"
                                 "tree MainContentFrame\n"
                                 "set @\"Speakers Volume\" 0.75\n"
                                 "core get device[Speakers].Volume\n";
    // After the cd, the names in, out and err refer to the test's folder; the quotes allow spaces
    // in the paths.
    std::string command = "cd '" + dir.string() + "' && '" + CVN_BIN_DIR + "/cvn-host' <in >out 2>err";
    int raw = std::system(command.c_str());
    auto read = [&](const char* name) {
        std::ifstream f(dir / name);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    std::string out = read("out"), err = read("err");
    // The output is already in memory. Removing the folder before the first ASSERT means that a
    // failing test leaves nothing behind.
    std::filesystem::remove_all(dir);

    // system returns a wait status, and WEXITSTATUS has a meaning only if the program ended by
    // itself.
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(out.rfind("Frame #MainContentFrame\n  AudioDevicePage\n", 0), 0u) << out;
    // The tree is printed before the set command, so it still shows the old 0.6, again as a float
    // widened to double.
    EXPECT_NE(out.find("Slider Value=0.6000000238418579 (0..1) AutomationProperties.Name=\"Speakers Volume\""),
              std::string::npos)
        << out;
    EXPECT_TRUE(HasLine(out, "0.75")) << out;
}

} // namespace
