#pragma once
// A markup file as the loader reads it: the parsed XML, the namespaces in force at each element, the files kept.
#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/Uri.h"
#include "xaml/Markup/MarkupResolution.h"

#pragma GCC visibility push(hidden)

namespace Windows::UI::Xaml::Markup::Details::Loading {

constexpr std::string_view kPresentationNs = "http://schemas.microsoft.com/winfx/2006/xaml/presentation";
constexpr std::string_view kXamlNs = "http://schemas.microsoft.com/winfx/2006/xaml";
constexpr std::string_view kCompatibilityNs = "http://schemas.openxmlformats.org/markup-compatibility/2006";
constexpr int kMaxNestedLoads = 32; // markup files loading markup files (user controls, dictionaries)

// The markup namespaces in force at an element: its own declarations over its ancestors'.
struct NsScope {
    std::vector<std::pair<std::string, std::string>> namespaces; // prefix -> namespace, innermost first
    std::vector<std::string> ignorable;                          // mc:Ignorable prefixes
};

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

[[noreturn]] void ParseError(const String& message);

std::shared_ptr<const Document> ParseDocument(std::string text, std::string name, ref<Windows::Foundation::Uri> baseUri,
                                              bool kept = false);

// The file of the URI, parsed, or as this thread last parsed it when it reads the same.
std::shared_ptr<const Document> ReadDocument(const Windows::Foundation::Uri& uri);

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

inline std::string_view Prefix(std::string_view qname) {
    auto c = qname.find(':');
    return c == std::string_view::npos ? std::string_view() : qname.substr(0, c);
}
inline std::string_view Local(std::string_view qname) {
    auto c = qname.find(':');
    return c == std::string_view::npos ? qname : qname.substr(c + 1);
}
inline String Wide(std::string_view s) {
    return String::FromUtf8(s);
}

std::string_view NamespaceOf(const NsScope& scope, std::string_view prefix);
std::string_view NamespaceOf(const Document& d, pugi::xml_node n, std::string_view prefix);

// mc:Ignorable prefixes (designer data and the like) are skipped wherever they appear.
bool IsIgnorable(const NsScope& scope, std::string_view prefix);
bool IsIgnorable(const Document& d, pugi::xml_node n, std::string_view prefix);

bool IsXamlNs(const NsScope& scope, std::string_view qname);

// Attributes that are not members: namespace declarations, x: directives, xml:, ignorable ones.
bool IsDirective(const NsScope& scope, std::string_view name);
bool IsDirective(const Document& d, pugi::xml_node n, std::string_view name);

// The x: attribute of that local name on an element.
pugi::xml_attribute XAttribute(const NsScope& scope, pugi::xml_node n, std::string_view local);
pugi::xml_attribute XAttribute(const Document& d, pugi::xml_node n, std::string_view local);

} // namespace Windows::UI::Xaml::Markup::Details::Loading

#pragma GCC visibility pop
