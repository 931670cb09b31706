#include "Commands.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "CvnAudioCore/RAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "ElementQuery.h"
#include "HostTree.h"
#include "NumberArgs.h"
#include "appmodel/ActivatedEventArgs.h"
#include "appmodel/ActivationCommand.h"
#include "appmodel/ApplicationView.h"
#include "appmodel/CoreApplication.h"
#include "appmodel/Launcher.h"
#include "appmodel/ResourceManager.h"
#include "appmodel/SystemNavigationManagerPreview.h"
#include "appmodel/UISettings.h"
#include "runtime/Box.h"
#include "runtime/Collections.h"
#include "runtime/Exception.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Page.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Controls/Primitives/ButtonBase.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Input/InputSimulation.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

namespace {

String Wide(const std::string& s) {
    return String::FromUtf8(s);
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A failure code (or 0) by number or by its usual name.
HRESULT ParseFailureCode(const std::string& text) {
    static const std::map<std::string, HRESULT, std::less<>> kNames{
        {"S_OK", S_OK},
        {"S_FALSE", S_FALSE},
        {"E_FAIL", E_FAIL},
        {"E_INVALIDARG", E_INVALIDARG},
        {"E_ACCESSDENIED", E_ACCESSDENIED},
        {"E_NOTIMPL", E_NOTIMPL},
        {"E_NOINTERFACE", E_NOINTERFACE},
        {"E_POINTER", E_POINTER},
        {"E_BOUNDS", E_BOUNDS},
        {"E_OUTOFMEMORY", E_OUTOFMEMORY},
        {"E_UNEXPECTED", E_UNEXPECTED},
        {"RPC_E_DISCONNECTED", RPC_E_DISCONNECTED},
        {"RPC_E_WRONG_THREAD", RPC_E_WRONG_THREAD},
        {"REGDB_E_CLASSNOTREG", REGDB_E_CLASSNOTREG},
    };
    constexpr const char* kForms = "a failure code in hexadecimal (0x80004005), by its name (E_FAIL, E_INVALIDARG, "
                                   "RPC_E_DISCONNECTED, ...) or as a negative decimal (-2147467259), or 0 to clear";
    HRESULT code = S_OK;
    if (auto it = kNames.find(text); it != kNames.end()) {
        code = it->second;
    } else {
        try {
            code = static_cast<HRESULT>(static_cast<uint32_t>(ParseWholeNumber(text, "CODE", INT32_MIN, UINT32_MAX)));
        } catch (const CommandError&) {
            throw CommandError(std::string("CODE must be ") + kForms + ", not \"" + text + "\"");
        }
    }
    // A success code would be injected and fail nothing.
    if (code != S_OK && SUCCEEDED(code))
        throw CommandError("CODE " + text + " is a success code, which fails nothing: give " + kForms);
    return code;
}

bool ParseOnOff(const std::string& text) {
    if (text == "on" || text == "true" || text == "True") return true;
    if (text == "off" || text == "false" || text == "False") return false;
    throw CommandError("expected on or off, not \"" + text + "\"");
}

std::string ColorText(const std::optional<Windows::UI::Color>& c) {
    if (!c) return "system";
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c->A, c->R, c->G, c->B);
    return text;
}

ref<CvnAudioCore::Testing::RCoreControl> CoreControl() {
    return CvnAudioCore::Testing::RCoreControl::Get();
}

using Windows::UI::Xaml::UIElement;

// An element by address: in the window, else in an open popup, else in the open dialog. Of
// several that show one text, the first that takes the command.
ref<UIElement> Element(Host& host, const std::string& address, const Takes& takes = {}) {
    return FindShownElement(host.Root(), address, takes);
}

// An element that must take the command; else what was found, and what near it would.
ref<UIElement> Needed(Host& host, const std::string& address, const Takes& takes, const std::string& why) {
    auto e = Element(host, address, takes);
    if (!takes(e)) throw CommandError(NotTaken(host.Root(), address, e, takes, why));
    return e;
}

template <class... T> Takes AnyOf() {
    return [](const ref<UIElement>& e) { return (static_cast<bool>(e.try_as<T>()) || ...); };
}

// A click or a tap lands on a control that takes it (a button, a switch, an item of a list), or
// inside one, within its page.
bool TakesClick(const ref<UIElement>& e) {
    using namespace Windows::UI::Xaml::Controls;
    for (auto at = e; at; at = at->VisualParent()) {
        if (at.try_as<Primitives::ButtonBase>() || at.try_as<ToggleSwitch>() || at.try_as<Primitives::SelectorItem>())
            return true;
        if (at.try_as<Page>() || at.try_as<Frame>()) return false;
    }
    return false;
}

// What each input command takes, for the element that would take it in place of a hidden one.
Takes InputTakes(const std::string& verb) {
    using namespace Windows::UI::Xaml::Controls;
    if (verb == "toggle") return AnyOf<ToggleSwitch, Primitives::ToggleButton>();
    if (verb == "check" || verb == "uncheck") return AnyOf<Primitives::ToggleButton>();
    if (verb == "set") return AnyOf<Slider, TextBox>();
    if (verb == "select") return AnyOf<Primitives::Selector>();
    if (verb == "type" || verb == "leave") return AnyOf<TextBox>();
    if (verb == "focus" || verb == "key") return AnyOf<Control>();
    return TakesClick;
}

// An element that has the property.
Takes Having(const std::string& prop) {
    return [name = Wide(prop)](const ref<UIElement>& e) {
        return ReadProperty(ref<Platform::Object>(e), name).has_value();
    };
}

// A hyperlink by name in the same places; null when there is none.
ref<Windows::UI::Xaml::Documents::Hyperlink> Hyperlink(Host& host, const std::string& address) {
    return FindShownHyperlink(host.Root(), address);
}

template <class T> ref<T> ElementAs(Host& host, const std::string& address, const char* kind) {
    return Needed(host, address, AnyOf<T>(), std::string(", not ") + kind).template as<T>();
}

// An endpoint of the core by name or id, as the device list holds it.
ref<Platform::Object> Endpoint(const std::string& key) {
    auto core = CoreControl();
    String id = core->GetText(Wide("device[" + key + "].sEndpointId")); // fails for an unknown endpoint
    auto devices = core->GetValue(L"platform.AudioDevices").try_as<Windows::Foundation::Collections::IBindableVector>();
    for (uint32_t i = 0; devices && i < devices->Size(); ++i)
        if (core->GetText(Wide("platform.AudioDevices[" + std::to_string(i) + "].sEndpointId")) == id)
            return devices->GetAtObject(i);
    throw CommandError("the endpoint " + key + " is not present");
}

Windows::System::VirtualKey ParseKey(const std::string& name) {
    using K = Windows::System::VirtualKey;
    static const std::map<std::string, K, std::less<>> kKeys{
        {"Enter", K::Enter},   {"Space", K::Space},       {"Escape", K::Escape}, {"Tab", K::Tab},
        {"Back", K::Back},     {"Delete", K::Delete},     {"Left", K::Left},     {"Up", K::Up},
        {"Right", K::Right},   {"Down", K::Down},         {"Home", K::Home},     {"End", K::End},
        {"PageUp", K::PageUp}, {"PageDown", K::PageDown}, {"F1", K::F1},         {"F5", K::F5},
    };
    if (auto it = kKeys.find(name); it != kKeys.end()) return it->second;
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<K>(name[0]);
    return static_cast<K>(ParseWholeNumber(name, "KEY (a key name or its number)", 0, 255));
}

bool IsBoolean(const ref<Platform::Object>& v) {
    return static_cast<bool>(v.try_as<Platform::IBox<bool>>());
}

// A core value as get prints it: a boolean as an element's reads, anything else as the core writes it.
std::string CoreValueText(const String& path) {
    auto core = CoreControl();
    auto value = core->GetValue(path);
    return IsBoolean(value) ? ValueText(value).ToUtf8() : core->GetText(path).ToUtf8();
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

// "Name: Type = value" from the core, with its booleans as get prints them.
std::string MemberLine(const String& line) {
    std::string text = line.ToUtf8();
    static constexpr std::pair<std::string_view, std::string_view> kBooleans[] = {
        {": Boolean = true", ": Boolean = True"}, {": Boolean = false", ": Boolean = False"}};
    for (auto [core, shown] : kBooleans)
        if (text.ends_with(core)) return text.substr(0, text.size() - core.size()) + std::string(shown);
    return text;
}

// What an item of a list of core objects is called: its Name (a jack's JackName), else its type.
std::string ItemName(const String& itemPath, const ref<Platform::Object>& item) {
    auto core = CoreControl();
    for (const wchar_t* member : {L".Name", L".JackName"}) {
        try {
            String text = core->GetText(itemPath + member);
            std::string name = text.ToUtf8();
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
            return name;
        } catch (const Platform::InvalidArgumentException&) {
            // the item has no such member
        }
    }
    return item ? TypeLabel(*item).ToUtf8() : std::string("null");
}

// What core get and core list print for a path: a value on one line; an object's members with
// their values, one a line; a list of core objects by the name of each item.
std::vector<std::string> CoreLines(const std::string& text, bool list) {
    auto core = CoreControl();
    String path = Wide(text);
    auto describe = [&] {
        std::vector<std::string> lines;
        auto members = core->Describe(path);
        for (uint32_t i = 0; i < members->Size(); ++i)
            lines.push_back(MemberLine(members->GetAt(i)));
        return lines;
    };
    ref<Platform::Object> value;
    try {
        value = core->GetValue(path);
    } catch (const Platform::InvalidArgumentException&) {
        // An object (device[Speakers]) is no member, yet it has members to show; a path that
        // names nothing fails with the member's error.
        try {
            return describe();
        } catch (const Platform::Exception&) {
        }
        throw;
    }
    if (auto items = value.try_as<Windows::Foundation::Collections::IBindableVector>()) {
        bool objects = items->Size() > 0;
        for (uint32_t i = 0; objects && i < items->Size(); ++i) {
            auto item = items->GetAtObject(i);
            objects = item && !item->QueryInterface(Windows::Foundation::IPropertyValue::IID);
        }
        if (objects) {
            std::vector<std::string> lines;
            for (uint32_t i = 0; i < items->Size(); ++i) {
                std::string index = "[" + std::to_string(i) + "]";
                lines.push_back(index + " " + ItemName(path + Wide(index), items->GetAtObject(i)));
            }
            return lines;
        }
    } else if (value && !value->QueryInterface(Windows::Foundation::IPropertyValue::IID)) {
        return describe(); // a member that holds a core object
    }
    if (list) throw CommandError("core path \"" + text + "\" names a value, not an object or a list: try core get");
    return {CoreValueText(path)};
}

// The members of a core object as core list names them ("Name: Type = value", "Name(): Type").
std::vector<std::string> MemberNames(const std::string& objectPath) {
    std::vector<std::string> names;
    auto lines = CoreControl()->Describe(Wide(objectPath));
    for (uint32_t i = 0; i < lines->Size(); ++i) {
        std::string line = lines->GetAt(i).ToUtf8();
        names.push_back(line.substr(0, line.find_first_of(":(")));
    }
    return names;
}

size_t EditDistance(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// For a path the core refused: the members closest to the one it names that its object lacks,
// and where to see them all; empty when the path fails for another reason.
std::string MemberHint(const std::string& path) {
    if (path.find("::") != std::string::npos) return {};
    // The dots outside brackets end the path's parts: device[{0.0.0.1}].Volume has two.
    std::vector<size_t> dots;
    for (size_t i = 0, depth = 0; i < path.size(); ++i) {
        if (path[i] == '[') ++depth;
        if (path[i] == ']' && depth) --depth;
        if (path[i] == '.' && !depth) dots.push_back(i);
    }
    // The longest part of the path that names an object; the part after it is the unknown member.
    for (auto dot = dots.rbegin(); dot != dots.rend(); ++dot) {
        std::string object = path.substr(0, *dot);
        std::vector<std::string> names;
        try {
            names = MemberNames(object);
        } catch (const Platform::Exception&) {
            continue;
        }
        auto next = std::find(dots.begin(), dots.end(), *dot) + 1;
        std::string member = path.substr(*dot + 1, (next == dots.end() ? path.size() : *next) - *dot - 1);
        member = member.substr(0, member.find('['));
        if (std::find(names.begin(), names.end(), member) != names.end()) return {}; // it fails further on
        std::vector<std::pair<size_t, std::string>> close;
        for (auto& name : names)
            if (size_t d = EditDistance(member, name); d <= std::max<size_t>(2, member.size() / 4))
                close.emplace_back(d, name);
        std::stable_sort(close.begin(), close.end(), [](auto& x, auto& y) { return x.first < y.first; });
        std::string hint = "; ";
        for (size_t i = 0; i < close.size() && i < 3; ++i)
            hint += (i ? ", " : "did you mean ") + close[i].second;
        return close.empty() ? "; core list " + object + " lists its members"
                             : hint + "? (core list " + object + " lists its members)";
    }
    return {};
}

// The word from begin. With holdBrackets, a blank between '[' and its ']' does not end it
// (device[Line In].Volume, a JSON list); false when a '[' of it is never closed.
bool ReadWord(std::string_view line, size_t begin, bool holdBrackets, Word& w) {
    w = {};
    size_t i = begin;
    int open = 0;
    while (i < line.size() && (open > 0 || !IsBlank(line[i]))) {
        if (line[i] == '"') {
            auto close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw CommandError("unclosed quote");
            w.raw.append(line.substr(i, close - i + 1));
            w.text.append(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (holdBrackets && line[i] == '[') ++open;
        if (holdBrackets && line[i] == ']' && open > 0) --open;
        w.raw += line[i];
        w.text += line[i];
        ++i;
    }
    w.end = i;
    return open == 0;
}

} // namespace

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        if (i == line.size() || line[i] == '#') break;
        Word w;
        // A '[' left open splits at blanks as any word, and the command says what is missing.
        if (!ReadWord(line, i, true, w)) ReadWord(line, i, false, w);
        i = w.end;
        words.push_back(std::move(w));
    }
    return words;
}

const std::string& CommandRunner::Args::At(size_t i, const char* what) const {
    if (i >= words.size()) throw CommandError(words[0].text + " needs " + what);
    return words[i].text;
}

void CommandRunner::Args::Only(size_t count, const char* usage) const {
    if (words.size() > count) throw CommandError(usage);
}

std::string CommandRunner::Args::Rest(size_t i) const {
    if (i >= words.size()) return {};
    if (i + 1 == words.size()) {
        // One word wholly in quotes loses them; quotes inside a word (JSON) stay as written.
        const std::string& raw = words[i].raw;
        bool quoted = raw.size() >= 2 && raw.front() == '"' && raw.find('"', 1) == raw.size() - 1;
        return quoted ? words[i].text : raw;
    }
    size_t begin = words[i - 1].end;
    while (begin < line.size() && IsBlank(line[begin]))
        ++begin;
    return std::string(line.substr(begin, words.back().end - begin));
}

CommandRunner::CommandRunner(Host& host, std::ostream& out, std::ostream& err)
    : host_(host)
    , out_(out)
    , err_(err) {}

const std::map<std::string, CommandRunner::Handler, std::less<>>& CommandRunner::Table() {
    static const std::map<std::string, Handler, std::less<>> table{
        {"tree", &CommandRunner::Tree},
        {"pages", &CommandRunner::Pages},
        {"navigate", &CommandRunner::Navigate},
        {"click", &CommandRunner::Input},
        {"toggle", &CommandRunner::Input},
        {"check", &CommandRunner::Input},
        {"uncheck", &CommandRunner::Input},
        {"tap", &CommandRunner::Input},
        {"set", &CommandRunner::Input},
        {"select", &CommandRunner::Input},
        {"key", &CommandRunner::Input},
        {"press", &CommandRunner::Input},
        {"release", &CommandRunner::Input},
        {"move", &CommandRunner::Input},
        {"cancel", &CommandRunner::Input},
        {"focus", &CommandRunner::Input},
        {"type", &CommandRunner::Input},
        {"leave", &CommandRunner::Input},
        {"dialog", &CommandRunner::Dialog},
        {"protocol", &CommandRunner::Protocol},
        {"toast", &CommandRunner::Toast},
        {"show", &CommandRunner::Show},
        {"prelaunch", &CommandRunner::Prelaunch},
        {"background", &CommandRunner::Background},
        {"core", &CommandRunner::Core},
        {"app", &CommandRunner::AppCommand},
        {"qualifier", &CommandRunner::Qualifier},
        {"titlebar", &CommandRunner::TitleBar},
        {"accent", &CommandRunner::Accent},
        {"window", &CommandRunner::WindowCommand},
        {"get", &CommandRunner::Get},
        {"expect", &CommandRunner::Expect},
        {"wait", &CommandRunner::Wait},
        {"idle", &CommandRunner::Idle},
        {"launches", &CommandRunner::Launches},
        {"quit",
         [](CommandRunner& r, const Args& a) {
             a.Only(1, "quit");
             r.quit_ = true;
         }},
        {"help",
         [](CommandRunner& r, const Args& a) {
             a.Only(1, "help");
             r.out_ << CommandList();
         }},
    };
    return table;
}

std::string CommandRunner::CommandList() {
    // One command a line with what it does.
    static constexpr std::pair<const char*, const char*> kCommands[] = {
        {"tree [--all] [NAME]",
         "the visual tree: the window, then each open flyout or popup (--all: collapsed parts too)"},
        {"pages", "every frame with its page and navigation parameter"},
        {"navigate FRAME PAGE [DEVICE]", "shows the component's PAGE in FRAME, for that endpoint (its name or id)"},
        {"click NAME", "a click with the mouse's left button (a Hyperlink by its x:Name too)"},
        {"tap NAME", "a tap with a finger"},
        {"toggle NAME", "a click on a toggle switch or a toggle button"},
        {"check NAME", "clicks a check box or toggle button until it is checked"},
        {"uncheck NAME", "clicks a check box or toggle button until it is unchecked"},
        {"set NAME VALUE", "drags a slider to VALUE, or types VALUE over a text box's text and leaves it"},
        {"select NAME INDEX", "chooses the item at INDEX (from 0) of a list view or combo box"},
        {"key NAME KEY", "presses KEY (Enter, Space, Tab, Left, A, ...) on the element"},
        {"press NAME [mouse|right|touch|pen]", "a pointer goes down on the element"},
        {"release NAME", "the pointer comes up over the element"},
        {"move NAME", "the pointer moves over the element"},
        {"cancel NAME", "the system takes the pointer away"},
        {"focus NAME", "gives the element the keyboard focus"},
        {"type NAME TEXT", "types TEXT into a text box; the focus stays"},
        {"leave NAME", "the focus leaves a text box"},
        {"dialog", "the open dialog: its title, content and buttons"},
        {"dialog primary|secondary|close", "answers the open dialog with that button"},
        {"protocol PATH", "a protocol activation (cvnaudio:PATH)"},
        {"toast ARG", "a toast activation with ARG"},
        {"show ARG [force]", "the host shows the main page with ARG (\"\" for none)"},
        {"prelaunch ARG", "a prelaunch activation"},
        {"background ARG", "a background activation"},
        {"core get PATH", "a core value; an object's members with their values; a list of objects by name"},
        {"core list PATH", "an object's members with their values, one a line; a list of objects by name"},
        {"core set PATH VALUE", "changes a value as the driver would (a list or a record as JSON)"},
        {"core plug JACK", "plugs a jack: its endpoints appear"},
        {"core unplug JACK", "unplugs a jack: its endpoints go"},
        {"core add-device JSON", "adds an endpoint described as a scenario's device; prints its id"},
        {"core remove-device NAME", "removes an endpoint"},
        {"core suspend", "the audio service's connection goes away"},
        {"core resume", "the audio service's connection comes back"},
        {"core notify CODE VALUE [TEXT]", "a service event"},
        {"core fail PATH CODE",
         "the panel's calls of the member or method fail with CODE (0x80004005, E_FAIL, -2147467259; 0: no longer)"},
        {"core answer PATH [VALUE]", "a method's answer from now on (without VALUE: its own again)"},
        {"core changed PATH [NAME]", "the core raises a change notification without a change"},
        {"core calls", "the panel's calls on the core since the last core calls"},
        {"core thread on|off", "service and driver events on the core's own thread (off: the caller's)"},
        {"core enroll-rate N", "voice-enrollment units per 200 ms (0: counters only by core set)"},
        {"app dialog-flag on|off|get", "the App's speaker-tracking dialog flag"},
        {"app rpc-text", "the App's text for a failed service connection"},
        {"qualifier KEY VALUE", "a resource qualifier changes (Language, Contrast, ...)"},
        {"titlebar HEIGHT RIGHTINSET [LEFTINSET]", "the system's title bar changes its size"},
        {"accent R G B", "the system's accent colour changes"},
        {"window", "the window's theme, title bar and activations"},
        {"window close", "the user presses the close button (prints CloseAllowed=True|False)"},
        {"get NAME PROP", "an element's property"},
        {"expect NAME PROP VALUE", "fails unless the element's property reads VALUE (\"\" for an empty string)"},
        {"expect core PATH VALUE",
         "fails unless the core value reads VALUE (a string without its quotes, a list as JSON)"},
        {"wait MS", "what the core's thread raised arrives, then time passes (on a script's driven clock at once)"},
        {"idle", "what the core's thread raised arrives, and what waits on the dispatcher runs"},
        {"launches", "the URIs the panel launched"},
        {"help", "this list"},
        {"quit", "ends the program"},
    };
    static constexpr std::pair<const char*, const char*> kExamples[] = {
        {"click @\"Speakers\"", "the Speakers tile: their device page"},
        {"get @\"Mute Speakers\" IsChecked", "the main tab's mute box for the speakers"},
        {"set @\"Speakers Volume\" 0.5", "drags the speakers' volume slider"},
        {"get AudioOffloadPanel Visibility", "a collapsed panel, by its x:Name"},
        {"core get device[Speakers]", "every member of the speakers' endpoint with its value"},
        {"core get platform.PlaybackDevices", "the playback endpoints by name"},
    };
    auto lines = [](auto& rows) {
        size_t width = 0;
        for (auto [first, second] : rows)
            width = std::max(width, std::string_view(first).size());
        std::string text;
        for (auto [first, second] : rows)
            text += "  " + std::string(first) + std::string(width + 2 - std::string_view(first).size(), ' ') + second +
                    "\n";
        return text;
    };
    std::string roots;
    auto names = CoreControl()->Roots();
    for (uint32_t i = 0; i < names->Size(); ++i)
        roots += (i ? ", " : "") + names->GetAt(i).ToUtf8();
    return "commands:\n" + lines(kCommands) + R"(
VALUE as get prints it: "" an empty string, null a value that is not there, a number in its
      shortest form; expect compares numbers as numbers (0.50 is 0.5), true and True alike.
NAME  an element: its x:Name, or @Text (@"with blanks") for the text or accessible name it shows;
      #N for the N-th match (@Mute#2), [N] for an item container (PlaybackDevicesPageListView[0]),
      '/' to look inside the element before it (PlaybackDeviceList/MuteCheckBox). Where a text
      matches several elements, the first that takes the command is meant (a control for click).
      @Text sees only shown elements: tree --all lists the collapsed ones too; reach one by its
      x:Name (get AudioOffloadPanel Visibility).
PATH  a core value or object, beginning with one of
      )" + roots +
           R"(
      then .Member, and [N] for an item (device[Speakers].Volume, platform.PlaybackDevices[0].Name).
      A [...] holds its blanks, in a PATH and a NAME alike: core set device[Line In].Volume 0.5.
examples on the built-in desktop:
)" + lines(kExamples);
}

