// cvn-host as a person runs it: options, commands from standard input, output and exit status.
#include <gtest/gtest.h>

#include <string>

#include "support/HostFixture.h"
#include "support/HostProgram.h"

namespace {

using Result = CvnTest::HostProgramResult;
// A reference to the function rather than a wrapper. Default arguments do not carry over through
// it, so calls here pass both the options and the input.
constexpr auto& RunHost = CvnTest::RunHostProgram;

TEST(HostProgramTest, WithNoInputItPrintsTheMainPageTreeAndSucceeds) {
    Result r = RunHost("", "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Searching backwards from position 0 can match only at the start, so this reads as "begins
    // with". The other tests use the same idiom for prefixes.
    EXPECT_EQ(r.out.rfind("Frame\n", 0), 0u) << r.out;
}

TEST(HostProgramTest, TheUnsupportedScenarioShowsTheUnsupportedSentence) {
    Result r = RunHost("--scenario unsupported", "tree\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Text=\"This device is not supported by this application.\""), std::string::npos) << r.out;
}

TEST(HostProgramTest, TraceShowsTheLogLinesOfAnEmptyToast) {
    // The options go through a shell, which turns the two quotes into an empty argument; without
    // them the toast option would have no value at all.
    Result r = RunHost("--trace --toast ''", "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("CvnAudioComponent::App::OnActivated 162 argument=NULL\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("CvnAudioComponent::App::ShowMainPage 209 Argument=NULL\n"), std::string::npos) << r.err;
}

// The comment line is skipped, the unknown command and the false expectation each report an error,
// and the last command still prints. The status stays 1 although the script ends on a success.
TEST(HostProgramTest, AFailedCommandIsReportedAndTheScriptGoesOn) {
    Result r = RunHost("--scenario unsupported", "# a comment\nnonsense\nexpect core skin.IsUlvEdition true\n"
                                                 "app rpc-text\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: unknown command nonsense"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("error: core skin.IsUlvEdition is"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Cannot connect to the audio service."), std::string::npos) << "the last line still ran";

    // The opposite value passes, so the error above came from the comparison and not from a
    // failure to read the member.
    r = RunHost("--scenario unsupported", "expect core skin.IsUlvEdition false\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(HostProgramTest, TheThemeOptionSetsTheApplicationsTheme) {
    Result r = RunHost("--theme dark", "window\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Theme=Dark\n"), std::string::npos) << r.out;
    r = RunHost("--theme blue", "");
    // Status 2 is for options the program cannot accept; a command that fails within a script
    // gives 1.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--theme takes light or dark"), std::string::npos) << r.err;
}

TEST(HostProgramTest, AnIndexPastTheEndIsOutOfBounds) {
    // Each says what has no such item, once, with the code of an index out of range.
    Result r = RunHost("", "core get device[Speakers].AAPathVector[9]\nselect SettingsPageListView 9\n"
                           "core get device[Speakers].AAPathVector[x]\n");
    EXPECT_EQ(r.status, 1);
    auto lines = CvnTest::Lines(r.err);
    // An assertion that stops the test, because the lines are indexed next. The exact count also
    // shows that no error was printed twice.
    ASSERT_EQ(lines.size(), 3u) << r.err;
    EXPECT_EQ(lines[0].rfind("error: 0x8000000B core path \"device[Speakers].AAPathVector[9]\": no item 9", 0), 0u)
        << lines[0];
    EXPECT_EQ(
        lines[1].rfind("error: 0x8000000B ChooseItem: the ListView \"SettingsPageListView\" has no item at index 9", 0),
        0u)
        << lines[1];
    EXPECT_EQ(lines[2].rfind("error: 0x80070057", 0), 0u) << "a key that is no number is no index: " << lines[2];
}

TEST(HostProgramTest, TreeShowsASelectedItemOfDataByWhatItsContainerShows) {
    Result r = RunHost("", "select PlaybackDevicesPageListView 1\ntree PlaybackDevicesPageListView\n"
                           "select PlaybackDevicesPageListView 0\ntree FormatList\n");
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* line : {"ListView #PlaybackDevicesPageListView SelectedIndex=1 (\"Headphones\")\n",
                             "ComboBox #FormatList SelectedIndex=1 (\"16 Bit, 48000 Hz (DVD Quality)\")"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "in\n" << r.out;
}

TEST(HostProgramTest, TraceLinesAndOutputKeepTheirOrderOnOneStream) {
    // A script file ("in", in the program's folder): reading it flushes nothing, as reading
    // standard input does.
    Result r = CvnTest::RunHostProgramOn(
        "--trace --script in", "core get device[Speakers].Name\nshow \"\"\ncore get device[Speakers].Volume\n", true);
    EXPECT_EQ(r.status, 0) << r.out;
    auto lines = CvnTest::Lines(r.out);
    // Gives the index of the first line at or after from that begins with prefix, or lines.size()
    // if there is none.
    auto at = [&](const std::string& prefix, size_t from) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].rfind(prefix, 0) == 0) return i;
        return lines.size();
    };
    // Each search starts where the last one ended, so the three lines must appear in this order. A
    // miss carries through: with 5 lines and no ShowMainPage line, shown is 5, the next search has
    // nothing to scan and volume is 5 too. The one check at the end therefore covers all three.
    size_t name = at("\"Speakers\"", 0);
    size_t shown = at("CvnAudioComponent::App::ShowMainPage", name);
    size_t volume = at("0.6", shown);
    EXPECT_LT(volume, lines.size()) << "a command's output comes before the next one's trace lines:\n" << r.out;
}

TEST(HostProgramTest, OptionsAreChecked) {
    Result r = RunHost("--help", "");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--scenario"), std::string::npos);
    r = RunHost("--no-such-option", "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown option --no-such-option"), std::string::npos);
    // A scenario that does not load stops everything before the script: nothing runs on the
    // built-in state in its place.
    for (const char* scenario : {"no-such-scenario", "'/no/such/file.json'"}) {
        SCOPED_TRACE(scenario);
        // Both commands would print something if they ran, so the empty output checked below shows
        // that the script never started.
        r = RunHost(std::string("--scenario ") + scenario, "tree\ncore get skin.IsStandardEdition\n");
        EXPECT_EQ(r.status, 2);
        EXPECT_NE(r.err.find("error: loading the scenario"), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// A script's first half on the desktop, in the dark theme: a page shown in a frame for an
// endpoint, a pointer stepped over the volume, a core answer, the title bar and the close button.
TEST(HostProgramTest, ADarkDesktopScriptNavigatesPointsAndAsksToClose) {
    // The pointer commands print nothing that is checked; they are covered by the empty error
    // stream and status 0, as is the expectation on the device's name.
    Result r = RunHost("--theme dark", R"(select RecordingDevicesPageListView 0
navigate ContentFrame1 CvnMicBssExtPage Microphone
pages
press @"Microphone Volume" right
release @"Microphone Volume"
move @"Microphone Volume"
cancel @"Microphone Volume"
expect core device[Microphone].Name Microphone
core answer device[Microphone].RestartRecorder 1
titlebar 40 120 60
window
window close
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The title bar line shows the order of the arguments: 40 120 60 is the height, then the right
    // inset, then the left, so 120 comes out as the right one. The lines are looked for without
    // regard to their order.
    for (const char* line :
         {"#ContentFrame1: CvnMicBssExtPage device Microphone\n", "Theme=Dark\n",
          "TitleBarHeight=40 SystemOverlayLeftInset=60 SystemOverlayRightInset=120\n", "CloseAllowed=True\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "in\n" << r.out;
}

} // namespace
