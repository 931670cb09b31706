#pragma once
// Control and data templates: kept as markup, made into elements for each use, bound to the templated control.
#include <pugixml.hpp>

#include "xaml/Markup/MarkupResolution.h"

#pragma GCC visibility push(hidden)

namespace Windows::UI::Xaml::Markup::Details::Loading {

ref<Platform::Object> BuildTemplate(Context& c, pugi::xml_node n, const TypeRef& t);

// {TemplateBinding}: the target follows the templated control's property.
void BindToTemplatedParent(Context& c, const ref<Platform::Object>& instance, const MemberRef& target,
                           const String& sourceName);

} // namespace Windows::UI::Xaml::Markup::Details::Loading

#pragma GCC visibility pop
