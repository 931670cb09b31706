#include "xaml/Markup/XamlValueConversion.h"

#include <cerrno>
#include <cmath>
#include <cwchar>
#include <cwctype>
#include <limits>

#include "runtime/Box.h"
#include "runtime/Exception.h"
#include "runtime/Geometry.h"
#include "runtime/Uri.h"
#include "xaml/Markup/MarkupText.h"
#include "xaml/Markup/NamedColors.h"
#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/Media/Brush.h"
#include "xaml/ValueTypes.h"

namespace Windows::UI::Xaml::Markup::Details {

using Platform::box;
using Platform::ref;
using Platform::String;

namespace {
bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}

[[noreturn]] void Bad(const String& text, const wchar_t* what) {
    throw Platform::InvalidArgumentException(L"\"" + text + L"\" is not " + what);
}

Windows::UI::Color FromArgb(uint32_t v) {
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}
} // namespace

std::optional<double> ParseDouble(std::wstring_view text) {
    auto t = Trim(text);
    if (t.empty() || t.size() > 64) return std::nullopt;
    if (EqualsIgnoreCase(t, L"NaN") || EqualsIgnoreCase(t, L"Auto")) return std::numeric_limits<double>::quiet_NaN();
    if (EqualsIgnoreCase(t, L"Infinity")) return std::numeric_limits<double>::infinity();
    if (EqualsIgnoreCase(t, L"-Infinity")) return -std::numeric_limits<double>::infinity();
    for (wchar_t c : t)
        if (!(std::iswdigit(c) || c == L'.' || c == L'-' || c == L'+' || c == L'e' || c == L'E')) return std::nullopt;
    std::wstring s(t);
    wchar_t* end = nullptr;
    errno = 0;
    double v = std::wcstod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || std::isinf(v)) return std::nullopt; // an overflow; "Infinity" is spelled out
    return v;
}

std::optional<int64_t> ParseInteger(std::wstring_view text) {
    auto t = Trim(text);
    if (t.empty() || t.size() > 24) return std::nullopt;
    std::wstring s(t);
    int base = 10;
    size_t start = (s[0] == L'-' || s[0] == L'+') ? 1 : 0;
    if (s.size() > start + 2 && s[start] == L'0' && (s[start + 1] == L'x' || s[start + 1] == L'X')) base = 16;
    for (size_t i = start + (base == 16 ? 2 : 0); i < s.size(); ++i)
        if (!(base == 16 ? std::iswxdigit(s[i]) : std::iswdigit(s[i]))) return std::nullopt;
    if (s.size() == start) return std::nullopt;
    errno = 0;
    wchar_t* end = nullptr;
    long long v = std::wcstoll(s.c_str(), &end, base);
    if (errno == ERANGE || end != s.c_str() + s.size()) return std::nullopt;
    return v;
}

std::optional<std::vector<double>> ParseNumberList(std::wstring_view text) {
    std::vector<double> out;
    std::wstring_view t = Trim(text);
    while (!t.empty()) {
        size_t n = 0;
        while (n < t.size() && t[n] != L',' && !std::iswspace(t[n]))
            ++n;
        auto v = ParseDouble(t.substr(0, n));
        if (!v || out.size() >= 64) return std::nullopt;
        out.push_back(*v);
        t.remove_prefix(n);
        while (!t.empty() && std::iswspace(t.front()))
            t.remove_prefix(1);
        if (!t.empty() && t.front() == L',') {
            t.remove_prefix(1);
            while (!t.empty() && std::iswspace(t.front()))
                t.remove_prefix(1);
            if (t.empty()) return std::nullopt;
        }
    }
    if (out.empty()) return std::nullopt;
    return out;
}

std::optional<Windows::UI::Color> ParseColor(std::wstring_view text) {
    auto t = Trim(text);
    if (t.size() > 1 && t.front() == L'#') {
        auto hex = t.substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t v = 0;
        for (wchar_t c : hex) {
            if (!std::iswxdigit(c)) return std::nullopt;
            v = v * 16 + static_cast<uint32_t>(std::iswdigit(c) ? c - L'0' : std::towlower(c) - L'a' + 10);
        }
        if (hex.size() <= 4) { // one digit per channel, doubled
            uint32_t a = hex.size() == 4 ? (v >> 12) & 0xF : 0xF;
            uint32_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
            v = (a * 17) << 24 | (r * 17) << 16 | (g * 17) << 8 | (b * 17);
        } else if (hex.size() == 6) {
            v |= 0xFF000000;
        }
        return FromArgb(v);
    }
    if (auto argb = NamedColorArgb(t)) return FromArgb(*argb);
    return std::nullopt;
}

