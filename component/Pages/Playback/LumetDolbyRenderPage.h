#pragma once
// The Dolby playback page of the Lumet devices: one switch for the render effect's Dolby processing.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace CvnAudioComponent {

class LumetDolbyRenderPage final : public PageBase<LumetDolbyRenderPage>,
                                   public AudioDeviceProperty<LumetDolbyRenderPage> {
public:
    CVN_TYPE("CvnAudioComponent.LumetDolbyRenderPage")
    LumetDolbyRenderPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class LumetDolbyRenderPage_obj1_BindingsTracking final
    : public Platform::Implements<LumetDolbyRenderPage_obj1_BindingsTracking,
                                  XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.LumetDolbyRenderPage_obj1_BindingsTracking")
};

// The switch follows and sets the render effect's Dolby flag; the heading and the notice are static.
class LumetDolbyRenderPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<LumetDolbyRenderPage_obj1_Bindings, LumetDolbyRenderPage,
                                           LumetDolbyRenderPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
