#include "Scenario/JsonShape.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <set>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/Exception.h"

namespace CvnAudioCore::Scenario {

size_t LineOf(std::string_view text, size_t index, size_t& column) {
    index = std::min(index, text.size());
    size_t line = 1, start = 0;
    for (size_t i = 0; i < index; ++i) {
        if (text[i] == '\n') {
            ++line;
            start = i + 1;
        }
    }
    column = index - start + 1;
    return line;
}

namespace {
[[noreturn]] void FailAt(std::string_view text, size_t at, const std::string& source, const std::string& reason) {
    size_t column = 0;
    size_t line = LineOf(text, at, column);
    throw Platform::InvalidArgumentException(Platform::String::FromUtf8(
        source + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason));
}

// A key as the parser reads it: escapes decoded, so "Vol\u0075me" is "Volume". raw is the
// text between the quotes; a malformed one is left as written, for the parser to refuse.
std::string DecodedKey(std::string_view raw) {
    if (raw.find('\\') == std::string_view::npos) return std::string(raw);
    try {
        return nlohmann::json::parse("\"" + std::string(raw) + "\"").get<std::string>();
    } catch (const nlohmann::json::exception&) {
        return std::string(raw);
    }
}

bool IsNumberChar(char c) {
    return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}
} // namespace

void CheckJsonShape(std::string_view text, const std::string& source) {
    // One frame per open object or array; an object remembers its keys, decoded.
    struct Frame {
        bool object;
        bool expectKey;
        std::set<std::string> keys;
    };
    std::vector<Frame> open;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            size_t start = i;
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
            if (!open.empty() && open.back().object && open.back().expectKey) {
                open.back().expectKey = false;
                auto raw = text.substr(start + 1, std::min(i, text.size()) - start - 1);
                if (!open.back().keys.insert(DecodedKey(raw)).second)
                    FailAt(text, start, source, "a second \"" + std::string(raw) + "\" in one object");
            }
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            auto end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '[' || c == '{') {
            if (open.size() >= kMaxJsonDepth)
                FailAt(text, i, source, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels");
            open.push_back({c == '{', c == '{', {}});
        } else if (c == ']' || c == '}') {
            if (!open.empty()) open.pop_back();
        } else if (c == ',') {
            if (!open.empty() && open.back().object) open.back().expectKey = true;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < text.size() && IsNumberChar(text[end]))
                ++end;
            std::string number(text.substr(i, end - i));
            errno = 0;
            double v = std::strtod(number.c_str(), nullptr);
            if (errno == ERANGE && std::isinf(v))
                FailAt(text, i, source, "the number " + number + " is beyond the range of a double");
            i = end - 1;
        }
    }
}

} // namespace CvnAudioCore::Scenario