bool CommandRunner::Run(std::string_view line) {
    bool ok = true;
    try {
        Args args{line, SplitWords(line)};
        if (args.words.empty()) return true;
        auto it = Table().find(args.words[0].text);
        if (it == Table().end()) throw CommandError("unknown command " + args.words[0].text + " (try help)");
        it->second(*this, args);
    } catch (const CommandError& e) {
        err_ << "error: " << e.what() << '\n';
        ok = false;
    } catch (const Platform::Exception& e) {
        err_ << "error: " << ResultText(e.HResult()) << " " << e.Message().ToUtf8() << '\n';
        ok = false;
    } catch (const std::exception& e) {
        err_ << "error: " << e.what() << '\n';
        ok = false;
    }
    // Whatever the command set going on the UI thread has run before the next one.
    try {
        host_.Pump();
    } catch (const std::exception& e) {
        err_ << "error: " << e.what() << '\n';
        ok = false;
    }
    if (!ok) failed_ = true;
    err_.flush();
    out_.flush();
    return ok;
}

void CommandRunner::Tree(const Args& a) {
    bool all = false;
    std::string name;
    for (size_t i = 1; i < a.words.size(); ++i) {
        if (a.words[i].text == "--all" && !all)
            all = true;
        else if (a.words[i].text != "--all" && name.empty())
            name = a.words[i].raw;
        else
            throw CommandError("tree [--all] [NAME]");
    }
    if (!name.empty()) {
        out_ << TreeText(Element(host_, name), all);
        return;
    }
    // The window, then what is open above it.
    auto roots = ShownRoots(host_.Root());
    if (!host_.Root()) throw CommandError("the window shows nothing");
    for (auto& root : roots)
        out_ << TreeText(root, all);
}

