#pragma once
// The end-to-end fixture: cvn-host's own Host on the test's thread (which becomes the UI thread),
// with its commands, the App statics and the component's decoded log lines, as cvn-host --trace
// prints them.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "Commands.h"
#include "Host.h"

namespace CvnTest {

class HostFixture : public testing::Test {
protected:
    void TearDown() override;

    // Makes the host (libraries, window, dispatcher, resources, scenario) without calling App;
    // asserts that nothing failed on the way.
    void MakeHost(const std::string& scenario = "", CvnHost::HostSettings settings = {});
    // MakeHost, then App::Init and the start activation; asserts that both succeed.
    void StartHost(const std::string& scenario = "", CvnHost::StartActivation start = {});

    CvnHost::Host& Host() { return *host_; }
    CvnAudioComponent::__IAppStatics& App() { return host_->App(); }

    // Runs command lines (separated by '\n') and returns what they printed; a failing command
    // fails the test unless expectFailure.
    std::string Run(const std::string& commands, bool expectFailure = false);
    // What commands printed on the error stream since the last call.
    std::string TakeErrors();
    // The component's log lines since the last call.
    std::vector<std::string> TakeLog();
    // The core's journal of the panel's calls since the last call.
    std::vector<std::string> TakeCoreCalls();

private:
    std::mutex traceLock_; // the trace writes trace_ under it
    std::ostringstream trace_, out_, err_;
    std::unique_ptr<CvnHost::Host> host_;
    std::unique_ptr<CvnHost::CommandRunner> runner_;
};

// Lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

} // namespace CvnTest
