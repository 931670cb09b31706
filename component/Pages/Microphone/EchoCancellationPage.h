#pragma once
// The base of the microphone pages whose wired elements are their echo-cancellation control and
// the recorder-restart dialog: it connects the two by their connection ids, and its navigation
// takes the device, runs the bindings' first update and then lets the control ask. A page that
// places tiles on navigation overrides OnNavigatedTo and clears bInitializing last itself.
//
//     class CvnMicBssPeloraPage final : public EchoCancellationPage<CvnMicBssPeloraPage, 3, 4> { ... };
#include <cstdint>

#include "Pages/Microphone/RecorderRestart.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

// What the echo-cancellation control is: a switch (Toggled asks) or a check box (Checked asks).
enum class AecControl { Switch, CheckBox };

template <class Page, int32_t AecId, int32_t RestartDialogId, AecControl Control = AecControl::Switch>
class EchoCancellationPage : public PageBase<Page>, public AudioDeviceProperty<Page>, public RecorderRestart<Page> {
protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override {
        if (connectionId == AecId) {
            if constexpr (Control == AecControl::Switch)
                this->ConnectAecSwitch(target);
            else
                this->ConnectAecCheckBox(target);
        } else if (connectionId == RestartDialogId) {
            this->ConnectRestartDialog(target);
        }
    }
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override {
        this->NavigatedToDevice(e);
        this->bInitializing = false;
    }
};

} // namespace CvnAudioComponent
