#pragma once
// The numbers of cvn-host's command lines, read in one place: a whole number is an optional '-'
// and decimal digits (or 0x and hexadecimal digits), a number also takes a fraction and an
// exponent; each within its range. Anything else raises CommandError naming the argument and
// what it takes ("INDEX must be a whole number from 0 to 2147483647, not \"4294967297\"").
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace CvnHost {

int64_t ParseWholeNumber(std::string_view text, const std::string& what, int64_t min, int64_t max);

template <class T> T ParseWholeNumberAs(std::string_view text, const std::string& what) {
    return static_cast<T>(ParseWholeNumber(text, what, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// A finite number within [min, max]: no nan, no infinity, nothing the parser would round to one.
double ParseFiniteNumber(std::string_view text, const std::string& what,
                         double min = -std::numeric_limits<double>::max(),
                         double max = std::numeric_limits<double>::max());

} // namespace CvnHost
