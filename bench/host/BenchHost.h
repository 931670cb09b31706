#pragma once
// What the host benchmarks share: the host's settings over a scenario, from the build's folders,
// and a clock of the thread's own CPU time (the machine may be busy with other work, which must
// not count).
#include <time.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "Host.h"

namespace CvnBench {

inline CvnHost::HostSettings HostSettingsFor(const std::string& scenario) {
    CvnHost::HostSettings s;
    s.binDir = CVN_BIN_DIR;
    s.packageDir = CVN_PACKAGE_DIR;
    s.scenario = scenario;
    return s;
}

struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<ThreadClock, duration>;
    static time_point now() noexcept {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};

} // namespace CvnBench
