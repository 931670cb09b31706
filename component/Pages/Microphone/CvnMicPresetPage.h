#pragma once
// The capture preset page: one choice among disable all, voice recording and voice recognition in
// its normal, narrow and wide forms.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class CvnMicPresetPage final : public PageBase<CvnMicPresetPage>, public AudioDeviceProperty<CvnMicPresetPage> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicPresetPage")
    CvnMicPresetPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

class CvnMicPresetPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnMicPresetPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnMicPresetPage_obj1_BindingsTracking")
};

// The page's bindings: the five choices of the preset effect, its two visibility flags and the texts.
class CvnMicPresetPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnMicPresetPage_obj1_Bindings, CvnMicPresetPage,
                                           CvnMicPresetPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
