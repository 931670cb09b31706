#pragma once
// The Pelora analogue-microphone beam-forming page: echo cancellation with the recorder-restart
// confirmation, far-field pickup usable in the conference mode, and the off and conference modes
// as one choice.
#include "Pages/Microphone/EchoCancellationPage.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent {

class CvnMicBssPeloraAmicPage final : public EchoCancellationPage<CvnMicBssPeloraAmicPage, 3, 5> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssPeloraAmicPage")
    CvnMicBssPeloraAmicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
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
