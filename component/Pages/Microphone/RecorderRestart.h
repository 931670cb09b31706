#pragma once
// The recorder-restart confirmation of the microphone pages with an echo-cancellation control.
// Switching echo cancellation on asks the device whether its recorder must restart for it; if so,
// the page's RestartDialog opens, without waiting for it, and its primary button restarts the
// recorder. The control's own two-way binding writes the value whatever the dialog's outcome.
// Nothing is asked while the page is initialising, so the values its bindings' first update puts
// into the control never open the dialog. The pages take it through EchoCancellationPage, which
// wires both elements by id; by hand it reads:
//
//     class SomeMicPage final : public PageBase<SomeMicPage>, ..., public RecorderRestart<SomeMicPage> {
//         void ConnectElement(int32_t id, const ref<Object>& target) override {
//             if (id == 10) ConnectAecSwitch(target);      // Toggled -> AecToggleSwitch_Toggled
//             if (id == 14) ConnectRestartDialog(target);  // kept in RestartDialog
//         }
//         void OnNavigatedTo(...) override { NavigatedToDevice(e); bInitializing = false; }
//     };
//
// Page is the page class: it has AD() and is the target its handlers hold weakly.
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "runtime/Object.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/RoutedEventArgs.h"

namespace CvnAudioComponent {

namespace RecorderRestartDetails {
// Whether the echo-cancellation control is now on: a switch's IsOn, a toggle button's IsChecked
// true. Anything else raises the invalid-cast error.
bool SwitchedOn(const Platform::ref<Platform::Object>& sender);
// Asks the device afresh and, when its recorder must restart, shows the dialog. No device or no
// dialog asks nothing.
void AskForRestart(const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device,
                   const Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>& dialog);
// Restarts the device's recorder; its answer is not looked at. No device does nothing.
void RestartRecorder(const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device);
void WireSwitch(const Platform::ref<Platform::Object>& target, Windows::UI::Xaml::RoutedEventHandler handler);
void WireCheckBox(const Platform::ref<Platform::Object>& target, Windows::UI::Xaml::RoutedEventHandler handler);
Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>
WireDialog(const Platform::ref<Platform::Object>& target,
           Windows::UI::Xaml::Controls::ContentDialogButtonClickHandler handler);
} // namespace RecorderRestartDetails

template <class Page> class RecorderRestart {
protected:
    // The echo-cancellation switch: its Toggled asks.
    void ConnectAecSwitch(const Platform::ref<Platform::Object>& target) {
        RecorderRestartDetails::WireSwitch(target, {self(), &Page::AecToggleSwitch_Toggled});
    }
    // The echo-cancellation check box: its Checked asks.
    void ConnectAecCheckBox(const Platform::ref<Platform::Object>& target) {
        RecorderRestartDetails::WireCheckBox(target, {self(), &Page::AecCheckBox_Checked});
    }
    // The confirmation dialog, kept in RestartDialog; its primary button restarts the recorder.
    void ConnectRestartDialog(const Platform::ref<Platform::Object>& target) {
        RestartDialog = RecorderRestartDetails::WireDialog(target, {self(), &Page::RestartDialog_PrimaryButtonClick});
    }

    void AecToggleSwitch_Toggled(Platform::ref<Platform::Object> sender,
                                 Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
        Ask(sender);
    }
    void AecCheckBox_Checked(Platform::ref<Platform::Object> sender,
                             Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
        Ask(sender);
    }
    void
    RestartDialog_PrimaryButtonClick(Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>,
                                     Platform::ref<Windows::UI::Xaml::Controls::ContentDialogButtonClickEventArgs>) {
        RecorderRestartDetails::RestartRecorder(self()->AD());
    }

    // Set from construction until the last step of OnNavigatedTo, which clears it.
    bool bInitializing = true;
    Platform::ref<Windows::UI::Xaml::Controls::ContentDialog> RestartDialog;

private:
    Page* self() { return static_cast<Page*>(this); }
    void Ask(const Platform::ref<Platform::Object>& sender) {
        if (bInitializing) return;
        if (!RecorderRestartDetails::SwitchedOn(sender)) return;
        RecorderRestartDetails::AskForRestart(self()->AD(), RestartDialog);
    }
};

} // namespace CvnAudioComponent
