// Manual customisation: the panel, its tone sliders with their test tones, and the playback of the sample.
#include "Pages/Calibration/CvnPersonalAudioPage.h"

#include "App/Log.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"
#include "runtime/Exception.h"

namespace CvnAudioComponent {

using namespace CvnPersonalAudioIds;
using Platform::ref;
using Windows::UI::Xaml::FrameworkElement;
using Effect = CvnPersonalAudioPage::Effect;

namespace {

// One test tone for each tone slider press, one process-wide.
bool m_toneSliderPressed = false;

} // namespace

// Only a headphone has the customisation panel: elsewhere page 4 would be empty, without its
// Cancel and Next, so nothing happens.
void CvnPersonalAudioPage::CustomizeManually_Click(ref<Object>, Clicked) {
    if (!CurrentIsHeadphone()) return;
    StopMediaPlayer();
    WriteFlowState(Effect::SCS_Customize);
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Click 606 ");
    ApplyCalibration();
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Click 608 ");
    UpdateBindings();
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Click 612 ");
    GoToPage(ePageCustomize);
    SetPlayState(CustomizeWave(), false);
    auto effect = CvnSoundCalibrationEffect();
    if (!(effect && effect->IsPlayStateReported())) MonitorPeakValue(true);
}

void CvnPersonalAudioPage::BackToTestResult() {
    GoToPage(ePageTestResult);
    WriteFlowState(Effect::SCS_Review);
    MonitorPeakValue(false);
}

void CvnPersonalAudioPage::CustomizeManually_Cancel_Click(ref<Object>, Clicked) {
    Log(L"%s %d  m_isTesting=%d", L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Cancel_Click", 635,
        static_cast<int>(m_isTesting));
    if (m_isTesting) {
        BackToTestResult();
        return;
    }
    GoToPage(ePageStart);
    if (!CvnSoundCalibrationEffect()) return;
    WriteFlowState(Effect::SCS_Idle);
    ApplyCalibration();
    UpdateBindings();
    MonitorPeakValue(false);
}

void CvnPersonalAudioPage::CustomizeManually_Next_Click(ref<Object>, Clicked) {
    Log(L"%s %d  m_isTesting=%d", L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Next_Click", 678,
        static_cast<int>(m_isTesting));
    if (m_isTesting) {
        BackToTestResult();
        return;
    }
    GoToPage(ePageCustomizeConfirm);
    MonitorPeakValue(false);
    WriteFlowState(Effect::SCS_Review);
    ApplyCalibration();
    RaisePropertyChanged(L"Enable");
}

void CvnPersonalAudioPage::HookToneSliders(std::initializer_list<ref<Slider>*> sliders, bool& hooked) {
    for (auto* slider : sliders)
        if (*slider)
            (*slider)->AddHandler(
                Windows::UI::Xaml::UIElement::PointerPressedEvent(),
                Windows::UI::Xaml::Input::PointerEventHandler(this, &CvnPersonalAudioPage::ToneSlider_PointerPressed),
                true);
    hooked = true;
}

void CvnPersonalAudioPage::CustomizePanel_Loaded(ref<Object>, Clicked) {
    constexpr const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::CustomizePanel_Loaded";
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizePanel_Loaded 988 ");
    if (ToneSlider125_L && !m_leftSlidersHooked) {
        Log(L"%s %d  CustomizePanel_L ", kName, 993);
        HookToneSliders({&ToneSlider125_L, &ToneSlider250_L, &ToneSlider500_L, &ToneSlider1K_L, &ToneSlider2K_L,
                         &ToneSlider3K_L, &ToneSlider4K_L, &ToneSlider8K_L},
                        m_leftSlidersHooked);
    }
    if (ToneSlider125_R && !m_rightSlidersHooked) {
        Log(L"%s %d  CustomizePanel_R ", kName, 1008);
        HookToneSliders({&ToneSlider125_R, &ToneSlider250_R, &ToneSlider500_R, &ToneSlider1K_R, &ToneSlider2K_R,
                         &ToneSlider3K_R, &ToneSlider4K_R, &ToneSlider8K_R},
                        m_rightSlidersHooked);
    }
}

void CvnPersonalAudioPage::CustomizePanel_Unloaded(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizePanel_Unloaded 982 ");
}

namespace {
// A tone slider's Tag: ear × 100 + tone. Another type raises the invalid-cast error.
struct SliderTone {
    int32_t ear, tone;
};
SliderTone ToneOf(const ref<Platform::Object>& sender) {
    int32_t tag = Platform::unbox<int32_t>(sender.as<FrameworkElement>()->Tag());
    int32_t ear = tag / 100;
    return {ear, tag - ear * 100};
}
} // namespace

void CvnPersonalAudioPage::ToneSlider_PointerPressed(ref<Object> sender, Pointed e) {
    if (e->Pointer()->PointerDeviceType() == Windows::Devices::Input::PointerDeviceType::Mouse &&
        !e->GetCurrentPoint(sender.try_as<Windows::UI::Xaml::UIElement>())->Properties()->IsLeftButtonPressed())
        return;
    m_toneSliderPressed = true;
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::ToneSlider_PointerPressed 1114 ");
    e->Handled(true);
    auto [ear, tone] = ToneOf(sender);
    currTone_ = tone - 1;
    effect->PlayTestTone(true, ear - 1, tone);
}

void CvnPersonalAudioPage::ToneSlider_PointerReleased(ref<Object> sender, Pointed e) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::ToneSlider_PointerReleased 1131 ");
    ToneSlider_PointerCaptureLost(std::move(sender), std::move(e));
}

void CvnPersonalAudioPage::ToneSlider_PointerCanceled(ref<Object> sender, Pointed e) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::ToneSlider_PointerCanceled 1172 ");
    ToneSlider_PointerCaptureLost(std::move(sender), std::move(e));
}

void CvnPersonalAudioPage::ToneSlider_PointerCaptureLost(ref<Object> sender, Pointed e) {
    if (!m_toneSliderPressed) return;
    m_toneSliderPressed = false;
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::ToneSlider_PointerCaptureLost 1146 ");
    e->Handled(true);
    auto [ear, tone] = ToneOf(sender);
    effect->PlayTestTone(false, ear - 1, tone);
}

void CvnPersonalAudioPage::PlaySound_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::PlaySound_Click 1047 ");
    if (auto effect = CvnSoundCalibrationEffect()) effect->PlayMediaPlayer(true);
}

void CvnPersonalAudioPage::StopSound_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::StopSound_Click 1058 ");
    if (auto effect = CvnSoundCalibrationEffect()) effect->PlayMediaPlayer(false);
}

void CvnPersonalAudioPage::StopMediaPlayer() {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::StopMediaPlayer 1069 ");
    if (auto effect = CvnSoundCalibrationEffect()) effect->PlayMediaPlayer(false);
}

void CvnPersonalAudioPage::RestoreDefaults_Click(ref<Object>, Clicked) {
    Balance(0);
}

CvnPersonalAudioPage::WaveGraph CvnPersonalAudioPage::TestWave() const {
    std::lock_guard lock(shared_);
    return testWave_;
}

CvnPersonalAudioPage::WaveGraph CvnPersonalAudioPage::CustomizeWave() const {
    std::lock_guard lock(shared_);
    return customizeWave_;
}

// A graph whose window has gone (its dispatcher shut down) has nothing left to show.
void CvnPersonalAudioPage::SetPlayState(const WaveGraph& graph, bool playing) {
    if (!graph) return;
    try {
        graph->SetPlayState(playing);
    } catch (const Platform::ObjectDisposedException&) {
    }
}

} // namespace CvnAudioComponent
