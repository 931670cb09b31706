#pragma once
// The platform's named colours (the Colors class), as markup names them: "BlueViolet", "Crimson".
#include <cstdint>
#include <optional>
#include <string_view>

namespace Windows::UI::Xaml::Markup::Details {

// The colour's ARGB value; names are matched without regard to case.
std::optional<uint32_t> NamedColorArgb(std::wstring_view name);

} // namespace Windows::UI::Xaml::Markup::Details
