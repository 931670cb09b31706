#pragma once
// The generic playback effect page: the endpoint's loudness, voice cancel, pitch shift, environments,
// equaliser with its user presets, and omni speaker, and the switch that turns its sound effects off.
#include "Controls/EqualizerControl.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/Image.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/TextBox.h"

namespace CvnAudioComponent {

class CvnRenderPage final : public PageBase<CvnRenderPage>,
                            public AudioDeviceProperty<CvnRenderPage>,
                            public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.CvnRenderPage")
    CvnRenderPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    using Clicked = Platform::ref<Windows::UI::Xaml::RoutedEventArgs>;
    using DialogClicked = Platform::ref<Windows::UI::Xaml::Controls::ContentDialogButtonClickEventArgs>;
    using Dialog = Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>;

    void SavePreset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void SavePresetDialog_PrimaryButtonClick(Dialog sender, DialogClicked e);
    void PresetNameComboBox_SelectionChanged(Platform::ref<Platform::Object> sender,
                                             Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs> e);
    void DeletePreset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void DeletePresetDialog_PrimaryButtonClick(Dialog sender, DialogClicked e);
    void EqReset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void EaxReset_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void PitchShiftUp_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void PitchShiftDown_Click(Platform::ref<Platform::Object> sender, Clicked e);

    Dialog SavePresetDialog, DeletePresetDialog, SavePresetErrorDialog;
    Platform::ref<Windows::UI::Xaml::Controls::ComboBox> PresetNameComboBox, EqPresetComboBox;
    Platform::ref<Windows::UI::Xaml::Controls::TextBox> PresetNameTextBox;
    Platform::ref<EqualizerControl> Equalizer;
    Platform::ref<Windows::UI::Xaml::Controls::TextBlock> EnvironmentTitle, EqualizerTitle;
    Platform::ref<Windows::UI::Xaml::Controls::Image> LeftBeamImage, RightBeamImage;
    Platform::ref<Windows::UI::Xaml::Controls::Grid> EffectContainer;
};

class CvnRenderPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnRenderPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnRenderPage_obj1_BindingsTracking")
};

// The page's bindings: the endpoint's render effect and loudness, the edition's sections, the name of the
// chosen equaliser preset and the static texts.
class CvnRenderPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnRenderPage_obj1_Bindings, CvnRenderPage,
                                           CvnRenderPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
