// cvn-host as a person runs it: options, commands from standard input, output and exit status.
#include <gtest/gtest.h>

#include <string>

#include "support/HostProgram.h"

namespace {

using Result = CvnTest::HostProgramResult;
constexpr auto& RunHost = CvnTest::RunHostProgram;

TEST(HostProgramTest, WithNoInputItPrintsTheMainPageTreeAndSucceeds) {
    Result r = RunHost("", "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.rfind("Frame\n", 0), 0u) << r.out;
}

TEST(HostProgramTest, TheUnsupportedScenarioShowsTheUnsupportedSentence) {
    Result r = RunHost("--scenario unsupported", "tree\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Text=\"This device is not supported by this application.\""), std::string::npos) << r.out;
}

TEST(HostProgramTest, TraceShowsTheLogLinesOfAnEmptyToast) {
    Result r = RunHost("--trace --toast ''", "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("CvnAudioComponent::App::OnActivated 162 argument=NULL\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("CvnAudioComponent::App::ShowMainPage 209 Argument=NULL\n"), std::string::npos) << r.err;
}

TEST(HostProgramTest, AFailedCommandIsReportedAndTheScriptGoesOn) {
    Result r = RunHost("--scenario unsupported", "# a comment\nnonsense\nexpect core skin.IsUlvEdition true\n"
                                                 "app rpc-text\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: unknown command nonsense"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("error: core skin.IsUlvEdition is"), std::string::npos) << r.err;
    EXPECT_NE(r.out.find("Cannot connect to the audio service."), std::string::npos) << "the last line still ran";

    r = RunHost("--scenario unsupported", "expect core skin.IsUlvEdition false\n");
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(HostProgramTest, TheThemeOptionSetsTheApplicationsTheme) {
    Result r = RunHost("--theme dark", "window\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("Theme=Dark\n"), std::string::npos) << r.out;
    r = RunHost("--theme blue", "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("--theme takes light or dark"), std::string::npos) << r.err;
}

TEST(HostProgramTest, OptionsAreChecked) {
    Result r = RunHost("--help", "");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--scenario"), std::string::npos);
    r = RunHost("--no-such-option", "");
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("unknown option --no-such-option"), std::string::npos);
    r = RunHost("--scenario no-such-scenario", "");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("error: loading the scenario"), std::string::npos) << r.err;
}

} // namespace
