#include "support/HostFixture.h"

namespace CvnTest {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

void HostFixture::MakeHost(const std::string& scenario, CvnHost::HostSettings settings) {
    settings.binDir = CVN_BIN_DIR;
    settings.packageDir = CVN_PACKAGE_DIR;
    settings.scenario = scenario;
    settings.traceOut = &trace_;
    settings.traceLock = &traceLock_;
    host_ = std::make_unique<CvnHost::Host>(settings);
    for (auto& e : host_->SetupErrors())
        ADD_FAILURE() << "host set-up: " << e;
    runner_ = std::make_unique<CvnHost::CommandRunner>(*host_, out_, err_);
    // The process's dialog flag may be left on by an earlier test.
    ASSERT_EQ(App().put_SpeakerTrackingDialogIsOpened(false), S_OK);
}

void HostFixture::StartHost(const std::string& scenario, CvnHost::StartActivation start) {
    MakeHost(scenario);
    ASSERT_EQ(host_->Start(start), S_OK);
}

void HostFixture::TearDown() {
    runner_.reset();
    host_.reset();
}

std::string HostFixture::Run(const std::string& commands, bool expectFailure) {
    out_.str({});
    for (auto& line : Lines(commands))
        runner_->Run(line);
    if (!expectFailure) {
        std::string errors = TakeErrors();
        EXPECT_EQ(errors, "") << "commands:\n" << commands;
    }
    return out_.str();
}

std::string HostFixture::TakeErrors() {
    std::string e = err_.str();
    err_.str({});
    return e;
}

std::vector<std::string> HostFixture::TakeLog() {
    std::lock_guard lock(traceLock_); // pool threads log while a test reads
    auto lines = Lines(trace_.str());
    trace_.str({});
    return lines;
}

std::vector<std::string> HostFixture::TakeCoreCalls() {
    return Lines(Run("core calls"));
}

} // namespace CvnTest
