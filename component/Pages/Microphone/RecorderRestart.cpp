/*
 * Holds the part of the restart confirmation that does not depend on the page class, so the
 * template in the header adds only the handlers, the device and the kept dialog. The wiring
 * functions subscribe those handlers; a later event runs through SwitchedOn and then
 * AskForRestart, and the dialog's primary button ends in RestartRecorder.
 */
#include "Pages/Microphone/RecorderRestart.h"

#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace CvnAudioComponent::RecorderRestartDetails {

using CvnAudioCore::AudioDevice::RAudioDevice;
using CvnAudioCore::AudioDevice::RAudioDevicePrivateUse;
using Platform::ref;
using Windows::UI::Xaml::Controls::ContentDialog;

bool SwitchedOn(const ref<Platform::Object>& sender) {
    if (auto toggle = sender.try_as<Windows::UI::Xaml::Controls::ToggleSwitch>()) return toggle->IsOn();
    // A check box is read through its ToggleButton base. IsChecked is nullable, so the
    // indeterminate state arrives as null and counts as off.
    auto checked = sender.as<Windows::UI::Xaml::Controls::Primitives::ToggleButton>()->IsChecked();
    return checked && checked->Value();
}

void AskForRestart(const ref<RAudioDevice>& device, const ref<ContentDialog>& dialog) {
    if (!device || !dialog) return;
    if (!ref<Platform::Object>(device).as<RAudioDevicePrivateUse>()->AecNeedsRestart()) return;
    // Not awaited: the buttons' own handlers do what the answer asks. A dialog already open stays
    // the only one.
    dialog->ShowAsync();
}

void RestartRecorder(const ref<RAudioDevice>& device) {
    if (!device) return;
    (void)ref<Platform::Object>(device).as<RAudioDevicePrivateUse>()->RestartRecorder();
}

void WireSwitch(const ref<Platform::Object>& target, Windows::UI::Xaml::RoutedEventHandler handler) {
    target.as<Windows::UI::Xaml::Controls::ToggleSwitch>()->Toggled(std::move(handler));
}

void WireCheckBox(const ref<Platform::Object>& target, Windows::UI::Xaml::RoutedEventHandler handler) {
    // Only Checked is subscribed, so clearing the box raises nothing here; a switch's Toggled
    // fires both ways.
    target.as<Windows::UI::Xaml::Controls::CheckBox>()->Checked(std::move(handler));
}

ref<ContentDialog> WireDialog(const ref<Platform::Object>& target,
                              Windows::UI::Xaml::Controls::ContentDialogButtonClickHandler handler) {
    auto dialog = target.as<ContentDialog>();
    dialog->PrimaryButtonClick(std::move(handler));
    return dialog;
}

} // namespace CvnAudioComponent::RecorderRestartDetails
