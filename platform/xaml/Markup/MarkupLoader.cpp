#include "xaml/Markup/MarkupLoader.h"

#include <pugixml.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/Exception.h"
#include "xaml/Application.h"
#include "xaml/Controls/Control.h"
#include "xaml/FrameworkElement.h"
#include "xaml/FrameworkTemplate.h"
#include "xaml/Markup/ComponentConnector.h"
#include "xaml/Markup/XamlMetadata.h"
#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/Markup/XamlValueConversion.h"
#include "xaml/NameScope.h"
#include "xaml/PackageUri.h"
#include "xaml/ResourceDictionary.h"
#include "xaml/Style.h"

namespace Windows::UI::Xaml::Markup::Details {

using Platform::box;
using Platform::ref;
using Platform::String;
using Platform::weak;

namespace {

constexpr std::string_view kPresentationNs = "http://schemas.microsoft.com/winfx/2006/xaml/presentation";
constexpr std::string_view kXamlNs = "http://schemas.microsoft.com/winfx/2006/xaml";
constexpr std::string_view kCompatibilityNs = "http://schemas.openxmlformats.org/markup-compatibility/2006";
constexpr int kMaxDepth = 200;      // elements inside elements
constexpr int kMaxNestedLoads = 32; // markup files loading markup files (user controls, dictionaries)

// The markup namespaces in force at an element: its own declarations over its ancestors'.
struct NsScope {
    std::vector<std::pair<std::string, std::string>> namespaces; // prefix -> namespace, innermost first
    std::vector<std::string> ignorable;                          // mc:Ignorable prefixes
};

// A type as the markup names it: one of the framework's, one of the application's, or an x: primitive.
struct TypeRef {
    const XamlTypeDef* def = nullptr;
    ref<IXamlType> xamlType;
    String fullName;
    String primitive; // "Int32", "Double", "Boolean", "String"
};

struct MemberRef {
    const XamlMemberDef* def = nullptr;
    ref<IXamlMember> xamlMember;
    String name;

    explicit operator bool() const noexcept { return def || xamlMember; }
    bool IsCollection() const noexcept { return def && def->add; }
    String TypeName() const {
        if (def) return def->type.Name;
        auto t = xamlMember->Type();
        return t ? t->FullName() : String();
    }
};

// Lookups by name, made once per markup file and shared by every element built from it (a
// template's elements are built again for each use): a type per namespaces in force and name, a
// member per type, namespaces and name, and an immutable value per member and text.
struct NodePlan;
struct LookupCache {
    std::mutex m;
    std::unordered_map<const void*, std::unique_ptr<const NodePlan>> plans; // template elements
    std::unordered_map<std::string, TypeRef> types;
    std::unordered_map<std::string, MemberRef> members;
    std::unordered_map<std::string, ref<Platform::Object>> values;
    std::unordered_set<const void*> unshared; // members whose values are each element's own
};

// What building a template's element looks up and converts, kept after its first use so the
// element's next instances only create and set. Only what depends on the markup alone is kept:
// resources and values that are each element's own are still made per instance.
struct NodePlan {
    const TypeRef* type = nullptr;
    std::optional<int32_t> connectionId;
    std::optional<String> name;
    const MemberRef* nameMember = nullptr; // set when the x:Name goes to a Name member
    struct Attribute {
        enum Kind { Shared, PerInstance, TemplateBind } kind;
        const MemberRef* member;
        ref<Platform::Object> value; // Shared
        String text;                 // PerInstance: the raw text; TemplateBind: the source property
    };
    std::vector<Attribute> attributes;
    struct Item {
        pugi::xml_node node;
        bool deferred;
    };
    struct Child {
        pugi::xml_node node;
        const MemberRef* member = nullptr; // a property element's member; null for content
        std::vector<Item> items;
        bool dictionary = false;
    };
    std::vector<Child> children; // in document order
    std::vector<Item> content;
    String text;
    const MemberRef* contentMember = nullptr;
};

// The key of a lookup, written into the caller's buffer.
const std::string& LookupKey(std::string& buffer, const void* a, const void* b, std::string_view name) {
    buffer.assign(reinterpret_cast<const char*>(&a), sizeof a);
    buffer.append(reinterpret_cast<const char*>(&b), sizeof b);
    buffer.append(name);
    return buffer;
}

// One markup file: the parsed XML, the namespaces of its elements, what error messages need.
struct Document {
    pugi::xml_document xml;
    std::string name; // as error messages show it
    ref<Windows::Foundation::Uri> baseUri;
    std::string text; // as read, for the lines of error messages

    int LineOf(ptrdiff_t offset) const {
        if (offset < 0) return 0;
        auto end = text.begin() + std::min(static_cast<ptrdiff_t>(text.size()), offset);
        return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
    }
    int LineOf(const pugi::xml_node& n) const { return LineOf(n.offset_debug()); }
    String Where(int line) const { return String::FromUtf8(name + ":" + std::to_string(line) + ": "); }

    const NsScope& ScopeOf(pugi::xml_node n) const;

