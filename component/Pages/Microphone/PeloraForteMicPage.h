#pragma once
// The Pelora Forte microphone page: the Forte capture effect's echo cancellation, with the
// recorder-restart confirmation, and one choice between bypassing all processing (Off) and its
// beam forming (ASR).
#include "Pages/Microphone/RecorderRestart.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class PeloraForteMicPage final : public PageBase<PeloraForteMicPage>,
                                 public AudioDeviceProperty<PeloraForteMicPage>,
                                 public RecorderRestart<PeloraForteMicPage> {
public:
    CVN_TYPE("CvnAudioComponent.PeloraForteMicPage")
    PeloraForteMicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class PeloraForteMicPage_obj1_BindingsTracking final
    : public Platform::Implements<PeloraForteMicPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.PeloraForteMicPage_obj1_BindingsTracking")
};

// The page's bindings: the three controls' flags, then the texts.
class PeloraForteMicPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<PeloraForteMicPage_obj1_Bindings, PeloraForteMicPage,
                                           PeloraForteMicPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
