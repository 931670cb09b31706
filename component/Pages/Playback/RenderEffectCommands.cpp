/*
 * Carries out the playback pages' equaliser, environment, pitch and preset commands on the render
 * effect of the device passed in. The commands that take a device look the effect up anew through
 * EffectOf, so none is held between calls. A save runs from FillPresetNames through CopyPickedName
 * to SaveUnderName, with the text box carrying the name.
 */
#include "Pages/Playback/RenderEffectCommands.h"

#include <algorithm>
#include <limits>

#include "CvnAudioCore/Common/RUniqueDispatcher.h"

namespace CvnAudioComponent::RenderEffectCommands {

using CvnAudioCore::AudioDevice::ApoEffect::RCvnRenderApoEffect;
using Platform::ref;
using Windows::UI::Xaml::Controls::ComboBox;
using Windows::UI::Xaml::Controls::ContentDialog;
using Windows::UI::Xaml::Controls::TextBox;

namespace {
// The save's answer when it kept nothing.
constexpr int32_t kSaveFailed = 2;

ref<RCvnRenderApoEffect> EffectOf(const Device& device) {
    return device ? device->CvnRenderEffect() : nullptr;
}
} // namespace

void ResetEqualizer(const Device& device) {
    if (auto effect = EffectOf(device)) effect->EqPreset(0);
}

void ResetEnvironment(const Device& device) {
    if (auto effect = EffectOf(device)) effect->EaxPreset(0);
}

void StepPitchShift(const Device& device, int32_t step) {
    auto effect = EffectOf(device);
    if (!effect) return;
    // No limit of the page's own; the step only stops at the ends of an Int32.
    int64_t next = int64_t{effect->PitchShift()} + step;
    // The 64-bit sum cannot overflow: at 2147483647 a step of 1 gives 2147483648, which the clamp
    // brings back to 2147483647.
    effect->PitchShift(static_cast<int32_t>(
        std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}

void DeleteCurrentPreset(const Device& device) {
    if (auto effect = EffectOf(device)) effect->DeleteCurrentEqItem();
}

void FillPresetNames(const Device& device, const ref<ComboBox>& names, const ref<TextBox>& name) {
    auto effect = EffectOf(device);
    if (!effect || !names || !name) return;
    auto presets = effect->EqPresetNames();
    if (!presets) return;
    names->ItemsSource(presets);
    // Cleared first, so a text that matches no preset leaves nothing selected in the list.
    names->SelectedIndex(-1);
    // The size and the text are read again on every pass: the selection's handler writes the text.
    for (uint32_t i = 0; i < presets->Size(); ++i) {
        if (name->Text() == presets->GetAt(i)) {
            names->SelectedIndex(static_cast<int32_t>(i));
            break;
        }
    }
}

void CopyPickedName(const ref<ComboBox>& names, const ref<TextBox>& name) {
    // At index -1 there is no item to unbox, so this test has to come first.
    if (!names || !name || names->SelectedIndex() == -1) return;
    name->Text(Platform::unbox<Platform::String>(names->SelectedItem()));
}

void SaveUnderName(const Device& device, const ref<TextBox>& name, const ref<ContentDialog>& errorDialog,
                   const ref<Platform::Object>& page) {
    auto effect = EffectOf(device);
    if (!effect || !name) return;
    int32_t result = effect->SaveCurrentEqItem(name->Text(), true);
    // The effect is released here; the posted work below needs only the page and the dialog.
    effect = nullptr;
    // Only the answer 2 leads to the error dialog; any other value ends the command without a
    // message.
    if (result != kSaveFailed) return;
    auto dispatcher = CvnAudioCore::Common::RUniqueDispatcher::Dispatcher();
    if (!dispatcher) return;
    dispatcher->RunAsync(Windows::UI::Core::CoreDispatcherPriority::High, [page, errorDialog] {
        (void)page; // held until the dialog has been asked to open
        Show(errorDialog);
    });
}

void Show(const ref<ContentDialog>& dialog) {
    if (dialog) dialog->ShowAsync();
}

} // namespace CvnAudioComponent::RenderEffectCommands
