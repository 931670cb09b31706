#pragma once
// The device list tab: every recording and playback endpoint as a row with its volume, mute and
// default flags and a button that opens the endpoint's own page in the main page; the audio-offload
// choice and the restore of the core's defaults. Everything it shows comes from AC and the
// endpoints in the core's lists; the page keeps no state of its own.
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

class AudioMainPage final : public PageBase<AudioMainPage>, public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.AudioMainPage")
    AudioMainPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;

private:
    // A row's device button: its image's Tag holds the endpoint id the row was bound with.
    void DeviceButton_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs>);
    void RestoreDefaultButton_Click(Platform::ref<Platform::Object>, Platform::ref<Windows::UI::Xaml::RoutedEventArgs>);

    Platform::ref<Windows::UI::Xaml::Controls::Button> RestoreDefaultButton;
};

// The page's own elements over AC, its platform object and its driver information.
class AudioMainPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<AudioMainPage_obj1_Bindings, AudioMainPage> {
public:
    static void Declare(Rows& rows);
};

// One row of either device list; the data root is the row's endpoint.
class AudioMainPage_obj2_Bindings final
    : public XamlBindingInfo::TemplateBindings<AudioMainPage_obj2_Bindings, 2,
                                               CvnAudioCore::AudioDevice::RAudioDevice> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
