#pragma once
// The Dravon beam-forming microphone page: off, voice-recognition conference, noise suppression
// (the effect's high-quality recording) and VoIP conference as one choice.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class CvnMicBssDravonPage final : public PageBase<CvnMicBssDravonPage>,
                                  public AudioDeviceProperty<CvnMicBssDravonPage> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssDravonPage")
    CvnMicBssDravonPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class CvnMicBssDravonPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnMicBssDravonPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssDravonPage_obj1_BindingsTracking")
};

// The page's bindings: the four modes and the texts.
class CvnMicBssDravonPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnMicBssDravonPage_obj1_Bindings, CvnMicBssDravonPage,
                                           CvnMicBssDravonPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
