#pragma once
#pragma GCC visibility push(default)
#include <algorithm>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <shared_mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/Box.h"
#include "runtime/Collections.h"
#include "runtime/Guid.h"
#include "runtime/TypeName.h"
#include "xaml/DependencyObject.h"
#include "xaml/PropertyMacros.h"

namespace Windows::UI::Xaml::Markup::Details {

// A member the markup can set: a dependency property, a plain property (set/get), or a
// collection property whose items the markup adds (add; get answers the collection).
struct CVN_API XamlMemberDef {
    Platform::String name;
    Interop::TypeName type; // the value's type, for string conversion
    Platform::ref<DependencyProperty> dp;
    bool attached = false;
    std::function<void(const Platform::ref<Platform::Object>& instance, const Platform::ref<Platform::Object>& value)>
        set;
    std::function<Platform::ref<Platform::Object>(const Platform::ref<Platform::Object>& instance)> get;
    std::function<void(const Platform::ref<Platform::Object>& instance, const Platform::ref<Platform::Object>& item)>
        add;
    // For a collection of elements: add at a position (deferred elements keep their place).
    std::function<void(const Platform::ref<Platform::Object>& instance, uint32_t index,
                       const Platform::ref<Platform::Object>& item)>
        insertAt;
};

struct CVN_API XamlTypeDef {
    Platform::String fullName;  // "Windows.UI.Xaml.Controls.Grid"
    Platform::String shortName; // "Grid", its name in the default markup namespace
    Platform::String baseName;  // full name of the base type, empty for none
    Platform::String contentProperty;
    Platform::Guid iid{};                                    // instances answer it
    std::function<Platform::ref<Platform::Object>()> create; // null: not creatable from markup
    std::map<Platform::String, XamlMemberDef> members;
    std::set<Platform::String> events;
    mutable std::atomic<const XamlTypeDef*> base{nullptr}; // baseName, once looked up

    bool IsInstance(const Platform::Object* o) const noexcept {
        return o && const_cast<Platform::Object*>(o)->QueryInterface(iid) != nullptr;
    }
};

class XamlTypeRegistry;

template <class T> class XamlTypeBuilder {
public:
    XamlTypeBuilder(XamlTypeRegistry& r, XamlTypeDef& d)
        : registry_(r)
        , def_(d) {}

    XamlTypeBuilder& Content(const wchar_t* name) {
        def_.contentProperty = name;
        return *this;
    }
    // Dependency properties under their own names.
    XamlTypeBuilder& Dps(std::initializer_list<Platform::ref<DependencyProperty>> dps) {
        for (auto& dp : dps)
            Dp(dp->Name().Data(), dp);
        return *this;
    }
    XamlTypeBuilder& Dp(const wchar_t* name, const Platform::ref<DependencyProperty>& dp) {
        auto& m = Member(name);
        m.dp = dp;
        m.type = dp->PropertyType();
        m.attached = dp->IsAttached();
        return *this;
    }
    XamlTypeBuilder& Attached(std::initializer_list<Platform::ref<DependencyProperty>> dps) { return Dps(dps); }
    // A plain property through the class's accessors.
    template <class V> XamlTypeBuilder& Property(const wchar_t* name, V (T::*get)() const, void (T::*set)(V)) {
        using Value = std::remove_cvref_t<V>;
        auto& m = Member(name);
        m.type = TypeNameOf<Value>();
        if (set)
            m.set = [set](const Platform::ref<Platform::Object>& inst, const Platform::ref<Platform::Object>& v) {
                (inst.as<T>().get()->*set)(Xaml::Details::FromObject<Value>(v));
            };
        if (get)
            m.get = [get](const Platform::ref<Platform::Object>& inst) {
                return Xaml::Details::ToObject((inst.as<T>().get()->*get)());
            };
        return *this;
    }
    // A collection property: the getter answers an IVector of Item, to which the markup appends.
    template <class Item, class C>
    XamlTypeBuilder& Collection(const wchar_t* name, Platform::ref<C> (T::*get)() const) {
        auto& m = Member(name);
        m.type = TypeNameOf<C>();
        m.get = [get](const Platform::ref<Platform::Object>& inst) {
            return Platform::ref<Platform::Object>((inst.as<T>().get()->*get)());
        };
        m.add = [get](const Platform::ref<Platform::Object>& inst, const Platform::ref<Platform::Object>& item) {
            (inst.as<T>().get()->*get)()->Append(Xaml::Details::FromObject<Platform::ref<Item>>(item));
        };
        m.insertAt = [get](const Platform::ref<Platform::Object>& inst, uint32_t index,
                           const Platform::ref<Platform::Object>& item) {
            auto c = (inst.as<T>().get()->*get)();
            c->InsertAt(std::min(index, c->Size()), Xaml::Details::FromObject<Platform::ref<Item>>(item));
        };
        return *this;
    }
    XamlTypeBuilder& Events(std::initializer_list<const wchar_t*> names) {
        for (auto* n : names)
            def_.events.insert(n);
        return *this;
    }
    XamlTypeBuilder& NotCreatable() {
        def_.create = nullptr;
        return *this;
    }
    XamlMemberDef& Member(const wchar_t* name) {
        auto& m = def_.members[name];
        m.name = name;
        return m;
    }

private:
    XamlTypeRegistry& registry_;
    XamlTypeDef& def_;
};

// The framework's own types, by name, for the markup loader: how to make each, its members, its
// content property, the string conversions of value types. Each class registers itself (a
// XamlTypeRegistration in its .cpp); the controls add theirs the same way.
class CVN_API XamlTypeRegistry {
public:
    using Converter = std::function<Platform::ref<Platform::Object>(const Platform::String& text)>;

