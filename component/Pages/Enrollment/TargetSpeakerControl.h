#pragma once
// The controls that switch speaker tracking on (a check box, a radio tile, a switch): switched on
// without a stored voice profile, the page turns them back and opens the enrollment instead.
#include "runtime/Object.h"

namespace CvnAudioComponent::TargetSpeakerControl {

enum class Kind { None, ToggleButton, ToggleSwitch };

// What the sender is when the user has just switched it on: a toggle button (check box, radio
// button) that is checked, a switch that is on; None otherwise.
Kind SwitchedOn(const Platform::ref<Platform::Object>& sender);

// Switches it off again.
void TurnBack(const Platform::ref<Platform::Object>& sender, Kind kind);

} // namespace CvnAudioComponent::TargetSpeakerControl
