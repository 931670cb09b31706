#pragma once
// The Ulv edition's playback page: speaker noise reduction, the equaliser (built-in presets, the
// preset list with save, delete and reset, the preset or the graphic equaliser), the environments,
// voice cancel, the pitch steps, loudness, and the logo that starts the Nahimic application.
#include "Controls/EqualizerControl.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Image.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Input/InputEventArgs.h"

namespace CvnAudioComponent {

class UlvRenderPage final : public PageBase<UlvRenderPage>,
                            public AudioDeviceProperty<UlvRenderPage>,
                            public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.UlvRenderPage")
    UlvRenderPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    using Clicked = Platform::ref<Windows::UI::Xaml::RoutedEventArgs>;
    using DialogClicked = Platform::ref<Windows::UI::Xaml::Controls::ContentDialogButtonClickEventArgs>;
    using Dialog = Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>;

    void EqReset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void EaxReset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void PitchShiftUp_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void PitchShiftDown_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void DeletePreset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void ShowPresetDialog_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void PresetNameDialog_PrimaryButtonClick(Dialog sender, DialogClicked e);
    void NahimicLogo_PointerPressed(Platform::ref<Platform::Object> sender,
                                    Platform::ref<Windows::UI::Xaml::Input::PointerRoutedEventArgs> e);

    Platform::ref<Windows::UI::Xaml::Controls::Image> NahimicLogo;
    Dialog PresetNameDialog, PresetErrorDialog;
    Platform::ref<Windows::UI::Xaml::Controls::TextBox> PresetNameTextBox;
    Platform::ref<Windows::UI::Xaml::Controls::RadioButton> PresetEqRadioButton, GraphicEqRadioButton;
};

class UlvRenderPage_obj1_BindingsTracking final
    : public Platform::Implements<UlvRenderPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.UlvRenderPage_obj1_BindingsTracking")
};

// The core's application flag, the endpoint's render and Windows effects and the hosted
// equaliser, the two equaliser panels that follow their radio buttons, then the fixed values.
class UlvRenderPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<UlvRenderPage_obj1_Bindings, UlvRenderPage,
                                           UlvRenderPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
