/*
 * Places an enrollment pop-up in the middle of a root element, fades that root beneath an overlay,
 * and compares a pop-up's Tag with a text; the functions keep no state between calls.
 */
#include "Pages/Enrollment/EnrollmentPopups.h"

#include "runtime/Box.h"

namespace CvnAudioComponent::EnrollmentPopups {

using Platform::ref;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::UIElement;
using Windows::UI::Xaml::Visibility;
using Windows::UI::Xaml::Controls::Primitives::Popup;

ref<Popup> Centre(const ref<Platform::Object>& content, const ref<FrameworkElement>& root) {
    auto element = content.try_as<FrameworkElement>();
    if (!element || !root) return nullptr;
    auto popup = element->Parent().try_as<Popup>();
    if (!popup) return nullptr;
    // Half the difference of the sizes: a root 600 high and content 200 high give 300 - 100 = 200,
    // and content larger than root gives a negative offset.
    popup->VerticalOffset(root->ActualHeight() * 0.5 - element->ActualHeight() * 0.5);
    popup->HorizontalOffset(root->ActualWidth() * 0.5 - element->ActualWidth() * 0.5);
    return popup;
}

void Dim(const ref<UIElement>& root, const ref<UIElement>& overlay, bool dimmed) {
    if (root) root->Opacity(dimmed ? 0.4 : 1.0);
    if (overlay) overlay->Visibility(dimmed ? Visibility::Visible : Visibility::Collapsed);
}

bool TagIs(const ref<Platform::Object>& popup, const wchar_t* text) {
    auto element = popup.try_as<FrameworkElement>();
    if (!element) return false;
    auto tag = element->Tag();
    if (!tag) return false;
    // A Tag that holds something other than a boxed string counts as unequal.
    auto s = tag.try_as<Platform::IBox<Platform::String>>();
    return s && s->Value() == Platform::String(text);
}

} // namespace CvnAudioComponent::EnrollmentPopups
