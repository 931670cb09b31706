#pragma once
// The beam-forming (BSS) microphone page: the mode tiles placed by capability, echo cancellation
// with the recorder-restart confirmation, far-field pickup, AI noise reduction, howling detection,
// the open-office presenter modes, and the far-end noise suppression of the default playback
// endpoint.
#include "Pages/Microphone/EchoCancellationPage.h"
#include "Pages/Microphone/ModeTilePlacement.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"

namespace CvnAudioComponent {

class CvnMicBssPage final : public EchoCancellationPage<CvnMicBssPage, 10, 14>,
                            public AudioCoreProperty,
                            public ModeTilePlacement {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssPage")
    CvnMicBssPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class CvnMicBssPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnMicBssPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssPage_obj1_BindingsTracking")
};

// The page's bindings: the effect's modes and switches, the skin's panels, the far-end noise
// suppression of the default playback endpoint, the tiles' cells and the texts.
class CvnMicBssPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnMicBssPage_obj1_Bindings, CvnMicBssPage,
                                           CvnMicBssPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
