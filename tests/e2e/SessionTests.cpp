// Whole sessions of cvn-host as a person runs them: failures that happen out of sight of the
// command that caused them still reach the output and the exit status.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/HostProgram.h"

namespace {

using Result = CvnTest::HostProgramResult;
constexpr auto& RunHost = CvnTest::RunHostProgram;
// The census after quit when only the process singletons of the component are left.
constexpr const char* kSingletonsOnly = "census: DllCanUnloadNow S_FALSE\n"
                                        "census: alive CvnAudioComponent.RAppThemeManager\n"
                                        "census: alive CvnAudioComponent.RImagesManager\n";

TEST(SessionTest, AHandlerDroppedForTheDisconnectedErrorIsPrintedAndFailsTheRun) {
    // The list's selection handler reads the endpoint's name; the platform drops a handler that
    // answers the disconnected error, so the next choice navigates nowhere, but never silently.
    Result r = RunHost("", "core fail device[Speakers].Name RPC_E_DISCONNECTED\n"
                           "select PlaybackDevicesPageListView 0\n"
                           "core fail device[Speakers].Name 0\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("dropped for the disconnected error: 0x80010108"), std::string::npos) << r.err;
}

TEST(SessionTest, AResumeRaisedOnTheCoresThreadFailsWithTheWrongThreadError) {
    Result r = RunHost("", "select PlaybackDevicesPageListView 0\n"
                           "core thread on\n"
                           "core resume\n"
                           "core thread off\n"
                           "core resume\n");
    EXPECT_EQ(r.status, 1);
    const std::string line = "error: unhandled in the audio core's event thread: 0x8001010E";
    auto first = r.err.find(line);
    EXPECT_NE(first, std::string::npos) << r.err;
    EXPECT_EQ(r.err.find(line, first + 1), std::string::npos) << "once: the resume on the UI thread is served\n"
                                                              << r.err;
}

TEST(SessionTest, APageBuildThatFailsDuringAnActivationIsNeverSilent) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        // Built within the activation: its result code.
        {"core fail device[Microphone].Name E_FAIL\nprotocol CvnMicPage\n",
         "error: App::OnActivated failed with 0x80004005"},
        {"core fail apo.IsItem0Loaded E_FAIL\ntoast CvnUWP_JackToast_300\n",
         "error: App::OnActivated failed with 0x80004005"},
        // The settings tab is chosen in work the activation posts and does not wait for: reported.
        {"core fail skin.IsJackConfigureHidden E_FAIL\ntoast CvnUWP_JackToast_300\n",
         "error: unhandled in CoreDispatcher: 0x80004005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        Result r = RunHost("", c.script);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.error), std::string::npos) << r.err;
    }
}

TEST(SessionTest, AWaitOfAnyLengthEndsAndANegativeOrMissingLengthIsRefused) {
    // On the driven clock the wait goes from one due callback to the next, not step by step.
    Result r = RunHost("", "wait 99999999999\nwait 1000000000000\nwait -1\nwait soon\nwait 1000000000001\n"
                           "expect core device[Speakers].Name Speakers\n");
    EXPECT_EQ(r.status, 1);
    for (const char* refused : {"-1", "soon", "1000000000001"})
        EXPECT_NE(r.err.find("error: MS must be a whole number from 0 to 1000000000000, not \"" + std::string(refused) +
                             "\""),
                  std::string::npos)
            << r.err;
    EXPECT_EQ(r.err.find("Speakers"), std::string::npos) << "the script went on\n" << r.err;
}

TEST(SessionTest, AfterQuitOnlyTheProcessSingletonsOfTheComponentAreAlive) {
    // Every page there is to reach, device choices, both activations, the service going away and
    // coming back, a jack taken out and put back; then quit.
    Result r = RunHost("--census --trace", "select PlaybackDevicesPageListView 0\n"
                                           "select PlaybackDevicesPageListView 1\n"
                                           "select PlaybackDevicesPageListView 2\n"
                                           "select RecordingDevicesPageListView 0\n"
                                           "select RecordingDevicesPageListView 1\n"
                                           "select SettingsPageListView 0\n"
                                           "select SettingsPageListView 1\n"
                                           "select SettingsPageListView 2\n"
                                           "select MainPageListView 0\n"
                                           "protocol CvnMicPage\n"
                                           "toast CvnUWP_JackToast_300\n"
                                           "core suspend\n"
                                           "core resume\n"
                                           "core unplug front-green\n"
                                           "core plug front-green\n"
                                           "quit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // The host releases its App after the window and the pages: its destructor's line is the last.
    EXPECT_NE(r.err.find("CvnAudioComponent::App::~App 53 \n"), std::string::npos) << r.err;
    auto census = r.out.substr(std::min(r.out.find("census:"), r.out.size()));
    EXPECT_EQ(census, kSingletonsOnly);
}

TEST(SessionTest, AQuitWhileThePeakMonitorRunsLeavesNoPageAlive) {
    // The speakers' calibration reports no play state: the panel watches the meter during a tone.
    Result r = RunHost("--census --scenario laptop",
                       "select SettingsPageListView 0\nclick StartTestBtn\nclick ToneStartBtn\nwait 200\nquit\n");
    EXPECT_EQ(r.status, 0) << r.err;
    auto census = r.out.substr(std::min(r.out.find("census:"), r.out.size()));
    EXPECT_EQ(census, kSingletonsOnly);
}

} // namespace