void CommandRunner::Pages(const Args& a) {
    a.Only(1, "pages");
    auto root = host_.Root();
    if (!root) throw CommandError("the window shows nothing");
    ForEachElement(root, [&](const ref<Windows::UI::Xaml::UIElement>& e, int) {
        auto frame = e.try_as<Windows::UI::Xaml::Controls::Frame>();
        if (!frame) return true;
        std::string line = e == root ? "(window)" : "#" + frame->Name().ToUtf8();
        if (line == "#") line = "(frame)";
        auto page = frame->Content();
        line += ": " + (page ? TypeLabel(*page).ToUtf8() : std::string("(no page)"));
        if (auto parameter = frame->CurrentParameter()) {
            auto name = ReadProperty(parameter, L"Name");
            line += " " + (name && *name ? "device " + ValueText(*name).ToUtf8()
                                         : "\"" + ValueText(parameter).ToUtf8() + "\"");
        }
        out_ << line << '\n';
        return true;
    });
}

void CommandRunner::Navigate(const Args& a) {
    a.At(1, "a FRAME");
    auto frame = ElementAs<Windows::UI::Xaml::Controls::Frame>(host_, a.words[1].raw, "a frame");
    const std::string& page = a.At(2, "a PAGE");
    ref<Platform::Object> device;
    if (a.words.size() > 3) device = Endpoint(a.words[3].text);
    if (a.words.size() > 4) throw CommandError("navigate FRAME PAGE [DEVICE]");
    Windows::UI::Xaml::Interop::TypeName type{Wide("CvnAudioComponent." + page),
                                              Windows::UI::Xaml::Interop::TypeKind::Custom};
    if (!frame->Navigate(type, device)) throw CommandError("the frame did not show " + page);
}

