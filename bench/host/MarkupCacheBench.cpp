// The slowest navigation of the desktop, choosing Speakers (the device page and the six pages it
// hosts) from the device before it, with the thread keeping the markup files it parsed against
// the same navigation parsing every file again, in the same benchmark, batch by batch. The ratio
// is what keeping the parsed markup saves: the cached navigation is at least 1.25 times faster.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchHost.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "ElementQuery.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/Input/InputSimulation.h"
#include "xaml/Markup/MarkupLoader.h"

namespace {

using Clock = CvnBench::ThreadClock;
using Windows::UI::Xaml::Controls::Primitives::Selector;
using Windows::UI::Xaml::Markup::Details::MarkupLoader;

constexpr int kSpeakers = 0, kHeadphones = 1; // in the desktop's playback list

void SpeakersWithAndWithoutMarkupCache(benchmark::State& state) {
    constexpr int kBatch = 10;
    CvnHost::Host host(CvnBench::HostSettingsFor("desktop"));
    auto list = SUCCEEDED(host.Start())
                    ? CvnHost::FindElement(host.Root(), "PlaybackDevicesPageListView").try_as<Selector>()
                    : nullptr;
    if (!list) {
        state.SkipWithError("the panel did not start");
        return;
    }
    auto core = CvnAudioCore::Testing::RCoreControl::Get();
    auto choose = [&](int index) {
        auto t0 = Clock::now();
        Windows::UI::Xaml::Input::Simulate::ChooseItem(list, index);
        host.Pump();
        auto spent = Clock::now() - t0;
        core->TakeJournal();
        return spent;
    };
    Clock::duration total[2]{}; // kept, parsed again
    for (auto _ : state) {
        for (int mode = 0; mode < 2; ++mode) {
            MarkupLoader::KeepParsedMarkup(mode == 0);
            choose(kHeadphones); // the first navigation of a mode fills what it keeps
            choose(kSpeakers);
            for (int i = 0; i < kBatch; ++i) {
                choose(kHeadphones);
                total[mode] += choose(kSpeakers);
            }
        }
    }
    MarkupLoader::KeepParsedMarkup(true);
    double runs = static_cast<double>(state.iterations()) * kBatch;
    auto us = [&](int i) { return std::chrono::duration<double, std::micro>(total[i]).count() / runs; };
    double ratio = us(1) / us(0);
    state.counters["speakers_kept_us"] = us(0);
    state.counters["speakers_parsed_us"] = us(1);
    state.counters["ratio"] = ratio;
    state.SetLabel(ratio >= 1.25 ? "at least 1.25 faster" : "LESS than 1.25 faster");
}
BENCHMARK(SpeakersWithAndWithoutMarkupCache)->Unit(benchmark::kMillisecond);

} // namespace
