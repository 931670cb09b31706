#pragma once
// The Lumet Fenna microphone page: one noise-suppression switch, over the beam-forming effect
// when the endpoint supports it, else over the plain capture effect.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class LumetFennaMicPage final : public PageBase<LumetFennaMicPage>, public AudioDeviceProperty<LumetFennaMicPage> {
public:
    CVN_TYPE("CvnAudioComponent.LumetFennaMicPage")
    LumetFennaMicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class LumetFennaMicPage_obj1_BindingsTracking final
    : public Platform::Implements<LumetFennaMicPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.LumetFennaMicPage_obj1_BindingsTracking")
};

// The page's bindings: the beam-forming switch and the choice of switch, the capture switch, the texts.
class LumetFennaMicPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<LumetFennaMicPage_obj1_Bindings, LumetFennaMicPage,
                                           LumetFennaMicPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