void CommandRunner::Activate(const std::string& command) {
    auto args = Windows::ApplicationModel::Activation::ActivationArgumentsFromCommand(Wide(command));
    CheckResult(host_.App().OnActivated(args.as<Windows::ApplicationModel::Activation::IActivatedEventArgs>()),
                "App::OnActivated");
}

void CommandRunner::Protocol(const Args& a) {
    Activate("protocol cvnaudio:" + a.Rest(1));
}

void CommandRunner::Toast(const Args& a) {
    Activate("toast " + a.Rest(1));
}

void CommandRunner::Show(const Args& a) {
    const std::string& argument = a.At(1, "an argument (\"\" for none)");
    bool force = false;
    if (a.words.size() > 2) {
        if (a.words[2].text != "force") throw CommandError("show ARG [force]");
        force = true;
    }
    CheckResult(host_.App().ShowMainPage(Wide(argument), force), "App::ShowMainPage");
}

void CommandRunner::Prelaunch(const Args& a) {
    auto args = Platform::make<Windows::ApplicationModel::Activation::LaunchActivatedEventArgs>(Wide(a.Rest(1)), true);
    CheckResult(host_.App().OnPrelaunch(args), "App::OnPrelaunch");
}

void CommandRunner::Background(const Args& a) {
    auto args = Windows::ApplicationModel::Activation::ActivationArgumentsFromCommand(Wide("background " + a.Rest(1)));
    CheckResult(host_.App().OnBackgroundActivated(args), "App::OnBackgroundActivated");
}

