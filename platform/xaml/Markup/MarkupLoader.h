#pragma once
#pragma GCC visibility push(default)
#include <string_view>

#include "runtime/Object.h"
#include "runtime/Uri.h"

namespace Windows::UI::Xaml {
class ResourceDictionary;
}

namespace Windows::UI::Xaml::Markup::Details {

// The markup loader. What a file may hold: elements of the framework's types (default
// namespace) and of the application's types ("using:" namespaces, through the metadata
// providers); x:Name, x:Key, x:ConnectionId, x:Load / x:DeferLoadStrategy, x:Int32, x:Double,
// x:Boolean, x:String; attribute values converted to the member's type; property elements;
// content properties; resources ({StaticResource}, {ThemeResource}: the enclosing resources in the
// file, then the resources above where the elements are placed, then the application's);
// styles with setters; control and data templates (kept as markup, made anew for each use);
// {TemplateBinding}; {x:Null}. Event attributes and {x:Bind}/{Binding} values are accepted and
// left to the component's compiled code. Everything is built before anything is set on the
// component, so a file that fails leaves nothing half-built; the error is the platform's
// (E_XAML_PARSE_FAILED for bad markup, the file-not-found error for a missing file) with
// "file:line:" in front of its message.
class CVN_API MarkupLoader {
public:
    static void LoadComponent(const Platform::ref<Platform::Object>& component, const Windows::Foundation::Uri& uri);
    static void LoadDictionary(ResourceDictionary& dictionary, const Windows::Foundation::Uri& uri);
    // Markup text with no component (XamlReader); name is used in error messages.
    static Platform::ref<Platform::Object> Load(std::string_view markup, const Platform::String& name);

    // Whether a thread keeps the files it parsed for its next loads of them (on by default; a
    // benchmark turns it off to compare). A file that reads differently is parsed again.
    static void KeepParsedMarkup(bool keep);
    // The application or its metadata providers changed: the files kept are parsed again.
    static void MetadataChanged();
};

inline constexpr HRESULT E_XAML_PARSE_FAILED = static_cast<HRESULT>(0x802B000A);

} // namespace Windows::UI::Xaml::Markup::Details

namespace Windows::UI::Xaml::Markup {
struct XamlReader {
    static Platform::ref<Platform::Object> Load(const Platform::String& xaml) {
        return Details::MarkupLoader::Load(xaml.ToUtf8(), L"<markup text>");
    }
};
} // namespace Windows::UI::Xaml::Markup

#pragma GCC visibility pop
