#include "runtime/Box.h"

#include <charconv>

namespace Platform {

bool ValuesEqual(const Object* a, const Object* b) noexcept {
    if (a == b) return true;
    if (!a || !b) return false;
    auto* pa = static_cast<Windows::Foundation::IPropertyValue*>(
        const_cast<Object*>(a)->QueryInterface(Windows::Foundation::IPropertyValue::IID));
    if (!pa) return false; // objects compare by identity
    return pa->ValueEquals(b);
}

namespace Details {
namespace {
template <class T> String ShortestText(T v) {
    char text[64];
    auto end = std::to_chars(text, text + sizeof text, v).ptr;
    return String(std::wstring(text, end));
}
} // namespace

String FloatText(float v) {
    return ShortestText(v);
}
String FloatText(double v) {
    return ShortestText(v);
}
} // namespace Details

String DisplayText(const ref<Object>& o) {
    if (!o) return String();
    auto* pv =
        static_cast<Windows::Foundation::IPropertyValue*>(o->QueryInterface(Windows::Foundation::IPropertyValue::IID));
    if (pv) return pv->ValueText();
    return o->ToString();
}

} // namespace Platform