void CommandRunner::Core(const Args& a) {
    try {
        CoreAction(a);
    } catch (const Platform::InvalidArgumentException& e) {
        // A misspelt member: the names the object has that come closest, and where they all are.
        std::string hint = a.words.size() > 2 ? MemberHint(a.words[2].text) : std::string();
        if (hint.empty()) throw;
        throw Platform::InvalidArgumentException(e.Message() + Wide(hint));
    }
}

void CommandRunner::CoreAction(const Args& a) {
    const std::string& sub = a.At(1, "what to do (try help)");
    auto core = CoreControl();
    if (sub == "get" || sub == "list") {
        for (auto& line : CoreLines(a.At(2, "a PATH"), sub == "list"))
            out_ << line << '\n';
    } else if (sub == "set") {
        a.At(3, "a VALUE");
        core->SetText(Wide(a.At(2, "a PATH")), Wide(a.Rest(3))); // a list or a record as JSON, blanks and all
    } else if (sub == "plug" || sub == "unplug") {
        core->PlugJack(Wide(a.At(2, "a JACK")), sub == "plug");
    } else if (sub == "add-device") {
        std::string json = a.Rest(2);
        if (json.empty()) throw CommandError("core add-device needs the device as JSON");
        out_ << core->AddDevice(Wide(json)).ToUtf8() << '\n';
    } else if (sub == "remove-device") {
        core->RemoveDevice(Wide(a.At(2, "a NAME")));
    } else if (sub == "thread") {
        // The service and driver events from the core's own thread, as the real core raises them.
        core->RaiseOnCoreThread(ParseOnOff(a.At(2, "on or off")));
    } else if (sub == "suspend") {
        a.Only(2, "core suspend");
        core->SuspendService();
        core->WaitForCoreThread();
    } else if (sub == "resume") {
        a.Only(2, "core resume");
        core->ResumeService();
        core->WaitForCoreThread();
    } else if (sub == "notify") {
        auto code = ParseWholeNumberAs<int32_t>(a.At(2, "a CODE"), "CODE");
        auto value = ParseWholeNumberAs<int32_t>(a.At(3, "a VALUE"), "VALUE");
        core->RaiseServiceChanged(Wide(a.Rest(4)), code, value);
        core->WaitForCoreThread();
    } else if (sub == "fail") {
        core->Fail(Wide(a.At(2, "a PATH")), ParseFailureCode(a.At(3, "a CODE")));
    } else if (sub == "answer") {
        String path = Wide(a.At(2, "a PATH"));
        if (a.words.size() > 3)
            core->SetAnswer(path, Wide(a.Rest(3)));
        else
            core->ClearAnswer(path);
    } else if (sub == "changed") {
        std::string path = a.At(2, "a PATH");
        if (a.words.size() > 3 && !a.words[3].text.empty()) path += "." + a.words[3].text;
        core->RaisePropertyChanged(Wide(path));
    } else if (sub == "enroll-rate") {
        // The voice enrollment's pace on every beam-forming effect: units per 200 ms; 0 leaves
        // the counters and notifications to core set and core notify.
        auto rate = ParseWholeNumberAs<int32_t>(a.At(2, "a RATE"), "RATE");
        if (rate < 0) throw CommandError("RATE is never negative");
        auto devices = CvnAudioCore::RAudioCore::Instance()->MMPlatform()->AudioDevices();
        for (uint32_t i = 0; i < devices->Size(); ++i) {
            auto device = devices->GetAt(i);
            if (!device->CvnCaptureBssEffect()) continue;
            core->SetText(L"device[" + device->sEndpointId() + L"].CvnCaptureBssEffect.SpkEnrollRate",
                          String(std::to_wstring(rate)));
        }
    } else if (sub == "calls") {
        a.Only(2, "core calls");
        auto calls = core->TakeJournal();
        for (uint32_t i = 0; i < calls->Size(); ++i)
            out_ << calls->GetAt(i).ToUtf8() << '\n';
    } else {
        throw CommandError("unknown core command " + sub + " (try help)");
    }
}

