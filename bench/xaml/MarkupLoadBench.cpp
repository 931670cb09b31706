// Loading a page's markup file of 300 elements, in the same benchmark, batch by batch (the
// thread's CPU time), against:
//   LoadMarkupAgainstPugixmlParse: parsing the same file with pugixml alone. The ratio is what the
//     loader adds to the XML parse: resolving types and members, converting values, building and
//     connecting the elements. Target: within 100.
//   LoadMarkupAgainstBuildingInCode: building the same 300 elements in code and setting the same
//     properties, as a hand-written builder would. The ratio is what the markup costs over the
//     tree itself once the thread keeps the file parsed (every load after the first, as a page's
//     next navigations). Target: within 1.5.
//   LoadMarkupAgainstPugixmlParse times every load parsing the file again.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <time.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "appmodel/Package.h"
#include "xaml/Application.h"
#include "xaml/Controls/ContentControl.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/Page.h"
#include "xaml/Controls/Panels.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Markup/MarkupLoader.h"
#include "xaml/Media/Brush.h"

namespace {

using namespace Windows::UI::Xaml;
using Platform::make;
using Platform::ref;

// 300 elements as a page lays them out: panels of rows with borders, content controls and
// attached properties, with the attribute kinds real pages use. The builder below makes the same.
constexpr int kElements = 300;
constexpr int kRowsPerPanel = 8;

std::string PageMarkup() {
    std::string s = "<Page xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\" "
                    "xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\" x:ConnectionId=\"1\">\n"
                    "<Grid x:Name=\"Root\" Margin=\"12,0,12,0\">\n";
    int elements = 2, id = 2;
    for (int panel = 0; elements < kElements; ++panel) {
        s += "  <StackPanel Orientation=\"Vertical\" Grid.Row=\"" + std::to_string(panel) + "\" Margin=\"0,8\">\n";
        ++elements;
        for (int row = 0; row < kRowsPerPanel && elements + 3 <= kElements; ++row, elements += 3) {
            std::string n = std::to_string(id++);
            s += "    <Border x:Name=\"Row" + n + "\" x:ConnectionId=\"" + n +
                 "\" BorderThickness=\"1\" Background=\"#FF202020\" Height=\"40\">\n"
                 "      <StackPanel Orientation=\"Horizontal\" Visibility=\"Visible\">"
                 "<ContentControl Content=\"Label " +
                 n +
                 "\" Width=\"120\" Tag=\"IDS_LABEL\"/></StackPanel>\n"
                 "    </Border>\n";
        }
        s += "  </StackPanel>\n";
    }
    return s + "</Grid>\n</Page>\n";
}

// The same tree in code, property for property.
ref<Controls::Page> BuildPage() {
    using namespace Controls;
    auto page = make<Page>();
    auto root = make<Grid>();
    root->Name(L"Root");
    root->Margin(ThicknessHelper::FromLengths(12, 0, 12, 0));
    int elements = 2, id = 2;
    for (int panel = 0; elements < kElements; ++panel) {
        auto stack = make<StackPanel>();
        stack->Orientation(Orientation::Vertical);
        Grid::SetRow(stack, panel);
        stack->Margin(ThicknessHelper::FromLengths(0, 8, 0, 8));
        ++elements;
        for (int row = 0; row < kRowsPerPanel && elements + 3 <= kElements; ++row, elements += 3) {
            std::wstring n = std::to_wstring(id++);
            auto border = make<Border>();
            border->Name(L"Row" + n);
            border->BorderThickness(ThicknessHelper::FromUniformLength(1));
            border->Background(
                make<Media::SolidColorBrush>(Windows::UI::ColorHelper::FromArgb(0xFF, 0x20, 0x20, 0x20)));
            border->Height(40);
            auto inner = make<StackPanel>();
            inner->Orientation(Orientation::Horizontal);
            inner->Visibility(Visibility::Visible);
            auto content = make<ContentControl>();
            content->Content(Platform::box(Platform::String(L"Label " + n)));
            content->Width(120);
            content->Tag(Platform::box(Platform::String(L"IDS_LABEL")));
            inner->Children()->Append(content);
            border->Child(inner);
            stack->Children()->Append(border);
        }
        root->Children()->Append(stack);
    }
    page->Content(root);
    return page;
}

// The markup file in a package folder of its own, for the time of one benchmark.
class MarkupFile {
public:
    MarkupFile()
        : dispatcher_(Windows::UI::Core::CoreDispatcher::CreateForCurrentThread())
        , folder_(std::filesystem::temp_directory_path() / "cvn-markup-bench") {
        std::filesystem::create_directories(folder_ / "Bench");
        path_ = folder_ / "Bench" / "Page300.xaml";
        std::ofstream(path_, std::ios::binary) << PageMarkup();
        Windows::ApplicationModel::Package::SetInstalledPath(folder_.string());
        uri_ = make<Windows::Foundation::Uri>(L"ms-appx:///Bench/Page300.xaml");
    }
    ~MarkupFile() {
        dispatcher_->Shutdown();
        std::filesystem::remove_all(folder_);
    }
    const std::filesystem::path& Path() const { return path_; }
    void Load() const {
        auto page = make<Controls::Page>();
        Application::LoadComponent(page, uri_);
        benchmark::DoNotOptimize(page.get());
    }

private:
    ref<Windows::UI::Core::CoreDispatcher> dispatcher_;
    std::filesystem::path folder_, path_;
    ref<Windows::Foundation::Uri> uri_;
};

// The thread's own CPU time: the machine may be busy with other work, which must not count.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now() noexcept {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec));
    }
};
constexpr int kBatch = 20;

// Runs the baseline and the markup load alternately, batch by batch, and reports both and their
// ratio. The file is loaded once before, so a kept file is kept from the first batch on.
void Compare(benchmark::State& state, const MarkupFile& file, const std::function<void()>& baseline,
             const char* baselineName, double target) {
    file.Load();
    Clock::duration base{}, load{};
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            baseline();
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            file.Load();
        auto t2 = Clock::now();
        base += t1 - t0;
        load += t2 - t1;
    }
    double runs = static_cast<double>(state.iterations()) * kBatch;
    double baseUs = std::chrono::duration<double, std::micro>(base).count() / runs;
    double loadUs = std::chrono::duration<double, std::micro>(load).count() / runs;
    double ratio = loadUs / baseUs;
    state.counters[baselineName] = baseUs;
    state.counters["markup_load_us"] = loadUs;
    state.counters["ratio"] = ratio;
    state.SetLabel(ratio <= target ? "within the target" : "ABOVE the target");
}

void LoadMarkupAgainstPugixmlParse(benchmark::State& state) {
    MarkupFile file;
    Markup::Details::MarkupLoader::KeepParsedMarkup(false);
    Compare(
        state, file,
        [&] {
            pugi::xml_document doc;
            benchmark::DoNotOptimize(doc.load_file(file.Path().c_str()));
        },
        "pugixml_parse_us", 100);
    Markup::Details::MarkupLoader::KeepParsedMarkup(true);
}
BENCHMARK(LoadMarkupAgainstPugixmlParse)->Unit(benchmark::kMillisecond);

void LoadMarkupAgainstBuildingInCode(benchmark::State& state) {
    MarkupFile file;
    Compare(
        state, file,
        [] {
            auto page = BuildPage();
            benchmark::DoNotOptimize(page.get());
        },
        "built_in_code_us", 1.5);
}
BENCHMARK(LoadMarkupAgainstBuildingInCode)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
