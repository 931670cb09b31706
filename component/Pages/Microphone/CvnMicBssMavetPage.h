#pragma once
// The Mavet beam-forming microphone page: the off, personal-call (focus) and conference-call modes
// as one choice, each shown when the effect supports it.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class CvnMicBssMavetPage final : public PageBase<CvnMicBssMavetPage>, public AudioDeviceProperty<CvnMicBssMavetPage> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssMavetPage")
    CvnMicBssMavetPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class CvnMicBssMavetPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnMicBssMavetPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssMavetPage_obj1_BindingsTracking")
};

// The page's bindings: the three modes, their support flags and the texts.
class CvnMicBssMavetPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnMicBssMavetPage_obj1_Bindings, CvnMicBssMavetPage,
                                           CvnMicBssMavetPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
