#pragma once
// The Mavet Gen4 microphone page: the off, personal-call and conference-call tiles (the call
// tiles placed by capability), AI noise reduction, echo cancellation with the recorder-restart
// confirmation and far-field pickup.
#include "Pages/Microphone/ModeTilePlacement.h"
#include "Pages/Microphone/RecorderRestart.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class Gen4MicMavetPage final : public PageBase<Gen4MicMavetPage>,
                               public AudioDeviceProperty<Gen4MicMavetPage>,
                               public ModeTilePlacement,
                               public RecorderRestart<Gen4MicMavetPage> {
public:
    CVN_TYPE("CvnAudioComponent.Gen4MicMavetPage")
    Gen4MicMavetPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class Gen4MicMavetPage_obj1_BindingsTracking final
    : public Platform::Implements<Gen4MicMavetPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.Gen4MicMavetPage_obj1_BindingsTracking")
};

// The page's bindings: the effect's panels, switches and tiles, the call tiles' cells and the
// texts.
class Gen4MicMavetPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<Gen4MicMavetPage_obj1_Bindings, Gen4MicMavetPage,
                                           Gen4MicMavetPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
