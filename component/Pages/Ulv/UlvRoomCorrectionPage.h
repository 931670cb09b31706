#pragma once
// The Ulv edition's room correction: the switch and unit of the speakers' room setting with its
// reset, the edition's speaker test and the room correction control, or a warning where the
// speakers offer no room correction.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

class UlvRoomCorrectionPage final : public PageBase<UlvRoomCorrectionPage>,
                                    public AudioDeviceProperty<UlvRoomCorrectionPage> {
public:
    CVN_TYPE("CvnAudioComponent.UlvRoomCorrectionPage")
    UlvRoomCorrectionPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    void ButtonReset_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);

    Platform::ref<Windows::UI::Xaml::Controls::Button> ButtonReset;
};

// Availability, the switch and unit, the lines by the layout, both hosted controls given AD,
// then the texts; the tracker follows AD, its speaker configuration and room setting.
class UlvRoomCorrectionPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<UlvRoomCorrectionPage_obj1_Bindings, UlvRoomCorrectionPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
