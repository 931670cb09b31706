#pragma once
// The Pelora Zint gaming playback page: its own equaliser with the user presets, voice cancel and
// pitch steps, the driver's harmonic tuning, the switch of the endpoint's sound effects, and the
// companion applications that take the equaliser's place while one is installed.
#include "Controls/EqualizerControl.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Image.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Input/InputEventArgs.h"

namespace CvnAudioComponent {

class PeloraZintRenderPage final : public PageBase<PeloraZintRenderPage>,
                                   public AudioDeviceProperty<PeloraZintRenderPage>,
                                   public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.PeloraZintRenderPage")
    PeloraZintRenderPage();

    // Computed on every read; false while an object they read is missing.
    // Either companion application is installed.
    bool bTonarium3OrEcholens3Installed() const;
    // The driver supports harmonic tuning and the endpoint is a headphone. Logs the support flag.
    bool bHarmonicTuningVisible() const;
    // The core allows the equaliser and no companion application is installed.
    bool bZintRenderEqVisible() const;

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    using Clicked = Platform::ref<Windows::UI::Xaml::RoutedEventArgs>;
    using DialogClicked = Platform::ref<Windows::UI::Xaml::Controls::ContentDialogButtonClickEventArgs>;
    using Dialog = Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>;
    using Pressed = Platform::ref<Windows::UI::Xaml::Input::PointerRoutedEventArgs>;

    void SavePreset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void SavePresetDialog_PrimaryButtonClick(Dialog sender, DialogClicked e);
    void ShowPresetDialog_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void DeletePresetDialog_PrimaryButtonClick(Dialog sender, DialogClicked e);
    void PresetNameComboBox_SelectionChanged(Platform::ref<Platform::Object> sender,
                                             Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs> e);
    void EqReset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void PitchShiftUp_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void PitchShiftDown_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void Tonarium3LaunchImage_PointerPressed(Platform::ref<Platform::Object> sender, Pressed e);
    void Echolens3LaunchImage_PointerPressed(Platform::ref<Platform::Object> sender, Pressed e);

    Dialog SavePresetDialog, DeletePresetDialog, SavePresetErrorDialog;
    Platform::ref<Windows::UI::Xaml::Controls::ComboBox> PresetNameComboBox, EqPresetComboBox;
    Platform::ref<Windows::UI::Xaml::Controls::TextBox> PresetNameTextBox;
};

class PeloraZintRenderPage_obj1_BindingsTracking final
    : public Platform::Implements<PeloraZintRenderPage_obj1_BindingsTracking,
                                  XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.PeloraZintRenderPage_obj1_BindingsTracking")
};

// The page's own properties, the core's skin, driver and applications, the endpoint's render
// effect and the hosted equaliser, the chosen preset's name, then the static texts.
class PeloraZintRenderPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<PeloraZintRenderPage_obj1_Bindings, PeloraZintRenderPage,
                                           PeloraZintRenderPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
