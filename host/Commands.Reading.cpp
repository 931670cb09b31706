// The commands of reading and waiting: get, expect, wait, idle and the URIs launched.
#include "Commands.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "Commands.Shared.h"
#include "NumberArgs.h"
#include "appmodel/Launcher.h"
#include "runtime/Box.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

namespace {

using Windows::UI::Xaml::UIElement;

// An element that has the property.
Takes Having(const std::string& prop) {
    return [name = Wide(prop)](const ref<UIElement>& e) {
        return ReadProperty(ref<Platform::Object>(e), name).has_value();
    };
}

// The expected text read as a number of the value's own type; nothing when the value is no number.
template <class T> std::optional<bool> SameNumberAs(const ref<Platform::Object>& value, const std::string& expected) {
    auto box = value.try_as<Platform::IBox<T>>();
    if (!box) return std::nullopt;
    using Read = std::conditional_t<std::is_floating_point_v<T>, T, long double>; // every whole number exactly
    Read e{};
    auto [end, ec] = std::from_chars(expected.data(), expected.data() + expected.size(), e);
    if (ec != std::errc() || end != expected.data() + expected.size()) return false;
    if constexpr (std::is_floating_point_v<T>)
        return e == box->Value() || (std::isnan(e) && std::isnan(box->Value()));
    else
        return e == static_cast<long double>(box->Value());
}

// Whether a value, printed as actual, is what a script expects: a number as a number (0.50 is
// 0.5, a Single as a Single), a boolean as True or true, a list or a record as JSON whatever its
// blanks, anything else as it reads.
bool SameValue(const ref<Platform::Object>& value, const std::string& actual, const std::string& expected) {
    if (actual == expected) return true;
    for (auto same : {SameNumberAs<float>(value, expected), SameNumberAs<double>(value, expected),
                      SameNumberAs<int32_t>(value, expected), SameNumberAs<uint32_t>(value, expected),
                      SameNumberAs<int64_t>(value, expected), SameNumberAs<uint64_t>(value, expected),
                      SameNumberAs<int16_t>(value, expected), SameNumberAs<uint16_t>(value, expected),
                      SameNumberAs<uint8_t>(value, expected)})
        if (same) return *same;
    // A boolean reads True or False; a script may write it as core set takes it, true or false.
    auto boolean = [](const std::string& t) {
        return t == "True" || t == "true" ? 1 : t == "False" || t == "false" ? 0 : -1;
    };
    if (boolean(actual) >= 0) return boolean(actual) == boolean(expected);
    if (actual.starts_with('[') || actual.starts_with('{')) {
        auto json = [](const std::string& t) { return nlohmann::json::parse(t, nullptr, false); };
        auto a = json(actual), e = json(expected);
        return !a.is_discarded() && !e.is_discarded() && a == e;
    }
    return false;
}

} // namespace

void CommandRunner::Get(const Args& a) {
    a.At(1, "a NAME");
    const std::string& prop = a.At(2, "a PROP");
    out_ << PropertyOf(a.words[1].raw, prop).text.ToUtf8() << '\n';
}

void CommandRunner::Expect(const Args& a) {
    const std::string& what = a.At(1, "NAME PROP VALUE or core PATH VALUE");
    std::string actual, expected, subject;
    ref<Platform::Object> value;
    if (what == "core") {
        const std::string& path = a.At(2, "a PATH");
        a.At(3, "a VALUE");
        subject = "core " + path;
        value = CoreControl()->GetValue(Wide(path));
        actual = CoreValueText(Wide(path));
        // A string compares as it reads, without the quotes the core's text gives it; the empty
        // string as "".
        if (actual.size() > 2 && actual.front() == '"' && actual.back() == '"')
            actual = actual.substr(1, actual.size() - 2);
        expected = a.Rest(3); // a list or a record as JSON, blanks and all
    } else {
        const std::string& prop = a.At(2, "a PROP");
        expected = a.At(3, "a VALUE");
        a.Only(4, "expect NAME PROP VALUE (a VALUE with blanks in quotes)");
        auto reading = PropertyOf(a.words[1].raw, prop);
        value = reading.value;
        actual = reading.text.ToUtf8();
        subject = a.words[1].raw + " " + prop;
    }
    if (expected.empty()) expected = "\"\""; // written ""
    if (!SameValue(value, actual, expected)) {
        auto shown = [](const std::string& t) { return t == "\"\"" ? t : "\"" + t + "\""; };
        throw CommandError(subject + " is " + shown(actual) + ", expected " + shown(expected));
    }
}

PropertyReading CommandRunner::PropertyOf(const std::string& address, const std::string& prop) {
    auto has = Having(prop);
    auto element = Needed(host_, address, has, ", which has no property " + prop);
    return *ReadPropertyAsPrinted(ref<Platform::Object>(element), Wide(prop));
}

void CommandRunner::Wait(const Args& a) {
    host_.Wait(ParseWholeNumber(a.At(1, "a time in MS"), "MS", 0, Host::kMaxWaitMs));
}

void CommandRunner::Idle(const Args& a) {
    a.Only(1, "idle");
    host_.Settle();
}

void CommandRunner::Launches(const Args& a) {
    a.Only(1, "launches");
    for (auto& uri : Windows::System::Launcher::LaunchedUris())
        out_ << uri->AbsoluteUri().ToUtf8() << '\n';
}

} // namespace CvnHost
