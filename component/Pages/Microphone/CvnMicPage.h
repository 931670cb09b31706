#pragma once
// The plain microphone effect page: noise suppression (a switch and a check box on one value), beam
// forming, echo cancellation with the recorder-restart confirmation, far-field pickup with its
// output gain, and the check box that disables the endpoint's system effects.
#include "Pages/Microphone/EchoCancellationPage.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"

namespace CvnAudioComponent {

class CvnMicPage final : public EchoCancellationPage<CvnMicPage, 16, 9>, public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicPage")
    CvnMicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
};

class CvnMicPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnMicPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicPage_obj1_BindingsTracking")
};

// The page's bindings: the skin's edition grids, the capture effect's values and the texts.
class CvnMicPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnMicPage_obj1_Bindings, CvnMicPage, CvnMicPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
