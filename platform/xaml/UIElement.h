#pragma once
#pragma GCC visibility push(default)
#include <utility>
#include <vector>

#include "xaml/DependencyObject.h"
#include "xaml/Input/RoutedEvents.h"
#include "xaml/PropertyMacros.h"
#include "xaml/ValueTypes.h"

namespace Windows::UI::Xaml {

namespace Details {
class LayoutPass;
}
namespace Media {
class Transform;
}

// An element of the visual tree. Parents own their children (through their collections and
// content properties) and keep the visual child list that VisualTreeHelper reads; a child knows
// its parent without owning it.
//
// The live tree is what hangs below a live root (the window's content, an open popup). Entering
// and leaving it is reported by the layout pass that follows the change (see LayoutPass.h for
// the order of Loading, SizeChanged, Loaded and Unloaded).
class CVN_API UIElement : public Platform::Implements<UIElement, DependencyObject> {
public:
    CVN_TYPE("Windows.UI.Xaml.UIElement")

    UIElement();
    ~UIElement() override;

    CVN_DEPENDENCY_PROPERTY(Xaml::Visibility, Visibility)
    CVN_DEPENDENCY_PROPERTY(double, Opacity)
    CVN_DEPENDENCY_PROPERTY(bool, IsHitTestVisible)
    static Platform::ref<DependencyProperty> RenderTransformProperty(); // Media/Transforms.cpp
    Platform::ref<Media::Transform> RenderTransform() const;
    void RenderTransform(const Platform::ref<Media::Transform>& value);
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, RenderTransformOrigin)

    // Input events (Input/RoutedEvents.cpp; the order input raises them in is in
    // Input/InputSimulation.h). Handlers added with handledEventsToo also see an event that a
    // control or an earlier handler marked Handled.
    CVN_ROUTED_EVENT(PointerPressed, Input::PointerEventHandler)
    CVN_ROUTED_EVENT(PointerReleased, Input::PointerEventHandler)
    CVN_ROUTED_EVENT(PointerMoved, Input::PointerEventHandler)
    CVN_ROUTED_EVENT(PointerEntered, Input::PointerEventHandler)
    CVN_ROUTED_EVENT(PointerExited, Input::PointerEventHandler)
    CVN_ROUTED_EVENT(PointerCanceled, Input::PointerEventHandler)
    CVN_ROUTED_EVENT(PointerCaptureLost, Input::PointerEventHandler)
    CVN_ROUTED_EVENT(Tapped, Input::TappedEventHandler)
    CVN_ROUTED_EVENT(RightTapped, Input::RightTappedEventHandler)
    CVN_ROUTED_EVENT(PreviewKeyDown, Input::KeyEventHandler)
    CVN_ROUTED_EVENT(PreviewKeyUp, Input::KeyEventHandler)
    CVN_ROUTED_EVENT(KeyDown, Input::KeyEventHandler)
    CVN_ROUTED_EVENT(KeyUp, Input::KeyEventHandler)
    CVN_ROUTED_EVENT(GotFocus, RoutedEventHandler)
    CVN_ROUTED_EVENT(LostFocus, RoutedEventHandler)
    // InvalidArgumentException when the handler's shape does not fit the event.
    void AddHandler(const Platform::ref<RoutedEvent>& routedEvent, Input::PointerEventHandler handler,
                    bool handledEventsToo);
    void AddHandler(const Platform::ref<RoutedEvent>& routedEvent, Input::TappedEventHandler handler,
                    bool handledEventsToo);
    void AddHandler(const Platform::ref<RoutedEvent>& routedEvent, Input::RightTappedEventHandler handler,
                    bool handledEventsToo);
    void AddHandler(const Platform::ref<RoutedEvent>& routedEvent, Input::KeyEventHandler handler,
                    bool handledEventsToo);
    void AddHandler(const Platform::ref<RoutedEvent>& routedEvent, RoutedEventHandler handler, bool handledEventsToo);
    void RemoveHandler(const Platform::ref<RoutedEvent>& routedEvent, const Input::PointerEventHandler& handler);
    void RemoveHandler(const Platform::ref<RoutedEvent>& routedEvent, const Input::TappedEventHandler& handler);
    void RemoveHandler(const Platform::ref<RoutedEvent>& routedEvent, const Input::RightTappedEventHandler& handler);
    void RemoveHandler(const Platform::ref<RoutedEvent>& routedEvent, const Input::KeyEventHandler& handler);
    void RemoveHandler(const Platform::ref<RoutedEvent>& routedEvent, const RoutedEventHandler& handler);