void CommandRunner::AppCommand(const Args& a) {
    const std::string& sub = a.At(1, "dialog-flag or rpc-text");
    auto& app = host_.App();
    if (sub == "dialog-flag") {
        const std::string& what = a.At(2, "on, off or get");
        if (what == "get") {
            bool value = false;
            CheckResult(app.get_SpeakerTrackingDialogIsOpened(&value), "App::SpeakerTrackingDialogIsOpened");
            out_ << (value ? "on" : "off") << '\n';
        } else {
            CheckResult(app.put_SpeakerTrackingDialogIsOpened(ParseOnOff(what)), "App::SpeakerTrackingDialogIsOpened");
        }
    } else if (sub == "rpc-text") {
        String text;
        CheckResult(app.get_RpcConnectFailedString(&text), "App::RpcConnectFailedString");
        out_ << text.ToUtf8() << '\n';
    } else {
        throw CommandError("unknown app command " + sub + " (try help)");
    }
}

void CommandRunner::Qualifier(const Args& a) {
    auto values =
        Windows::ApplicationModel::Resources::Core::ResourceManager::Current()->DefaultContext()->QualifierValues();
    values->Insert(Wide(a.At(1, "a KEY")), Wide(a.At(2, "a VALUE")));
}

void CommandRunner::TitleBar(const Args& a) {
    // Lengths on the screen: finite and not negative.
    double height = ParseFiniteNumber(a.At(1, "a HEIGHT"), "HEIGHT", 0);
    double right = ParseFiniteNumber(a.At(2, "a RIGHTINSET"), "RIGHTINSET", 0);
    auto bar = Windows::ApplicationModel::Core::CoreApplication::GetCurrentView()->TitleBar();
    double left =
        a.words.size() > 3 ? ParseFiniteNumber(a.words[3].text, "LEFTINSET", 0) : bar->SystemOverlayLeftInset();
    bar->SetLayoutMetrics(height, left, right);
}

