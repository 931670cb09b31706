#include "NumberArgs.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "ElementQuery.h"

namespace CvnHost {

namespace {

// Each bound in its shortest form (a slider's 0 to 1, not 0.10000000000000001).
std::string Range(double min, double max) {
    auto shortest = [](double v) {
        char text[32];
        auto end = std::to_chars(text, text + sizeof text, v).ptr;
        return std::string(text, end);
    };
    return shortest(min) + " to " + shortest(max);
}

[[noreturn]] void Refuse(std::string_view text, const std::string& what, const std::string& takes) {
    throw CommandError(what + " must be " + takes + ", not \"" + std::string(text) + "\"");
}

} // namespace

int64_t ParseWholeNumber(std::string_view text, const std::string& what, int64_t min, int64_t max) {
    const std::string takes = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    std::string_view s = text;
    bool negative = !s.empty() && s.front() == '-';
    if (negative) s.remove_prefix(1);
    int base = 10;
    if (s.starts_with("0x") || s.starts_with("0X")) {
        base = 16;
        s.remove_prefix(2);
    }
    // Digits only: from_chars would take a second sign ("--1").
    if (s.empty() || !std::isxdigit(static_cast<unsigned char>(s.front()))) Refuse(text, what, takes);
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), magnitude, base);
    if (ec != std::errc() || end != s.data() + s.size()) Refuse(text, what, takes);
    // In range before it becomes signed: nothing wraps.
    constexpr uint64_t kMinMagnitude = uint64_t{1} << 63;
    if (magnitude > (negative ? kMinMagnitude : kMinMagnitude - 1)) Refuse(text, what, takes);
    int64_t v = !negative                    ? static_cast<int64_t>(magnitude)
                : magnitude == kMinMagnitude ? std::numeric_limits<int64_t>::min()
                                             : -static_cast<int64_t>(magnitude);
    if (v < min || v > max) Refuse(text, what, takes);
    return v;
}

double ParseFiniteNumber(std::string_view text, const std::string& what, double min, double max) {
    const std::string takes = "a number from " + Range(min, max);
    // Decimal only: strtod would also take "nan", "inf", hexadecimal and leading blanks.
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    size_t digits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, ++digits;
    }
    if (digits == 0) Refuse(text, what, takes);
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        size_t exponent = 0;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])))
            ++i, ++exponent;
        if (exponent == 0) Refuse(text, what, takes);
    }
    if (i != text.size()) Refuse(text, what, takes);
    std::string copy(text);
    double v = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(v) || v < min || v > max) Refuse(text, what, takes);
    return v;
}

} // namespace CvnHost
