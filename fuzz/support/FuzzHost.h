#pragma once
// The panel as cvn-host starts it, once per fuzzing process: the component and the core loaded
// by class name, the application's metadata providers (so markup creates the component's own
// types), the built-in desktop and the main page on a driven clock. Errors that work nobody
// waits for reports are expected under random input: they are counted, not printed.
#include <atomic>

#include "Host.h"
#include "runtime/ErrorReport.h"

namespace CvnFuzz {

inline std::atomic<long> gReported{0};

inline CvnHost::Host& FuzzHost(CvnHost::StartActivation::Kind start = CvnHost::StartActivation::Kind::ShowMainPage) {
    static CvnHost::Host* host = [start] {
        Platform::SetErrorReporter([](const Platform::ReportedError&) { ++gReported; });
        auto* h = new CvnHost::Host(CvnHost::HostSettings{}); // lives as long as the process
        (void)h->Start({start, {}});
        return h;
    }();
    return *host;
}

} // namespace CvnFuzz
