#pragma once
// The conversions a binding does on its own: source value to element property on the way in,
// element property to source member on the way back, and the boxing around converters.
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "XamlBindingInfo/ConverterTargetTypes.h"
#include "runtime/Box.h"
#include "xaml/ValueTypes.h"

namespace XamlBindingInfo {

template <class T> struct IsRef : std::false_type {};
template <class T> struct IsRef<Platform::ref<T>> : std::true_type { using Element = T; };
template <class T> inline constexpr bool IsRefV = IsRef<T>::value;

// A value as the object a converter or a dependency property takes: values boxed as exactly their
// type, references as they are.
template <class T> Platform::ref<Platform::Object> ToObject(const T& v) {
    if constexpr (IsRefV<T>)
        return Platform::ref<Platform::Object>(v);
    else
        return Platform::box(v);
}

// An object as T: a string (null is the empty string), a reference cast by interface id, a value
// unboxed as exactly its type (null raises the null-reference error, another type the
// invalid-cast error).
template <class T> T FromObject(const Platform::ref<Platform::Object>& o) {
    if constexpr (IsRefV<T>)
        return o.template as<typename IsRef<T>::Element>();
    else
        return Platform::unbox<T>(o);
}

// The target-type name of a source member's type, for ConvertBack.
template <class T> constexpr const wchar_t* SourceTypeName() {
    namespace N = ConverterTargetTypes;
    if constexpr (std::is_same_v<T, bool>)
        return N::Boolean;
    else if constexpr (std::is_same_v<T, int32_t>)
        return N::Int32;
    else if constexpr (std::is_same_v<T, double>)
        return N::Double;
    else if constexpr (std::is_same_v<T, float>)
        return N::Single;
    else if constexpr (std::is_same_v<T, Platform::String>)
        return N::String;
    else if constexpr (std::is_same_v<T, Windows::UI::Xaml::Visibility>)
        return N::Visibility;
    else
        return N::Object;
}

// Source value T into the element property's type V, without a converter.
template <class V, class T> V ToTarget(const T& v) {
    if constexpr (std::is_same_v<V, T>) {
        return v;
    } else if constexpr (std::is_same_v<V, Windows::UI::Xaml::Visibility> && std::is_same_v<T, bool>) {
        return v ? Windows::UI::Xaml::Visibility::Visible : Windows::UI::Xaml::Visibility::Collapsed;
    } else if constexpr (std::is_same_v<V, double> && std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        return static_cast<double>(v); // Int32 and Single widen exactly
    } else if constexpr (std::is_enum_v<V> && std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        return static_cast<V>(v); // an enumeration the source holds as its number
    } else if constexpr (std::is_same_v<V, Platform::ref<Platform::Object>>) {
        return ToObject(v);
    } else if constexpr (IsRefV<V> && IsRefV<T>) {
        if constexpr (std::is_convertible_v<T, V>)
            return V(v);
        else
            return v.template as<typename IsRef<V>::Element>();
    } else if constexpr (IsRefV<V>) {
        return ToObject(v).template as<typename IsRef<V>::Element>(); // a bool into a nullable Boolean
    } else {
        static_assert(std::is_same_v<V, T>, "no conversion from the source type to the element property's type");
    }
}

// The element's value V back into the source member's type T; nothing (nullopt) when there is no
// value to write.
template <class T, class V> std::optional<T> FromTarget(const V& v) {
    if constexpr (std::is_same_v<T, V>) {
        return v;
    } else if constexpr (std::is_same_v<T, float> && std::is_same_v<V, double>) {
        return static_cast<float>(v); // the nearest Single
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && std::is_same_v<V, double>) {
        // Toward zero, held to the member's range; NaN has no value to write.
        if (std::isnan(v)) return std::nullopt;
        double t = std::trunc(v);
        if (t <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        if (t >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        return static_cast<T>(t);
    } else if constexpr (std::is_same_v<T, bool> && IsRefV<V>) {
        return Platform::unbox_or<bool>(ToObject(v), false); // indeterminate is written as false
    } else {
        static_assert(std::is_same_v<T, V>, "no conversion from the element property's type to the source type");
    }
}

// The conversion a two-way row names for its write-back; checked against the types at compile time.
namespace WriteBack {
struct Unchanged {};
struct SingleNearest {};
struct Int32TowardZero {};
struct IndeterminateAsFalse {};

template <class Tag, class T, class V> constexpr bool Fits() {
    if constexpr (std::is_same_v<Tag, Unchanged>)
        return std::is_same_v<T, V>;
    else if constexpr (std::is_same_v<Tag, SingleNearest>)
        return std::is_same_v<T, float> && std::is_same_v<V, double>;
    else if constexpr (std::is_same_v<Tag, Int32TowardZero>)
        return std::is_same_v<T, int32_t> && std::is_same_v<V, double>;
    else if constexpr (std::is_same_v<Tag, IndeterminateAsFalse>)
        return std::is_same_v<T, bool> && IsRefV<V>;
    else
        return false;
}
} // namespace WriteBack

} // namespace XamlBindingInfo
