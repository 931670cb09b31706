#include "Controls/RoomCorrectionControl.h"

#include <string>

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

namespace {
// A step button: its name and what it steps.
struct StepButton {
    std::wstring name;
    int32_t channel;
    bool distance;
    int32_t step;
};
// The distance buttons first (no distance for channel 3), then the level buttons; Up before Down.
const std::vector<StepButton>& StepButtons() {
    static const std::vector<StepButton> buttons = [] {
        std::vector<StepButton> out;
        for (bool distance : {true, false})
            for (int32_t ch = 0; ch < 8; ++ch) {
                if (distance && ch == 3) continue;
                std::wstring stem = (distance ? L"Buttondis" : L"Buttontrim") + std::to_wstring(ch);
                out.push_back({stem + L"Up", ch, distance, 1});
                out.push_back({stem + L"Down", ch, distance, -1});
            }
        return out;
    }();
    return buttons;
}
} // namespace

RoomCorrectionControl::RoomCorrectionControl() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
RoomCorrectionControl::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<RoomCorrectionControl_obj1_Bindings>(connectionId, target);
}

void RoomCorrectionControl::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    // The groups and boxes are the bindings'; the buttons sit beside the boxes.
    for (int32_t ch = 0; ch < 8; ++ch) {
        int32_t offset = connectionId - LevelBox(ch);
        if (offset < 0 || offset >= (ch == 3 ? 3 : 6)) continue;
        if (offset % 3 == 0 || connectedButtons_ >= buttons_.size()) return;
        auto& button = buttons_[connectedButtons_++];
        Store(button, target);
        button->Click({this, &RoomCorrectionControl::Button_Click});
        return;
    }
}

void RoomCorrectionControl::Button_Click(Platform::ref<Platform::Object> sender,
                                         Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    auto name = sender.as<Windows::UI::Xaml::Controls::Button>()->Name();
    for (const auto& b : StepButtons()) {
        if (name.View() != b.name) continue;
        auto device = AD();
        auto configure = device ? device->SpeakerConfigure() : nullptr;
        auto room = configure ? configure->RoomSetting() : nullptr;
        if (!room) return;
        if (b.distance)
            room->StepSpkDistance(b.channel, b.step);
        else
            room->StepSpkTrim(b.channel, b.step);
        return;
    }
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.RoomCorrectionControl",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::RoomCorrectionControl>)
