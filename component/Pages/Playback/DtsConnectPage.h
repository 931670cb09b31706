#pragma once
// The DTS Connect page, in its own frame of the device page: Neo PC on or off, its mode (movie or
// music) and centre width, and the effect's reset.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnAudioComponent {

class DtsConnectPage final : public PageBase<DtsConnectPage>, public AudioDeviceProperty<DtsConnectPage> {
public:
    CVN_TYPE("CvnAudioComponent.DtsConnectPage")
    DtsConnectPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    void ResetButton_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);
};

// The page's bindings: the endpoint's sound-effects state, the DTS Connect effect and the texts.
class DtsConnectPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<DtsConnectPage_obj1_Bindings, DtsConnectPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
