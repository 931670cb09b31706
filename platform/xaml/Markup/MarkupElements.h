#pragma once
// Elements built from markup: their members set in markup order, dictionaries and styles, ids connected.
#include <pugixml.hpp>

#include <vector>

#include "xaml/Markup/ComponentConnector.h"
#include "xaml/Markup/MarkupResolution.h"
#include "xaml/ResourceDictionary.h"

#pragma GCC visibility push(hidden)

namespace Windows::UI::Xaml::Markup::Details::Loading {

struct Document;

void SetMember(const ref<Platform::Object>& instance, const MemberRef& m, const ref<Platform::Object>& value);
void AddToMember(const ref<Platform::Object>& instance, const MemberRef& m, const ref<Platform::Object>& item);

bool IsPropertyElement(pugi::xml_node n);
std::vector<pugi::xml_node> ElementChildren(const Document& d, pugi::xml_node n);

// Entries (keyed children), MergedDictionaries and ThemeDictionaries, into a new dictionary.
ref<ResourceDictionary> BuildDictionary(Context& c, pugi::xml_node n);

ref<Platform::Object> BuildNode(Context& c, pugi::xml_node n, ref<Platform::Object> instance = nullptr);
void ConnectAll(Context& c, const ref<IComponentConnector>& initial);

} // namespace Windows::UI::Xaml::Markup::Details::Loading

#pragma GCC visibility pop
