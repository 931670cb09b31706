/*
 * Resets an endpoint's room correction when the sender is the button named ButtonReset, and does
 * nothing if the device, its speaker configuration or its room setting is missing.
 */
#include "Pages/Speaker/RoomCorrectionReset.h"

#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

void ResetRoomCorrection(const Platform::ref<Platform::Object>& sender,
                         const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device) {
    if (sender.as<Windows::UI::Xaml::Controls::Button>()->Name() != L"ButtonReset" || !device) return;
    auto configure = device->SpeakerConfigure();
    if (!configure) return;
    if (auto room = configure->RoomSetting()) room->Reset();
}

} // namespace CvnAudioComponent