void CommandRunner::Accent(const Args& a) {
    auto channel = [&](size_t i, const char* name) {
        return static_cast<uint8_t>(ParseWholeNumber(a.At(i, name), name, 0, 255));
    };
    Windows::UI::Color c{255, channel(1, "R"), channel(2, "G"), channel(3, "B")};
    // Returns once the system's notification has been handled; what it posted runs on the pump.
    Windows::UI::ViewManagement::UISettings::SetAccentColor(c);
}

void CommandRunner::WindowCommand(const Args& a) {
    if (a.words.size() > 1) {
        if (a.words[1].text != "close" || a.words.size() > 2) throw CommandError("window [close]");
        // The user pressed the close button; the window stays, so the script goes on.
        auto op = Windows::UI::Core::Preview::SystemNavigationManagerPreview::GetForCurrentView()->RequestClose();
        host_.Pump();
        if (op->Status() != Windows::Foundation::AsyncStatus::Completed)
            throw CommandError("the close request is still deferred");
        out_ << "CloseAllowed=" << (op->GetResults() ? "True" : "False") << '\n';
        return;
    }
    using Part = Windows::UI::ViewManagement::ApplicationViewTitleBar::Part;
    auto coreBar = Windows::ApplicationModel::Core::CoreApplication::GetCurrentView()->TitleBar();
    auto app = Windows::UI::Xaml::Application::Current();
    bool dark = app && app->RequestedTheme() == Windows::UI::Xaml::ApplicationTheme::Dark;
    out_ << "Theme=" << (dark ? "Dark" : "Light") << '\n';
    out_ << "ExtendViewIntoTitleBar=" << (coreBar->ExtendViewIntoTitleBar() ? "True" : "False") << '\n';
    out_ << "TitleBarHeight=" << ValueText(Platform::box(coreBar->Height())).ToUtf8()
         << " SystemOverlayLeftInset=" << ValueText(Platform::box(coreBar->SystemOverlayLeftInset())).ToUtf8()
         << " SystemOverlayRightInset=" << ValueText(Platform::box(coreBar->SystemOverlayRightInset())).ToUtf8()
         << '\n';
    auto bar = Windows::UI::ViewManagement::ApplicationView::GetForCurrentView()->TitleBar();
    static constexpr std::pair<Part, const char*> kButtons[] = {
        {Part::ButtonBackground, "ButtonBackgroundColor"},
        {Part::ButtonForeground, "ButtonForegroundColor"},
        {Part::ButtonHoverBackground, "ButtonHoverBackgroundColor"},
        {Part::ButtonHoverForeground, "ButtonHoverForegroundColor"},
        {Part::ButtonPressedBackground, "ButtonPressedBackgroundColor"},
        {Part::ButtonPressedForeground, "ButtonPressedForegroundColor"},
        {Part::ButtonInactiveBackground, "ButtonInactiveBackgroundColor"},
        {Part::ButtonInactiveForeground, "ButtonInactiveForegroundColor"},
    };
    for (auto [part, name] : kButtons)
        out_ << name << "=" << ColorText(bar->Peek(part)) << '\n';
    auto window = host_.Window();
    auto titleBar = window->TitleBar();
    out_ << "TitleBar=" << (titleBar ? DescribeForTree(titleBar, true) : std::string("(none)")) << '\n';
    out_ << "Activated=" << window->ActivationCount() << '\n';
}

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

void CommandRunner::Input(const Args& a) {
    // Input a person could not give to an element they cannot see: the element beside it that
    // takes the command (Stop, which replaces Play while the test runs).
    using Windows::UI::Xaml::Input::Simulate::InputRefusedException;
    auto hint = [&] { return UnshownHint(host_.Root(), a.words[1].raw, InputTakes(a.words[0].text)); };
    try {
        InputAction(a);
    } catch (const InputRefusedException& e) {
        std::string more = hint();
        if (more.empty()) throw;
        throw InputRefusedException(e.Message() + Wide(more));
    } catch (const CommandError& e) {
        // Only where no element has the address: what a found element is has been said.
        auto found = [&] {
            try {
                return static_cast<bool>(Element(host_, a.words[1].raw));
            } catch (const CommandError&) {
                return false;
            }
        };
        std::string more = a.words.size() > 1 && !found() ? hint() : std::string();
        if (more.empty()) throw;
        throw CommandError(e.what() + more);
    }
}