    mutable LookupCache lookups;
    bool kept = false; // the thread's next loads of the file share it: its elements keep their plans

private:
    mutable std::mutex scopesMutex_;
    mutable std::unordered_map<const void*, std::shared_ptr<const NsScope>> scopes_;
};

const NsScope& Document::ScopeOf(pugi::xml_node n) const {
    static const NsScope kNone;
    std::lock_guard l(scopesMutex_);
    std::vector<pugi::xml_node> chain; // up to the nearest element already known
    std::shared_ptr<const NsScope> base;
    for (auto p = n; p && p.type() == pugi::node_element; p = p.parent()) {
        auto it = scopes_.find(p.internal_object());
        if (it != scopes_.end()) {
            base = it->second;
            break;
        }
        chain.push_back(p);
    }
    if (!base) base = std::shared_ptr<const NsScope>(&kNone, [](const NsScope*) {});
    for (size_t i = chain.size(); i-- > 0;) {
        auto node = chain[i];
        bool declares = false;
        for (auto a : node.attributes()) {
            std::string_view name = a.name();
            if (name.starts_with("xmlns") || name.ends_with(":Ignorable")) declares = true;
        }
        if (declares) {
            auto s = std::make_shared<NsScope>(*base);
            for (auto a : node.attributes()) {
                std::string_view name = a.name();
                if (name == "xmlns")
                    s->namespaces.emplace(s->namespaces.begin(), "", a.value());
                else if (name.starts_with("xmlns:"))
                    s->namespaces.emplace(s->namespaces.begin(), name.substr(6), a.value());
            }
            for (auto a : node.attributes()) {
                std::string_view name = a.name();
                auto colon = name.find(':');
                if (colon == std::string_view::npos || name.substr(colon + 1) != "Ignorable") continue;
                auto prefix = name.substr(0, colon);
                for (auto& [p, ns] : s->namespaces) {
                    if (p != prefix) continue;
                    if (ns == kCompatibilityNs) {
                        std::istringstream list(a.value());
                        std::string item;
                        while (list >> item)
                            s->ignorable.push_back(item);
                    }
                    break;
                }
            }
            base = std::move(s);
        }
        scopes_[node.internal_object()] = base;
    }
    return *base;
}

[[noreturn]] void ParseError(const String& message) {
    Platform::ThrowHResult(E_XAML_PARSE_FAILED, message);
}

std::shared_ptr<const Document> ParseDocument(std::string text, std::string name, ref<Windows::Foundation::Uri> baseUri,
                                              bool kept = false) {
    auto doc = std::make_shared<Document>();
    doc->kept = kept;
    doc->name = std::move(name);
    doc->baseUri = std::move(baseUri);
    doc->text = std::move(text);
    auto result = doc->xml.load_buffer(doc->text.data(), doc->text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result)
        ParseError(doc->Where(doc->LineOf(result.offset)) + L"not well-formed markup: " +
                   String::FromUtf8(result.description()));
    if (!doc->xml.document_element()) ParseError(doc->Where(1) + L"the markup has no root element");
    return doc;
}

// The whole file, read at once; false when it cannot be opened. What cannot be read is left out.
bool ReadFile(const std::string& path, std::string& text) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    text.resize(::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0);
    size_t got = 0;
    for (;;) {
        if (got == text.size()) text.resize(text.size() + 4096); // the file grew, or reports no size
        ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    text.resize(got);
    return true;
}

// The markup files read on this thread, each parsed once: the next load of a file that reads
// the same shares its document and lookups and only builds elements. What a file's types resolve
// to depends on the application's metadata, so a change of it drops them all.
std::atomic<bool> gKeepParsedMarkup{true};
std::atomic<uint64_t> gMetadataEpoch{0};
constexpr size_t kMaxKeptFiles = 256;

struct KeptDocuments {
    std::unordered_map<std::string, std::shared_ptr<const Document>> files; // by path and URI
    uint64_t epoch = 0;

    static KeptDocuments& ForCurrentThread() {
        thread_local KeptDocuments kept;
        return kept;
    }
};

std::shared_ptr<const Document> ReadDocument(const Windows::Foundation::Uri& uri) {
    std::string path = Xaml::Details::ResolvePackageUri(uri);
    bool keep = gKeepParsedMarkup.load(std::memory_order_relaxed);
    thread_local std::string read; // a file kept is read again into the same buffer, to compare
    std::string fresh;
    std::string& text = keep ? read : fresh;
    if (!ReadFile(path, text))
        Platform::ThrowHResult(HRESULT_FILE_NOT_FOUND, L"cannot open the markup file " + uri.AbsoluteUri() + L" (" +
                                                           String::FromUtf8(path) + L")");
    std::string name = uri.AbsoluteUri().ToUtf8();
    if (!keep)
        return ParseDocument(std::move(text), std::move(name),
                             Platform::make<Windows::Foundation::Uri>(uri.AbsoluteUri()));
    auto& kept = KeptDocuments::ForCurrentThread();
    if (uint64_t epoch = gMetadataEpoch.load(std::memory_order_acquire); kept.epoch != epoch) {
        kept.files.clear();
        kept.epoch = epoch;
    }
    std::string key = path + '\n' + name;
    if (auto it = kept.files.find(key); it != kept.files.end()) {
        if (it->second->text == text) return it->second;
        kept.files.erase(it); // the file was written again
    }
    auto doc = ParseDocument(text, std::move(name), Platform::make<Windows::Foundation::Uri>(uri.AbsoluteUri()), true);
    if (kept.files.size() >= kMaxKeptFiles) kept.files.clear();
    kept.files.emplace(std::move(key), doc);
    return doc;
}

// Counts the markup files being loaded on this thread, so a file that loads itself ends.
struct NestedLoad {
    static int& Depth() {
        thread_local int depth = 0;
        return depth;
    }
    NestedLoad() {
        if (++Depth() > kMaxNestedLoads) {
            --Depth();
            ParseError(L"markup files load each other too deeply (a control or dictionary that loads itself?)");
        }
    }
    ~NestedLoad() { --Depth(); }
};

std::string_view Prefix(std::string_view qname) {
    auto c = qname.find(':');
    return c == std::string_view::npos ? std::string_view() : qname.substr(0, c);
}
std::string_view Local(std::string_view qname) {
    auto c = qname.find(':');
    return c == std::string_view::npos ? qname : qname.substr(c + 1);
}
String Wide(std::string_view s) {
    return String::FromUtf8(s);
}

std::string_view NamespaceOf(const NsScope& scope, std::string_view prefix) {
    for (auto& [p, ns] : scope.namespaces)
        if (p == prefix) return ns;
    if (prefix == "xml") return "xml";
    return {};
}
std::string_view NamespaceOf(const Document& d, pugi::xml_node n, std::string_view prefix) {
    return NamespaceOf(d.ScopeOf(n), prefix);
}

// mc:Ignorable prefixes (designer data and the like) are skipped wherever they appear.
bool IsIgnorable(const NsScope& scope, std::string_view prefix) {
    if (prefix.empty()) return false;
    if (NamespaceOf(scope, prefix) == kCompatibilityNs) return true;
    return std::find(scope.ignorable.begin(), scope.ignorable.end(), prefix) != scope.ignorable.end();
}
bool IsIgnorable(const Document& d, pugi::xml_node n, std::string_view prefix) {
    return !prefix.empty() && IsIgnorable(d.ScopeOf(n), prefix);
}

bool IsXamlNs(const NsScope& scope, std::string_view qname) {
    auto p = Prefix(qname);
    return !p.empty() && NamespaceOf(scope, p) == kXamlNs;
}

// Attributes that are not members: namespace declarations, x: directives, xml:, ignorable ones.
bool IsDirective(const NsScope& scope, std::string_view name) {
    return name.starts_with("xmlns") || name.starts_with("xml:") || IsXamlNs(scope, name) ||
           IsIgnorable(scope, Prefix(name));
}
bool IsDirective(const Document& d, pugi::xml_node n, std::string_view name) {
    return IsDirective(d.ScopeOf(n), name);
}

// The x: attribute of that local name on an element.
pugi::xml_attribute XAttribute(const NsScope& scope, pugi::xml_node n, std::string_view local) {
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (Local(name) == local && IsXamlNs(scope, name)) return a;
    }
    return {};
}
pugi::xml_attribute XAttribute(const Document& d, pugi::xml_node n, std::string_view local) {
    return XAttribute(d.ScopeOf(n), n, local);
}

std::wstring_view Trim(std::wstring_view t) {
    while (!t.empty() && std::iswspace(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && std::iswspace(t.back()))
        t.remove_suffix(1);
    return t;
}

class DeferredElement;

// The resources around a template or deferred element, kept weakly: a template sits in one of them.
std::vector<weak<ResourceDictionary>> Snapshot(const std::vector<ref<ResourceDictionary>>& resources) {
    return {resources.begin(), resources.end()};
}
std::vector<ref<ResourceDictionary>> Resolve(const std::vector<weak<ResourceDictionary>>& resources) {
    std::vector<ref<ResourceDictionary>> r;
    for (auto& w : resources)
        if (auto d = w.lock()) r.push_back(d);
    return r;
}

struct Connection {
    int32_t id = 0;
    ref<Platform::Object> target;
    pugi::xml_node node;
    ref<DeferredElement> deferred; // a marker: the deferred element takes the connector in force here
};

// A value that is kept in sync with a property of the templated control.
struct TemplateBindingMarker final : Platform::Implements<TemplateBindingMarker, Platform::Object> {
    CVN_TYPE("Windows.UI.Xaml.Details.TemplateBinding")
    String property;
};
// A value the compiled code gives ({x:Bind}, {Binding}): the markup sets nothing.
struct CodeBindingMarker final : Platform::Implements<CodeBindingMarker, Platform::Object> {
    CVN_TYPE("Windows.UI.Xaml.Details.CodeBinding")
};

struct Context {
    std::shared_ptr<const Document> doc;
    weak<Platform::Object> component;
    ref<Xaml::Details::NameScope> scope;
    std::vector<ref<ResourceDictionary>> resources; // enclosing resources, innermost last
    weak<FrameworkElement> placement;               // where built elements go, for resources beyond the file
    weak<DependencyObject> templatedParent;
    String templateTarget; // the control template's TargetType
    std::vector<Connection> connections;
    std::vector<String> names;
    pugi::xml_node current; // for the error's line
    int depth = 0;
    bool reusePlans = false;  // building a template's content: keep what each element looks up
    std::string key;          // scratch for lookup keys
    pugi::xml_node scopeNode; // the element whose namespaces were last looked up, and them
    const NsScope* scopeOfNode = nullptr;
};

const NsScope& ScopeOf(Context& c, pugi::xml_node n) {
    if (!c.scopeOfNode || c.scopeNode != n) {
        c.scopeOfNode = &c.doc->ScopeOf(n); // the document keeps every scope while it lives
        c.scopeNode = n;
    }
    return *c.scopeOfNode;
}

// As the document's own, looking up the element's namespaces only for a prefixed name.
bool IsDirective(Context& c, pugi::xml_node n, std::string_view name) {
    if (name.find(':') == std::string_view::npos) return name.starts_with("xmlns");
    return IsDirective(ScopeOf(c, n), name);
}
pugi::xml_attribute XAttribute(Context& c, pugi::xml_node n, std::string_view local) {
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (Local(name) == local && name.size() > local.size() && IsXamlNs(ScopeOf(c, n), name)) return a;
    }
    return {};
}

XamlTypeRegistry& Registry() {
    return XamlTypeRegistry::Instance();
}

[[noreturn]] void Fail(const Context& c, const pugi::xml_node& n, const String& message) {
    ParseError(c.doc->Where(c.doc->LineOf(n)) + message);
}

// Runs f and puts the file and line of the node being built in front of any error's message.
template <class F> auto Located(Context& c, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const Platform::Exception& e) {
        if (e.Message().StartsWith(Platform::FromUtf8(c.doc->name + ":"))) throw; // already located in this file
        Platform::ThrowHResult(e.HResult(), c.doc->Where(c.doc->LineOf(c.current)) + e.Message());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        ParseError(c.doc->Where(c.doc->LineOf(c.current)) + String::FromUtf8(e.what()));
    }
}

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

