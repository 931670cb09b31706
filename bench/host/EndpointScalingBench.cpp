// Start-up over a generated scenario of 10, 100 and 1,000 endpoints (half playback, half
// recording, every one shown in the device lists), from App::Init to the first page loaded, in the
// same benchmark, iteration by iteration. Start-up grows with the elements the lists show, so it
// must grow linearly with the endpoints: the ratio of 1,000 to 100 endpoints (10 if linear, less
// while the fixed part weighs) stays within 12.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchHost.h"

namespace {

// A standard-edition desktop with that many endpoints.
std::string GeneratedScenario(int endpoints) {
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

using Clock = CvnBench::ThreadClock;

// One start-up, timed; the host is made and dropped outside the time.
Clock::duration StartUp(const std::string& scenario, bool& ok) {
    CvnHost::Host host(CvnBench::HostSettingsFor(scenario));
    ok = ok && host.SetupErrors().empty();
    auto t0 = Clock::now();
    HRESULT hr = host.App().Init();
    if (SUCCEEDED(hr)) hr = host.App().ShowMainPage(Platform::String(), false);
    host.Pump();
    auto t1 = Clock::now();
    ok = ok && SUCCEEDED(hr);
    return t1 - t0;
}

void StartupByEndpoints(benchmark::State& state) {
    static constexpr int kCounts[] = {10, 100, 1000};
    auto folder = std::filesystem::temp_directory_path() / "cvn-endpoint-bench";
    std::filesystem::create_directories(folder);
    std::string files[3];
    for (int i = 0; i < 3; ++i) {
        files[i] = (folder / ("endpoints" + std::to_string(kCounts[i]) + ".json")).string();
        std::ofstream(files[i], std::ios::binary) << GeneratedScenario(kCounts[i]);
    }
    Clock::duration total[3]{};
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 3 && ok; ++i)
            total[i] += StartUp(files[i], ok);
        state.ResumeTiming();
    }
    std::filesystem::remove_all(folder);
    if (!ok) {
        state.SkipWithError("the panel did not start");
        return;
    }
    double runs = static_cast<double>(state.iterations());
    auto ms = [&](int i) { return std::chrono::duration<double, std::milli>(total[i]).count() / runs; };
    double ratio = ms(2) / ms(1);
    state.counters["startup_10_ms"] = ms(0);
    state.counters["startup_100_ms"] = ms(1);
    state.counters["startup_1000_ms"] = ms(2);
    state.counters["ratio_1000_100"] = ratio;
    state.SetLabel(ratio <= 12 ? "1000 / 100 within 12" : "1000 / 100 ABOVE 12");
}
BENCHMARK(StartupByEndpoints)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