void CommandRunner::InputAction(const Args& a) {
    namespace Simulate = Windows::UI::Xaml::Input::Simulate;
    using namespace Windows::UI::Xaml::Controls;
    const std::string& verb = a.words[0].text;
    a.At(1, "a NAME");
    const std::string& name = a.words[1].raw;
    if (verb == "click") {
        ref<Windows::UI::Xaml::UIElement> e;
        try {
            e = Element(host_, name, TakesClick);
        } catch (const CommandError&) {
            // Not an element: a hyperlink in a text, by name.
            auto link = Hyperlink(host_, name);
            if (!link) throw;
            Simulate::ClickHyperlink(link);
            return;
        }
        Simulate::Click(e);
    } else if (verb == "press") {
        using Windows::Devices::Input::PointerDeviceType;
        static const std::map<std::string, std::pair<PointerDeviceType, Simulate::MouseButton>, std::less<>> kHow{
            {"mouse", {PointerDeviceType::Mouse, Simulate::MouseButton::Left}},
            {"right", {PointerDeviceType::Mouse, Simulate::MouseButton::Right}},
            {"touch", {PointerDeviceType::Touch, Simulate::MouseButton::Left}},
            {"pen", {PointerDeviceType::Pen, Simulate::MouseButton::Left}}};
        auto how = kHow.find(a.words.size() > 2 ? a.words[2].text : std::string("mouse"));
        if (how == kHow.end() || a.words.size() > 3) throw CommandError("press NAME [mouse|right|touch|pen]");
        Simulate::PressPointer(Element(host_, name, TakesClick), how->second.first, {}, how->second.second);
    } else if (verb == "release") {
        Simulate::ReleasePointer(Element(host_, name, TakesClick));
    } else if (verb == "move") {
        Simulate::MovePointer(Element(host_, name, TakesClick));
    } else if (verb == "cancel") {
        Simulate::CancelPointer(Element(host_, name, TakesClick));
    } else if (verb == "focus") {
        Simulate::Focus(Element(host_, name, AnyOf<Control>()));
    } else if (verb == "type") {
        std::string text = a.Rest(2);
        if (text.empty()) throw CommandError("type needs a TEXT");
        Simulate::TypeText(ElementAs<TextBox>(host_, name, "a text box"), Wide(text));
    } else if (verb == "leave") {
        Simulate::LeaveTextBox(ElementAs<TextBox>(host_, name, "a text box"));
    } else if (verb == "tap") {
        Simulate::Tap(Element(host_, name, TakesClick));
    } else if (verb == "toggle") {
        Simulate::Toggle(Needed(host_, name, AnyOf<ToggleSwitch, Primitives::ToggleButton>(),
                                ", not a toggle switch or a toggle button"));
    } else if (verb == "check" || verb == "uncheck") {
        auto button = ElementAs<Primitives::ToggleButton>(host_, name, "a toggle button");
        verb == "check" ? Simulate::Check(button) : Simulate::Uncheck(button);
    } else if (verb == "set") {
        const std::string& value = a.At(2, "a VALUE");
        auto e = Needed(host_, name, AnyOf<Slider, TextBox>(), ": set takes a slider or a text box");
        if (auto slider = e.try_as<Slider>()) {
            // A value the slider cannot take is refused with its own range, not clamped to it.
            Simulate::DragSlider(
                slider, ParseFiniteNumber(value, "VALUE for the Slider " + name, slider->Minimum(), slider->Maximum()));
        } else if (auto box = e.try_as<TextBox>()) {
            Simulate::TypeText(box, Wide(value), Simulate::TextEntry::Replace);
            Simulate::LeaveTextBox(box);
        }
    } else if (verb == "select") {
        auto selector = ElementAs<Primitives::Selector>(host_, name, "a selector");
        Simulate::ChooseItem(selector, ParseWholeNumberAs<int32_t>(a.At(2, "an INDEX"), "INDEX"));
    } else if (verb == "key") {
        Simulate::PressKey(ParseKey(a.At(2, "a KEY")), Element(host_, name, AnyOf<Control>()));
    }
}

void CommandRunner::Dialog(const Args& a) {
    using Windows::UI::Xaml::Controls::ContentDialog;
    using Windows::UI::Xaml::Controls::ContentDialogButton;
    if (a.words.size() > 1) {
        static const std::map<std::string, ContentDialogButton, std::less<>> kButtons{
            {"primary", ContentDialogButton::Primary},
            {"secondary", ContentDialogButton::Secondary},
            {"close", ContentDialogButton::Close}};
        auto it = kButtons.find(a.words[1].text);
        if (it == kButtons.end()) throw CommandError("dialog primary|secondary|close");
        Windows::UI::Xaml::Input::Simulate::AnswerDialog(it->second);
        return;
    }
    auto dialog = ContentDialog::OpenDialog();
    if (!dialog) throw CommandError("no dialog is open");
    out_ << "Title=\"" << ValueText(dialog->Title()).ToUtf8() << "\"\n";
    auto content = dialog->Content();
    if (auto element = content.try_as<Windows::UI::Xaml::UIElement>()) {
        out_ << "Content:\n" << TreeText(element, false);
    } else {
        out_ << "Content=\"" << ValueText(content).ToUtf8() << "\"\n";
    }
    auto button = [&](const char* label, const Platform::String& text, bool enabled) {
        if (text.IsEmpty()) return;
        out_ << label << "=\"" << text.ToUtf8() << "\"" << (enabled ? "" : " IsEnabled=False") << '\n';
    };
    button("Primary", dialog->PrimaryButtonText(), dialog->IsPrimaryButtonEnabled());
    button("Secondary", dialog->SecondaryButtonText(), dialog->IsSecondaryButtonEnabled());
    button("Close", dialog->CloseButtonText(), true);
}

} // namespace CvnHost
