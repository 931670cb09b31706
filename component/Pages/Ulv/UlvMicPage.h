#pragma once
// The Ulv edition's microphone page over the plain capture effect: noise suppression (a switch and
// a check box over one value), beam forming and echo cancellation with the recorder-restart
// question, and the skin's pictures.
#include "Pages/Microphone/EchoCancellationPage.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent {

class UlvMicPage final : public EchoCancellationPage<UlvMicPage, 14, 2, AecControl::CheckBox> {
public:
    CVN_TYPE("CvnAudioComponent.UlvMicPage")
    UlvMicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;
};

class UlvMicPage_obj1_BindingsTracking final
    : public Platform::Implements<UlvMicPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.UlvMicPage_obj1_BindingsTracking")
};

// The page's bindings: the capture effect's three functions, the dialog's texts and the pictures.
class UlvMicPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<UlvMicPage_obj1_Bindings, UlvMicPage, UlvMicPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
