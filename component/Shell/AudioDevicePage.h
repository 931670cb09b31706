#pragma once
// One endpoint: its volume, mute, balance, microphone boost, automatic gain control, ear
// protection and analog paths, and the impedance, effect, speaker noise-reduction, DTS Connect,
// default-format and speaker-configuration pages its capabilities call for, each in its own frame.
#include "CvnAudioCore/Win32Api/RServiceConnection.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/EventSubscription.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/Frame.h"

namespace CvnAudioComponent {

class AudioDevicePage final : public PageBase<AudioDevicePage>,
                              public AudioDeviceProperty<AudioDevicePage>,
                              public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.AudioDevicePage")
    AudioDevicePage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void OnNavigatedFrom(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    // The core's service connection is back: every bound value is read again.
    void RpcOnResuming();
    // Both boost buttons: one step up or down; the core reports the new boost text.
    void MicBoost_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);

    // The hosted pages for the current AD, in the frames of their roles.
    void RouteFrames();
    void ShowInFrame(const Platform::ref<Windows::UI::Xaml::Controls::Frame>& frame, const Platform::String& page);

    Platform::ref<Windows::UI::Xaml::Controls::Frame> ImpedanceFrame;
    Platform::ref<Windows::UI::Xaml::Controls::Frame> ContentFrame1, ContentFrame2, ContentFrame3, ContentFrame4,
        ContentFrame5;
    Platform::ref<Windows::UI::Xaml::Controls::Button> ButtonMicBoostUp, ButtonMicBoostDown;
    EventSubscription resuming_;
};

class AudioDevicePage_obj1_BindingsTracking final
    : public Platform::Implements<AudioDevicePage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.AudioDevicePage_obj1_BindingsTracking")
};

// The page's own bindings: the endpoint's sections, values and texts; the tracker follows AD.
class AudioDevicePage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<AudioDevicePage_obj1_Bindings, AudioDevicePage,
                                           AudioDevicePage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

// One analog path of the endpoint (template root 17): its caption, volume, mute and balance.
class AudioDevicePage_obj17_Bindings final
    : public XamlBindingInfo::TemplateBindings<AudioDevicePage_obj17_Bindings, 17, CvnAudioCore::AudioDevice::RAAPath> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