    static XamlTypeRegistry& Instance();

    template <class T> XamlTypeBuilder<T> Type(const wchar_t* fullName, const wchar_t* baseFullName = nullptr) {
        auto& d = Define(fullName, baseFullName);
        d.iid = T::IID;
        if constexpr (std::is_base_of_v<Platform::Object, T> && std::is_default_constructible_v<T> &&
                      !std::is_abstract_v<T>)
            d.create = [] { return Platform::ref<Platform::Object>(Platform::make<T>()); };
        return XamlTypeBuilder<T>(*this, d);
    }

    // Text to value for a value type, by the type's full name ("Double", "Windows.UI.Xaml.Thickness").
    // The first converter registered for a type is the one used.
    void RegisterConverter(const Platform::String& typeName, Converter converter);
    template <class E>
    void RegisterEnum(const wchar_t* typeName, std::initializer_list<std::pair<const wchar_t*, E>> values) {
        std::vector<std::pair<Platform::String, int64_t>> v;
        for (auto& [n, e] : values)
            v.emplace_back(n, static_cast<int64_t>(e));
        RegisterEnumValues(typeName, std::move(v), [](int64_t x) { return Platform::box(static_cast<E>(x)); });
    }

    const XamlTypeDef* FindByFullName(const Platform::String& fullName) const;
    const XamlTypeDef* FindByShortName(const Platform::String& shortName) const;
    const XamlTypeDef* Base(const XamlTypeDef* type) const;
    // The member of that name on the type or its bases.
    const XamlMemberDef* FindMember(const XamlTypeDef* type, const Platform::String& name) const;
    Platform::String FindContentProperty(const XamlTypeDef* type) const;
    bool IsEvent(const XamlTypeDef* type, const Platform::String& name) const;
    // The most derived registered type the object is an instance of (by its runtime class name
    // first, then by its bases), or null.
    const XamlTypeDef* TypeOf(const Platform::Object* o) const;

    bool HasConverter(const Platform::String& typeName) const;
    // The converter for the type, or null; it stays valid while the registry lives.
    const Converter* FindConverter(const Platform::String& typeName) const;
    // InvalidArgumentException when the text does not convert; null result for "no converter".
    Platform::ref<Platform::Object> ConvertFromString(const Platform::String& typeName,
                                                      const Platform::String& text) const;
    // An enumeration value's name, or empty.
    Platform::String EnumName(const Platform::String& typeName, int64_t value) const;

private:
    XamlTypeRegistry();
    XamlTypeDef& Define(const wchar_t* fullName, const wchar_t* baseFullName);
    void RegisterEnumValues(const Platform::String& typeName, std::vector<std::pair<Platform::String, int64_t>> values,
                            std::function<Platform::ref<Platform::Object>(int64_t)> make);

    mutable std::shared_mutex m_;
    std::map<Platform::String, XamlTypeDef> types_;
    std::map<Platform::String, const XamlTypeDef*> byShortName_;
    std::map<Platform::String, Converter> converters_;
    std::map<Platform::String, std::vector<std::pair<Platform::String, int64_t>>> enums_;
};

// A registration step run when the registry is first used. Declare one at namespace scope in
// the .cpp of the types it registers.
struct CVN_API XamlTypeRegistration {
    explicit XamlTypeRegistration(void (*registerTypes)(XamlTypeRegistry&));
};

} // namespace Windows::UI::Xaml::Markup::Details

#pragma GCC visibility pop
