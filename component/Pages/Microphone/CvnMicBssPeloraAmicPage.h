#pragma once
// The Pelora analogue-microphone beam-forming page: echo cancellation with the recorder-restart
// confirmation, far-field pickup usable in the conference mode, and the off and conference modes
// as one choice.
#include "Pages/Microphone/RecorderRestart.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class CvnMicBssPeloraAmicPage final : public PageBase<CvnMicBssPeloraAmicPage>,
                                      public AudioDeviceProperty<CvnMicBssPeloraAmicPage>,
                                      public RecorderRestart<CvnMicBssPeloraAmicPage> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssPeloraAmicPage")
    CvnMicBssPeloraAmicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class CvnMicBssPeloraAmicPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnMicBssPeloraAmicPage_obj1_BindingsTracking,
                                  XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssPeloraAmicPage_obj1_BindingsTracking")
};

// The page's bindings: the effect's echo cancellation, far-field pickup and two modes, and the
// texts.
class CvnMicBssPeloraAmicPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnMicBssPeloraAmicPage_obj1_Bindings, CvnMicBssPeloraAmicPage,
                                           CvnMicBssPeloraAmicPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
