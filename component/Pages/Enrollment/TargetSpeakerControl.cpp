/*
 * Tells which kind of toggle control was just switched on and switches that same control off
 * again, so the caller carries the Kind from one call to the other.
 */
#include "Pages/Enrollment/TargetSpeakerControl.h"

#include "runtime/Box.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace CvnAudioComponent::TargetSpeakerControl {

using Windows::UI::Xaml::Controls::ToggleSwitch;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

Kind SwitchedOn(const Platform::ref<Platform::Object>& sender) {
    if (auto button = sender.try_as<ToggleButton>()) {
        auto checked = button->IsChecked();
        // IsChecked is nullable: the indeterminate state gives null and counts as not switched on.
        return checked && checked->Value() ? Kind::ToggleButton : Kind::None;
    }
    if (auto toggle = sender.try_as<ToggleSwitch>()) return toggle->IsOn() ? Kind::ToggleSwitch : Kind::None;
    return Kind::None;
}

// kind must be SwitchedOn's answer for this sender, since it alone picks the cast; None changes
// nothing.
void TurnBack(const Platform::ref<Platform::Object>& sender, Kind kind) {
    if (kind == Kind::ToggleButton)
        sender.as<ToggleButton>()->IsChecked(false);
    else if (kind == Kind::ToggleSwitch)
        sender.as<ToggleSwitch>()->IsOn(false);
}

} // namespace CvnAudioComponent::TargetSpeakerControl
