#pragma once
// The information tab: the user-interface and driver versions with their labels. Everything is
// read once per navigation; between navigations the page does not follow the core.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class AudioInfoPage final : public PageBase<AudioInfoPage>, public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.AudioInfoPage")
    AudioInfoPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    // The parameter is not used; the versions are read again.
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
};

// All one-time: 2, 4 and 6 the labels; 3 the container shown by the driver's information flag;
// 5 the user-interface version; 7 the driver version. Nothing is tracked.
class AudioInfoPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<AudioInfoPage_obj1_Bindings, AudioInfoPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
