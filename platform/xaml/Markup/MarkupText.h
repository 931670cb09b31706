#pragma once
// Markup text as the loader and the value converters read it: without the white space around it.
#include <cwctype>
#include <string_view>

namespace Windows::UI::Xaml::Markup::Details {

inline std::wstring_view Trim(std::wstring_view t) {
    while (!t.empty() && std::iswspace(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && std::iswspace(t.back()))
        t.remove_suffix(1);
    return t;
}

} // namespace Windows::UI::Xaml::Markup::Details
