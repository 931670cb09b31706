#pragma once
#pragma GCC visibility push(default)
#include <limits>

#include "runtime/Event.h"
#include "runtime/EventHandler.h"
#include "runtime/Geometry.h"
#include "xaml/NameScope.h"
#include "xaml/ResourceDictionary.h"
#include "xaml/RoutedEventArgs.h"
#include "xaml/Style.h"
#include "xaml/UIElement.h"

namespace Windows::UI::Xaml {

class CVN_API DataContextChangedEventArgs final
    : public Platform::Implements<DataContextChangedEventArgs, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.DataContextChangedEventArgs")
    explicit DataContextChangedEventArgs(Platform::ref<Platform::Object> newValue)
        : new_(std::move(newValue)) {}
    Platform::ref<Platform::Object> NewValue() const { return new_; }
    bool Handled() const noexcept { return handled_; }
    void Handled(bool v) noexcept { handled_ = v; }

private:
    Platform::ref<Platform::Object> new_;
    bool handled_ = false;
};

class CVN_API SizeChangedEventArgs final : public Platform::Implements<SizeChangedEventArgs, RoutedEventArgs> {
public:
    CVN_TYPE("Windows.UI.Xaml.SizeChangedEventArgs")
    SizeChangedEventArgs(Platform::ref<Platform::Object> source, Windows::Foundation::Size previous,
                         Windows::Foundation::Size now)
        : Implements(std::move(source))
        , previous_(previous)
        , new_(now) {}
    Windows::Foundation::Size PreviousSize() const noexcept { return previous_; }
    Windows::Foundation::Size NewSize() const noexcept { return new_; }

private:
    Windows::Foundation::Size previous_, new_;
};

class FrameworkElement;
using SizeChangedEventHandler =
    Platform::Delegate<void(Platform::ref<Platform::Object> sender, Platform::ref<SizeChangedEventArgs> e)>;
using LoadingEventHandler = Windows::Foundation::TypedEventHandler<FrameworkElement, Platform::Object>;
using DataContextChangedEventHandler =
    Windows::Foundation::TypedEventHandler<FrameworkElement, DataContextChangedEventArgs>;

// An element with layout properties, resources, a data context, a style and the lifetime events.
// DataContext and FlowDirection flow down the tree. Actual sizes come from an explicit
// Width/Height when the element is laid out, or from SetActualSize (the host and tests), and are
// reported by SizeChanged in the layout pass.
class CVN_API FrameworkElement : public Platform::Implements<FrameworkElement, UIElement> {
public:
    CVN_TYPE("Windows.UI.Xaml.FrameworkElement")

    FrameworkElement();
    ~FrameworkElement() override;

    CVN_DEPENDENCY_PROPERTY(Platform::String, Name)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<Platform::Object>, Tag)
    CVN_DEPENDENCY_PROPERTY(double, Width)
    CVN_DEPENDENCY_PROPERTY(double, Height)
    CVN_DEPENDENCY_PROPERTY(double, MinWidth)
    CVN_DEPENDENCY_PROPERTY(double, MinHeight)
    CVN_DEPENDENCY_PROPERTY(double, MaxWidth)
    CVN_DEPENDENCY_PROPERTY(double, MaxHeight)
    CVN_DEPENDENCY_PROPERTY(Thickness, Margin)
    CVN_DEPENDENCY_PROPERTY(Xaml::HorizontalAlignment, HorizontalAlignment)
    CVN_DEPENDENCY_PROPERTY(Xaml::VerticalAlignment, VerticalAlignment)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<Platform::Object>, DataContext)
    CVN_DEPENDENCY_PROPERTY(Xaml::FlowDirection, FlowDirection)
    CVN_DEPENDENCY_PROPERTY(ElementTheme, RequestedTheme)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<Xaml::Style>, Style)

    double ActualWidth() const;
    double ActualHeight() const;
    // The host's and the tests' stand-in for layout: the size the element gets on the next pass.
    void SetActualSize(double width, double height);

    // Created on first use.
    Platform::ref<ResourceDictionary> Resources() const;
    void Resources(Platform::ref<ResourceDictionary> value);

    // The logical parent: the panel, border or content control that holds this element, the
    // control whose template made it, or null.
    Platform::ref<DependencyObject> Parent() const;

    // The element of that x:Name in this element's markup (realising a deferred one), else in
    // the elements below this one; null when there is none.
    Platform::ref<Platform::Object> FindName(const Platform::String& name);

    // A resource by key: this element's resources, then its ancestors', then the application's.
    // OutOfBoundsException when none has it.
    Platform::ref<Platform::Object> FindResource(const Platform::ref<Platform::Object>& key) const;

    Windows::Foundation::EventRegistrationToken Loading(LoadingEventHandler handler);
    void Loading(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken Loaded(RoutedEventHandler handler);
    void Loaded(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken Unloaded(RoutedEventHandler handler);
    void Unloaded(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken DataContextChanged(DataContextChangedEventHandler handler);
    void DataContextChanged(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken SizeChanged(SizeChangedEventHandler handler);
    void SizeChanged(Windows::Foundation::EventRegistrationToken token);

    // The markup loader's hooks.
    Platform::ref<Details::NameScope> OwnNameScope() const noexcept { return ownScope_; }
    void SetOwnNameScope(Platform::ref<Details::NameScope> scope) noexcept { ownScope_ = std::move(scope); }
    void SetDeclaringNameScope(const Platform::ref<Details::NameScope>& scope) noexcept { declaringScope_ = scope; }
    Platform::ref<Details::NameScope> DeclaringNameScope() const noexcept { return declaringScope_.lock(); }
    // The control whose template made this element, or null.
    Platform::ref<DependencyObject> TemplatedParent() const noexcept { return templatedParent_.lock(); }
    void SetTemplatedParent(const Platform::ref<DependencyObject>& parent) noexcept { templatedParent_ = parent; }

protected:
    void OnLoadingStep() override;
    void OnArrangeStep() override;
    void OnLoadedStep() override;
    void OnUnloadedStep() override;

private:
    static void OnStyleChanged(Platform::ref<DependencyObject> sender,
                               Platform::ref<DependencyPropertyChangedEventArgs> e);
    static void OnDataContextChanged(Platform::ref<DependencyObject> sender,
                                     Platform::ref<DependencyPropertyChangedEventArgs> e);
    Platform::ref<Platform::Object> FindNameBelow(const Platform::String& name, bool start);

    mutable Platform::ref<ResourceDictionary> resources_;
    Platform::ref<Details::NameScope> ownScope_;
    Platform::weak<Details::NameScope> declaringScope_;
    Platform::weak<DependencyObject> templatedParent_;
    double actualWidth_ = 0, actualHeight_ = 0;
    bool hasPendingSize_ = false;
    bool layoutAnew_ = false; // it left the tree since it was last arranged
    double pendingWidth_ = 0, pendingHeight_ = 0;
    Platform::Event<LoadingEventHandler> loading_;
    Platform::Event<RoutedEventHandler> loaded_, unloaded_;
    Platform::Event<DataContextChangedEventHandler> dataContextChanged_;
    Platform::Event<SizeChangedEventHandler> sizeChanged_;
};

} // namespace Windows::UI::Xaml

#pragma GCC visibility pop
