#pragma once
// The ten-band equaliser that the playback pages host, given their endpoint: a slider per band,
// bound both ways to the band's gain, and the response curve through the ten, redrawn whenever a
// slider moves.
#include "Controls/RefreshingDeviceProperty.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Shapes/Shapes.h"

namespace CvnAudioComponent {

class EqualizerControl final : public UserControlBase<EqualizerControl>,
                               public RefreshingDeviceProperty<EqualizerControl> {
public:
    CVN_TYPE("CvnAudioComponent.EqualizerControl")
    EqualizerControl();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;

private:
    // The curve through the sliders' values, as a new geometry of the curve element.
    void DrawCurve();
    void Band_ValueChanged(Platform::ref<Platform::Object> sender,
                           Platform::ref<Windows::UI::Xaml::Controls::Primitives::RangeBaseValueChangedEventArgs> e);

    Platform::ref<Windows::UI::Xaml::Shapes::Path> EqCurve;
    std::array<Platform::ref<Windows::UI::Xaml::Controls::Slider>, 10> bands_;
};

// The band sliders, each to the gain of its number; the tracker follows AD and its render effect.
class EqualizerControl_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<EqualizerControl_obj1_Bindings, EqualizerControl> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
