#pragma once
// The commands of the playback pages over an endpoint's render effect, one body each, which the pages wire to
// their own buttons and dialogs: the two resets, the pitch steps, deleting the current user preset, and the
// save flow of a user preset (the dialog's list of names, the name picked there, the save with its error
// dialog). A command without a device or a render effect does nothing; a failed core call raises its error to
// the handler's caller.
#include <cstdint>

#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/TextBox.h"

namespace CvnAudioComponent::RenderEffectCommands {

using Device = Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>;

// EqPreset = 0 and EaxPreset = 0, written whatever they are.
void ResetEqualizer(const Device& device);
void ResetEnvironment(const Device& device);
// PitchShift = PitchShift + step, read and written as two calls; the core keeps its own range.
void StepPitchShift(const Device& device, int32_t step);
void DeleteCurrentPreset(const Device& device);

// Before the save dialog opens: the core's preset names as the list's items, and the name in the text box
// selected there when the list holds it exactly (ordinal, case-sensitive).
void FillPresetNames(const Device& device, const Platform::ref<Windows::UI::Xaml::Controls::ComboBox>& names,
                     const Platform::ref<Windows::UI::Xaml::Controls::TextBox>& name);
// The name picked in the list into the text box; no selection leaves the text as it is.
void CopyPickedName(const Platform::ref<Windows::UI::Xaml::Controls::ComboBox>& names,
                    const Platform::ref<Windows::UI::Xaml::Controls::TextBox>& name);
// Saves the current equaliser under the text box's name, unchecked. When the core answers that the save
// failed, the error dialog opens from the core's UI dispatcher at high priority, after the save dialog has
// closed; the posted work holds the page until it has run.
void SaveUnderName(const Device& device, const Platform::ref<Windows::UI::Xaml::Controls::TextBox>& name,
                   const Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>& errorDialog,
                   const Platform::ref<Platform::Object>& page);

// Opens a dialog and lets its operation go: the dialog's buttons carry its effects.
void Show(const Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>& dialog);

} // namespace CvnAudioComponent::RenderEffectCommands
