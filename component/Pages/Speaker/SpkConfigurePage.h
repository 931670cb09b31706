#pragma once
// The speaker configuration of a playback endpoint: its channel layout, room correction with its
// unit, the speaker options and effects, and two frames of its own, one for the Clearvale sound
// mode and one for the speaker test.
#include "CvnAudioCore/AudioDevice/RSupportChannelConfigureItem.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/Frame.h"

namespace CvnAudioComponent {

class SpkConfigurePage final : public PageBase<SpkConfigurePage>, public AudioDeviceProperty<SpkConfigurePage> {
public:
    CVN_TYPE("CvnAudioComponent.SpkConfigurePage")
    SpkConfigurePage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    void ButtonReset_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);
    // The two frames for the current AD, each decided on its own.
    void RouteFrames();

    Platform::ref<Windows::UI::Xaml::Controls::ComboBox> ChannelConfigureComboBox;
    Platform::ref<Windows::UI::Xaml::Controls::Frame> ClearvaleFrame, SpeakerTestFrame;
    Platform::ref<Windows::UI::Xaml::Controls::Button> ButtonReset;
};

// The layout, room correction, options and effects; the tracker follows AD, its speaker
// configuration and room setting, and its two render effects.
class SpkConfigurePage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<SpkConfigurePage_obj1_Bindings, SpkConfigurePage> {
public:
    static void Declare(Rows& rows);
};

// One channel configuration of the list (template root 29): its text by key.
class SpkConfigurePage_obj29_Bindings final
    : public XamlBindingInfo::TemplateBindings<SpkConfigurePage_obj29_Bindings, 29,
                                               CvnAudioCore::AudioDevice::RSupportChannelConfigureItem> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
