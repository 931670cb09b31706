// The device choice: the playback endpoints offered, and what changes when another one is chosen.
#include "Pages/Calibration/CvnPersonalAudioPage.h"

#include "App/Log.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"
#include "CvnAudioCore/RAudioCore.h"
#include "CvnAudioCore/WASAPI/RMMPlatform.h"

namespace CvnAudioComponent {

using namespace CvnPersonalAudioIds;
using CvnAudioCore::AudioDevice::RAudioDevice;
using Platform::ref;
using Effect = CvnPersonalAudioPage::Effect;

void CvnPersonalAudioPage::OnRenderDeviceVectorChanged(
    ref<Windows::Foundation::Collections::IObservableVector<ref<RAudioDevice>>>,
    ref<Windows::Foundation::Collections::IVectorChangedEventArgs>) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::OnRenderDeviceVectorChanged 116 ");
    auto list = SupportDeviceList();
    list->Clear();
    auto current = rCurrentAudioDevice();
    bool found = false;
    auto devices = AC()->MMPlatform()->PlaybackDevices();
    for (uint32_t i = 0; i < devices->Size(); ++i) {
        auto device = devices->GetAt(i);
        // Support without the effect to calibrate is none.
        if (!device->IsSupportPSAP() || !device->CvnSoundCalibrationEffect()) continue;
        if (current && device == current) {
            found = true;
            SelDeviceIndexStore_ = static_cast<int32_t>(list->Size());
        }
        list->Append(device);
    }
    if (found) {
        RaisePropertyChanged(L"SelDeviceIndex");
        return;
    }
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::OnRenderDeviceVectorChanged 149 ");
    MonitorPeakValue(false);
    ChangeCurrentDevice();
}

void CvnPersonalAudioPage::ChangeCurrentDevice() {
    constexpr const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice";
    Log(L"%s %d SelIdx=%d", kName, 449, -1);
    StopMediaPlayer();
    int32_t index = -1;
    ref<RAudioDevice> chosen;
    auto list = SupportDeviceList();
    for (uint32_t i = 0; i < list->Size(); ++i)
        if (list->GetAt(i)->IsDefaultDevice()) {
            index = static_cast<int32_t>(i);
            chosen = list->GetAt(i);
            Log(L"%s %d use default device SelIdx=%d", kName, 465, index);
            break;
        }
    if (!chosen && list->Size() > 0) {
        index = 0;
        chosen = list->GetAt(0);
    }
    if (chosen == rCurrentAudioDevice()) return;

    Log(L"%s %d  Device Changed ", kName, 485);
    SelDeviceIndexStore_ = index;
    rCurrentAudioDevice(chosen);
    StopMediaPlayer();
    GoToPage(ePageStart);
    if (chosen) {
        InitProfileList();
        SelProfile->Text(CvnSoundCalibrationEffect()->CurProfileId());
        WriteFlowState(Effect::SCS_Idle);
        ApplyCalibration();
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice 516 ");
        UpdateBindings();
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice 521 ");
        RedrawScoreLine();
        RedrawCompensationLine();
    } else {
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice 499 ");
        UpdateBindings();
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice 501 ");
        HintStartPopup->IsOpen(false);
    }
}

} // namespace CvnAudioComponent
