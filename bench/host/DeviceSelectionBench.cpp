// A device selection on the desktop, at 10 and at 1,000 endpoints (generated scenarios, half
// playback, half recording): choosing the other of two playback devices in the list, until the
// dispatcher has shown its page, in the same benchmark, batch by batch. What one selection builds
// is the same at any endpoint count, so its cost must not grow with the endpoints: the ratio of
// 1,000 to 10 endpoints stays within 1.3.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchHost.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "ElementQuery.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/Input/InputSimulation.h"

namespace {

using Clock = CvnBench::ThreadClock;
using Windows::UI::Xaml::Controls::Primitives::Selector;

// The panel on a scenario, started, with its playback device list.
struct StartedPanel {
    explicit StartedPanel(const std::string& scenario)
        : host(CvnBench::HostSettingsFor(scenario)) {
        if (!host.SetupErrors().empty() || FAILED(host.Start())) return;
        list = CvnHost::FindElement(host.Root(), "PlaybackDevicesPageListView").try_as<Selector>();
    }
    CvnHost::Host host;
    Platform::ref<Selector> list;
};

// The next of the first two playback devices, shown; the core's call journal is drained
// outside the time, as the host does.
Clock::duration Choose(StartedPanel& panel, int& next) {
    auto t0 = Clock::now();
    Windows::UI::Xaml::Input::Simulate::ChooseItem(panel.list, next++ % 2);
    panel.host.Pump();
    auto spent = Clock::now() - t0;
    CvnAudioCore::Testing::RCoreControl::Get()->TakeJournal();
    return spent;
}

Clock::duration SelectBatch(StartedPanel& panel, int count, int& next) {
    Clock::duration spent{};
    for (int i = 0; i < count; ++i)
        spent += Choose(panel, next);
    return spent;
}

void SelectionByEndpoints(benchmark::State& state) {
    static constexpr int kCounts[] = {10, 1000};
    constexpr int kBatch = 20;
    // The first selections after a start-up also tidy up the heap the start-up left (more of it
    // at 1,000 endpoints); they are not what one selection costs, so they run untimed.
    constexpr int kWarmUp = 10;
    CvnBench::ScenarioFiles scenarios("cvn-selection-bench");
    Clock::duration total[2]{};
    int selections = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // One panel at a time (a host owns the thread's window); each one warmed up first.
        for (int i = 0; i < 2; ++i) {
            StartedPanel panel(scenarios.WithEndpoints(kCounts[i]));
            if (!panel.list) {
                state.SkipWithError("the panel did not start");
                return;
            }
            int next = 1;
            for (int w = 0; w < kWarmUp; ++w) // what the previous panel left goes here too
                Choose(panel, next);
            total[i] += SelectBatch(panel, kBatch, next);
        }
        selections += kBatch;
        state.ResumeTiming();
    }
    auto us = [&](int i) { return std::chrono::duration<double, std::micro>(total[i]).count() / selections; };
    double ratio = us(1) / us(0);
    state.counters["selection_10_us"] = us(0);
    state.counters["selection_1000_us"] = us(1);
    state.counters["ratio_1000_10"] = ratio;
    state.SetLabel(ratio <= 1.3 ? "within 1.3" : "ABOVE 1.3");
}
BENCHMARK(SelectionByEndpoints)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
