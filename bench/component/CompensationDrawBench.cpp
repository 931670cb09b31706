// The score graph's compensation redraw, which the calibration page runs on every all-tone step
// and switch toggle: DrawCompensationLine with its closing UpdateBindings, shown, against filling
// the graph's two bar lists with the sixteen items alone. Reports both per redraw and the ratio.
#include <benchmark/benchmark.h>

#include <chrono>

#include "App/ActivatableClass.h"
#include "Controls/ToneScoreGraph.h"
#include "Host.h"
#include "runtime/Activation.h"

namespace {

void ServeComponentInProcess() {
    for (auto name : CvnAudioComponent::ActivatableClassNames())
        Windows::Foundation::RegisterActivationFactory(Platform::String(name),
                                                       CvnAudioComponent::GetActivationFactory(name));
}

void CompensationRedraw(benchmark::State& state) {
    constexpr int kRedraws = 2000;
    ServeComponentInProcess();
    CvnHost::HostSettings settings;
    settings.binDir = CVN_BIN_DIR;
    settings.packageDir = CVN_PACKAGE_DIR;
    double drawUs = 0, fillUs = 0;
    for (auto _ : state) {
        CvnHost::Host host(settings);
        if (!host.SetupErrors().empty() || FAILED(host.Start())) {
            state.SkipWithError("the panel did not start");
            return;
        }
        auto graph = Windows::Foundation::RoActivateInstance(L"CvnAudioComponent.ToneScoreGraph")
                         .as<CvnAudioComponent::ToneScoreGraph>();
        host.Window()->Content(graph);
        host.Pump();
        CvnAudioCore::AudioDevice::ApoEffect::CompensationRecord record;
        for (uint32_t k = 0; k < record.ValueCount; ++k)
            record.Values[k] = static_cast<float>(5 * k);

        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < kRedraws; ++i) {
            graph->DrawCompensationLine(record, true, true);
            host.Pump();
        }
        auto t1 = std::chrono::steady_clock::now();
        for (int i = 0; i < kRedraws; ++i) {
            auto left = graph->CompensationList_L();
            auto right = graph->CompensationList_R();
            left->Clear();
            right->Clear();
            for (uint32_t t = 0; t < record.ToneCount; ++t) {
                left->Append(Platform::make<CvnAudioComponent::TextData>(
                    Platform::String(), Windows::UI::Xaml::Thickness{25.0 + 71.0 * t, 100, 0, 0}, 200));
                right->Append(Platform::make<CvnAudioComponent::TextData>(
                    Platform::String(), Windows::UI::Xaml::Thickness{25.0 + 71.0 * t, 100, 0, 0}, 200));
            }
            host.Pump();
        }
        auto t2 = std::chrono::steady_clock::now();
        drawUs = std::chrono::duration<double, std::micro>(t1 - t0).count() / kRedraws;
        fillUs = std::chrono::duration<double, std::micro>(t2 - t1).count() / kRedraws;
        host.Window()->Content(nullptr);
        host.Pump();
    }
    state.counters["draw_us"] = drawUs;
    state.counters["fill_us"] = fillUs;
    state.counters["draw_to_fill_ratio"] = fillUs > 0 ? drawUs / fillUs : 0;
}
BENCHMARK(CompensationRedraw)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
