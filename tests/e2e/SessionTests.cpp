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

TEST(SessionTest, AResumeRaisedOnTheCoresThreadRefreshesThePagesAndTheEnrollmentGoesOn) {
    std::string script = R"(select PlaybackDevicesPageListView 0
core set device[Speakers].EarProtectionSupport true
core thread on
core resume
wait 0
expect @"Ear Protection" Visibility Visible
core thread off
select RecordingDevicesPageListView 0
navigate ContentFrame5 JackConfigurePage
click OpenEnrollDialogButton
click EnrollStartButton
core thread on
core suspend
expect core ARRAY.CvnCaptureBssEffect.SpkEnrollState 110
core resume
wait 2000
expect core ARRAY.CvnCaptureBssEffect.SpkEnrollState 100
)";
    // The device page reads the switch's visibility at a full update only; the paused run goes on.
    for (size_t at; (at = script.find("ARRAY")) != std::string::npos;)
        script.replace(at, 5, "device[{0.0.1.00000000}.{9b2e4d10-7c3a-4f5e-8d21-0c6a1e5f7b11}]");
    Result r = RunHost("--trace --scenario laptop", script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("CvnAudioComponent::JackConfigurePage::RpcOnResuming 42"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("CvnAudioComponent::CvnGen5MicBssPage::RpcOnResuming 540"), std::string::npos) << r.err;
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