const TypeRef& ResolveType(Context& c, pugi::xml_node n, std::string_view qname) {
    return Cached(c, &LookupCache::types, LookupKey(c.key, &ScopeOf(c, n), nullptr, qname),
                  [&] { return ResolveNewType(c, n, qname); });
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

const MemberRef& ContentMember(Context& c, const TypeRef& t) {
    return Cached(c, &LookupCache::members, LookupKey(c.key, nullptr, TypeKey(t), "(content)"),
                  [&] { return NewContentMember(t); });
}

bool IsEventOf(const TypeRef& t, const String& name) {
    if (t.def) return Registry().IsEvent(t.def, name);
    if (auto* def = SystemBase(t.xamlType)) return Registry().IsEvent(def, name);
    return false;
}

// "Prop" on the element's type, or "Owner.Prop" (an attached property, or a member named by its type).
MemberRef FindNewMember(Context& c, pugi::xml_node n, const TypeRef& t, std::string_view qname) {
    auto local = Local(qname);
    auto dot = local.rfind('.');
    if (dot == std::string_view::npos) return MemberOf(t, Wide(local));
    std::string owner = std::string(Prefix(qname));
    owner = owner.empty() ? std::string(local.substr(0, dot)) : owner + ":" + std::string(local.substr(0, dot));
    TypeRef ownerType = ResolveType(c, n, owner);
    return MemberOf(ownerType, Wide(local.substr(dot + 1)));
}

const MemberRef& FindMember(Context& c, pugi::xml_node n, const TypeRef& t, std::string_view qname) {
    return Cached(c, &LookupCache::members, LookupKey(c.key, &ScopeOf(c, n), TypeKey(t), qname),
                  [&] { return FindNewMember(c, n, t, qname); });
}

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

// An attribute value: a markup extension or text for the member's type.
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

// An attribute's value. Plain text converted to an immutable value (a number, an enumeration, a
// thickness, ...) is converted once per member and text, and the value shared.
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

void SetMember(const ref<Platform::Object>& instance, const MemberRef& m, const ref<Platform::Object>& value) {
    if (m.def) {
        if (m.def->dp)
            instance.as<DependencyObject>()->SetValue(m.def->dp, value);
        else if (m.def->set)
            m.def->set(instance, value);
        else if (m.def->add)
            m.def->add(instance, value);
        else
            throw Platform::InvalidArgumentException(L"the member \"" + m.name + L"\" cannot be set");
    } else {
        m.xamlMember->SetValue(instance, value);
    }
}

void AddToMember(const ref<Platform::Object>& instance, const MemberRef& m, const ref<Platform::Object>& item) {
    if (m.def && m.def->add)
        m.def->add(instance, item);
    else
        SetMember(instance, m, item);
}

void BindToTemplatedParent(Context& c, const ref<Platform::Object>& instance, const MemberRef& target,
                           const String& sourceName) {
    auto parent = c.templatedParent.lock();
    if (!parent) return; // a template used outside a control: nothing to follow
    const XamlTypeDef* def = Registry().FindByFullName(c.templateTarget);
    if (!def) def = Registry().TypeOf(parent.get());
    const XamlMemberDef* source = def ? Registry().FindMember(def, sourceName) : nullptr;
    if (!source || !source->dp)
        throw Platform::InvalidArgumentException(L"no property \"" + sourceName + L"\" to bind to");
    if (!target.def || !target.def->dp)
        throw Platform::InvalidArgumentException(L"{TemplateBinding} sets dependency properties only");
    auto element = instance.as<DependencyObject>();
    auto targetDp = target.def->dp;
    auto sourceDp = source->dp;
    element->SetValue(targetDp, parent->GetValue(sourceDp));
    parent->RegisterPropertyChangedCallback(
        sourceDp, [w = weak<DependencyObject>(element), targetDp](ref<DependencyObject> s, ref<DependencyProperty> dp) {
            if (auto e = w.lock()) e->SetValue(targetDp, s->GetValue(dp));
        });
}

// What building an element sets on it, in markup order, once everything below it is built.
struct Assignment {
    enum Kind { Set, Add, TemplateBind } kind;
    const MemberRef* member; // the file's lookups keep it
    ref<Platform::Object> value;
    String source;
    pugi::xml_node node;
};

bool IsDeferred(Context& c, pugi::xml_node n) {
    if (auto a = XAttribute(c, n, "Load")) {
        std::string_view v = a.value();
        return !(v == "True" || v == "true");
    }
    if (auto a = XAttribute(c, n, "DeferLoadStrategy")) return std::string_view(a.value()) == "Lazy";
    return false;
}

ref<Platform::Object> BuildNode(Context& c, pugi::xml_node n, ref<Platform::Object> instance = nullptr);
void ConnectAll(Context& c, const ref<IComponentConnector>& initial);

// A collection member's items, of an element's children and of an items control's items alike.
template <class F> bool WithItems(const ref<Platform::Object>& collection, F&& f) {
    using Windows::Foundation::Collections::IVector;
    if (auto elements = collection.try_as<IVector<ref<UIElement>>>()) {
        f(*elements);
        return true;
    }
    if (auto objects = collection.try_as<IVector<ref<Platform::Object>>>()) {
        f(*objects);
        return true;
    }
    return false;
}
template <class T>
ref<T> AsItemOf(const Windows::Foundation::Collections::IVector<ref<T>>&, const ref<DependencyObject>& element) {
    return element.try_as<T>();
}

// An element that exists only while realised (x:Load="False"). It keeps its markup and where it
// goes; realising builds it anew and connects its ids again.
class DeferredElement final
    : public Platform::Implements<DeferredElement, Platform::Object, Xaml::Details::IDeferredElement> {
public:
    CVN_TYPE("Windows.UI.Xaml.Details.DeferredElement")
    DeferredElement(const Context& c, pugi::xml_node node, ref<Platform::Object> parent, MemberRef member,
                    int32_t ordinal)
        : doc_(c.doc)
        , node_(node)
        , component_(c.component)
        , scope_(c.scope)
        , resources_(Snapshot(c.resources))
        , templatedParent_(c.templatedParent)
        , templateTarget_(c.templateTarget)
        , parent_(parent)
        , member_(std::move(member))
        , ordinal_(ordinal) {}

    void SetConnector(ref<IComponentConnector> connector) { connector_ = std::move(connector); }

    ref<DependencyObject> Current() const override { return current_.lock(); }

    ref<DependencyObject> Realize() override {
        if (auto e = current_.lock()) return e;
        auto parent = parent_.lock();
        auto scope = scope_.lock();
        if (!parent || !scope) return nullptr; // its place is gone
        Context c;
        c.doc = doc_;
        c.component = component_;
        c.scope = scope;
        c.resources = Resolve(resources_);
        c.placement = parent.try_as<FrameworkElement>();
        c.templatedParent = templatedParent_;
        c.templateTarget = templateTarget_;
        c.current = node_;
        auto element = Located(c, [&] {
            auto built = BuildNode(c, node_).as<DependencyObject>();
            Insert(parent, built);
            return built;
        });
        current_ = element;
        names_ = c.names;
        ConnectAll(c, connector_);
        return element;
    }

    void Unload() override {
        auto element = current_.lock();
        if (!element) return;
        current_ = nullptr;
        if (auto scope = scope_.lock())
            for (auto& n : names_)
                scope->Unregister(n);
        names_.clear();
        auto parent = parent_.lock();
        if (!parent) return;
        if (member_.IsCollection() && WithItems(member_.def->get(parent), [&](auto& items) {
                uint32_t index;
                if (items.IndexOf(AsItemOf(items, element), index)) items.RemoveAt(index);
            }))
            return;
        SetMember(parent, member_, nullptr);
    }

private:
    void Insert(const ref<Platform::Object>& parent, const ref<DependencyObject>& element) {
        if (auto ui = element.try_as<UIElement>()) ui->SetMarkupOrdinal(ordinal_);
        if (member_.IsCollection() && member_.def->insertAt && member_.def->get) {
            uint32_t index = 0;
            if (WithItems(member_.def->get(parent), [&](auto& items) {
                    for (auto& item : items.GetMany()) {
                        auto ui = Platform::ref<Platform::Object>(item).try_as<UIElement>();
                        if (ui && ui->MarkupOrdinal() < ordinal_) ++index;
                    }
                })) {
                member_.def->insertAt(parent, index, element);
                return;
            }
        }
        AddToMember(parent, member_, element);
    }

    std::shared_ptr<const Document> doc_;
    pugi::xml_node node_;
    weak<Platform::Object> component_;
    weak<Xaml::Details::NameScope> scope_;
    std::vector<weak<ResourceDictionary>> resources_;
    weak<DependencyObject> templatedParent_;
    String templateTarget_;
    weak<Platform::Object> parent_;
    MemberRef member_;
    int32_t ordinal_;
    ref<IComponentConnector> connector_;
    weak<DependencyObject> current_;
    std::vector<String> names_;
};

// A template's content: its markup, made into elements for each use.
class MarkupTemplateContent final
    : public Platform::Implements<MarkupTemplateContent, Platform::Object, Xaml::Details::ITemplateContent> {
public:
    CVN_TYPE("Windows.UI.Xaml.Details.MarkupTemplateContent")
    MarkupTemplateContent(const Context& c, pugi::xml_node node, String target)
        : doc_(c.doc)
        , node_(node)
        , component_(c.component)
        , resources_(Snapshot(c.resources))
        , target_(std::move(target)) {}

    ref<DependencyObject> Build(const ref<DependencyObject>& templatedParent) override {
        Context c;
        c.doc = doc_;
        c.component = component_;
        c.scope = Platform::make<Xaml::Details::NameScope>();
        c.resources = Resolve(resources_);
        c.placement = templatedParent.try_as<FrameworkElement>();
        c.templatedParent = templatedParent;
        c.templateTarget = target_;
        c.current = node_;
        c.reusePlans = true;
        NestedLoad guard;
        auto root = Located(c, [&] { return BuildNode(c, node_).as<DependencyObject>(); });
        if (auto fe = root.try_as<FrameworkElement>()) fe->SetOwnNameScope(c.scope);
        ConnectAll(c, nullptr);
        return root;
    }

private:
    std::shared_ptr<const Document> doc_;
    pugi::xml_node node_;
    weak<Platform::Object> component_;
    std::vector<weak<ResourceDictionary>> resources_;
    String target_;
};

bool IsPropertyElement(pugi::xml_node n) {
    return Local(n.name()).find('.') != std::string_view::npos;
}

std::vector<pugi::xml_node> ElementChildren(const Document& d, pugi::xml_node n) {
    std::vector<pugi::xml_node> r;
    for (auto ch : n.children())
        if (ch.type() == pugi::node_element && !IsIgnorable(d, ch, Prefix(ch.name()))) r.push_back(ch);
    return r;
}

String TextOf(pugi::xml_node n) {
    if (!n.text()) return String();
    std::string text;
    for (auto ch : n.children())
        if (ch.type() == pugi::node_pcdata || ch.type() == pugi::node_cdata) text += ch.value();
    return String(Trim(Platform::FromUtf8(text)));
}

String KeyOf(Context& c, pugi::xml_node n, const ref<Platform::Object>& value, ref<Platform::Object>& key) {
    if (auto a = XAttribute(*c.doc, n, "Key")) {
        key = box(Wide(a.value()));
        return Wide(a.value());
    }
    if (auto a = XAttribute(*c.doc, n, "Name")) { // a resource given only a name is keyed by it
        key = box(Wide(a.value()));
        return Wide(a.value());
    }
    if (auto s = value.try_as<Style>()) { // an implicit style: keyed by its target type
        key = box(s->TargetType());
        return s->TargetType().Name;
    }
    Fail(c, n, L"a resource needs an x:Key");
}

// Entries (keyed children), MergedDictionaries and ThemeDictionaries, into a new dictionary.
ref<ResourceDictionary> BuildDictionary(Context& c, pugi::xml_node n) {
    auto d = Platform::make<ResourceDictionary>();
    c.resources.push_back(d);
    struct Pop {
        Context& c;
        ~Pop() { c.resources.pop_back(); }
    } pop{c};
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (IsDirective(*c.doc, n, name)) continue;
        if (name != "Source") Fail(c, n, L"unknown member \"" + Wide(name) + L"\" of ResourceDictionary");
        MemberRef uriMember;
        uriMember.def = Registry().FindMember(Registry().FindByShortName(L"ResourceDictionary"), L"Source");
        uriMember.name = L"Source";
        auto uri = ValueFromText(c, n, uriMember, Wide(a.value())).as<Windows::Foundation::Uri>();
        c.current = n;
        d->Source(uri);
    }
    for (auto ch : ElementChildren(*c.doc, n)) {
        c.current = ch;
        std::string_view local = Local(ch.name());
        if (local == "ResourceDictionary.MergedDictionaries") {
            for (auto m : ElementChildren(*c.doc, ch)) {
                auto merged = BuildNode(c, m).try_as<ResourceDictionary>();
                if (!merged) Fail(c, m, L"merged dictionaries hold ResourceDictionary elements");
                d->MergedDictionaries()->Append(merged);
            }
        } else if (local == "ResourceDictionary.ThemeDictionaries") {
            for (auto t : ElementChildren(*c.doc, ch)) {
                auto theme = BuildNode(c, t).try_as<ResourceDictionary>();
                auto key = XAttribute(*c.doc, t, "Key");
                if (!theme || !key) Fail(c, t, L"theme dictionaries are ResourceDictionary elements with an x:Key");
                d->ThemeDictionaries()->Insert(Wide(key.value()), theme);
            }
        } else if (IsPropertyElement(ch)) {
            Fail(c, ch, L"unknown member \"" + Wide(local) + L"\" of ResourceDictionary");
        } else {
            auto value = BuildNode(c, ch);
            c.current = ch;
            ref<Platform::Object> key;
            KeyOf(c, ch, value, key);
            d->Insert(key, value);
        }
    }
    return d;
}

