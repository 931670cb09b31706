#pragma once
// The target-type names that compiled bindings pass to IValueConverter::Convert (the type of the
// element property) and ConvertBack (the type of the source member). One spelling per type, shared
// by the bindings engine and the application's converters, which choose their result by it.
// Header only: the host's converters include it without linking the component.
#include "runtime/TypeName.h"

namespace XamlBindingInfo::ConverterTargetTypes {

inline constexpr const wchar_t* String = L"Platform.String";
inline constexpr const wchar_t* Object = L"Platform.Object";
inline constexpr const wchar_t* Visibility = L"Windows.UI.Xaml.Visibility";
inline constexpr const wchar_t* Boolean = L"Platform.Boolean";
inline constexpr const wchar_t* NullableBoolean = L"Platform.IBox`1<Boolean>";
inline constexpr const wchar_t* Int32 = L"Platform.Int32";
inline constexpr const wchar_t* Double = L"Platform.Double";
inline constexpr const wchar_t* Single = L"Platform.Single";
inline constexpr const wchar_t* ImageSource = L"Windows.UI.Xaml.Media.ImageSource";
inline constexpr const wchar_t* Uri = L"Windows.Foundation.Uri";
inline constexpr const wchar_t* Thickness = L"Windows.UI.Xaml.Thickness";
inline constexpr const wchar_t* PointCollection = L"Windows.UI.Xaml.Media.PointCollection";

// As a TypeName: the framework's own types are metadata types, the rest primitives.
inline Windows::UI::Xaml::Interop::TypeName Named(const wchar_t* name) {
    using Windows::UI::Xaml::Interop::TypeKind;
    std::wstring_view n(name);
    bool metadata = n.starts_with(L"Windows.");
    return {Platform::String(name), metadata ? TypeKind::Metadata : TypeKind::Primitive};
}

} // namespace XamlBindingInfo::ConverterTargetTypes
