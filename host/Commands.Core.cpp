// The core commands: values read and set, jacks, endpoints, service events, failures, answers and the journal of calls.
#include "Commands.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "Commands.Shared.h"
#include "CvnAudioCore/RAudioCore.h"
#include "NumberArgs.h"
#include "runtime/Collections.h"
#include "runtime/Exception.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

namespace {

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

} // namespace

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

} // namespace CvnHost