ref<Style> BuildStyle(Context& c, pugi::xml_node n) {
    auto style = Platform::make<Style>();
    TypeRef target;
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (IsDirective(*c.doc, n, name)) continue;
        if (name == "TargetType") {
            auto tn = TypeNameFromText(c, n, Wide(a.value()));
            style->TargetType(tn);
            target = ResolveType(c, n, Platform::ToUtf8(Trim(Wide(a.value()).View())));
        } else if (name == "BasedOn") {
            MemberRef m;
            m.def = Registry().FindMember(Registry().FindByShortName(L"Style"), L"BasedOn");
            m.name = L"BasedOn";
            style->BasedOn(ValueFromText(c, n, m, Wide(a.value())).try_as<Style>());
        } else {
            Fail(c, n, L"unknown member \"" + Wide(name) + L"\" of Style");
        }
    }
    std::vector<pugi::xml_node> setters;
    for (auto ch : ElementChildren(*c.doc, n)) {
        if (Local(ch.name()) == "Style.Setters") {
            for (auto s : ElementChildren(*c.doc, ch))
                setters.push_back(s);
        } else {
            setters.push_back(ch);
        }
    }
    for (auto s : setters) {
        c.current = s;
        if (Local(s.name()) != "Setter") Fail(c, s, L"a style holds setters");
        auto property = s.attribute("Property");
        if (!property) Fail(c, s, L"a setter needs a Property");
        if (!target.def && !target.xamlType) Fail(c, s, L"a style with setters needs a TargetType");
        MemberRef m = FindMember(c, s, target, property.value());
        if (!m || !m.def || !m.def->dp)
            Fail(c, s, L"\"" + Wide(property.value()) + L"\" is not a dependency property of " + target.fullName);
        ref<Platform::Object> value;
        if (auto v = s.attribute("Value")) {
            value = ValueFromText(c, s, m, Wide(v.value()));
        } else {
            for (auto ch : ElementChildren(*c.doc, s)) {
                if (Local(ch.name()) != "Setter.Value") Fail(c, ch, L"a setter holds only Setter.Value");
                auto inner = ElementChildren(*c.doc, ch);
                if (inner.size() == 1)
                    value = BuildNode(c, inner[0]);
                else if (inner.empty())
                    value = ValueFromText(c, ch, m, TextOf(ch));
                else
                    Fail(c, ch, L"Setter.Value holds one value");
            }
        }
        style->Setters()->Append(Platform::make<Setter>(m.def->dp, value));
    }
    return style;
}

