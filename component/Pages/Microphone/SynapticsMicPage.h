#pragma once
// The Synaptics microphone page: the effect's power switch and, unless the endpoint is mono, the
// choice between picking up only the user's voice and several voices, usable while it is on.
// Closable: its release lets the device and the two buttons go before its bindings.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/CheckBox.h"

namespace CvnAudioComponent {

class SynapticsMicPage final : public ClosablePageBase<SynapticsMicPage>, public AudioDeviceProperty<SynapticsMicPage> {
public:
    CVN_TYPE("CvnAudioComponent.SynapticsMicPage")
    SynapticsMicPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void OnClose() override;

private:
    Platform::ref<Windows::UI::Xaml::Controls::RadioButton> RadioButtonOnlyMyVoice;
    Platform::ref<Windows::UI::Xaml::Controls::RadioButton> RadioButtonMultipleVoices;
};

class SynapticsMicPage_obj1_BindingsTracking final
    : public Platform::Implements<SynapticsMicPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.SynapticsMicPage_obj1_BindingsTracking")
};

// The page's bindings: power, mono and the voice choice of the Synaptics effect, then the texts.
class SynapticsMicPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<SynapticsMicPage_obj1_Bindings, SynapticsMicPage,
                                           SynapticsMicPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
