#include "xaml/Markup/XamlTypeRegistry.h"

#include <atomic>
#include <cwctype>
#include <mutex>

#include "runtime/Exception.h"

namespace Windows::UI::Xaml::Markup::Details {

using Platform::ref;
using Platform::String;

namespace {
using RegisterFn = void (*)(XamlTypeRegistry&);
struct Pending {
    std::mutex m;
    std::vector<RegisterFn> list;
    std::atomic<bool> ran{false};
};
Pending& Registrations() {
    static Pending p;
    return p;
}

bool EqualsIgnoreCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    return true;
}
} // namespace

XamlTypeRegistration::XamlTypeRegistration(void (*registerTypes)(XamlTypeRegistry&)) {
    auto& p = Registrations();
    {
        std::lock_guard l(p.m);
        if (!p.ran) {
            p.list.push_back(registerTypes);
            return;
        }
    }
    registerTypes(XamlTypeRegistry::Instance()); // a library loaded later
}

XamlTypeRegistry::XamlTypeRegistry() = default;

XamlTypeRegistry& XamlTypeRegistry::Instance() {
    static XamlTypeRegistry registry;
    static std::once_flag once;
    std::call_once(once, [] {
        auto& p = Registrations();
        std::vector<RegisterFn> list;
        {
            std::lock_guard l(p.m);
            list = p.list;
            p.ran = true;
        }
        for (auto fn : list)
            fn(registry);
    });
    return registry;
}

XamlTypeDef& XamlTypeRegistry::Define(const wchar_t* fullName, const wchar_t* baseFullName) {
    std::unique_lock l(m_);
    auto& d = types_[fullName];
    d.fullName = fullName;
    std::wstring_view n(fullName);
    auto dot = n.rfind(L'.');
    d.shortName = String(dot == std::wstring_view::npos ? n : n.substr(dot + 1));
    d.baseName = baseFullName ? String(baseFullName) : String();
    byShortName_.emplace(d.shortName, &d);
    return d;
}

const XamlTypeDef* XamlTypeRegistry::FindByFullName(const String& fullName) const {
    std::shared_lock l(m_);
    auto it = types_.find(fullName);
    return it == types_.end() ? nullptr : &it->second;
}

const XamlTypeDef* XamlTypeRegistry::FindByShortName(const String& shortName) const {
    std::shared_lock l(m_);
    auto it = byShortName_.find(shortName);
    return it == byShortName_.end() ? nullptr : it->second;
}

const XamlTypeDef* XamlTypeRegistry::Base(const XamlTypeDef* type) const {
    if (!type || type->baseName.IsEmpty()) return nullptr;
    if (auto* b = type->base.load(std::memory_order_acquire)) return b;
    auto* b = FindByFullName(type->baseName);
    if (b) type->base.store(b, std::memory_order_release);
    return b;
}

const XamlMemberDef* XamlTypeRegistry::FindMember(const XamlTypeDef* type, const String& name) const {
    for (int depth = 0; type && depth < 64; type = Base(type), ++depth) {
        auto it = type->members.find(name);
        if (it != type->members.end()) return &it->second;
    }
    return nullptr;
}

String XamlTypeRegistry::FindContentProperty(const XamlTypeDef* type) const {
    for (int depth = 0; type && depth < 64; type = Base(type), ++depth)
        if (!type->contentProperty.IsEmpty()) return type->contentProperty;
    return String();
}

bool XamlTypeRegistry::IsEvent(const XamlTypeDef* type, const String& name) const {
    for (int depth = 0; type && depth < 64; type = Base(type), ++depth)
        if (type->events.count(name)) return true;
    return false;
}

const XamlTypeDef* XamlTypeRegistry::TypeOf(const Platform::Object* o) const {
    if (!o) return nullptr;
    if (auto* d = FindByFullName(o->GetRuntimeClassName())) return d;
    const XamlTypeDef* best = nullptr;
    int bestDepth = -1;
    std::shared_lock l(m_);
    for (auto& [name, d] : types_) {
        if (!d.IsInstance(o)) continue;
        int depth = 0;
        for (auto* b = &d; b && !b->baseName.IsEmpty() && depth < 64; ++depth) {
            auto it = types_.find(b->baseName);
            b = it == types_.end() ? nullptr : &it->second;
        }
        if (depth > bestDepth) {
            best = &d;
            bestDepth = depth;
        }
    }
    return best;
}

void XamlTypeRegistry::RegisterConverter(const String& typeName, Converter converter) {
    std::unique_lock l(m_);
    converters_.try_emplace(typeName, std::move(converter)); // the first one stays: lookups keep pointers to it
}

void XamlTypeRegistry::RegisterEnumValues(const String& typeName, std::vector<std::pair<String, int64_t>> values,
                                          std::function<ref<Platform::Object>(int64_t)> make) {
    auto names = values;
    RegisterConverter(typeName, [values = std::move(values), make = std::move(make), typeName](const String& text) {
        std::wstring_view t = text.View();
        while (!t.empty() && std::iswspace(t.front()))
            t.remove_prefix(1);
        while (!t.empty() && std::iswspace(t.back()))
            t.remove_suffix(1);
        for (auto& [n, v] : values)
            if (EqualsIgnoreCase(n.View(), t)) return make(v);
        if (!t.empty()) {
            size_t used = 0;
            try {
                long long v = std::stoll(std::wstring(t), &used, 10);
                if (used == t.size()) return make(v);
            } catch (const std::exception&) {
            }
        }
        throw Platform::InvalidArgumentException(L"\"" + text + L"\" is not a value of " + typeName);
    });
    std::unique_lock l(m_);
    enums_[typeName] = std::move(names);
}

bool XamlTypeRegistry::HasConverter(const String& typeName) const {
    std::shared_lock l(m_);
    return converters_.count(typeName) != 0;
}

const XamlTypeRegistry::Converter* XamlTypeRegistry::FindConverter(const String& typeName) const {
    std::shared_lock l(m_);
    auto it = converters_.find(typeName);
    return it == converters_.end() ? nullptr : &it->second; // converters are never replaced
}

ref<Platform::Object> XamlTypeRegistry::ConvertFromString(const String& typeName, const String& text) const {
    const Converter* c;
    {
        std::shared_lock l(m_);
        auto it = converters_.find(typeName);
        if (it == converters_.end()) return nullptr;
        c = &it->second; // converters are never replaced once the registry is in use
    }
    return (*c)(text);
}

String XamlTypeRegistry::EnumName(const String& typeName, int64_t value) const {
    std::shared_lock l(m_);
    auto it = enums_.find(typeName);
    if (it == enums_.end()) return String();
    for (auto& [n, v] : it->second)
        if (v == value) return n;
    return String();
}

} // namespace Windows::UI::Xaml::Markup::Details