ref<Platform::Object> BuildTemplate(Context& c, pugi::xml_node n, const TypeRef& t) {
    ref<FrameworkTemplate> tmpl;
    String target;
    bool control = t.fullName == L"Windows.UI.Xaml.Controls.ControlTemplate";
    if (control)
        tmpl = Platform::make<Controls::ControlTemplate>();
    else if (t.def && t.def->create)
        tmpl = t.def->create().as<FrameworkTemplate>(); // DataTemplate, ItemsPanelTemplate
    else
        tmpl = Platform::make<DataTemplate>();
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (IsDirective(*c.doc, n, name)) continue;
        if (control && name == "TargetType") {
            auto tn = TypeNameFromText(c, n, Wide(a.value()));
            tmpl.as<Controls::ControlTemplate>()->TargetType(tn);
            target = tn.Name;
        } else {
            Fail(c, n, L"unknown member \"" + Wide(name) + L"\" of " + t.fullName);
        }
    }
    pugi::xml_node content;
    for (auto ch : ElementChildren(*c.doc, n)) {
        if (IsPropertyElement(ch)) Fail(c, ch, L"templates hold their content only");
        if (content) Fail(c, ch, L"a template holds one root element");
        content = ch;
    }
    if (content) tmpl->SetContent(Platform::make<MarkupTemplateContent>(c, content, target));
    return tmpl;
}

