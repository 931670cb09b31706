#pragma once
// The room-correction reset button of the speaker pages: one handler body, wired by each page
// that carries the button.
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "runtime/Object.h"

namespace CvnAudioComponent {

// For a sender named exactly "ButtonReset", resets the device's room setting; any other sender,
// or a device without a speaker configuration or room setting, does nothing.
void ResetRoomCorrection(const Platform::ref<Platform::Object>& sender,
                         const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device);

} // namespace CvnAudioComponent
