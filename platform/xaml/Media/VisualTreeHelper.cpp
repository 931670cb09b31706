#include "xaml/Media/VisualTreeHelper.h"

#include "runtime/Exception.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/UIElement.h"
#include "xaml/Window.h"

namespace Windows::UI::Xaml::Media {

using Platform::ref;

int32_t VisualTreeHelper::GetChildrenCount(const ref<DependencyObject>& reference) {
    if (!reference) throw Platform::InvalidArgumentException(L"null element");
    auto e = reference.try_as<UIElement>();
    return e ? static_cast<int32_t>(e->VisualChildCount()) : 0;
}

ref<DependencyObject> VisualTreeHelper::GetChild(const ref<DependencyObject>& reference, int32_t index) {
    auto e = reference.try_as<UIElement>();
    if (!e || index < 0) throw Platform::OutOfBoundsException(L"no visual child at that index");
    return e->VisualChild(static_cast<size_t>(index));
}

ref<DependencyObject> VisualTreeHelper::GetParent(const ref<DependencyObject>& reference) {
    if (!reference) throw Platform::InvalidArgumentException(L"null element");
    auto e = reference.try_as<UIElement>();
    return e ? ref<DependencyObject>(e->VisualParent()) : nullptr;
}

ref<Windows::Foundation::Collections::IVector<ref<Controls::Primitives::Popup>>>
VisualTreeHelper::GetOpenPopups(const ref<Window>& window) {
    if (!window) throw Platform::InvalidArgumentException(L"null window");
    if (auto d = window->Dispatcher(); !d || !d->HasThreadAccess()) throw Platform::WrongThreadException();
    return Platform::make<Platform::Collections::Vector<ref<Controls::Primitives::Popup>>>(
        Controls::Primitives::Details::OpenPopups());
}

} // namespace Windows::UI::Xaml::Media
