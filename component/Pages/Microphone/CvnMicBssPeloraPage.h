#pragma once
// The Pelora beam-forming microphone page: echo cancellation with the recorder-restart
// confirmation, and the off and speech-recognition modes as one choice.
#include "Pages/Microphone/EchoCancellationPage.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent {

class CvnMicBssPeloraPage final : public EchoCancellationPage<CvnMicBssPeloraPage, 3, 4> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssPeloraPage")
    CvnMicBssPeloraPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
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
