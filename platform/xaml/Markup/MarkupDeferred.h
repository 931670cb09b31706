#pragma once
// Elements the markup loads on demand (x:Load, x:DeferLoadStrategy): kept as markup until realised.
#include <pugixml.hpp>

#include <memory>
#include <vector>

#include "xaml/Markup/ComponentConnector.h"
#include "xaml/Markup/MarkupDocument.h"
#include "xaml/Markup/MarkupResolution.h"
#include "xaml/NameScope.h"
#include "xaml/ResourceDictionary.h"

#pragma GCC visibility push(hidden)

namespace Windows::UI::Xaml::Markup::Details::Loading {

struct Context;

// Whether the element waits to be realised.
bool IsDeferred(Context& c, pugi::xml_node n);

// An element that exists only while realised (x:Load="False"). It keeps its markup and where it
// goes; realising builds it anew and connects its ids again.
class DeferredElement final
    : public Platform::Implements<DeferredElement, Platform::Object, Xaml::Details::IDeferredElement> {
public:
    CVN_TYPE("Windows.UI.Xaml.Details.DeferredElement")
    DeferredElement(const Context& c, pugi::xml_node node, ref<Platform::Object> parent, MemberRef member,
                    int32_t ordinal);

    void SetConnector(ref<IComponentConnector> connector) { connector_ = std::move(connector); }

    ref<DependencyObject> Current() const override { return current_.lock(); }

    ref<DependencyObject> Realize() override;
    void Unload() override;

private:
    void Insert(const ref<Platform::Object>& parent, const ref<DependencyObject>& element);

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

} // namespace Windows::UI::Xaml::Markup::Details::Loading

#pragma GCC visibility pop