ref<Platform::Object> BuildPrimitive(Context& c, pugi::xml_node n, const TypeRef& t) {
    if (t.primitive == L"String") { // kept as written, blanks included
        std::string all;
        for (auto ch : n.children())
            if (ch.type() == pugi::node_pcdata || ch.type() == pugi::node_cdata) all += ch.value();
        return box(Wide(all));
    }
    if (!Registry().HasConverter(t.primitive)) Fail(c, n, L"unknown type \"x:" + t.primitive + L"\"");
    return Registry().ConvertFromString(t.primitive, TextOf(n));
}

// The plan kept for a template's element, if its first instance was built.
const NodePlan* FindPlan(Context& c, pugi::xml_node n) {
    if (!c.reusePlans) return nullptr;
    auto& cache = c.doc->lookups;
    std::lock_guard l(cache.m);
    auto it = cache.plans.find(n.internal_object());
    return it == cache.plans.end() ? nullptr : it->second.get();
}

void KeepPlan(Context& c, pugi::xml_node n, std::unique_ptr<const NodePlan> plan) {
    auto& cache = c.doc->lookups;
    std::lock_guard l(cache.m);
    cache.plans.emplace(n.internal_object(), std::move(plan));
}

std::vector<NodePlan::Item> ItemsOf(Context& c, const std::vector<pugi::xml_node>& nodes) {
    std::vector<NodePlan::Item> items;
    items.reserve(nodes.size());
    for (auto node : nodes)
        items.push_back(NodePlan::Item{node, IsDeferred(c, node)});
    return items;
}

// How an attribute's value is made for the next instances: a shared immutable value as the file's
// value cache keeps it, or made again from its text.
NodePlan::Attribute AttributePlan(Context& c, const MemberRef& m, std::string_view text,
                                  const ref<Platform::Object>& value) {
    if (!text.starts_with('{') && value && value.try_as<Windows::Foundation::IPropertyValue>() &&
        !Platform::is_boxed<String>(value) && !Platform::is_boxed<Interop::TypeName>(value)) {
        const void* member = m.def ? static_cast<const void*>(m.def) : static_cast<const void*>(m.xamlMember.get());
        auto& cache = c.doc->lookups;
        std::lock_guard l(cache.m);
        if (!cache.unshared.count(member)) return {NodePlan::Attribute::Shared, &m, value, {}};
    }
    return {NodePlan::Attribute::PerInstance, &m, nullptr, Wide(text)};
}

