#pragma once
// The advanced settings tab: the jack-configuration page that suits the edition, the driver's
// multi-stream choices and the switch that takes the AI noise reduction off every stream.
// Everything hangs off the core instance; there is no endpoint.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Frame.h"

namespace CvnAudioComponent {

class AudioSettingsPage final : public PageBase<AudioSettingsPage>, public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.AudioSettingsPage")
    AudioSettingsPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    // Reads every binding again and shows the jack page anew; the parameter is not used.
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    void ShowJackPage();

    Platform::ref<Windows::UI::Xaml::Controls::Frame> JackFrame;
};

// 2 the multi-stream area, enabled by the driver; 4 to 7 and 18 panels shown by one-time flags;
// three radio pairs (10/11, 13/14, 16/17) over one driver Boolean each, of which only the second
// button writes back, so that checking the first unchecks the second and writes false; 20 the
// switch that removes the AI noise reduction. The rest are one-time texts.
class AudioSettingsPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<AudioSettingsPage_obj1_Bindings, AudioSettingsPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
