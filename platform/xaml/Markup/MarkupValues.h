#pragma once
// Attribute values: markup extensions, resources, and text converted to the member's type.
#include <pugixml.hpp>

#include <string_view>

#include "xaml/Markup/MarkupResolution.h"

#pragma GCC visibility push(hidden)

namespace Windows::UI::Xaml::Markup::Details::Loading {

// A value that is kept in sync with a property of the templated control.
struct TemplateBindingMarker final : Platform::Implements<TemplateBindingMarker, Platform::Object> {
    CVN_TYPE("Windows.UI.Xaml.Details.TemplateBinding")
    String property;
};
// A value the compiled code gives ({x:Bind}, {Binding}): the markup sets nothing.
struct CodeBindingMarker final : Platform::Implements<CodeBindingMarker, Platform::Object> {
    CVN_TYPE("Windows.UI.Xaml.Details.CodeBinding")
};

Interop::TypeName TypeNameFromText(Context& c, pugi::xml_node n, const String& text);

// An attribute value: a markup extension or text for the member's type.
ref<Platform::Object> ValueFromText(Context& c, pugi::xml_node n, const MemberRef& m, const String& raw);

// An attribute's value. Plain text converted to an immutable value (a number, an enumeration, a
// thickness, ...) is converted once per member and text, and the value shared.
ref<Platform::Object> AttributeValue(Context& c, pugi::xml_node n, const MemberRef& m, std::string_view text);

} // namespace Windows::UI::Xaml::Markup::Details::Loading

#pragma GCC visibility pop
