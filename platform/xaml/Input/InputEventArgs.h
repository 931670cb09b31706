#pragma once
#pragma GCC visibility push(default)
#include <cstdint>

#include "runtime/Delegate.h"
#include "runtime/Geometry.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"
#include "xaml/RoutedEventArgs.h"

// The input events' argument types: pointers, taps and keys, with the values of the real enums.
namespace Windows::Devices::Input {
enum class PointerDeviceType : int32_t { Touch = 0, Pen = 1, Mouse = 2 };
}

namespace Windows::System {
enum class VirtualKey : int32_t {
    None = 0,
    LeftButton = 1,
    RightButton = 2,
    Cancel = 3,
    MiddleButton = 4,
    Back = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Menu = 18,
    Pause = 19,
    CapitalLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Number0 = 48,
    Number1 = 49,
    Number2 = 50,
    Number3 = 51,
    Number4 = 52,
    Number5 = 53,
    Number6 = 54,
    Number7 = 55,
    Number8 = 56,
    Number9 = 57,
    A = 65,
    Z = 90,
    F1 = 112,
    F5 = 116,
    F10 = 121,
    F12 = 123,
};
enum class VirtualKeyModifiers : uint32_t { None = 0, Control = 1, Menu = 2, Shift = 4, Windows = 8 };
} // namespace Windows::System

namespace Windows::UI::Xaml {
class UIElement;
}

namespace Windows::UI::Input {

class CVN_API PointerPointProperties final : public Platform::Implements<PointerPointProperties, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Input.PointerPointProperties")
    PointerPointProperties(bool left, bool right, bool middle)
        : left_(left)
        , right_(right)
        , middle_(middle) {}
    bool IsLeftButtonPressed() const noexcept { return left_; }
    bool IsRightButtonPressed() const noexcept { return right_; }
    bool IsMiddleButtonPressed() const noexcept { return middle_; }
    bool IsPrimary() const noexcept { return true; }

private:
    bool left_, right_, middle_;
};

// The state of a pointer at one moment: where it is and which buttons are down.
class CVN_API PointerPoint final : public Platform::Implements<PointerPoint, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Input.PointerPoint")
    PointerPoint(uint32_t id, Windows::Foundation::Point position, bool inContact,
                 Platform::ref<PointerPointProperties> properties)
        : id_(id)
        , position_(position)
        , inContact_(inContact)
        , properties_(std::move(properties)) {}
    uint32_t PointerId() const noexcept { return id_; }
    Windows::Foundation::Point Position() const noexcept { return position_; }
    bool IsInContact() const noexcept { return inContact_; }
    Platform::ref<PointerPointProperties> Properties() const { return properties_; }

private:
    uint32_t id_;
    Windows::Foundation::Point position_;
    bool inContact_;
    Platform::ref<PointerPointProperties> properties_;
};

} // namespace Windows::UI::Input

namespace Windows::UI::Xaml {

namespace Input::Details {
// Which handler shape an event takes.
enum class HandlerKind : int32_t { Routed, Pointer, Tapped, RightTapped, Key };
// Bubbling events go from the element the input reached up through its parents; tunnelling
// ones (PreviewKeyDown) come down to it from the root first.
enum class Routing : int32_t { Bubble, Tunnel };
} // namespace Input::Details

// Names a routed event: what AddHandler takes (UIElement::PointerPressedEvent() …).
class CVN_API RoutedEvent final : public Platform::Implements<RoutedEvent, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.RoutedEvent")
    RoutedEvent(Platform::String name, Input::Details::HandlerKind kind, Input::Details::Routing routing)
        : name_(std::move(name))
        , kind_(kind)
        , routing_(routing) {}
    Platform::String Name() const { return name_; }
    Input::Details::HandlerKind Kind() const noexcept { return kind_; }
    Input::Details::Routing Routing() const noexcept { return routing_; }
    Platform::String ToString() const override { return name_; }

private:
    Platform::String name_;
    Input::Details::HandlerKind kind_;
    Input::Details::Routing routing_;
};

} // namespace Windows::UI::Xaml

namespace Windows::UI::Xaml::Input {

class CVN_API Pointer final : public Platform::Implements<Pointer, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.Input.Pointer")
    Pointer(uint32_t id, Windows::Devices::Input::PointerDeviceType type, bool inContact)
        : id_(id)
        , type_(type)
        , inContact_(inContact) {}
    uint32_t PointerId() const noexcept { return id_; }
    Windows::Devices::Input::PointerDeviceType PointerDeviceType() const noexcept { return type_; }
    bool IsInContact() const noexcept { return inContact_; }
    bool IsInRange() const noexcept { return true; }

private:
    uint32_t id_;
    Windows::Devices::Input::PointerDeviceType type_;
    bool inContact_;
};

namespace Details {
// What the input events' arguments share: a Handled flag that stops ordinary handlers further
// along the route (handlers added with handledEventsToo still run).
class CVN_API HandledRoutedEventArgs : public Platform::Implements<HandledRoutedEventArgs, RoutedEventArgs> {
public:
    CVN_TYPE("Windows.UI.Xaml.Input.Details.HandledRoutedEventArgs")
    using Implements::Implements;
    bool Handled() const noexcept { return handled_; }
    void Handled(bool value) noexcept { handled_ = value; }

private:
    bool handled_ = false;
};
} // namespace Details

class CVN_API PointerRoutedEventArgs final
    : public Platform::Implements<PointerRoutedEventArgs, Details::HandledRoutedEventArgs> {
public:
    CVN_TYPE("Windows.UI.Xaml.Input.PointerRoutedEventArgs")
    PointerRoutedEventArgs(Platform::ref<Platform::Object> source, Platform::ref<Input::Pointer> pointer,
                           Platform::ref<Windows::UI::Input::PointerPoint> point,
                           Windows::System::VirtualKeyModifiers modifiers = Windows::System::VirtualKeyModifiers::None)
        : Implements(std::move(source))
        , pointer_(std::move(pointer))
        , point_(std::move(point))
        , modifiers_(modifiers) {}
    Platform::ref<Input::Pointer> Pointer() const { return pointer_; }
    // The pointer's state; positions are the element's own (there is no layout to map them).
    Platform::ref<Windows::UI::Input::PointerPoint> GetCurrentPoint(const Platform::ref<UIElement>& relativeTo) const {
        (void)relativeTo;
        return point_;
    }
    Windows::System::VirtualKeyModifiers KeyModifiers() const noexcept { return modifiers_; }

private:
    Platform::ref<Input::Pointer> pointer_;
    Platform::ref<Windows::UI::Input::PointerPoint> point_;
    Windows::System::VirtualKeyModifiers modifiers_;
};

class CVN_API TappedRoutedEventArgs final
    : public Platform::Implements<TappedRoutedEventArgs, Details::HandledRoutedEventArgs> {
public:
    CVN_TYPE("Windows.UI.Xaml.Input.TappedRoutedEventArgs")
    TappedRoutedEventArgs(Platform::ref<Platform::Object> source, Windows::Devices::Input::PointerDeviceType type,
                          Windows::Foundation::Point position)
        : Implements(std::move(source))
        , type_(type)
        , position_(position) {}
    Windows::Devices::Input::PointerDeviceType PointerDeviceType() const noexcept { return type_; }
    Windows::Foundation::Point GetPosition(const Platform::ref<UIElement>& relativeTo) const {
        (void)relativeTo;
        return position_;
    }

private:
    Windows::Devices::Input::PointerDeviceType type_;
    Windows::Foundation::Point position_;
};

// A right tap: the mouse's right button released where it was pressed.
class CVN_API RightTappedRoutedEventArgs final
    : public Platform::Implements<RightTappedRoutedEventArgs, Details::HandledRoutedEventArgs> {
public:
    CVN_TYPE("Windows.UI.Xaml.Input.RightTappedRoutedEventArgs")
    RightTappedRoutedEventArgs(Platform::ref<Platform::Object> source, Windows::Devices::Input::PointerDeviceType type,
                               Windows::Foundation::Point position)
        : Implements(std::move(source))
        , type_(type)
        , position_(position) {}
    Windows::Devices::Input::PointerDeviceType PointerDeviceType() const noexcept { return type_; }
    Windows::Foundation::Point GetPosition(const Platform::ref<UIElement>& relativeTo) const {
        (void)relativeTo;
        return position_;
    }

private:
    Windows::Devices::Input::PointerDeviceType type_;
    Windows::Foundation::Point position_;
};

class CVN_API KeyRoutedEventArgs final
    : public Platform::Implements<KeyRoutedEventArgs, Details::HandledRoutedEventArgs> {
public:
    CVN_TYPE("Windows.UI.Xaml.Input.KeyRoutedEventArgs")
    KeyRoutedEventArgs(Platform::ref<Platform::Object> source, Windows::System::VirtualKey key)
        : Implements(std::move(source))
        , key_(key) {}
    Windows::System::VirtualKey Key() const noexcept { return key_; }
    Windows::System::VirtualKey OriginalKey() const noexcept { return key_; }

private:
    Windows::System::VirtualKey key_;
};

using PointerEventHandler =
    Platform::Delegate<void(Platform::ref<Platform::Object> sender, Platform::ref<PointerRoutedEventArgs> e)>;
using TappedEventHandler =
    Platform::Delegate<void(Platform::ref<Platform::Object> sender, Platform::ref<TappedRoutedEventArgs> e)>;
using RightTappedEventHandler =
    Platform::Delegate<void(Platform::ref<Platform::Object> sender, Platform::ref<RightTappedRoutedEventArgs> e)>;
using KeyEventHandler =
    Platform::Delegate<void(Platform::ref<Platform::Object> sender, Platform::ref<KeyRoutedEventArgs> e)>;

} // namespace Windows::UI::Xaml::Input

CVN_VALUE_TYPE(Windows::Devices::Input::PointerDeviceType, "Windows.Devices.Input.PointerDeviceType")
CVN_VALUE_TYPE(Windows::System::VirtualKey, "Windows.System.VirtualKey")
CVN_VALUE_TYPE(Windows::System::VirtualKeyModifiers, "Windows.System.VirtualKeyModifiers")

#pragma GCC visibility pop
