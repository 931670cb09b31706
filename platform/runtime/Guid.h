#pragma once
#pragma GCC visibility push(default)
#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Platform {

struct Guid {
    uint32_t Data1 = 0;
    uint16_t Data2 = 0;
    uint16_t Data3 = 0;
    uint8_t Data4[8] = {};

    // Two words compared, not eleven fields: casts compare ids all the time.
    [[gnu::always_inline]] constexpr bool operator==(const Guid& o) const noexcept {
        auto a = std::bit_cast<std::array<uint64_t, 2>>(*this), b = std::bit_cast<std::array<uint64_t, 2>>(o);
        return ((a[0] ^ b[0]) | (a[1] ^ b[1])) == 0;
    }
};

namespace Details {
constexpr uint64_t Fnv1a(uint64_t h, std::string_view s) {
    for (char c : s) {
        h ^= static_cast<uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}
constexpr int HexDigit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}
} // namespace Details

// A stable id derived from a type's full name. Generic instantiations hash their parts in order,
// so "IVector`1<" + "Int32" + ">" gives the same id wherever it is computed.
constexpr Guid GuidFromName(std::initializer_list<std::string_view> parts) {
    uint64_t a = 14695981039346656037ull, b = 0x6a09e667f3bcc909ull;
    for (auto p : parts) {
        a = Details::Fnv1a(a, p);
        b = Details::Fnv1a(b ^ 0x9e3779b97f4a7c15ull, p);
    }
    Guid g;
    g.Data1 = static_cast<uint32_t>(a >> 32);
    g.Data2 = static_cast<uint16_t>(a >> 16);
    g.Data3 = static_cast<uint16_t>(a);
    for (int i = 0; i < 8; ++i) g.Data4[i] = static_cast<uint8_t>(b >> (56 - 8 * i));
    return g;
}
constexpr Guid GuidFromName(std::string_view name) { return GuidFromName({name}); }

// Parses "{D9717069-655A-4A16-B3E0-6FEEAA0018F3}" (braces optional) at compile time.
constexpr Guid ParseGuid(std::string_view s) {
    if (!s.empty() && s.front() == '{') s = s.substr(1, s.size() - 2);
    uint8_t bytes[16] = {};
    int n = 0;
    for (size_t i = 0; i < s.size() && n < 16;) {
        if (s[i] == '-') {
            ++i;
            continue;
        }
        if (i + 1 == s.size()) throw "malformed guid";
        int hi = Details::HexDigit(s[i]), lo = Details::HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) throw "malformed guid";
        bytes[n++] = static_cast<uint8_t>(hi * 16 + lo);
        i += 2;
    }
    if (n != 16) throw "malformed guid";
    Guid g;
    g.Data1 = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
    g.Data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
    g.Data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
    for (int i = 0; i < 8; ++i) g.Data4[i] = bytes[8 + i];
    return g;
}

std::string ToString(const Guid& g); // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"

} // namespace Platform

#pragma GCC visibility pop
