#pragma once
// The Ulv edition's beam-forming microphone page: five mode tiles placed by capability in a grid
// of three columns, echo cancellation with the recorder-restart question, far-field pickup and
// AI noise reduction beside the mode labels.
#include "Pages/Microphone/EchoCancellationPage.h"
#include "Pages/Microphone/ModeTilePlacement.h"
#include "XamlBindingInfo/DeclaredBindings.h"

namespace CvnAudioComponent {

class UlvMicBssPage final : public EchoCancellationPage<UlvMicBssPage, 4, 6, AecControl::CheckBox>,
                            public OffModeTilePlacement {
public:
    CVN_TYPE("CvnAudioComponent.UlvMicBssPage")
    UlvMicBssPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class UlvMicBssPage_obj1_BindingsTracking final
    : public Platform::Implements<UlvMicBssPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.UlvMicBssPage_obj1_BindingsTracking")
};

// The page's bindings: the effect's panels, modes and check boxes, the tiles' cells and the
// texts.
class UlvMicBssPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<UlvMicBssPage_obj1_Bindings, UlvMicBssPage,
                                           UlvMicBssPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
