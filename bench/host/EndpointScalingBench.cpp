// Start-up over a generated scenario of 10, 100, 1,000 and 4,000 endpoints (half playback, half
// recording, every one shown in the device lists), from App::Init to the first page loaded, in the
// same benchmark, iteration by iteration; each ratio is the median of the iterations' own.
// Start-up grows with the elements the lists show, so it must grow linearly with the endpoints:
// the ratio of 1,000 to 100 endpoints (10 if linear, less while the fixed part weighs) stays
// within 11, and that of 4,000 to 1,000 (4 if linear) within 4.4.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "BenchHost.h"

namespace {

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

// The middle value; the machine's state drifts from one iteration to the next (other work, the
// kernel's memory upkeep), so a ratio is taken within each iteration and the middle one kept.
double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void StartupByEndpoints(benchmark::State& state) {
    static constexpr int kCounts[] = {10, 100, 1000, 4000};
    constexpr int kKinds = 4;
    CvnBench::ScenarioFiles scenarios("cvn-endpoint-bench");
    std::string files[kKinds];
    for (int i = 0; i < kKinds; ++i)
        files[i] = scenarios.WithEndpoints(kCounts[i]);
    std::vector<double> ms[kKinds], ratio1000, ratio4000;
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        double spent[kKinds]{};
        for (int i = 0; i < kKinds && ok; ++i) {
            spent[i] = std::chrono::duration<double, std::milli>(StartUp(files[i], ok)).count();
            ms[i].push_back(spent[i]);
        }
        ratio1000.push_back(spent[2] / spent[1]);
        ratio4000.push_back(spent[3] / spent[2]);
        state.ResumeTiming();
    }
    if (!ok) {
        state.SkipWithError("the panel did not start");
        return;
    }
    state.counters["startup_10_ms"] = Median(ms[0]);
    state.counters["startup_100_ms"] = Median(ms[1]);
    state.counters["startup_1000_ms"] = Median(ms[2]);
    state.counters["startup_4000_ms"] = Median(ms[3]);
    double r1000 = Median(ratio1000), r4000 = Median(ratio4000);
    state.counters["ratio_1000_100"] = r1000;
    state.counters["ratio_4000_1000"] = r4000;
    state.SetLabel(std::string(r1000 <= 11 ? "1000 / 100 within 11" : "1000 / 100 ABOVE 11") +
                   (r4000 <= 4.4 ? ", 4000 / 1000 within 4.4" : ", 4000 / 1000 ABOVE 4.4"));
}
BENCHMARK(StartupByEndpoints)->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace
