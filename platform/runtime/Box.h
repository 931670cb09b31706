#pragma once
#pragma GCC visibility push(default)
#include <cmath>
#include <sstream>
#include <type_traits>

#include "runtime/Exception.h"
#include "runtime/Object.h"
#include "runtime/TypeInfo.h"

namespace Windows::Foundation {

enum class PropertyType {
    Empty = 0,
    UInt8 = 1,
    Int16 = 2,
    UInt16 = 3,
    Int32 = 4,
    UInt32 = 5,
    Int64 = 6,
    UInt64 = 7,
    Single = 8,
    Double = 9,
    Char16 = 10,
    Boolean = 11,
    String = 12,
    Inspectable = 13,
    DateTime = 14,
    TimeSpan = 15,
    Guid = 16,
    Point = 17,
    Size = 18,
    Rect = 19,
    OtherType = 20,
};

// What every boxed value answers besides its typed value: its kind, value equality (the
// property system's "is this a change" test) and a text form for diagnostics.
struct IPropertyValue : virtual Platform::Object {
    CVN_TYPE("Windows.Foundation.IPropertyValue")
    virtual PropertyType Type() const noexcept = 0;
    virtual bool ValueEquals(const Platform::Object* other) const noexcept = 0;
    virtual Platform::String ValueText() const = 0;
};

} // namespace Windows::Foundation

namespace Platform {

// A boxed value of exactly T (IReference<T>).
template <class T> struct IBox : virtual Object {
    static constexpr std::string_view TypeNameLiteral = "Windows.Foundation.IReference`1";
    static constexpr Guid IID = GuidFromName({"Windows.Foundation.IReference`1<", TypeInfo<T>::Name, ">"});
    virtual T Value() const = 0;
};

namespace Details {
template <class T> constexpr Windows::Foundation::PropertyType PropertyTypeOf() {
    using PT = Windows::Foundation::PropertyType;
    if constexpr (std::is_same_v<T, bool>)
        return PT::Boolean;
    else if constexpr (std::is_same_v<T, uint8_t>)
        return PT::UInt8;
    else if constexpr (std::is_same_v<T, int16_t>)
        return PT::Int16;
    else if constexpr (std::is_same_v<T, uint16_t>)
        return PT::UInt16;
    else if constexpr (std::is_same_v<T, int32_t>)
        return PT::Int32;
    else if constexpr (std::is_same_v<T, uint32_t>)
        return PT::UInt32;
    else if constexpr (std::is_same_v<T, int64_t>)
        return PT::Int64;
    else if constexpr (std::is_same_v<T, uint64_t>)
        return PT::UInt64;
    else if constexpr (std::is_same_v<T, float>)
        return PT::Single;
    else if constexpr (std::is_same_v<T, double>)
        return PT::Double;
    else if constexpr (std::is_same_v<T, wchar_t>)
        return PT::Char16;
    else if constexpr (std::is_same_v<T, String>)
        return PT::String;
    else
        return PT::OtherType;
}

template <class T>
concept Streamable = requires(std::wostream& os, const T& v) {
    os << v;
};

// The shortest text that reads back as the same value of its type.
CVN_API String FloatText(float v);
CVN_API String FloatText(double v);

template <class T> String ValueTextOf(const T& v) {
    if constexpr (std::is_same_v<T, String>) {
        return v;
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? L"True" : L"False";
    } else if constexpr (std::is_enum_v<T>) {
        return String(std::to_wstring(static_cast<int64_t>(v)));
    } else if constexpr (std::is_floating_point_v<T>) {
        return FloatText(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
        std::wostringstream os;
        os << v;
        return String(os.str());
    } else if constexpr (requires(const T& t) { ToString(t); }) {
        return ToString(v);
    } else {
        return String::FromUtf8(TypeInfo<T>::Name);
    }
}
} // namespace Details

template <class T> class Box final : public Implements<Box<T>, Object, IBox<T>, Windows::Foundation::IPropertyValue> {
public:
    static constexpr std::string_view TypeNameLiteral = "Platform.Box`1";
    static constexpr Guid IID = GuidFromName({"Platform.Box`1<", TypeInfo<T>::Name, ">"});

    explicit Box(T v)
        : v_(std::move(v)) {}
    T Value() const override { return v_; }
    Windows::Foundation::PropertyType Type() const noexcept override { return Details::PropertyTypeOf<T>(); }
    bool ValueEquals(const Object* other) const noexcept override {
        if (!other) return false;
        auto* b = static_cast<IBox<T>*>(const_cast<Object*>(other)->QueryInterface(IBox<T>::IID));
        if (!b) return false;
        T o = b->Value();
        if constexpr (std::is_floating_point_v<T>) {
            if (std::isnan(v_) && std::isnan(o)) return true;
        }
        return v_ == o;
    }
    String ValueText() const override { return Details::ValueTextOf(v_); }
    String GetRuntimeClassName() const override {
        return String::FromUtf8("Windows.Foundation.IReference`1<" + std::string(TypeInfo<T>::Name) + ">");
    }
    String ToString() const override { return ValueText(); }

private:
    T v_;
};

// Boxes a value as exactly its type. An empty string boxes to null, as the runtime's does.
template <class T> ref<Object> box(T v) {
    if constexpr (std::is_same_v<T, String>) {
        if (v.IsEmpty()) return nullptr;
    }
    return make<Box<T>>(std::move(v));
}
inline ref<Object> box(const wchar_t* s) {
    return box(String(s));
}

// Unboxes exactly T. A value boxed as another type raises InvalidCastException; null raises
// NullReferenceException, except for a string, where null is the empty string.
template <class T> T unbox(const ref<Object>& o) {
    if (!o) {
        if constexpr (std::is_same_v<T, String>)
            return String();
        else
            Details::ThrowNullReference();
    }
    auto* b = static_cast<IBox<T>*>(o->QueryInterface(IBox<T>::IID));
    if (!b) Details::ThrowInvalidCast(TypeInfo<T>::Name, o.get());
    return b->Value();
}

// The value if o holds exactly T, else fallback.
template <class T> T unbox_or(const ref<Object>& o, T fallback) {
    if (!o) return fallback;
    auto* b = static_cast<IBox<T>*>(o->QueryInterface(IBox<T>::IID));
    return b ? b->Value() : fallback;
}

template <class T> bool is_boxed(const ref<Object>& o) noexcept {
    return o && o->QueryInterface(IBox<T>::IID) != nullptr;
}

// Value equality for boxed values, identity for objects; the property system's change test.
CVN_API bool ValuesEqual(const Object* a, const Object* b) noexcept;
inline bool ValuesEqual(const ref<Object>& a, const ref<Object>& b) noexcept {
    return ValuesEqual(a.get(), b.get());
}

// The text a person would read for a value (boxed values and strings), else the runtime class name.
CVN_API String DisplayText(const ref<Object>& o);

} // namespace Platform

namespace Windows::Foundation {
// The PropertyValue statics, for code written against them.
struct PropertyValue {
    template <class T> static Platform::ref<Platform::Object> Create(T v) { return Platform::box(std::move(v)); }
    static Platform::ref<Platform::Object> CreateBoolean(bool v) { return Platform::box(v); }
    static Platform::ref<Platform::Object> CreateInt32(int32_t v) { return Platform::box(v); }
    static Platform::ref<Platform::Object> CreateInt64(int64_t v) { return Platform::box(v); }
    static Platform::ref<Platform::Object> CreateSingle(float v) { return Platform::box(v); }
    static Platform::ref<Platform::Object> CreateDouble(double v) { return Platform::box(v); }
    // A value, the empty string too (a cast to Object boxes that to null).
    static Platform::ref<Platform::Object> CreateString(Platform::String v) {
        return Platform::make<Platform::Box<Platform::String>>(std::move(v));
    }
};
} // namespace Windows::Foundation

#pragma GCC visibility pop
