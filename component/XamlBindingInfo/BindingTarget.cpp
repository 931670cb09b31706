#include "XamlBindingInfo/BindingTarget.h"

#include "XamlBindingInfo/XamlBindingTrackingBase.h"
#include "runtime/Exception.h"
#include "xaml/UIElement.h"

namespace XamlBindingInfo {

using Platform::ref;
using Windows::UI::Xaml::DependencyObject;
using Windows::UI::Xaml::DependencyProperty;

// The registration is never removed: it lives as long as its element and holds the tracker
// weakly, so once the bindings are gone an edit does nothing (and raises nothing to the element).
void HookPropertyChanged(const ref<DependencyObject>& element, const ref<DependencyProperty>& property,
                         XamlBindingTrackingBase& tracking, int32_t row) {
    Platform::weak<XamlBindingTrackingBase> weakTracking(&tracking);
    element->RegisterPropertyChangedCallback(
        property, [weakTracking, row](ref<DependencyObject> sender, ref<DependencyProperty>) {
            if (auto tracker = weakTracking.lock()) tracker->TwoWayChanged(row, sender);
        });
}

// A text box is written back when the user leaves it, with the whole text. The handler holds the
// tracker weakly; once the bindings are gone it tells the element to drop it.
void HookLostFocus(const ref<DependencyObject>& element, const ref<DependencyProperty>&,
                   XamlBindingTrackingBase& tracking, int32_t row) {
    Platform::weak<XamlBindingTrackingBase> weakTracking(&tracking);
    Platform::weak<DependencyObject> weakElement(element);
    element.as<Windows::UI::Xaml::UIElement>()->LostFocus(
        [weakTracking, weakElement, row](ref<Platform::Object>, ref<Windows::UI::Xaml::RoutedEventArgs>) {
            auto tracker = weakTracking.lock();
            if (!tracker) throw Platform::TargetGoneException();
            if (auto e = weakElement.lock()) tracker->TwoWayChanged(row, e);
        });
}

} // namespace XamlBindingInfo
