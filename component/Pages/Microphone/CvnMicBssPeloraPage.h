#pragma once
// The Pelora beam-forming microphone page: echo cancellation with the recorder-restart
// confirmation, and the off and speech-recognition modes as one choice.
#include "Pages/Microphone/RecorderRestart.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class CvnMicBssPeloraPage final : public PageBase<CvnMicBssPeloraPage>,
                                  public AudioDeviceProperty<CvnMicBssPeloraPage>,
                                  public RecorderRestart<CvnMicBssPeloraPage> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssPeloraPage")
    CvnMicBssPeloraPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class CvnMicBssPeloraPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnMicBssPeloraPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssPeloraPage_obj1_BindingsTracking")
};

// The page's bindings: the effect's echo cancellation and two modes, and the texts.
class CvnMicBssPeloraPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnMicBssPeloraPage_obj1_Bindings, CvnMicBssPeloraPage,
                                           CvnMicBssPeloraPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
