#pragma once
#pragma GCC visibility push(default)
#include "runtime/Collections.h"
#include "xaml/DependencyObject.h"

namespace Windows::UI::Xaml {
class Window;
}
namespace Windows::UI::Xaml::Controls::Primitives {
class Popup;
}

namespace Windows::UI::Xaml::Media {

// The visual tree, as layout and rendering see it: panels' children, content, template parts.
struct CVN_API VisualTreeHelper {
    static int32_t GetChildrenCount(const Platform::ref<DependencyObject>& reference);
    // OutOfBoundsException past the end.
    static Platform::ref<DependencyObject> GetChild(const Platform::ref<DependencyObject>& reference, int32_t index);
    static Platform::ref<DependencyObject> GetParent(const Platform::ref<DependencyObject>& reference);
    // The popups open on the window's thread, in the order they opened: those a flyout or code
    // opened above the window as well as those open in its tree. A snapshot; a dialog is no popup
    // here. InvalidArgumentException for a null window, the wrong-thread error from another thread.
    static Platform::ref<Windows::Foundation::Collections::IVector<Platform::ref<Controls::Primitives::Popup>>>
    GetOpenPopups(const Platform::ref<Window>& window);
};

} // namespace Windows::UI::Xaml::Media

#pragma GCC visibility pop
