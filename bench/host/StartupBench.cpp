// Start-up as the host application sees it, from App::Init to the first page loaded (the
// dispatcher has run the layout pass that raises Loaded), against loading that page's markup
// alone into a plain page, in the same benchmark, iteration by iteration. The ratio is what
// start-up adds to the markup: the trace and core set-up, the root frame, the application
// dictionary, creating the page through the type information and its bindings' first update.
// Target: the ratio stays within 10 (the smaller the first page, the more the fixed part weighs).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "BenchHost.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Page.h"

namespace {

// The markup file of the page the root frame shows.
Platform::ref<Windows::Foundation::Uri> MarkupOfShownPage(CvnHost::Host& host) {
    auto page = host.Root().as<Windows::UI::Xaml::Controls::Frame>()->Content();
    if (!page) return nullptr;
    std::wstring name = page->GetRuntimeClassName().Str();
    name = name.substr(name.rfind(L'.') + 1);
    return Platform::make<Windows::Foundation::Uri>(L"ms-appx:///CvnAudioComponent/" + name + L".xaml");
}

void StartupAgainstMarkupLoad(benchmark::State& state, const std::string& scenario) {
    using Clock = std::chrono::steady_clock;
    Clock::duration init{}, show{}, loaded{}, markup{};
    for (auto _ : state) {
        state.PauseTiming();
        {
            CvnHost::Host host(CvnBench::HostSettingsFor(scenario));
            state.ResumeTiming();
            auto t0 = Clock::now();
            HRESULT hr = host.App().Init();
            auto t1 = Clock::now();
            if (SUCCEEDED(hr)) hr = host.App().ShowMainPage(Platform::String(), false);
            auto t2 = Clock::now();
            host.Pump(); // the layout pass: the page's Loading (its bindings' first update) and Loaded
            auto t3 = Clock::now();
            auto uri = MarkupOfShownPage(host);
            if (FAILED(hr) || !uri) {
                state.SkipWithError("the panel did not start");
                break;
            }
            auto page = Platform::make<Windows::UI::Xaml::Controls::Page>();
            auto t4 = Clock::now();
            Windows::UI::Xaml::Application::LoadComponent(page, uri);
            auto t5 = Clock::now();
            benchmark::DoNotOptimize(page.get());
            init += t1 - t0;
            show += t2 - t1;
            loaded += t3 - t2;
            markup += t5 - t4;
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    double runs = static_cast<double>(state.iterations());
    if (runs == 0 || markup.count() == 0) return;
    auto us = [&](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / runs; };
    double startupUs = us(init) + us(show) + us(loaded);
    double markupUs = us(markup);
    state.counters["init_us"] = us(init);
    state.counters["show_us"] = us(show);
    state.counters["layout_us"] = us(loaded);
    state.counters["startup_us"] = startupUs;
    state.counters["markup_load_us"] = markupUs;
    state.counters["ratio"] = startupUs / markupUs;
    state.SetLabel(startupUs / markupUs <= 10 ? "start-up / markup within 10" : "start-up / markup ABOVE 10");
}

BENCHMARK_CAPTURE(StartupAgainstMarkupLoad, desktop, std::string("desktop"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartupAgainstMarkupLoad, unsupported, std::string("unsupported"))->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
