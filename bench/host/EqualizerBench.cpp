// The equaliser given an endpoint, as its host page gives it: every AD set reloads the ten band
// sliders, and each slider that moves redraws the whole curve (a new geometry of 33 points),
// against the same ten slider moves on plain sliders that draw nothing, in the same benchmark.
// The ratio is what the bindings and the ten redraws add to the moves themselves.
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>

#include "BenchHost.h"
#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "xaml/Application.h"
#include "xaml/Controls/Slider.h"

namespace {

using Platform::ref;
using Clock = std::chrono::steady_clock;

ref<CvnAudioCore::AudioDevice::RAudioDevice> Endpoint(const wchar_t* name) {
    auto devices = CvnAudioCore::RAudioCore::Instance()->MMPlatform()->AudioDevices();
    for (uint32_t i = 0; i < devices->Size(); ++i)
        if (devices->GetAt(i)->Name() == name) return devices->GetAt(i);
    return nullptr;
}

std::array<double, 10> GainsOf(const ref<CvnAudioCore::AudioDevice::RAudioDevice>& d) {
    auto e = d->CvnRenderEffect();
    return {e->EqGain0(), e->EqGain1(), e->EqGain2(), e->EqGain3(), e->EqGain4(),
            e->EqGain5(), e->EqGain6(), e->EqGain7(), e->EqGain8(), e->EqGain9()};
}

void AdSetAgainstPlainSliderMoves(benchmark::State& state) {
    CvnHost::Host host(CvnBench::HostSettingsFor(""));
    if (FAILED(host.App().Init())) {
        state.SkipWithError("the panel did not start");
        return;
    }
    // Two endpoints whose presets differ in every band, so each set moves all ten sliders.
    auto core = CvnAudioCore::Testing::RCoreControl::Get();
    core->SetText(L"device[Speakers].CvnRenderEffect.EqPreset", L"1");
    core->SetText(L"device[Headphones].CvnRenderEffect.EqPreset", L"4");
    const ref<Platform::Object> devices[] = {Endpoint(L"Speakers"), Endpoint(L"Headphones")};
    const std::array<double, 10> gains[] = {GainsOf(devices[0].as<CvnAudioCore::AudioDevice::RAudioDevice>()),
                                            GainsOf(devices[1].as<CvnAudioCore::AudioDevice::RAudioDevice>())};

    auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(L"CvnAudioComponent.EqualizerControl");
    auto control = type->ActivateInstance();
    auto ad = type->GetMember(L"AD");
    std::array<ref<Windows::UI::Xaml::Controls::Slider>, 10> plain;
    for (auto& s : plain) {
        s = Platform::make<Windows::UI::Xaml::Controls::Slider>();
        s->Minimum(-12);
        s->Maximum(12);
    }

    Clock::duration bound{}, direct{};
    constexpr int kBatch = 20;
    int n = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int i = 0; i < kBatch; ++i)
            ad->SetValue(control, devices[++n % 2]);
        auto t1 = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            const auto& g = gains[++n % 2];
            for (size_t k = 0; k < plain.size(); ++k)
                plain[k]->Value(g[k]);
        }
        auto t2 = Clock::now();
        bound += t1 - t0;
        direct += t2 - t1;
    }
    double sets = static_cast<double>(state.iterations()) * kBatch;
    double boundNs = std::chrono::duration<double, std::nano>(bound).count() / sets;
    double directNs = std::chrono::duration<double, std::nano>(direct).count() / sets;
    state.counters["ad_set_ns"] = boundNs;
    state.counters["plain_moves_ns"] = directNs;
    state.counters["ratio"] = boundNs / directNs;
    control = nullptr;
    host.Pump();
}
BENCHMARK(AdSetAgainstPlainSliderMoves);

} // namespace