namespace {
template <class T> ref<Platform::Object> Integer(const String& text, const wchar_t* what) {
    auto v = ParseInteger(text.View());
    if (!v || *v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        (*v > 0 && static_cast<uint64_t>(*v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        Bad(text, what);
    return box(static_cast<T>(*v));
}

double Number(const String& text) {
    auto v = ParseDouble(text.View());
    if (!v) Bad(text, L"a number");
    return *v;
}

std::vector<double> Numbers(const String& text, std::initializer_list<size_t> counts, const wchar_t* what) {
    auto v = ParseNumberList(text.View());
    if (!v) Bad(text, what);
    for (size_t c : counts)
        if (v->size() == c) return *v;
    Bad(text, what);
}

void RegisterConverters(XamlTypeRegistry& r) {
    r.RegisterConverter(L"Boolean", [](const String& t) {
        auto v = Trim(t.View());
        if (EqualsIgnoreCase(v, L"True")) return box(true);
        if (EqualsIgnoreCase(v, L"False")) return box(false);
        Bad(t, L"a Boolean");
    });
    r.RegisterConverter(L"Int32", [](const String& t) { return Integer<int32_t>(t, L"an Int32"); });
    r.RegisterConverter(L"Int64", [](const String& t) { return Integer<int64_t>(t, L"an Int64"); });
    r.RegisterConverter(L"UInt32", [](const String& t) { return Integer<uint32_t>(t, L"a UInt32"); });
    r.RegisterConverter(L"Int16", [](const String& t) { return Integer<int16_t>(t, L"an Int16"); });
    r.RegisterConverter(L"UInt8", [](const String& t) { return Integer<uint8_t>(t, L"a UInt8"); });
    r.RegisterConverter(L"Double", [](const String& t) { return box(Number(t)); });
    r.RegisterConverter(L"Single", [](const String& t) { return box(static_cast<float>(Number(t))); });
    r.RegisterConverter(L"String", [](const String& t) { return box(t); });
    r.RegisterConverter(L"Platform.Object", [](const String& t) { return box(t); });
    r.RegisterConverter(L"Object", [](const String& t) { return box(t); });
    r.RegisterConverter(L"Windows.UI.Xaml.Thickness", [](const String& t) {
        auto v = Numbers(t, {1, 2, 4}, L"a thickness");
        if (v.size() == 1) return box(Thickness{v[0], v[0], v[0], v[0]});
        if (v.size() == 2) return box(Thickness{v[0], v[1], v[0], v[1]});
        return box(Thickness{v[0], v[1], v[2], v[3]});
    });
    r.RegisterConverter(L"Windows.UI.Xaml.CornerRadius", [](const String& t) {
        auto v = Numbers(t, {1, 4}, L"a corner radius");
        if (v.size() == 1) return box(CornerRadius{v[0], v[0], v[0], v[0]});
        return box(CornerRadius{v[0], v[1], v[2], v[3]});
    });
    r.RegisterConverter(L"Windows.UI.Xaml.GridLength", [](const String& t) {
        auto v = Trim(t.View());
        if (EqualsIgnoreCase(v, L"Auto")) return box(GridLength{1, GridUnitType::Auto});
        if (!v.empty() && v.back() == L'*') {
            v.remove_suffix(1);
            if (v.empty()) return box(GridLength{1, GridUnitType::Star});
            auto n = ParseDouble(v);
            if (!n || *n < 0 || std::isnan(*n)) Bad(t, L"a grid length");
            return box(GridLength{*n, GridUnitType::Star});
        }
        auto n = ParseDouble(v);
        if (!n || *n < 0 || std::isnan(*n)) Bad(t, L"a grid length");
        return box(GridLength{*n, GridUnitType::Pixel});
    });
    r.RegisterConverter(L"Windows.UI.Color", [](const String& t) {
        auto c = ParseColor(t.View());
        if (!c) Bad(t, L"a colour");
        return box(*c);
    });
    auto brush = [](const String& t) -> ref<Platform::Object> {
        auto c = ParseColor(t.View());
        if (!c) Bad(t, L"a colour");
        return Platform::make<Media::SolidColorBrush>(*c);
    };
    r.RegisterConverter(L"Windows.UI.Xaml.Media.Brush", brush);
    r.RegisterConverter(L"Windows.UI.Xaml.Media.SolidColorBrush", brush);
    r.RegisterConverter(L"Windows.Foundation.Point", [](const String& t) {
        auto v = Numbers(t, {2}, L"a point");
        return box(Windows::Foundation::Point{static_cast<float>(v[0]), static_cast<float>(v[1])});
    });
    r.RegisterConverter(L"Windows.Foundation.Size", [](const String& t) {
        auto v = Numbers(t, {2}, L"a size");
        return box(Windows::Foundation::Size{static_cast<float>(v[0]), static_cast<float>(v[1])});
    });
    r.RegisterConverter(L"Windows.Foundation.Rect", [](const String& t) {
        auto v = Numbers(t, {4}, L"a rectangle");
        return box(Windows::Foundation::Rect{static_cast<float>(v[0]), static_cast<float>(v[1]),
                                             static_cast<float>(v[2]), static_cast<float>(v[3])});
    });
    r.RegisterConverter(L"Windows.Foundation.Uri", [](const String& t) -> ref<Platform::Object> {
        return Platform::make<Windows::Foundation::Uri>(String(Trim(t.View())));
    });

    r.RegisterEnum<Visibility>(L"Windows.UI.Xaml.Visibility",
                               {{L"Visible", Visibility::Visible}, {L"Collapsed", Visibility::Collapsed}});
    r.RegisterEnum<FlowDirection>(L"Windows.UI.Xaml.FlowDirection", {{L"LeftToRight", FlowDirection::LeftToRight},
                                                                     {L"RightToLeft", FlowDirection::RightToLeft}});
    r.RegisterEnum<ElementTheme>(
        L"Windows.UI.Xaml.ElementTheme",
        {{L"Default", ElementTheme::Default}, {L"Light", ElementTheme::Light}, {L"Dark", ElementTheme::Dark}});
    r.RegisterEnum<HorizontalAlignment>(L"Windows.UI.Xaml.HorizontalAlignment",
                                        {{L"Left", HorizontalAlignment::Left},
                                         {L"Center", HorizontalAlignment::Center},
                                         {L"Right", HorizontalAlignment::Right},
                                         {L"Stretch", HorizontalAlignment::Stretch}});
    r.RegisterEnum<VerticalAlignment>(L"Windows.UI.Xaml.VerticalAlignment", {{L"Top", VerticalAlignment::Top},
                                                                             {L"Center", VerticalAlignment::Center},
                                                                             {L"Bottom", VerticalAlignment::Bottom},
                                                                             {L"Stretch", VerticalAlignment::Stretch}});
    r.RegisterEnum<TextWrapping>(L"Windows.UI.Xaml.TextWrapping", {{L"NoWrap", TextWrapping::NoWrap},
                                                                   {L"Wrap", TextWrapping::Wrap},
                                                                   {L"WrapWholeWords", TextWrapping::WrapWholeWords}});
    r.RegisterEnum<TextAlignment>(L"Windows.UI.Xaml.TextAlignment",
                                  {{L"Center", TextAlignment::Center},
                                   {L"Left", TextAlignment::Left},
                                   {L"Start", TextAlignment::Start},
                                   {L"Right", TextAlignment::Right},
                                   {L"End", TextAlignment::End},
                                   {L"Justify", TextAlignment::Justify},
                                   {L"DetectFromContent", TextAlignment::DetectFromContent}});
    r.RegisterEnum<Controls::Orientation>(
        L"Windows.UI.Xaml.Controls.Orientation",
        {{L"Vertical", Controls::Orientation::Vertical}, {L"Horizontal", Controls::Orientation::Horizontal}});
    r.RegisterEnum<Controls::ScrollBarVisibility>(L"Windows.UI.Xaml.Controls.ScrollBarVisibility",
                                                  {{L"Disabled", Controls::ScrollBarVisibility::Disabled},
                                                   {L"Auto", Controls::ScrollBarVisibility::Auto},
                                                   {L"Hidden", Controls::ScrollBarVisibility::Hidden},
                                                   {L"Visible", Controls::ScrollBarVisibility::Visible}});
    r.RegisterEnum<Controls::ScrollMode>(L"Windows.UI.Xaml.Controls.ScrollMode",
                                         {{L"Disabled", Controls::ScrollMode::Disabled},
                                          {L"Enabled", Controls::ScrollMode::Enabled},
                                          {L"Auto", Controls::ScrollMode::Auto}});
    r.RegisterEnum<Media::Stretch>(L"Windows.UI.Xaml.Media.Stretch",
                                   {{L"None", Media::Stretch::None},
                                    {L"Fill", Media::Stretch::Fill},
                                    {L"Uniform", Media::Stretch::Uniform},
                                    {L"UniformToFill", Media::Stretch::UniformToFill}});
}

XamlTypeRegistration gConverters(&RegisterConverters);
} // namespace

} // namespace Windows::UI::Xaml::Markup::Details
