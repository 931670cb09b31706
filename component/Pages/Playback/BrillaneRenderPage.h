#pragma once
// The OEM 3D-sound playback page: the effect's switch, its preset, automatic volume and, with the
// 3D-depth preset, the normal or the maximum depth. Everything runs through its bindings.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace CvnAudioComponent {

class BrillaneRenderPage final : public PageBase<BrillaneRenderPage>, public AudioDeviceProperty<BrillaneRenderPage> {
public:
    CVN_TYPE("CvnAudioComponent.BrillaneRenderPage")
    BrillaneRenderPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class BrillaneRenderPage_obj1_BindingsTracking final
    : public Platform::Implements<BrillaneRenderPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.BrillaneRenderPage_obj1_BindingsTracking")
};

// The effect's five members, then the static texts.
class BrillaneRenderPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<BrillaneRenderPage_obj1_Bindings, BrillaneRenderPage,
                                           BrillaneRenderPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
