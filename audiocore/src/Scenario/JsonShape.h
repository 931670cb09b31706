#pragma once
// Checks JSON text before it is parsed into values: nesting within a small bound (the parser and
// the value tree recurse, so deep nesting would overflow the stack), no number beyond the range
// of a double, and no key twice in one object, keys compared as the parser decodes them (it would
// keep the last without a word).
// Comments (// and /* */) are skipped as the scenario parser skips them.
#include <cstddef>
#include <string>
#include <string_view>

namespace CvnAudioCore::Scenario {

// The scenario format needs a handful of levels (a device, its effect, a list in it, an item).
inline constexpr size_t kMaxJsonDepth = 16;

// Throws Platform::InvalidArgumentException "<source>: line L, column C: <reason>" at the first
// place that breaks a rule; syntax is left to the parser.
void CheckJsonShape(std::string_view text, const std::string& source);

// 1-based line and column of a byte offset.
size_t LineOf(std::string_view text, size_t index, size_t& column);

} // namespace CvnAudioCore::Scenario