ref<Platform::Object> BuildNode(Context& c, pugi::xml_node n, ref<Platform::Object> instance) {
    if (++c.depth > kMaxDepth) Fail(c, n, L"the markup is nested too deeply");
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depthGuard{c.depth};
    c.current = n;

    // A template's element built before is built from its plan; the first one records it.
    const NodePlan* plan = instance ? nullptr : FindPlan(c, n);
    std::unique_ptr<NodePlan> recording;
    const TypeRef& t = plan ? *plan->type : ResolveType(c, n, n.name());
    if (!plan) {
        if (!t.primitive.IsEmpty()) return BuildPrimitive(c, n, t);
        if (t.def && t.def->fullName == L"Windows.UI.Xaml.ResourceDictionary" && !instance)
            return BuildDictionary(c, n);
        if (t.def && t.def->fullName == L"Windows.UI.Xaml.Style") return BuildStyle(c, n);
        if (t.def && (t.def->fullName == L"Windows.UI.Xaml.DataTemplate" ||
                      t.def->fullName == L"Windows.UI.Xaml.Controls.ControlTemplate" ||
                      t.def->fullName == L"Windows.UI.Xaml.Controls.ItemsPanelTemplate"))
            return BuildTemplate(c, n, t);
        if (c.reusePlans && !instance) {
            recording = std::make_unique<NodePlan>();
            recording->type = &t;
        }
    }

    if (instance) {
        if (t.def && !t.def->IsInstance(instance.get()))
            Fail(c, n,
                 L"the markup's root element " + t.fullName + L" does not fit the component " +
                     instance->GetRuntimeClassName());
    } else if (t.def) {
        if (!t.def->create) Fail(c, n, L"the type " + t.fullName + L" cannot be created from markup");
        instance = t.def->create();
    } else {
        if (!t.xamlType->IsConstructible()) Fail(c, n, L"the type " + t.fullName + L" cannot be created from markup");
        instance = t.xamlType->ActivateInstance();
        c.current = n;
    }
    if (!instance) Fail(c, n, L"the type " + t.fullName + L" made no object");

    std::optional<int32_t> connectionId;
    if (plan) {
        connectionId = plan->connectionId;
    } else if (auto id = XAttribute(c, n, "ConnectionId")) {
        auto v = ParseInteger(Wide(id.value()).View());
        if (!v || *v < 0 || *v > INT32_MAX)
            Fail(c, n, L"x:ConnectionId is not a number: \"" + Wide(id.value()) + L"\"");
        connectionId = static_cast<int32_t>(*v);
        if (recording) recording->connectionId = connectionId;
    }
    if (connectionId) c.connections.push_back(Connection{*connectionId, instance, n, nullptr});
    auto fe = instance.try_as<FrameworkElement>();
    if (fe) {
        fe->SetDeclaringNameScope(c.scope);
        if (auto tp = c.templatedParent.lock()) fe->SetTemplatedParent(tp);
    }
    std::vector<Assignment> ops;
    if (plan) ops.reserve(plan->attributes.size() + plan->children.size() + plan->content.size() + 1);
    std::optional<String> name;
    const MemberRef* nameMember = nullptr;
    if (plan) {
        name = plan->name;
        nameMember = plan->nameMember;
    } else if (auto a = XAttribute(c, n, "Name")) {
        name = Wide(a.value());
        nameMember = &FindMember(c, n, t, "Name");
        if (recording) {
            recording->name = name;
            recording->nameMember = nameMember;
        }
    }
    if (name) {
        if (auto dobj = instance.try_as<DependencyObject>()) {
            c.scope->Register(*name, dobj);
            c.names.push_back(*name);
        }
        // Elements, and other types with a Name (visual states), take their x:Name as Name.
        if (fe || *nameMember) ops.push_back(Assignment{Assignment::Set, nameMember, box(*name), {}, n});
    }

    if (plan) {
        for (auto& a : plan->attributes) {
            switch (a.kind) {
            case NodePlan::Attribute::Shared:
                ops.push_back(Assignment{Assignment::Set, a.member, a.value, {}, n});
                break;
            case NodePlan::Attribute::PerInstance:
                ops.push_back(Assignment{Assignment::Set, a.member, ValueFromText(c, n, *a.member, a.text), {}, n});
                break;
            case NodePlan::Attribute::TemplateBind:
                ops.push_back(Assignment{Assignment::TemplateBind, a.member, nullptr, a.text, n});
                break;
            }
        }
    } else {
        for (auto a : n.attributes()) {
            std::string_view name = a.name();
            if (IsDirective(c, n, name)) continue;
            const MemberRef& m = FindMember(c, n, t, name);
            if (!m) {
                if (name.find('.') == std::string_view::npos && IsEventOf(t, Wide(name))) continue; // wired by Connect
                Fail(c, n, L"unknown member \"" + Wide(name) + L"\" of " + t.fullName);
            }
            auto value = AttributeValue(c, n, m, a.value());
            if (a.value()[0] == '{') { // a markup extension
                if (value.try_as<CodeBindingMarker>()) continue;
                if (auto tb = value.try_as<TemplateBindingMarker>()) {
                    ops.push_back(Assignment{Assignment::TemplateBind, &m, nullptr, tb->property, n});
                    if (recording)
                        recording->attributes.push_back({NodePlan::Attribute::TemplateBind, &m, nullptr, tb->property});
                    continue;
                }
            }
            if (recording) recording->attributes.push_back(AttributePlan(c, m, a.value(), value));
            ops.push_back(Assignment{Assignment::Set, &m, value, {}, n});
        }
    }

    size_t resourcesPushed = 0;
    struct PopResources {
        Context& c;
        size_t& n;
        ~PopResources() { c.resources.resize(c.resources.size() - n); }
    } popResources{c, resourcesPushed};

    // The items of a collection or the one value of a member, deferred elements kept aside.
    auto addItems = [&](const MemberRef& m, const std::vector<NodePlan::Item>& items) {
        int32_t ordinal = 0;
        for (auto& [item, deferred] : items) {
            c.current = item;
            if (deferred) {
                auto nameAttr = XAttribute(*c.doc, item, "Name");
                if (!nameAttr) Fail(c, item, L"an element loaded on demand needs an x:Name");
                auto d = Platform::make<DeferredElement>(c, item, instance, m, ordinal);
                c.scope->AddDeferred(Wide(nameAttr.value()), d);
                c.connections.push_back(Connection{0, nullptr, item, d});
            } else {
                auto v = BuildNode(c, item);
                if (auto ui = v.try_as<UIElement>()) ui->SetMarkupOrdinal(ordinal);
                ops.push_back(Assignment{m.IsCollection() ? Assignment::Add : Assignment::Set, &m, v, {}, item});
            }
            ++ordinal;
        }
    };
    // A property element: a dictionary, the items of a collection, one value, or text.
    auto setProperty = [&](const NodePlan::Child& ch) {
        const MemberRef& m = *ch.member;
        if (ch.dictionary) {
            ref<ResourceDictionary> d;
            if (ch.items.size() == 1 && Local(ch.items[0].node.name()) == "ResourceDictionary" &&
                !XAttribute(*c.doc, ch.items[0].node, "Key")) {
                d = BuildDictionary(c, ch.items[0].node);
            } else {
                d = BuildDictionary(c, ch.node); // the keyed entries directly inside
            }
            c.resources.push_back(d); // later elements of this one may refer to them
            ++resourcesPushed;
            ops.push_back(Assignment{Assignment::Set, &m, d, {}, ch.node});
        } else if (m.IsCollection()) {
            addItems(m, ch.items);
        } else if (ch.items.size() > 1) {
            Fail(c, ch.node, L"the member \"" + m.name + L"\" takes one value");
        } else if (ch.items.size() == 1) {
            addItems(m, ch.items);
        } else {
            ops.push_back(Assignment{Assignment::Set, &m, ValueFromText(c, ch.node, m, TextOf(ch.node)), {}, ch.node});
        }
    };

    std::vector<NodePlan::Item> ownContent;
    if (plan) {
        for (auto& ch : plan->children) {
            c.current = ch.node;
            setProperty(ch);
        }
    } else {
        std::vector<pugi::xml_node> content;
        for (auto ch : ElementChildren(*c.doc, n)) {
            c.current = ch;
            if (!IsPropertyElement(ch)) {
                content.push_back(ch);
                continue;
            }
            NodePlan::Child child;
            child.node = ch;
            child.member = &FindMember(c, ch, t, ch.name());
            if (!*child.member) Fail(c, ch, L"unknown member \"" + Wide(Local(ch.name())) + L"\" of " + t.fullName);
            child.items = ItemsOf(c, ElementChildren(*c.doc, ch));
            child.dictionary = child.member->TypeName() == L"Windows.UI.Xaml.ResourceDictionary";
            setProperty(child);
            if (recording) recording->children.push_back(std::move(child));
        }
        ownContent = ItemsOf(c, content);
    }
    const std::vector<NodePlan::Item>& content = plan ? plan->content : ownContent;
    String text = plan ? plan->text : TextOf(n);
    if (!content.empty() || !text.IsEmpty()) {
        c.current = n;
        const MemberRef* cm = plan ? plan->contentMember : &ContentMember(c, t);
        if (!*cm) Fail(c, n, t.fullName + L" has no content property");
        if (!cm->IsCollection() && content.size() + (text.IsEmpty() ? 0 : 1) > 1)
            Fail(c, n, L"the content of " + t.fullName + L" is one element");
        if (recording) recording->contentMember = cm;
        addItems(*cm, content);
        if (!text.IsEmpty()) {
            if (cm->IsCollection())
                ops.push_back(Assignment{Assignment::Add, cm, box(text), {}, n});
            else
                ops.push_back(Assignment{Assignment::Set, cm, ValueFromText(c, n, *cm, text), {}, n});
        }
    }

    for (auto& op : ops) {
        c.current = op.node;
        switch (op.kind) {
        case Assignment::Set:
            SetMember(instance, *op.member, op.value);
            break;
        case Assignment::Add:
            AddToMember(instance, *op.member, op.value);
            break;
        case Assignment::TemplateBind:
            BindToTemplatedParent(c, instance, *op.member, op.source);
            break;
        }
    }
    if (recording) {
        recording->content = std::move(ownContent);
        recording->text = std::move(text);
        KeepPlan(c, n, std::move(recording));
    }
    return instance;
}