    // The visual tree.
    size_t VisualChildCount() const;
    Platform::ref<UIElement> VisualChild(size_t index) const; // OutOfBoundsException past the end
    Platform::ref<UIElement> VisualParent() const;

    bool IsInLiveTree() const noexcept { return live_; }
    bool IsLiveRoot() const noexcept { return liveRoot_; }
    bool IsLoaded() const noexcept { return loaded_; }

    // Runs the pending layout pass of this thread now.
    void UpdateLayout();

    // Values a person would see beyond the element's local property values (the tree dump).
    virtual void DescribeValues(std::vector<std::pair<Platform::String, Platform::String>>& out) const { (void)out; }

    // The element's position among its markup siblings (-1: not from markup); deferred elements
    // are put back at their place by it. Markup loader use.
    int32_t MarkupOrdinal() const noexcept { return markupOrdinal_; }
    void SetMarkupOrdinal(int32_t ordinal) noexcept { markupOrdinal_ = ordinal; }

    // Makes this element the root of a live tree (the window's content, an open popup's child)
    // or no longer one. Framework use.
    void SetLiveRoot(bool live);

protected:
    // The element's parent does not take it into the live tree: only SetLiveRoot does, parent or
    // not (a dialog declared in a page is shown above it, and only while open). Set it before the
    // element gets a parent.
    void KeepOutOfParentsLiveTree() noexcept { separate_ = true; }

    // Adds child at index of the visual child list (SIZE_MAX: at the end). The child must have no
    // parent yet (InvalidArgumentException otherwise). logicalParent, when given, is what the
    // child's FrameworkElement::Parent answers instead of this element.
    void InsertVisualChild(size_t index, const Platform::ref<UIElement>& child,
                           DependencyObject* logicalParent = nullptr);
    void RemoveVisualChild(UIElement* child);
    void RemoveAllVisualChildren();
    size_t IndexOfVisualChild(const UIElement* child) const noexcept;

    // The logical parent given by the element that holds this one; null when the visual parent is it.
    DependencyObject* LogicalParentOverride() const noexcept { return logicalParent_; }
    void SetLogicalParentOverride(DependencyObject* parent) noexcept { logicalParent_ = parent; }

    DependencyObject* InheritanceParent() const noexcept override;
    void ForEachInheritanceChild(const std::function<void(DependencyObject&)>& f) const override;

    // The class's own handling of an input event that reaches this element, before the
    // element's handlers (a button marks the pointer input it consumes as handled).
    virtual void OnInputEvent(const Platform::ref<RoutedEvent>& routedEvent,
                              const Platform::ref<RoutedEventArgs>& args) {
        (void)routedEvent;
        (void)args;
    }

    // Steps of the layout pass, in pass order; FrameworkElement raises its events from them.
    virtual void OnLoadingStep() {}
    virtual void OnArrangeStep() {}
    virtual void OnLoadedStep() {}
    virtual void OnUnloadedStep() {}

private:
    friend class Details::LayoutPass;
    friend class Input::Details::RoutedHandlers;
    void SetLive(bool live);

    UIElement* parent_ = nullptr;
    DependencyObject* logicalParent_ = nullptr;
    std::vector<Platform::ref<UIElement>> children_;
    int32_t markupOrdinal_ = -1;
    uint64_t quiet_ = 0; // the layout pass's mark that its walk below here would change nothing
    bool liveRoot_ = false;
    bool separate_ = false;
    bool live_ = false;
    bool loadingRaised_ = false;
    bool loaded_ = false;
    bool resizeQueued_ = false;                                      // in the layout pass's list of elements to arrange
    std::shared_ptr<Input::Details::RoutedHandlers> routedHandlers_; // made on first use
};

} // namespace Windows::UI::Xaml

#pragma GCC visibility pop
