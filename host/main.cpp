// cvn-host: the audio control panel in a headless window, driven by commands.
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string_view>

#include "Commands.h"
#include "Host.h"
#include "HostOptions.h"
#include "HostTree.h"
#include "runtime/Activation.h"
#include "runtime/ErrorReport.h"
#include "runtime/ObjectCensus.h"

namespace {

// Work nobody waits for that failed (a posted action, an event handler, a timer) is a failure of
// the script too: it is printed as an error and sets the exit status.
std::atomic<bool> gReportedErrors{false};

void ReportError(const Platform::ReportedError& e) {
    gReportedErrors = true;
    // A platform exception's text already begins with its code ("0x80004005: ..."): the code once.
    std::string code = CvnHost::ResultText(e.code);
    std::string_view text = e.message;
    if (text == code) text = {};
    if (text.starts_with(code + ": ")) text.remove_prefix(code.size() + 2);
    std::cerr << "error: unhandled in " << e.where << ": " << code << (text.empty() ? "" : " ") << text << '\n';
}

// After the host is gone: what the component's DllCanUnloadNow answers and which of its objects
// are still alive.
void PrintCensus(const std::string& componentLibrary) {
    HRESULT hr = Windows::Foundation::LibraryCanUnloadNow(componentLibrary);
    std::cout << "census: DllCanUnloadNow " << (hr == S_OK ? "S_OK" : hr == S_FALSE ? "S_FALSE" : "failed") << '\n';
    for (const auto& name : Platform::Census::LiveClassNames())
        if (name.View().starts_with(L"CvnAudioComponent.")) std::cout << "census: alive " << name.ToUtf8() << '\n';
}

// The panel from start to quit; the host, its window, pages and App are gone when it returns.
int Session(const CvnHost::HostOptions& options, const CvnHost::HostSettings& settings, std::istream& in,
            bool interactive, std::string& componentLibrary) {
    CvnHost::Host host(settings);
    componentLibrary = host.ComponentLibrary();
    bool failed = false;
    for (auto& e : host.SetupErrors()) {
        std::cerr << "error: " << e << '\n';
        failed = true;
    }
    // A script meant for another scenario would run on the wrong state: nothing runs.
    if (!host.ScenarioLoaded()) return 2;

    CvnHost::StartActivation start;
    if (options.protocol) start = {CvnHost::StartActivation::Kind::Protocol, *options.protocol};
    if (options.toast) start = {CvnHost::StartActivation::Kind::Toast, *options.toast};
    try {
        HRESULT hr = host.Start(start);
        if (FAILED(hr)) {
            std::cerr << "error: starting the panel failed with " << CvnHost::ResultText(hr) << '\n';
            failed = true;
        }
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << '\n';
        return 1;
    }

    CvnHost::CommandRunner runner(host, std::cout, std::cerr);
    auto printTree = [&] { runner.Run("tree"); };
    if (interactive) printTree();
    bool ranAny = false;
    std::string line;
    while (!runner.QuitRequested()) {
        if (interactive) std::cout << "cvn> " << std::flush;
        if (!std::getline(in, line)) break;
        if (line.find_first_not_of(" \t\r") != std::string::npos) ranAny = true;
        runner.Run(line);
    }
    if (!ranAny && !interactive) printTree();
    return failed || runner.Failed() || gReportedErrors ? 1 : 0;
}

int Run(const CvnHost::HostOptions& options) {
    std::ifstream script;
    std::istream* in = &std::cin;
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) {
            std::cerr << "error: cannot read the script " << options.script << '\n';
            return 1;
        }
        in = &script;
    }
    // A person at a terminal gets real time; a script, whether a file or piped in, the driven clock.
    bool interactive = options.script.empty() && isatty(STDIN_FILENO);

    CvnHost::HostSettings settings;
    settings.scenario = options.scenario;
    settings.traceOut = options.trace ? &std::cerr : nullptr;
    settings.darkTheme = options.theme == "dark";
    settings.drivenClock = !interactive;
    std::string componentLibrary;
    int status = Session(options, settings, *in, interactive, componentLibrary);
    if (options.census) PrintCensus(componentLibrary);
    return status;
}

} // namespace

int main(int argc, char** argv) {
    CvnHost::HostOptions options;
    try {
        options = CvnHost::ParseHostOptions(argc, argv);
    } catch (const std::invalid_argument& e) {
        std::cerr << "error: " << e.what() << "\n\n" << CvnHost::HostUsage();
        return 2;
    }
    if (options.help) {
        std::cout << CvnHost::HostUsage();
        return 0;
    }
    if (options.census) Platform::Census::Start(); // before the first object
    Platform::SetErrorReporter(&ReportError);
    int status = Run(options);
    Platform::SetErrorReporter(nullptr);
    return gReportedErrors ? 1 : status;
}
