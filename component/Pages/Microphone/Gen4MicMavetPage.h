#pragma once
// The Mavet Gen4 microphone page: the off, personal-call and conference-call tiles (the call
// tiles placed by capability), AI noise reduction, echo cancellation with the recorder-restart
// confirmation and far-field pickup.
#include "Pages/Microphone/EchoCancellationPage.h"
#include "Pages/Microphone/ModeTilePlacement.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent {

class Gen4MicMavetPage final : public EchoCancellationPage<Gen4MicMavetPage, 6, 8>, public ModeTilePlacement {
public:
    CVN_TYPE("CvnAudioComponent.Gen4MicMavetPage")
    Gen4MicMavetPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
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
