// Start-up as the host application sees it, from App::Init to the first page loaded (the
// dispatcher has run the layout pass that raises Loaded), against loading the markup it shows
// (the pages in its frames and the application's dictionaries) into plain pages and
// dictionaries, in the same benchmark, iteration by iteration. The ratio is what start-up adds
// to the markup: the trace and core set-up, the root frame, creating the pages through the type
// information, their item templates and their bindings' first update, the layout pass. A start-up
// parses its files (a new application keeps none) and keeps them for its next loads, so the markup
// is loaded the same way: from no file kept, each parsed and kept.
// Target: on the desktop within 3; within 10 where the first page is small and the fixed part
// weighs (unsupported).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchHost.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Page.h"
#include "xaml/Markup/MarkupLoader.h"
#include "xaml/ResourceDictionary.h"

namespace {

using Platform::ref;
using namespace Windows::UI::Xaml;

struct ShownMarkup {
    std::vector<ref<Windows::Foundation::Uri>> pages, dictionaries;
};

// The markup file of a page of the component: its class name's last part, in the package.
ref<Windows::Foundation::Uri> MarkupOfPage(const ref<Platform::Object>& page) {
    std::wstring name = page->GetRuntimeClassName().Str();
    name = name.substr(name.rfind(L'.') + 1);
    return Platform::make<Windows::Foundation::Uri>(L"ms-appx:///CvnAudioComponent/" + name + L".xaml");
}

void CollectPages(const ref<UIElement>& e, ShownMarkup& shown) {
    if (!e) return;
    if (auto frame = e.try_as<Controls::Frame>())
        if (auto page = frame->Content()) shown.pages.push_back(MarkupOfPage(page));
    for (size_t i = 0; i < e->VisualChildCount(); ++i)
        CollectPages(e->VisualChild(i), shown);
}

void CollectDictionaries(const ref<ResourceDictionary>& d, ShownMarkup& shown) {
    for (auto& merged : d->MergedDictionaries()->GetMany()) {
        if (auto source = merged->Source()) shown.dictionaries.push_back(source);
        CollectDictionaries(merged, shown);
    }
}

void LoadShownMarkup(const ShownMarkup& shown) {
    Markup::Details::MarkupLoader::KeepParsedMarkup(false); // drops the files the start-up kept
    Markup::Details::MarkupLoader::KeepParsedMarkup(true);
    for (auto& uri : shown.pages) {
        auto page = Platform::make<Controls::Page>();
        Application::LoadComponent(page, uri);
        benchmark::DoNotOptimize(page.get());
    }
    for (auto& uri : shown.dictionaries) {
        auto d = Platform::make<ResourceDictionary>();
        d->Source(uri);
        benchmark::DoNotOptimize(d.get());
    }
}

void StartupAgainstMarkupLoad(benchmark::State& state, const std::string& scenario, double target) {
    using Clock = CvnBench::ThreadClock;
    Clock::duration init{}, show{}, loaded{}, markup{};
    size_t files = 0;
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
            host.Pump(); // the layout pass: the pages' Loading (their bindings' first update) and Loaded
            auto t3 = Clock::now();
            ShownMarkup shown;
            CollectPages(host.Root(), shown);
            CollectDictionaries(Application::Current()->Resources(), shown);
            if (FAILED(hr) || shown.pages.empty()) {
                state.SkipWithError("the panel did not start");
                break;
            }
            auto t4 = Clock::now();
            LoadShownMarkup(shown);
            auto t5 = Clock::now();
            files = shown.pages.size() + shown.dictionaries.size();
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
    double ratio = startupUs / markupUs;
    state.counters["init_us"] = us(init);
    state.counters["show_us"] = us(show);
    state.counters["layout_us"] = us(loaded);
    state.counters["startup_us"] = startupUs;
    state.counters["markup_files"] = static_cast<double>(files);
    state.counters["markup_load_us"] = markupUs;
    state.counters["ratio"] = ratio;
    state.SetLabel(ratio <= target ? "within the target" : "ABOVE the target");
}

BENCHMARK_CAPTURE(StartupAgainstMarkupLoad, desktop, std::string("desktop"), 3.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StartupAgainstMarkupLoad, unsupported, std::string("unsupported"), 10.0)
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
