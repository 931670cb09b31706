#pragma once
// The Pelora Forte microphone page: the Forte capture effect's echo cancellation, with the
// recorder-restart confirmation, and one choice between bypassing all processing (Off) and its
// beam forming (ASR).
#include "Pages/Microphone/EchoCancellationPage.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent {

class PeloraForteMicPage final : public EchoCancellationPage<PeloraForteMicPage, 3, 4> {
public:
    CVN_TYPE("CvnAudioComponent.PeloraForteMicPage")
    PeloraForteMicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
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
