#pragma once
// The markup loader's types and members by name: what they resolve to, and the lookups a file keeps of them.
#include <pugixml.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "xaml/Markup/XamlMetadata.h"
#include "xaml/Markup/XamlTypeRegistry.h"

#pragma GCC visibility push(hidden)

namespace Windows::UI::Xaml::Markup::Details::Loading {

using Platform::box;
using Platform::ref;
using Platform::String;
using Platform::weak;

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
    ref<Platform::Object> nameValue;       // the boxed name every instance's Name is set to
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
inline const std::string& LookupKey(std::string& buffer, const void* a, const void* b, std::string_view name) {
    buffer.assign(reinterpret_cast<const char*>(&a), sizeof a);
    buffer.append(reinterpret_cast<const char*>(&b), sizeof b);
    buffer.append(name);
    return buffer;
}

struct Context;

inline XamlTypeRegistry& Registry() {
    return XamlTypeRegistry::Instance();
}

const TypeRef& ResolveType(Context& c, pugi::xml_node n, std::string_view qname);
const MemberRef& ContentMember(Context& c, const TypeRef& t);
bool IsEventOf(const TypeRef& t, const String& name);
// "Prop" on the element's type, or "Owner.Prop" (an attached property, or a member named by its type).
const MemberRef& FindMember(Context& c, pugi::xml_node n, const TypeRef& t, std::string_view qname);

} // namespace Windows::UI::Xaml::Markup::Details::Loading

#pragma GCC visibility pop
