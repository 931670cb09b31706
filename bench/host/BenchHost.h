#pragma once
// What the host benchmarks share: the host's settings over a scenario, from the build's folders,
// and a clock of the thread's own CPU time (the machine may be busy with other work, which must
// not count).
#include <time.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Host.h"

namespace CvnBench {

// A standard-edition desktop with that many endpoints (half playback, half recording, every one
// shown in the device lists).
inline std::string GeneratedScenario(int endpoints) {
    std::string s = R"({
  "name": "generated",
  "skin": { "IsStandardEdition": true, "IsItem1Loaded": true, "ShowTabIcons": true },
  "driver": { "IsInfoItemVisible": true },
  "power": { "IsItem2Loaded": true },
  "system": { "IsDeskTop": true },
  "service": { "IsConnected": true },
  "devices": [
)";
    for (int i = 0; i < endpoints; ++i) {
        bool capture = i % 2 == 1;
        std::string n = std::to_string(i);
        s += std::string(i ? ",\n" : "") + R"(    { "id": "{0.0.)" + (capture ? "1" : "0") + ".00000000}.{" + n +
             R"(}", "name": ")" + (capture ? "Microphone " : "Speakers ") + n + R"(", "flow": ")" +
             (capture ? "capture" : "render") + R"(", "formFactor": ")" + (capture ? "Microphone" : "Speakers") +
             R"(", "Description": "Generated", "Description2": "Endpoint )" + n +
             R"(", "IsCvnDevice": true, "Volume": 0.5)" + (i < 2 ? R"(, "IsDefaultDevice": true)" : "") + " }";
    }
    return s + "\n  ]\n}\n";
}

// Generated scenario files in a folder of their own, for the time of one benchmark.
class ScenarioFiles {
public:
    explicit ScenarioFiles(const std::string& folder)
        : folder_(std::filesystem::temp_directory_path() / folder) {
        std::filesystem::create_directories(folder_);
    }
    ~ScenarioFiles() { std::filesystem::remove_all(folder_); }
    ScenarioFiles(const ScenarioFiles&) = delete;
    ScenarioFiles& operator=(const ScenarioFiles&) = delete;

    // The file of a desktop with that many endpoints.
    std::string WithEndpoints(int endpoints) const {
        auto path = (folder_ / ("endpoints" + std::to_string(endpoints) + ".json")).string();
        if (!std::filesystem::exists(path)) std::ofstream(path, std::ios::binary) << GeneratedScenario(endpoints);
        return path;
    }

private:
    std::filesystem::path folder_;
};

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
