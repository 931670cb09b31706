#pragma once
#pragma GCC visibility push(default)
#include "runtime/Event.h"
#include "runtime/EventHandler.h"
#include "xaml/FrameworkElement.h"

#include <vector>

namespace Windows::UI::Xaml::Controls::Primitives {

namespace Details {
// Holds an element that is open above the window's content (a popup, a dialog) until it closes.
CVN_API void KeepOverlay(const Platform::ref<UIElement>& root);
CVN_API void ReleaseOverlay(UIElement* root) noexcept;
// Whether root is open above `below`: both are held open, root the later one.
CVN_API bool IsOverlayAbove(const UIElement* root, const UIElement* below) noexcept;
} // namespace Details

class Popup;
namespace Details {
// The popups open on this thread, in the order they opened (in the tree or a root of their own).
CVN_API std::vector<Platform::ref<Popup>> OpenPopups();
// The thread's window closed: nothing stays open above it, and what only that held goes.
CVN_API void CloseThreadOverlays() noexcept;
// The thread's open dialog slot. It lives in the same root as the open popups and goes before
// them at the thread's end, so a dialog released then still finds the lists it leaves.
CVN_API Platform::ref<UIElement>& OpenDialogSlot() noexcept;
} // namespace Details

// Shows its Child above everything else while IsOpen. An open popup's child is its visual child
// (its Parent is the popup) and enters the live tree with it: a popup that is not in the tree
// itself becomes a live root of its own while open. A closed popup's child is not in the tree
// (it is neither loaded nor laid out) and has no parent. Opened and Closed follow the IsOpen
// callbacks, synchronously.
class CVN_API Popup : public Platform::Implements<Popup, FrameworkElement> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.Primitives.Popup")
    Popup();
    ~Popup() override;

    CVN_DEPENDENCY_PROPERTY(Platform::ref<UIElement>, Child)
    CVN_DEPENDENCY_PROPERTY(bool, IsOpen)
    CVN_DEPENDENCY_PROPERTY(double, HorizontalOffset)
    CVN_DEPENDENCY_PROPERTY(double, VerticalOffset)
    CVN_DEPENDENCY_PROPERTY(bool, IsLightDismissEnabled)

    using PopupHandler = Windows::Foundation::EventHandler<Platform::Object>;
    Windows::Foundation::EventRegistrationToken Opened(PopupHandler handler);
    void Opened(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken Closed(PopupHandler handler);
    void Closed(Windows::Foundation::EventRegistrationToken token);

protected:
    void OnDependencyPropertyChanged(const Platform::ref<DependencyProperty>& dp,
                                     const Platform::ref<Platform::Object>& oldValue,
                                     const Platform::ref<Platform::Object>& newValue) override;

private:
    void Show(const Platform::ref<UIElement>& child);
    void Unshow();

    Platform::ref<UIElement> shown_;
    bool ownRoot_ = false;
    Platform::Event<PopupHandler> opened_, closed_;
};

} // namespace Windows::UI::Xaml::Controls::Primitives

#pragma GCC visibility pop
