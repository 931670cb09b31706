// The loader's entry points: a component, a dictionary or markup text, loaded whole or not at all.
#include "xaml/Markup/MarkupLoader.h"

#include "xaml/Markup/MarkupContext.h"
#include "xaml/Markup/MarkupElements.h"
#include "xaml/Markup/MarkupResolution.h"

namespace Windows::UI::Xaml::Markup::Details {

using Platform::ref;
using Platform::String;
using namespace Loading;

// Loads markup into an existing component, into an existing dictionary, or as a new object tree.
// Each way gets a parsed document, counts itself as a nested load, sets up a Context with a fresh
// name scope, and runs the builders inside Located. Results are handed over only after the build:
// the name scope goes to the root, a dictionary's contents are copied, and a component has its ids
// connected last, when the whole tree exists.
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
    // Built into a separate dictionary first, so a file that fails to load leaves the caller's
    // dictionary as it was.
    auto built = Located(c, [&] {
        if (ResolveType(c, root, root.name()).fullName != L"Windows.UI.Xaml.ResourceDictionary")
            Fail(c, root, L"a dictionary file's root is a ResourceDictionary");
        return BuildDictionary(c, root);
    });
    // The old entries, merged and theme dictionaries go before the new ones are copied in, so
    // loading replaces the contents instead of adding to them.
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

// Works from text with no base URI and no component, so ids are not connected and attributes
// naming events stay unwired.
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
// The URI is dereferenced here, so it must not be null.
void LoadDictionarySource(ResourceDictionary& dictionary, const Platform::ref<Windows::Foundation::Uri>& uri) {
    Markup::Details::MarkupLoader::LoadDictionary(dictionary, *uri);
}
} // namespace Windows::UI::Xaml::Details
