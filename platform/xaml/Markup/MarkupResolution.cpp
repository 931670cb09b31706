// Types and members by the names the markup gives them, each looked up once per file.
#include "xaml/Markup/MarkupResolution.h"

#include "runtime/Exception.h"
#include "xaml/Application.h"
#include "xaml/Markup/MarkupContext.h"

namespace Windows::UI::Xaml::Markup::Details::Loading {

namespace {

TypeRef ResolveNewType(Context& c, pugi::xml_node n, std::string_view qname) {
    auto prefix = Prefix(qname);
    auto local = Local(qname);
    auto ns = NamespaceOf(*c.doc, n, prefix);
    TypeRef t;
    if (ns.empty()) Fail(c, n, L"the prefix of \"" + Wide(qname) + L"\" is not declared");
    if (ns == kPresentationNs) {
        t.def = Registry().FindByShortName(Wide(local));
        if (!t.def) Fail(c, n, L"unknown type \"" + Wide(local) + L"\"");
        t.fullName = t.def->fullName;
        return t;
    }
    if (ns == kXamlNs) {
        static constexpr std::string_view kPrimitives[] = {"Int32", "Int64", "Double", "Single", "Boolean", "String"};
        for (auto p : kPrimitives) {
            if (local == p) {
                t.primitive = Wide(p);
                t.fullName = t.primitive;
                return t;
            }
        }
        Fail(c, n, L"unknown type \"x:" + Wide(local) + L"\"");
    }
    std::string_view nsName;
    if (ns.starts_with("using:"))
        nsName = ns.substr(6);
    else if (ns.starts_with("clr-namespace:"))
        nsName = ns.substr(14, ns.find(';') == std::string_view::npos ? ns.npos : ns.find(';') - 14);
    else
        Fail(c, n, L"unknown markup namespace \"" + Wide(ns) + L"\"");
    t.fullName = Wide(std::string(nsName) + "." + std::string(local));
    if ((t.def = Registry().FindByFullName(t.fullName))) return t;
    if (auto app = Application::Current()) t.xamlType = app->FindXamlType(t.fullName);
    if (!t.xamlType) Fail(c, n, L"unknown type \"" + t.fullName + L"\" (no metadata provider holds it)");
    return t;
}

// The entry of the key in one of the file's lookup maps, made on first use. Entries stay while
// the file does, so references to them stay valid.
template <class Map, class Make>
const typename Map::mapped_type& Cached(Context& c, Map LookupCache::*map, const std::string& key, Make&& make) {
    auto& cache = c.doc->lookups;
    {
        std::lock_guard l(cache.m);
        if (auto it = (cache.*map).find(key); it != (cache.*map).end()) return it->second;
    }
    std::string newKey = key; // make may look up more
    auto value = make();
    std::lock_guard l(cache.m);
    return (cache.*map).emplace(std::move(newKey), std::move(value)).first->second;
}

// The framework type that an application type derives from, if the chain reaches one.
const XamlTypeDef* SystemBase(const ref<IXamlType>& type, ref<IXamlType>* lastUserType = nullptr) {
    ref<IXamlType> t = type;
    for (int depth = 0; t && depth < 64; ++depth) {
        if (auto* def = Registry().FindByFullName(t->FullName())) return def;
        if (lastUserType) *lastUserType = t;
        try {
            t = t->BaseType();
        } catch (const Platform::NotImplementedException&) {
            return nullptr; // a system type the registry does not know
        }
    }
    return nullptr;
}

MemberRef MemberOf(const TypeRef& t, const String& name) {
    MemberRef m;
    m.name = name;
    if (t.def) {
        m.def = Registry().FindMember(t.def, name);
        return m;
    }
    for (ref<IXamlType> x = t.xamlType; x;) {
        if (auto* def = Registry().FindByFullName(x->FullName())) {
            m.def = Registry().FindMember(def, name);
            return m;
        }
        if (auto xm = x->GetMember(name)) {
            m.xamlMember = xm;
            return m;
        }
        try {
            x = x->BaseType();
        } catch (const Platform::NotImplementedException&) {
            break;
        }
    }
    return m;
}

MemberRef NewContentMember(const TypeRef& t) {
    if (t.def) return MemberOf(t, Registry().FindContentProperty(t.def));
    for (ref<IXamlType> x = t.xamlType; x;) {
        if (auto* def = Registry().FindByFullName(x->FullName())) {
            TypeRef system;
            system.def = def;
            return MemberOf(system, Registry().FindContentProperty(def));
        }
        if (auto cp = x->ContentProperty()) {
            MemberRef m;
            m.xamlMember = cp;
            m.name = cp->Name();
            return m;
        }
        try {
            x = x->BaseType();
        } catch (const Platform::NotImplementedException&) {
            break;
        }
    }
    return {};
}

const void* TypeKey(const TypeRef& t) {
    return t.def ? static_cast<const void*>(t.def) : static_cast<const void*>(t.xamlType.get());
}

MemberRef FindNewMember(Context& c, pugi::xml_node n, const TypeRef& t, std::string_view qname) {
    auto local = Local(qname);
    auto dot = local.rfind('.');
    if (dot == std::string_view::npos) return MemberOf(t, Wide(local));
    std::string owner = std::string(Prefix(qname));
    owner = owner.empty() ? std::string(local.substr(0, dot)) : owner + ":" + std::string(local.substr(0, dot));
    TypeRef ownerType = ResolveType(c, n, owner);
    return MemberOf(ownerType, Wide(local.substr(dot + 1)));
}

} // namespace

const TypeRef& ResolveType(Context& c, pugi::xml_node n, std::string_view qname) {
    return Cached(c, &LookupCache::types, LookupKey(c.key, &ScopeOf(c, n), nullptr, qname),
                  [&] { return ResolveNewType(c, n, qname); });
}

const MemberRef& ContentMember(Context& c, const TypeRef& t) {
    return Cached(c, &LookupCache::members, LookupKey(c.key, nullptr, TypeKey(t), "(content)"),
                  [&] { return NewContentMember(t); });
}

bool IsEventOf(const TypeRef& t, const String& name) {
    if (t.def) return Registry().IsEvent(t.def, name);
    if (auto* def = SystemBase(t.xamlType)) return Registry().IsEvent(def, name);
    return false;
}

const MemberRef& FindMember(Context& c, pugi::xml_node n, const TypeRef& t, std::string_view qname) {
    return Cached(c, &LookupCache::members, LookupKey(c.key, &ScopeOf(c, n), TypeKey(t), qname),
                  [&] { return FindNewMember(c, n, t, qname); });
}

} // namespace Windows::UI::Xaml::Markup::Details::Loading
