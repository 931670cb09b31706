// Start-up over a generated scenario of 10, 100, 1,000 and 4,000 endpoints (half playback, half
// recording, every one shown in the device lists), from App::Init to the first page loaded, in the
// same benchmark, iteration by iteration. Start-up grows with the elements the lists show, so it
// must grow linearly with the endpoints: the ratio of 1,000 to 100 endpoints (10 if linear, less
// while the fixed part weighs) stays within 11, and that of 4,000 to 1,000 (4 if linear) within
// 4.4.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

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

void StartupByEndpoints(benchmark::State& state) {
    static constexpr int kCounts[] = {10, 100, 1000, 4000};
    constexpr int kKinds = 4;
    CvnBench::ScenarioFiles scenarios("cvn-endpoint-bench");
    std::string files[kKinds];
    for (int i = 0; i < kKinds; ++i)
        files[i] = scenarios.WithEndpoints(kCounts[i]);
    Clock::duration total[kKinds]{};
    bool ok = true;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kKinds && ok; ++i)
            total[i] += StartUp(files[i], ok);
        state.ResumeTiming();
    }
    if (!ok) {
        state.SkipWithError("the panel did not start");
        return;
    }
    double runs = static_cast<double>(state.iterations());
    auto ms = [&](int i) { return std::chrono::duration<double, std::milli>(total[i]).count() / runs; };
    double ratio1000 = ms(2) / ms(1), ratio4000 = ms(3) / ms(2);
    state.counters["startup_10_ms"] = ms(0);
    state.counters["startup_100_ms"] = ms(1);
    state.counters["startup_1000_ms"] = ms(2);
    state.counters["startup_4000_ms"] = ms(3);
    state.counters["ratio_1000_100"] = ratio1000;
    state.counters["ratio_4000_1000"] = ratio4000;
    state.SetLabel(std::string(ratio1000 <= 11 ? "1000 / 100 within 11" : "1000 / 100 ABOVE 11") +
                   (ratio4000 <= 4.4 ? ", 4000 / 1000 within 4.4" : ", 4000 / 1000 ABOVE 4.4"));
}
BENCHMARK(StartupByEndpoints)->Iterations(6)->Unit(benchmark::kMillisecond);

} // namespace
