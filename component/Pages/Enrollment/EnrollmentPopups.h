#pragma once
// The enrollment dialog's pop-ups: each is centred on the dialog's content, and a warning dims
// the content under it with an overlay shown.
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/FrameworkElement.h"

namespace CvnAudioComponent::EnrollmentPopups {

// Centres a pop-up's content element on root and returns the pop-up (the content's Parent);
// null, and nothing moved, when the content is in no pop-up or root is missing.
Platform::ref<Windows::UI::Xaml::Controls::Primitives::Popup>
Centre(const Platform::ref<Platform::Object>& content, const Platform::ref<Windows::UI::Xaml::FrameworkElement>& root);

// Dims root (opacity 0.4) and shows the overlay, or gives root back its full opacity and
// collapses the overlay. A missing element is passed over.
void Dim(const Platform::ref<Windows::UI::Xaml::UIElement>& root,
         const Platform::ref<Windows::UI::Xaml::UIElement>& overlay, bool dimmed);

// The pop-up's Tag as a string equals the text.
bool TagIs(const Platform::ref<Platform::Object>& popup, const wchar_t* text);

} // namespace CvnAudioComponent::EnrollmentPopups
