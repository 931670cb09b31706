#pragma once
// What building one markup file's elements carries along: the document, names, resources, connections, errors.
#include <pugixml.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Exception.h"
#include "xaml/FrameworkElement.h"
#include "xaml/Markup/MarkupDeferred.h"
#include "xaml/Markup/MarkupDocument.h"
#include "xaml/NameScope.h"
#include "xaml/ResourceDictionary.h"

#pragma GCC visibility push(hidden)

namespace Windows::UI::Xaml::Markup::Details::Loading {

// The resources around a template or deferred element, kept weakly: a template sits in one of them.
inline std::vector<weak<ResourceDictionary>> Snapshot(const std::vector<ref<ResourceDictionary>>& resources) {
    return {resources.begin(), resources.end()};
}
inline std::vector<ref<ResourceDictionary>> Resolve(const std::vector<weak<ResourceDictionary>>& resources) {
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

inline const NsScope& ScopeOf(Context& c, pugi::xml_node n) {
    if (!c.scopeOfNode || c.scopeNode != n) {
        c.scopeOfNode = &c.doc->ScopeOf(n); // the document keeps every scope while it lives
        c.scopeNode = n;
    }
    return *c.scopeOfNode;
}

// As the document's own, looking up the element's namespaces only for a prefixed name.
inline bool IsDirective(Context& c, pugi::xml_node n, std::string_view name) {
    if (name.find(':') == std::string_view::npos) return name.starts_with("xmlns");
    return IsDirective(ScopeOf(c, n), name);
}
inline pugi::xml_attribute XAttribute(Context& c, pugi::xml_node n, std::string_view local) {
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (Local(name) == local && name.size() > local.size() && IsXamlNs(ScopeOf(c, n), name)) return a;
    }
    return {};
}

[[noreturn]] inline void Fail(const Context& c, const pugi::xml_node& n, const String& message) {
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

} // namespace Windows::UI::Xaml::Markup::Details::Loading

#pragma GCC visibility pop
