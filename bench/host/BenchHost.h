#pragma once
// What the host benchmarks share: the host's settings over a scenario, from the build's folders.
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

} // namespace CvnBench
