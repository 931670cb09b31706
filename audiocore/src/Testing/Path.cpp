#include "Testing/Path.h"

#include <vector>

#include "Factories.h"

namespace CvnAudioCore::Testing {

namespace {

struct Segment {
    std::wstring name;
    bool hasKey = false;
    std::wstring key; // what stands in brackets
};

[[noreturn]] void Bad(const String& path, const std::wstring& why) {
    throw Platform::InvalidArgumentException(L"core path \"" + path + L"\": " + String(why));
}

// Splits "device[{0.0.1}.{x}].AAPathVector[0].Volume" at the dots outside brackets.
std::vector<Segment> Split(const String& path) {
    std::vector<Segment> out;
    auto v = path.View();
    size_t i = 0;
    while (i <= v.size()) {
        Segment s;
        while (i < v.size() && v[i] != L'.' && v[i] != L'[')
            s.name += v[i++];
        if (i < v.size() && v[i] == L'[') {
            size_t close = v.find(L']', i);
            if (close == std::wstring_view::npos) Bad(path, L"a '[' without its ']'");
            s.hasKey = true;
            s.key = std::wstring(v.substr(i + 1, close - i - 1));
            i = close + 1;
        }
        if (s.name.empty()) Bad(path, L"an empty name");
        out.push_back(std::move(s));
        if (i == v.size()) break;
        if (v[i] != L'.') Bad(path, L"expected '.' after ']'");
        ++i;
    }
    return out;
}

// The objects RAudioCore hands out, by the first word of a path.
constexpr std::pair<const wchar_t*, const wchar_t*> kRoots[] = {
    {L"skin", L"Skin"},          {L"app", L"AppInformation"},    {L"driver", L"DriverInformation"},
    {L"apo", L"ApoInformation"}, {L"power", L"PowerMgrSetting"}, {L"system", L"SystemInformation"},
    {L"service", L"Service"},    {L"platform", L"MMPlatform"},   {L"jackinfo", L"JackInfo"}};

const wchar_t* RootMember(const std::wstring& root) {
    for (auto& [name, member] : kRoots)
        if (root == name) return member;
    return nullptr;
}

Target Root(RAudioCoreImpl& core, const Segment& s, const String& path) {
    if (s.name == L"core" && !s.hasKey) return {&core, nullptr, ref<Platform::Object>(static_cast<RAudioCore*>(&core))};
    if (s.name == L"device") {
        auto d = core.Devices()->FindOne(s.key);
        if (!s.hasKey || !d) Bad(path, L"no endpoint has the id or name \"" + s.key + L"\"");
        return {d.get(), nullptr, ref<Platform::Object>(static_cast<AudioDevice::RAudioDevice*>(d.get()))};
    }
    if (s.name == L"jack") {
        auto j = core.Jacks()->Find(s.key);
        if (!s.hasKey || !j) Bad(path, L"no jack has the id or name \"" + s.key + L"\"");
        return {j.get(), nullptr, ref<Platform::Object>(static_cast<Jack::RJackItem*>(j.get()))};
    }
    if (auto* member = s.hasKey ? nullptr : RootMember(s.name)) {
        auto object = core.Find(member)->GetBoxed();
        return {Common::TableOf(object), nullptr, object};
    }
    Bad(path, L"\"" + s.name + L"\" names nothing of the core");
}

// The key-th item of the collection a member holds.
uint32_t IndexIn(const ref<Platform::Object>& value, const Segment& s, const String& path,
                 ref<Windows::Foundation::Collections::IBindableVector>* out = nullptr) {
    auto items = value.try_as<Windows::Foundation::Collections::IBindableVector>();
    if (!items) Bad(path, s.name + L" is not a collection");
    int64_t index = -1;
    if (!Common::Details::ParseInt64(String(s.key), index)) Bad(path, L"no item " + s.key + L" in " + s.name);
    // A number past the end is out of bounds, as the collection's own GetAt says it.
    if (index < 0 || index >= items->Size())
        throw Platform::OutOfBoundsException(L"core path \"" + path + L"\": no item " + String(s.key) + L" in " +
                                             String(s.name) + L" (it has " + String(std::to_wstring(items->Size())) +
                                             L")");
    if (out) *out = items;
    return static_cast<uint32_t>(index);
}

// The object a member holds (the key-th item of a collection when a key is given).
Target Into(const Target& at, const Segment& s, const String& path) {
    auto value = at.member->GetBoxed();
    if (s.hasKey) {
        ref<Windows::Foundation::Collections::IBindableVector> items;
        uint32_t index = IndexIn(value, s, path, &items);
        value = items->GetAtObject(index);
    }
    auto* table = Common::TableOf(value);
    if (!table) Bad(path, s.name + (value ? L" is not an object of the core" : L" is null"));
    return {table, nullptr, value};
}

} // namespace

Target Resolve(RAudioCoreImpl& core, const String& path) {
    auto v = path.View();
    if (auto colons = v.find(L"::"); colons != std::wstring_view::npos) {
        auto* statics = Factories::Statics(v.substr(0, colons));
        if (!statics) Bad(path, L"no class of the core has that name");
        auto* member = statics->Find(v.substr(colons + 2));
        if (!member) Bad(path, L"the class has no static of that name");
        return {statics, member, nullptr};
    }
    auto segments = Split(path);
    Target at = Root(core, segments.front(), path);
    for (size_t i = 1; i < segments.size(); ++i) {
        const auto& s = segments[i];
        at.member = at.table->Find(s.name);
        if (!at.member) Bad(path, at.table->ClassName().Str() + L" has no member " + s.name);
        bool last = i + 1 == segments.size();
        if (last && !s.hasKey) break;
        if (last && at.member->HasValueItems()) {
            at.item = IndexIn(at.member->GetBoxed(), s, path);
            break;
        }
        at = Into(at, s, path);
    }
    return at;
}

std::vector<String> RootNames() {
    std::vector<String> names{L"core"};
    for (auto& root : kRoots)
        names.emplace_back(root.first);
    names.emplace_back(L"device[KEY]");
    names.emplace_back(L"jack[KEY]");
    names.emplace_back(L"Class::Member");
    return names;
}

Target ResolveMember(RAudioCoreImpl& core, const String& path) {
    Target t = Resolve(core, path);
    if (!t.member) Bad(path, L"names an object, not a member");
    return t;
}

} // namespace CvnAudioCore::Testing
