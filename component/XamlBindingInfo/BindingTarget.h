#pragma once
// What a binding row sets: one dependency property of its element, the type the property holds,
// the element type the bindings need the element to be, and the target-type name converters get.
// Or a plain setter of the element (a hosted control's AD), called at every evaluation.
#include <cstdint>
#include <type_traits>
#include <utility>

#include "XamlBindingInfo/BindingConversions.h"
#include "XamlBindingInfo/ConverterTargetTypes.h"
#include "runtime/Object.h"
#include "xaml/DependencyObject.h"

namespace XamlBindingInfo {

class XamlBindingTrackingBase;

// How a two-way element reports an edit: a property-changed callback on the bound property (the
// default), or, for text boxes, the element losing focus.
using WriteBackHookup = void (*)(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element,
                                 const Platform::ref<Windows::UI::Xaml::DependencyProperty>& property,
                                 XamlBindingTrackingBase& tracking, int32_t row);
void HookPropertyChanged(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element,
                         const Platform::ref<Windows::UI::Xaml::DependencyProperty>& property,
                         XamlBindingTrackingBase& tracking, int32_t row);
void HookLostFocus(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element,
                   const Platform::ref<Windows::UI::Xaml::DependencyProperty>& property,
                   XamlBindingTrackingBase& tracking, int32_t row);

template <class V, class Element> struct Target {
    using Value = V;
    using ElementType = Element;
    Platform::ref<Windows::UI::Xaml::DependencyProperty> (*property)();
    const wchar_t* converterTargetType;
    WriteBackHookup hookup = &HookPropertyChanged;
};

// A plain setter of an element: not a dependency property, so it is called with every value the
// row evaluates, null and equal values too, and the element does with it what it does.
template <class V, class Element> struct SetterTarget {
    using Value = V;
    using ElementType = Element;
    void (*set)(Element& element, V value);
    const wchar_t* converterTargetType;
};

template <class Element, class V, class F> constexpr SetterTarget<V, Element> MakeSetter(F f) {
    return {static_cast<void (*)(Element&, V)>(f), SourceTypeName<V>()};
}

} // namespace XamlBindingInfo

// The plain setter Name of Element, of the type its getter gives: CVN_SETTER(EqualizerControl, AD).
#define CVN_SETTER(Element, Name)                                                                                      \
    ::XamlBindingInfo::MakeSetter<Element, std::remove_cvref_t<decltype(std::declval<const Element&>().Name())>>(      \
        [](Element& e, auto v) { e.Name(std::move(v)); })
