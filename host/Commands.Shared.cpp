// What the groups of commands share: the core's test control, elements by address, on and off, core values.
#include "Commands.Shared.h"

#include "runtime/Box.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

// Command lines reach the runner as UTF-8, while the platform and the core take String.
String Wide(const std::string& s) {
    return String::FromUtf8(s);
}

// Matching is exact: "True" passes, but "TRUE", "1" and the empty word throw.
bool ParseOnOff(const std::string& text) {
    if (text == "on" || text == "true" || text == "True") return true;
    if (text == "off" || text == "false" || text == "False") return false;
    throw CommandError("expected on or off, not \"" + text + "\"");
}

ref<CvnAudioCore::Testing::RCoreControl> CoreControl() {
    return CvnAudioCore::Testing::RCoreControl::Get();
}

using Windows::UI::Xaml::UIElement;

ref<UIElement> Element(Host& host, const std::string& address, const Takes& takes) {
    return FindShownElement(host.Root(), address, takes);
}

// The element found is put to takes once more, so callers get one that fits or a CommandError.
// Callers word why as a clause that begins with a comma, as in ", not a frame".
ref<UIElement> Needed(Host& host, const std::string& address, const Takes& takes, const std::string& why) {
    auto e = Element(host, address, takes);
    if (!takes(e)) throw CommandError(NotTaken(host.Root(), address, e, takes, why));
    return e;
}

namespace {

bool IsBoolean(const ref<Platform::Object>& v) {
    return static_cast<bool>(v.try_as<Platform::IBox<bool>>());
}

} // namespace

// The value is fetched first to learn its type; unless it is a boolean, the core is then asked
// again for its text.
std::string CoreValueText(const String& path) {
    auto core = CoreControl();
    auto value = core->GetValue(path);
    return IsBoolean(value) ? ValueText(value).ToUtf8() : core->GetText(path).ToUtf8();
}

} // namespace CvnHost
