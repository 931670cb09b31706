#pragma once
// The room correction of the speakers, given the endpoint by its page: per speaker a level trim
// and, but for the subwoofer, a distance, each with a step up and down, the distance also typed.
// The groups stand on a canvas in two columns; the page's layout values place them, and take
// effect at the next AD. The centre and subwoofer swap columns on request.
#include <array>

#include "Controls/RefreshingDeviceProperty.h"
#include "Pages/StoredProperty.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

class RoomCorrectionControl final : public UserControlBase<RoomCorrectionControl>,
                                    public RefreshingDeviceProperty<RoomCorrectionControl> {
public:
    CVN_TYPE("CvnAudioComponent.RoomCorrectionControl")
    RoomCorrectionControl();

    CVN_STORED_PROPERTY(int32_t, TextBoxWidth, 0)
    CVN_STORED_PROPERTY(int32_t, RightX, 0)
    CVN_STORED_PROPERTY(bool, SwapCenterAndSubwoofer, false)
    CVN_STORED_PROPERTY(int32_t, CenterY, 0)
    CVN_STORED_PROPERTY(int32_t, SubwooferY, 0)
    CVN_STORED_PROPERTY(int32_t, SideY, 0)
    CVN_STORED_PROPERTY(int32_t, RearY, 0)
    int32_t SubwooferX() const { return SwapCenterAndSubwoofer() ? 0 : RightX(); }
    int32_t CenterX() const { return SwapCenterAndSubwoofer() ? RightX() : 0; }

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

    // The connection ids of the markup, in its order: per channel its group (but the front left's),
    // its level box and buttons and, but for the subwoofer (channel 3), its distance box and buttons.
    static constexpr int32_t kFrontRightGroup = 8, kCenterGroup = 15, kSubwooferGroup = 22, kRearLeftGroup = 26,
                             kRearRightGroup = 33, kSideLeftGroup = 40, kSideRightGroup = 47;
    static constexpr int32_t LevelBox(int32_t channel) { return 2 + 7 * channel - (channel > 3 ? 3 : 0); }
    static constexpr int32_t DistanceBox(int32_t channel) { return LevelBox(channel) + 3; }

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;

private:
    void Button_Click(Platform::ref<Platform::Object> sender, Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);

    // The thirty step buttons, in connection order.
    std::array<Platform::ref<Windows::UI::Xaml::Controls::Button>, 30> buttons_;
    size_t connectedButtons_ = 0;
};

// Positions and widths from the layout values, the groups by the layout, the boxes' texts from
// the room setting (distances written back when a box loses the focus), and the 45 names.
class RoomCorrectionControl_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<RoomCorrectionControl_obj1_Bindings, RoomCorrectionControl> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
