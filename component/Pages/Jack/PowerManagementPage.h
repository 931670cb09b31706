#pragma once
// The codec power-management page: the two switches, the idle delay with its Up and Down buttons,
// the power source (battery only or also AC) and the power level (D1 or D2). Everything hangs off
// the core instance; there is no endpoint.
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/TextBox.h"

namespace CvnAudioComponent {

class PowerManagementPage final : public PageBase<PowerManagementPage>, public AudioCoreProperty {
public:
    CVN_TYPE("CvnAudioComponent.PowerManagementPage")
    PowerManagementPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;

private:
    using Clicked = Platform::ref<Windows::UI::Xaml::RoutedEventArgs>;
    // Digits only: any other character empties the box.
    void DelayTextBox_TextChanged(Platform::ref<Platform::Object> sender,
                                  Platform::ref<Windows::UI::Xaml::Controls::TextChangedEventArgs> e);
    void DelayUp_Click(Platform::ref<Platform::Object> sender, Clicked e);
    void DelayDown_Click(Platform::ref<Platform::Object> sender, Clicked e);

    Platform::ref<Windows::UI::Xaml::Controls::RadioButton> RadioButtonOnlyBattery;
    Platform::ref<Windows::UI::Xaml::Controls::RadioButton> RadioButtonEnableAc;
};

// 3, 4, 7 the option containers (one-time); 5, 6 the switches; 11 the delay box, written back on
// focus loss; 14/15 and 22/23 radio pairs of which only 14 and 23 write; 17 and 19/20 the pictures
// that follow 15 and 14. The rest are one-time texts and pictures.
class PowerManagementPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<PowerManagementPage_obj1_Bindings, PowerManagementPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