bool IsAncestorOrSelf(pugi::xml_node ancestor, pugi::xml_node n) {
    for (auto p = n; p; p = p.parent())
        if (p == ancestor) return true;
    return false;
}

void ConnectAll(Context& c, const ref<IComponentConnector>& initial) {
    auto component = c.component.lock();
    if (!component) {
        return;
    }
    auto connector = component.try_as<IComponentConnector>();
    auto connector2 = component.try_as<IComponentConnector2>();
    std::vector<std::pair<pugi::xml_node, ref<IComponentConnector>>> scopes;
    for (auto& conn : c.connections) {
        while (!scopes.empty() && !IsAncestorOrSelf(scopes.back().first, conn.node))
            scopes.pop_back();
        ref<IComponentConnector> current = scopes.empty() ? initial : scopes.back().second;
        if (conn.deferred) {
            conn.deferred->SetConnector(current);
            continue;
        }
        if (connector) connector->Connect(conn.id, conn.target);
        if (connector2) {
            if (auto bc = connector2->GetBindingConnector(conn.id, conn.target)) {
                scopes.emplace_back(conn.node, bc);
                current = bc;
            }
        }
        if (current) current->Connect(conn.id, conn.target);
    }
}

} // namespace

void MarkupLoader::KeepParsedMarkup(bool keep) {
    gKeepParsedMarkup.store(keep, std::memory_order_relaxed);
    if (!keep) KeptDocuments::ForCurrentThread().files.clear();
}

void MarkupLoader::MetadataChanged() {
    gMetadataEpoch.fetch_add(1, std::memory_order_acq_rel);
    KeptDocuments::ForCurrentThread().files.clear(); // the others' go at their next load
}

void MarkupLoader::LoadComponent(const ref<Platform::Object>& component, const Windows::Foundation::Uri& uri) {
    auto doc = ReadDocument(uri);
    NestedLoad guard;
    Context c;
    c.doc = doc;
    c.component = component;
    c.scope = Platform::make<Xaml::Details::NameScope>();
    c.reusePlans = doc->kept;
    c.current = doc->xml.document_element();
    Located(c, [&] { return BuildNode(c, doc->xml.document_element(), component); });
    if (auto fe = component.try_as<FrameworkElement>()) fe->SetOwnNameScope(c.scope);
    ConnectAll(c, nullptr);
}

void MarkupLoader::LoadDictionary(ResourceDictionary& dictionary, const Windows::Foundation::Uri& uri) {
    auto doc = ReadDocument(uri);
    NestedLoad guard;
    Context c;
    c.doc = doc;
    c.scope = Platform::make<Xaml::Details::NameScope>();
    c.reusePlans = doc->kept;
    auto root = doc->xml.document_element();
    c.current = root;
    auto built = Located(c, [&] {
        if (ResolveType(c, root, root.name()).fullName != L"Windows.UI.Xaml.ResourceDictionary")
            Fail(c, root, L"a dictionary file's root is a ResourceDictionary");
        return BuildDictionary(c, root);
    });
    dictionary.Clear();
    dictionary.MergedDictionaries()->Clear();
    dictionary.ThemeDictionaries()->Clear();
    for (auto& [k, v] : built->Entries())
        dictionary.Insert(k, v);
    for (auto& m : built->MergedDictionaries()->GetMany())
        dictionary.MergedDictionaries()->Append(m);
    for (auto& [k, v] : built->ThemeDictionaries()->GetMany())
        dictionary.ThemeDictionaries()->Insert(k, v);
}

ref<Platform::Object> MarkupLoader::Load(std::string_view markup, const String& name) {
    auto doc = ParseDocument(std::string(markup), name.ToUtf8(), nullptr);
    NestedLoad guard;
    Context c;
    c.doc = doc;
    c.scope = Platform::make<Xaml::Details::NameScope>();
    c.current = doc->xml.document_element();
    auto root = Located(c, [&] { return BuildNode(c, doc->xml.document_element()); });
    if (auto fe = root.try_as<FrameworkElement>()) fe->SetOwnNameScope(c.scope);
    return root;
}

} // namespace Windows::UI::Xaml::Markup::Details

namespace Windows::UI::Xaml::Details {
void LoadDictionarySource(ResourceDictionary& dictionary, const Platform::ref<Windows::Foundation::Uri>& uri) {
    Markup::Details::MarkupLoader::LoadDictionary(dictionary, *uri);
}
} // namespace Windows::UI::Xaml::Details
