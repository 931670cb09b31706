#include "runtime/String.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <new>
#include <ostream>
#include <stdexcept>

#include "runtime/ObjectMemory.h"

namespace Platform {

String::Rep* String::Make(size_t n, wchar_t*& chars) {
    if (n >= UINT32_MAX) throw std::length_error("string too long");
    void* memory = Details::TakeObjectMemory(sizeof(Rep) + (n + 1) * sizeof(wchar_t));
    auto* r = new (memory) Rep{{1}, static_cast<uint32_t>(n)};
    chars = reinterpret_cast<wchar_t*>(r + 1);
    chars[n] = L'\0';
    return r;
}

void String::Free(Rep* r) noexcept {
    size_t bytes = sizeof(Rep) + (r->size + 1) * sizeof(wchar_t);
    r->~Rep();
    Details::GiveObjectMemory(r, bytes);
}

String::String(const wchar_t* s)
    : String(std::wstring_view(s ? s : L"")) {}
String::String(const wchar_t* s, size_t n)
    : String(s ? std::wstring_view(s, n) : std::wstring_view()) {}
String::String(std::wstring_view s) {
    if (s.empty()) return;
    wchar_t* chars;
    r_ = Make(s.size(), chars);
    std::wmemcpy(chars, s.data(), s.size());
}

String String::FromUtf8(std::string_view utf8) {
    // Markup and scenario text is nearly all ASCII: widened straight into the value, no temporary.
    if (std::all_of(utf8.begin(), utf8.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        String s;
        if (utf8.empty()) return s;
        wchar_t* chars;
        s.r_ = Make(utf8.size(), chars);
        std::copy(utf8.begin(), utf8.end(), chars);
        return s;
    }
    return String(Platform::FromUtf8(utf8));
}
std::string String::ToUtf8() const {
    return Platform::ToUtf8(View());
}

String operator+(const String& a, const String& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    String joined;
    wchar_t* chars;
    joined.r_ = String::Make(size_t{a.Length()} + b.Length(), chars);
    std::wmemcpy(chars, a.Data(), a.Length());
    std::wmemcpy(chars + a.Length(), b.Data(), b.Length());
    return joined;
}

namespace {
// One character as UTF-8 into out (room for four bytes); answers its length. What is not a
// Unicode scalar value is written as U+FFFD.
size_t EncodeUtf8(wchar_t wc, char* out) noexcept {
    auto c = static_cast<uint32_t>(wc);
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    size_t len = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    static constexpr uint8_t kLead[] = {0, 0, 0xC0, 0xE0, 0xF0};
    for (size_t i = len; i-- > 1;) {
        out[i] = static_cast<char>(0x80 | (c & 0x3F));
        c >>= 6;
    }
    out[0] = static_cast<char>(kLead[len] | c);
    return len;
}
} // namespace

std::string ToUtf8(std::wstring_view s) {
    std::string out;
    out.reserve(s.size());
    char bytes[4];
    for (wchar_t wc : s)
        out.append(bytes, EncodeUtf8(wc, bytes));
    return out;
}

size_t ToUtf8(std::wstring_view s, char* buffer, size_t bound) noexcept {
    if (!buffer || bound == 0) return 0;
    size_t n = 0;
    char bytes[4];
    for (wchar_t wc : s) {
        size_t len = EncodeUtf8(wc, bytes);
        if (n + len > bound - 1) break;
        std::memcpy(buffer + n, bytes, len);
        n += len;
    }
    buffer[n] = '\0';
    return n;
}

std::wstring FromUtf8(std::string_view s) {
    // Each ill-formed sequence (a stray or missing continuation byte, an overlong form, a
    // surrogate, a value past U+10FFFF) becomes one U+FFFD, and decoding goes on at the byte
    // that broke it, so no well-formed text after it is lost.
    std::wstring out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<uint8_t>(s[i]);
        if (b < 0x80) {
            out += static_cast<wchar_t>(b);
            ++i;
            continue;
        }
        size_t n = (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
        uint32_t c = n == 2 ? b & 0x1F : n == 3 ? b & 0x0F : b & 0x07;
        size_t k = 1;
        for (; n && k < n && i + k < s.size(); ++k) {
            auto cb = static_cast<uint8_t>(s[i + k]);
            if ((cb & 0xC0) != 0x80) break;
            c = (c << 6) | (cb & 0x3F);
        }
        static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
        if (n == 0 || k < n || c < kMin[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += L'\uFFFD';
            i += n == 0 ? 1 : k;
            continue;
        }
        out += static_cast<wchar_t>(c);
        i += n;
    }
    return out;
}

std::ostream& operator<<(std::ostream& os, const String& s) {
    return os << s.ToUtf8();
}

} // namespace Platform
