#pragma once
// The Ulv edition's speaker test, given the endpoint by its page: a button per speaker of the
// layout over the edition's picture, the one sounding shown pressed. Closable: its release runs
// once, on Close or at the last reference.
#include <array>

#include "Controls/RefreshingDeviceProperty.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace CvnAudioComponent {

class UlvSpeakerTestControl final : public ClosableUserControlBase<UlvSpeakerTestControl>,
                                    public RefreshingDeviceProperty<UlvSpeakerTestControl> {
public:
    CVN_TYPE("CvnAudioComponent.UlvSpeakerTestControl")
    UlvSpeakerTestControl();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

    // The connection ids: the picture, then the buttons of channels 0..7.
    static constexpr int32_t kBackground = 2, kFirstSpeaker = 3;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnClose() override;

private:
    void SpeakerButton_Click(Platform::ref<Platform::Object> sender,
                             Platform::ref<Windows::UI::Xaml::RoutedEventArgs> e);

    // SpeakerFrontLeft, SpeakerFrontRight, SpeakerCenter, SpeakerSubwoofer, SpeakerRearLeft,
    // SpeakerRearRight, SpeakerSideLeft, SpeakerSideRight.
    std::array<Platform::ref<Windows::UI::Xaml::Controls::Primitives::ToggleButton>, 8> speakers_;
};

// The buttons' pressed states and groups, then the picture and the names.
class UlvSpeakerTestControl_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<UlvSpeakerTestControl_obj1_Bindings, UlvSpeakerTestControl> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
