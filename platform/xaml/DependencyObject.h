#pragma once
#pragma GCC visibility push(default)
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Box.h"
#include "runtime/Delegate.h"
#include "runtime/Object.h"
#include "runtime/ObjectMemory.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/DependencyProperty.h"

namespace Windows::UI::Xaml {

using DependencyPropertyChangedCallback =
    Platform::Delegate<void(Platform::ref<DependencyObject> sender, Platform::ref<DependencyProperty> dp)>;

// An object with dependency properties.
//
// Values: a local value (SetValue), else a style's value, else, for an inherited property, the
// value of the nearest ancestor that has one, else the property's default. A change is a change of that effective
// value; it is never raised when the new value equals the old one (Platform::ValuesEqual: value
// equality for boxed values, NaN equals NaN, identity for objects). On a change the metadata's
// callback runs first, then the registered callbacks in registration order, all synchronously
// inside the call that changed the value; then the class's own OnDependencyPropertyChanged.
//
// Threads: Dispatcher() is the dispatcher of the thread that created the object (null on a
// thread without one) and may be read from any thread. Property access from another thread
// raises WrongThreadException; an object without a dispatcher is not checked, nor are the plain
// members of derived classes. An object whose last reference goes on another thread is destroyed
// on its own thread.
class CVN_API DependencyObject : public Platform::Implements<DependencyObject, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.DependencyObject")

    DependencyObject();
    ~DependencyObject() override;

    Platform::ref<Core::CoreDispatcher> Dispatcher() const noexcept { return dispatcher_; }

    Platform::ref<Platform::Object> GetValue(const Platform::ref<DependencyProperty>& dp) const;
    // Setting DependencyProperty::UnsetValue() clears the local value.
    void SetValue(const Platform::ref<DependencyProperty>& dp, Platform::ref<Platform::Object> value);
    void ClearValue(const Platform::ref<DependencyProperty>& dp);
    // The local value, or DependencyProperty::UnsetValue().
    Platform::ref<Platform::Object> ReadLocalValue(const Platform::ref<DependencyProperty>& dp) const;

    // Tokens are unique per object; 0 is never returned.
    int64_t RegisterPropertyChangedCallback(const Platform::ref<DependencyProperty>& dp,
                                            DependencyPropertyChangedCallback callback);
    void UnregisterPropertyChangedCallback(const Platform::ref<DependencyProperty>& dp, int64_t token);

    // GetValue, unboxed (a value type) or cast (a ref<I>).
    template <class T> T GetValueAs(const Platform::ref<DependencyProperty>& dp) const {
        if constexpr (requires { typename T::element_type; }) {
            return GetValue(dp).template as<typename T::element_type>();
        } else {
            return Platform::unbox<T>(GetValue(dp));
        }
    }

    // The properties set locally, in the order they were first set (diagnostics).
    std::vector<std::pair<Platform::ref<DependencyProperty>, Platform::ref<Platform::Object>>> LocalValues() const;

protected:
    // WrongThreadException off the object's own thread.
    void CheckAccess() const;

    // A class's rule for the values a property may hold (a range's bounds, a list's indexes):
    // what SetValue stores instead of value. It runs before the change test, so a value that
    // coerces to the current one is no change; it may throw to refuse the value.
    virtual Platform::ref<Platform::Object> CoerceDependencyPropertyValue(const Platform::ref<DependencyProperty>& dp,
                                                                          Platform::ref<Platform::Object> value) {
        (void)dp;
        return value;
    }
    // Runs after the metadata callback and the registered callbacks of a change, so the events a
    // class raises for a property (Checked, Toggled, ValueChanged) follow every callback.
    virtual void OnDependencyPropertyChanged(const Platform::ref<DependencyProperty>& dp,
                                             const Platform::ref<Platform::Object>& oldValue,
                                             const Platform::ref<Platform::Object>& newValue) {
        (void)dp;
        (void)oldValue;
        (void)newValue;
    }
    void OnFinalRelease() noexcept override;

    // The value a style gives: below a local value, above inherited and default values.
    void SetStyleValue(const Platform::ref<DependencyProperty>& dp, Platform::ref<Platform::Object> value);
    void ClearStyleValue(const Platform::ref<DependencyProperty>& dp);

    // Where inherited values come from and go to (the element tree).
    virtual DependencyObject* InheritanceParent() const noexcept { return nullptr; }
    virtual void ForEachInheritanceChild(const std::function<void(DependencyObject&)>& f) const { (void)f; }
    // Runs change, which gives this object another inheritance parent, and raises the changes of
    // inherited values that it causes, here and below.
    void ChangeInheritanceParent(const std::function<void()>& change);

private:
    struct Entry {
        Platform::ref<DependencyProperty> dp;
        Platform::ref<Platform::Object> value;
    };
    struct Callback {
        DependencyProperty* dp;
        int64_t token;
        DependencyPropertyChangedCallback callback;
    };
    const Entry* FindLocal(const DependencyProperty* dp) const noexcept;
    const Entry* FindStyle(const DependencyProperty* dp) const noexcept;
    // The local or style value, if any.
    const Entry* FindOwn(const DependencyProperty* dp) const noexcept;
    Platform::ref<Platform::Object> EffectiveValue(const DependencyProperty* dp) const;
    Platform::ref<Platform::Object> DefaultValue(const DependencyProperty* dp) const;
    void RaiseChanged(const Platform::ref<DependencyProperty>& dp, const Platform::ref<Platform::Object>& oldValue,
                      const Platform::ref<Platform::Object>& newValue);

    template <class T> using Owned = std::vector<T, Platform::Details::ObjectMemoryAllocator<T>>;
    // What few objects have: style values, per-instance defaults, change callbacks. Made on first
    // use, so that the many objects without them stay small.
    struct Extras {
        Owned<Entry> style;
        Owned<Entry> defaults; // made on first read
        Owned<Callback> callbacks;
        int64_t nextToken = 0;
        static void* operator new(size_t bytes) { return Platform::Details::TakeObjectMemory(bytes); }
        static void operator delete(void* p, size_t bytes) noexcept { Platform::Details::GiveObjectMemory(p, bytes); }
    };
    Extras& TheExtras() const;

    Platform::ref<Core::CoreDispatcher> dispatcher_;
    Owned<Entry> local_;
    mutable std::unique_ptr<Extras> extras_;
};

} // namespace Windows::UI::Xaml

#pragma GCC visibility pop
