#pragma once
// The Ulv edition's speaker configuration: the edition's speaker test, the channel layout with
// the test of all speakers, the speaker options and effects, headphone power and the jack's
// impedance reading.
#include "CvnAudioCore/AudioDevice/RSupportChannelConfigureItem.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/ComboBox.h"

namespace CvnAudioComponent {

class UlvSpkConfigurePage final : public PageBase<UlvSpkConfigurePage>,
                                  public AudioDeviceProperty<UlvSpkConfigurePage>,
                                  public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.UlvSpkConfigurePage")
    UlvSpkConfigurePage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    // Both test buttons: the sender's name decides.
    void Button_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);

    Platform::ref<Windows::UI::Xaml::Controls::ComboBox> ChannelConfigureComboBox;
    Platform::ref<Windows::UI::Xaml::Controls::Button> ButtonTestAllSpeakers, ButtonStopTestAllSpeakers;
};

// The speaker configuration's members, the two render effects, the channel list's state, items
// and choice, the hosted test's AD, the skin's panel, then the texts and the picture; the tracker
// follows AD, its speaker configuration and its two render effects.
class UlvSpkConfigurePage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<UlvSpkConfigurePage_obj1_Bindings, UlvSpkConfigurePage> {
public:
    static void Declare(Rows& rows);
};

// One channel configuration of the list (template root 32): its text by key.
class UlvSpkConfigurePage_obj32_Bindings final
    : public XamlBindingInfo::TemplateBindings<UlvSpkConfigurePage_obj32_Bindings, 32,
                                               CvnAudioCore::AudioDevice::RSupportChannelConfigureItem> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
