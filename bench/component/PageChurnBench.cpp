// Page churn: 10,000 selections of the built-in desktop's devices and tabs, one after the other as
// a person would make them, each shown (the dispatcher has run), and the core's call journal
// drained as the host does. Reports the component's live objects and the resident memory after
// 1,000 and after 10,000 selections, and their ratios: both stay flat (ratio about 1), so pages
// left behind are gone and nothing grows with use.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "App/ActivatableClass.h"
#include "App/ModuleObject.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "ElementQuery.h"
#include "Host.h"
#include "runtime/Activation.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/Input/InputSimulation.h"

namespace {

// The component's classes are served from this program, so its live objects can be counted.
void ServeComponentInProcess() {
    for (auto name : CvnAudioComponent::ActivatableClassNames())
        Windows::Foundation::RegisterActivationFactory(Platform::String(name),
                                                       CvnAudioComponent::GetActivationFactory(name));
}

double ResidentMiB() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The lists a person chooses from on the desktop: devices of both kinds, then the tabs.
const std::vector<std::pair<std::string, int>>& Choices() {
    static const std::vector<std::pair<std::string, int>> choices{{"PlaybackDevicesPageListView", 0},
                                                                  {"RecordingDevicesPageListView", 0},
                                                                  {"SettingsPageListView", 0},
                                                                  {"PlaybackDevicesPageListView", 1},
                                                                  {"MainPageListView", 0},
                                                                  {"SettingsPageListView", 1},
                                                                  {"RecordingDevicesPageListView", 1},
                                                                  {"PlaybackDevicesPageListView", 2},
                                                                  {"SettingsPageListView", 2}};
    return choices;
}

void PageChurn(benchmark::State& state) {
    constexpr int kFirst = 1000, kAll = 10000;
    ServeComponentInProcess();
    CvnHost::HostSettings settings;
    settings.binDir = CVN_BIN_DIR;
    settings.packageDir = CVN_PACKAGE_DIR;
    int32_t objectsAtFirst = 0, objectsAtAll = 0;
    double residentAtFirst = 0, residentAtAll = 0, perSelectionUs = 0;
    for (auto _ : state) {
        CvnHost::Host host(settings);
        if (!host.SetupErrors().empty() || FAILED(host.Start())) {
            state.SkipWithError("the panel did not start");
            return;
        }
        auto core = CvnAudioCore::Testing::RCoreControl::Get();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 1; i <= kAll; ++i) {
            auto& [list, index] = Choices()[static_cast<size_t>(i) % Choices().size()];
            auto selector =
                CvnHost::FindElement(host.Root(), list).try_as<Windows::UI::Xaml::Controls::Primitives::Selector>();
            if (!selector) {
                state.SkipWithError(("no " + list + " to choose from").c_str());
                return;
            }
            Windows::UI::Xaml::Input::Simulate::ChooseItem(selector, index);
            host.Pump();
            core->TakeJournal();
            if (i == kFirst) {
                objectsAtFirst = CvnAudioComponent::ModuleObject::LiveCount();
                residentAtFirst = ResidentMiB();
            }
        }
        auto t1 = std::chrono::steady_clock::now();
        objectsAtAll = CvnAudioComponent::ModuleObject::LiveCount();
        residentAtAll = ResidentMiB();
        perSelectionUs = std::chrono::duration<double, std::micro>(t1 - t0).count() / kAll;
    }
    double objectRatio = objectsAtFirst ? static_cast<double>(objectsAtAll) / objectsAtFirst : 0;
    double residentRatio = residentAtFirst > 0 ? residentAtAll / residentAtFirst : 0;
    state.counters["selection_us"] = perSelectionUs;
    state.counters["objects_1000"] = objectsAtFirst;
    state.counters["objects_10000"] = objectsAtAll;
    state.counters["objects_ratio"] = objectRatio;
    state.counters["rss_1000_mib"] = residentAtFirst;
    state.counters["rss_10000_mib"] = residentAtAll;
    state.counters["rss_ratio"] = residentRatio;
    state.SetLabel(objectRatio <= 1.0 && residentRatio <= 1.1 ? "flat" : "GROWS");
}
BENCHMARK(PageChurn)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
