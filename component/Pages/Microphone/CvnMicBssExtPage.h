#pragma once
// The two-mode beam-forming microphone page: off and noise suppression (the effect's
// high-quality recording) as one choice. No routing of the device page reaches it: it is opened
// by name.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class CvnMicBssExtPage final : public PageBase<CvnMicBssExtPage>, public AudioDeviceProperty<CvnMicBssExtPage> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssExtPage")
    CvnMicBssExtPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class CvnMicBssExtPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnMicBssExtPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicBssExtPage_obj1_BindingsTracking")
};

// The page's bindings: the off and noise-suppression modes and the texts.
class CvnMicBssExtPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnMicBssExtPage_obj1_Bindings, CvnMicBssExtPage,
                                           CvnMicBssExtPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
