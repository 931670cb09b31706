#pragma once
// The Forte microphone page: seven switches of the Forte capture effect (beam forming, echo
// cancellation, far-field pickup, keystroke suppression, voice recognition, the bypass of all
// processing and howling detection), each shown, enabled and set as the effect says, and headed
// by the labels the effect's maker gives them.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class ForteMicPage final : public PageBase<ForteMicPage>, public AudioDeviceProperty<ForteMicPage> {
public:
    CVN_TYPE("CvnAudioComponent.ForteMicPage")
    ForteMicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class ForteMicPage_obj1_BindingsTracking final
    : public Platform::Implements<ForteMicPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.ForteMicPage_obj1_BindingsTracking")
};

// The page's bindings: the effect's labels once, its 21 flags, then the fixed texts.
class ForteMicPage_obj1_Bindings final : public XamlBindingInfo::PageBindings<ForteMicPage_obj1_Bindings, ForteMicPage,
                                                                              ForteMicPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
