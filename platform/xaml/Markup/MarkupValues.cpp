// Values from markup text: resources, {x:Null}, {TemplateBinding}, type names, URIs and the registry's converters.
#include "xaml/Markup/MarkupValues.h"

#include "xaml/Application.h"
#include "xaml/Markup/MarkupContext.h"
#include "xaml/Markup/MarkupText.h"

namespace Windows::UI::Xaml::Markup::Details::Loading {

namespace {

ref<Platform::Object> LookupResource(Context& c, const pugi::xml_node& n, const String& key) {
    auto k = box(key);
    ref<Platform::Object> v;
    for (auto it = c.resources.rbegin(); it != c.resources.rend(); ++it)
        if ((*it)->TryLookup(k, v)) return v;
    if (auto p = c.placement.lock()) {
        try {
            return p->FindResource(k);
        } catch (const Platform::OutOfBoundsException&) {
        }
    } else if (auto app = Application::Current()) {
        if (app->Resources()->TryLookup(k, v)) return v;
    }
    Fail(c, n, L"no resource with the key \"" + key + L"\"");
}

ref<Platform::Object> ConvertText(Context& c, pugi::xml_node n, const String& typeName, const MemberRef* m,
                                  const String& text) {
    if (typeName == L"Windows.UI.Xaml.Interop.TypeName") return box(TypeNameFromText(c, n, text));
    if (typeName == L"Windows.Foundation.Uri") {
        auto t = String(Trim(text.View()));
        bool absolute = t.View().find(L':') != std::wstring_view::npos &&
                        t.View().find(L':') < std::min(t.View().find(L'/'), t.View().size());
        if (!absolute && c.doc->baseUri)
            return Platform::make<Windows::Foundation::Uri>(c.doc->baseUri->AbsoluteUri(), t);
        return Platform::make<Windows::Foundation::Uri>(t);
    }
    if (auto* converter = Registry().FindConverter(typeName)) return (*converter)(text);
    if (m && m->xamlMember) {
        if (auto type = m->xamlMember->Type()) {
            if (!Registry().FindByFullName(type->FullName())) return type->CreateFromString(text);
        }
    }
    Fail(c, n, L"cannot give the text \"" + text + L"\" to a value of type " + typeName);
}

} // namespace

Interop::TypeName TypeNameFromText(Context& c, pugi::xml_node n, const String& text) {
    auto t = Trim(text.View());
    std::string q = Platform::ToUtf8(t);
    auto p = Prefix(q);
    if (!p.empty() && NamespaceOf(*c.doc, n, p) == kXamlNs) {
        TypeRef prim = ResolveType(c, n, q);
        return Interop::TypeName{prim.primitive, Interop::TypeKind::Primitive};
    }
    TypeRef r = ResolveType(c, n, q);
    return Interop::TypeName{r.fullName, r.def ? Interop::TypeKind::Metadata : Interop::TypeKind::Custom};
}

ref<Platform::Object> ValueFromText(Context& c, pugi::xml_node n, const MemberRef& m, const String& raw) {
    std::wstring_view v = raw.View();
    if (!v.empty() && v.front() == L'{') {
        if (v.starts_with(L"{}")) return ConvertText(c, n, m.TypeName(), &m, String(v.substr(2)));
        if (v.back() != L'}') Fail(c, n, L"unterminated markup extension \"" + raw + L"\"");
        auto body = Trim(v.substr(1, v.size() - 2));
        auto space = body.find_first_of(L" \t\r\n");
        auto name = body.substr(0, space);
        auto arg = space == std::wstring_view::npos ? std::wstring_view() : Trim(body.substr(space));
        if (name == L"StaticResource" || name == L"ThemeResource") {
            if (arg.starts_with(L"ResourceKey=")) arg.remove_prefix(12);
            if (arg.empty()) Fail(c, n, L"a resource reference needs a key");
            return LookupResource(c, n, String(arg));
        }
        if (name == L"x:Null") return nullptr;
        if (name == L"TemplateBinding") {
            if (arg.empty()) Fail(c, n, L"{TemplateBinding} needs a property");
            auto marker = Platform::make<TemplateBindingMarker>();
            marker->property = String(arg);
            return marker;
        }
        if (name == L"x:Bind" || name == L"Binding") return Platform::make<CodeBindingMarker>();
        Fail(c, n, L"unknown markup extension \"" + String(name) + L"\"");
    }
    return ConvertText(c, n, m.TypeName(), &m, raw);
}

ref<Platform::Object> AttributeValue(Context& c, pugi::xml_node n, const MemberRef& m, std::string_view text) {
    if (text.starts_with('{')) return ValueFromText(c, n, m, Wide(text));
    const void* member = m.def ? static_cast<const void*>(m.def) : static_cast<const void*>(m.xamlMember.get());
    auto& cache = c.doc->lookups;
    const auto& key = LookupKey(c.key, member, nullptr, text);
    {
        std::lock_guard l(cache.m);
        if (cache.unshared.count(member)) return ValueFromText(c, n, m, Wide(text));
        if (auto it = cache.values.find(key); it != cache.values.end()) return it->second;
    }
    std::string newKey = key;
    auto value = ValueFromText(c, n, m, Wide(text));
    // A type name depends on the namespaces in force; strings, and objects that can change (a
    // brush), stay each element's own. What a text makes depends on the member's type only.
    bool shared = value.try_as<Windows::Foundation::IPropertyValue>() && !Platform::is_boxed<String>(value) &&
                  !Platform::is_boxed<Interop::TypeName>(value);
    std::lock_guard l(cache.m);
    if (shared)
        cache.values.emplace(std::move(newKey), value);
    else if (value)
        cache.unshared.insert(member);
    return value;
}

} // namespace Windows::UI::Xaml::Markup::Details::Loading
