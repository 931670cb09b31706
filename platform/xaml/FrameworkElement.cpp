#include "xaml/FrameworkElement.h"

#include <cmath>
#include <limits>
#include <utility>

#include "xaml/PropertyMacros.h"
#include "runtime/Exception.h"
#include "xaml/Application.h"
#include "xaml/LayoutPass.h"

namespace Windows::UI::Xaml {

using Platform::box;
using Platform::ref;
using Platform::String;
using Windows::Foundation::EventRegistrationToken;

namespace {
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
} // namespace

CVN_REGISTER_DP(FrameworkElement, Name, String, nullptr, nullptr)
CVN_REGISTER_DP(FrameworkElement, Tag, ref<Platform::Object>, nullptr, nullptr)
CVN_REGISTER_DP(FrameworkElement, Width, double, box(kNaN), nullptr)
CVN_REGISTER_DP(FrameworkElement, Height, double, box(kNaN), nullptr)
CVN_REGISTER_DP(FrameworkElement, MinWidth, double, box(0.0), nullptr)
CVN_REGISTER_DP(FrameworkElement, MinHeight, double, box(0.0), nullptr)
CVN_REGISTER_DP(FrameworkElement, MaxWidth, double, box(kInf), nullptr)
CVN_REGISTER_DP(FrameworkElement, MaxHeight, double, box(kInf), nullptr)
CVN_REGISTER_DP(FrameworkElement, Margin, Thickness, box(Thickness{}), nullptr)
CVN_REGISTER_DP(FrameworkElement, HorizontalAlignment, Xaml::HorizontalAlignment,
                box(Xaml::HorizontalAlignment::Stretch), nullptr)
CVN_REGISTER_DP(FrameworkElement, VerticalAlignment, Xaml::VerticalAlignment, box(Xaml::VerticalAlignment::Stretch),
                nullptr)
CVN_REGISTER_DP(FrameworkElement, RequestedTheme, ElementTheme, box(ElementTheme::Default), nullptr)
CVN_REGISTER_DP(FrameworkElement, Style, ref<Xaml::Style>, nullptr, &FrameworkElement::OnStyleChanged)

ref<DependencyProperty> FrameworkElement::DataContextProperty() {
    static const auto dp = DependencyProperty::RegisterInherited(
        L"DataContext", TypeNameOf<ref<Platform::Object>>(), TypeNameOf<FrameworkElement>(),
        PropertyMetadata::Create(nullptr, &FrameworkElement::OnDataContextChanged));
    return dp;
}

ref<DependencyProperty> FrameworkElement::FlowDirectionProperty() {
    static const auto dp = DependencyProperty::RegisterInherited(
        L"FlowDirection", TypeNameOf<Xaml::FlowDirection>(), TypeNameOf<FrameworkElement>(),
        PropertyMetadata::Create(box(Xaml::FlowDirection::LeftToRight)));
    return dp;
}

FrameworkElement::FrameworkElement() = default;
FrameworkElement::~FrameworkElement() = default;

void FrameworkElement::OnStyleChanged(ref<DependencyObject> sender, ref<DependencyPropertyChangedEventArgs> e) {
    auto self = sender.as<FrameworkElement>();
    if (auto old = e->OldValue().try_as<Xaml::Style>())
        for (auto& [dp, value] : old->EffectiveValues())
            self->ClearStyleValue(dp);
    if (auto now = e->NewValue().try_as<Xaml::Style>()) {
        now->Seal();
        for (auto& [dp, value] : now->EffectiveValues())
            self->SetStyleValue(dp, value);
    }
}

void FrameworkElement::OnDataContextChanged(ref<DependencyObject> sender, ref<DependencyPropertyChangedEventArgs> e) {
    auto self = sender.as<FrameworkElement>();
    self->dataContextChanged_.raise(self, Platform::make<DataContextChangedEventArgs>(e->NewValue()));
}

double FrameworkElement::ActualWidth() const {
    CheckAccess();
    return actualWidth_;
}

double FrameworkElement::ActualHeight() const {
    CheckAccess();
    return actualHeight_;
}

void FrameworkElement::SetActualSize(double width, double height) {
    CheckAccess();
    hasPendingSize_ = true;
    pendingWidth_ = width;
    pendingHeight_ = height;
    Details::LayoutPass::ForCurrentThread().Resized(this);
}

void FrameworkElement::OnArrangeStep() {
    double w = actualWidth_, h = actualHeight_;
    if (hasPendingSize_) {
        w = pendingWidth_;
        h = pendingHeight_;
        hasPendingSize_ = false;
    } else {
        if (!std::isnan(Width())) w = Width();
        if (!std::isnan(Height())) h = Height();
    }
    // Back in the tree after it left, it is laid out anew, as on its first entry.
    bool anew = std::exchange(layoutAnew_, false);
    double beforeWidth = anew ? 0 : actualWidth_, beforeHeight = anew ? 0 : actualHeight_;
    if (w == beforeWidth && h == beforeHeight) {
        actualWidth_ = w;
        actualHeight_ = h;
        return;
    }
    Windows::Foundation::Size before{static_cast<float>(beforeWidth), static_cast<float>(beforeHeight)};
    actualWidth_ = w;
    actualHeight_ = h;
    Windows::Foundation::Size after{static_cast<float>(w), static_cast<float>(h)};
    ref<FrameworkElement> self(this);
    sizeChanged_.raise(ref<Platform::Object>(self), Platform::make<SizeChangedEventArgs>(self, before, after));
}

void FrameworkElement::OnLoadingStep() {
    ref<FrameworkElement> self(this);
    loading_.raise(self, ref<Platform::Object>());
}

void FrameworkElement::OnLoadedStep() {
    ref<FrameworkElement> self(this);
    loaded_.raise(ref<Platform::Object>(self), Platform::make<RoutedEventArgs>(self));
}

void FrameworkElement::OnUnloadedStep() {
    ref<FrameworkElement> self(this);
    layoutAnew_ = true;
    unloaded_.raise(ref<Platform::Object>(self), Platform::make<RoutedEventArgs>(self));
}

ref<ResourceDictionary> FrameworkElement::Resources() const {
    CheckAccess();
    if (!resources_) resources_ = Platform::make<ResourceDictionary>();
    return resources_;
}

void FrameworkElement::Resources(ref<ResourceDictionary> value) {
    CheckAccess();
    resources_ = std::move(value);
}

ref<DependencyObject> FrameworkElement::Parent() const {
    CheckAccess();
    if (auto* logical = LogicalParentOverride()) return ref<DependencyObject>(logical);
    return VisualParent();
}

ref<Platform::Object> FrameworkElement::FindName(const String& name) {
    CheckAccess();
    if (name.IsEmpty()) return nullptr;
    // The markup scope this element belongs to: its own (a markup root) or the one it was declared in.
    for (auto scope : {ownScope_, DeclaringNameScope()}) {
        if (!scope) continue;
        if (auto found = scope->Find(name)) return found;
    }
    return FindNameBelow(name, true);
}

// Elements made in code have no markup scope; they are found by their Name, but never inside
// another markup file's elements (a user control's, a template's).
ref<Platform::Object> FrameworkElement::FindNameBelow(const String& name, bool start) {
    if (!start && ownScope_) return nullptr;
    if (Name() == name) return ref<FrameworkElement>(this);
    for (size_t i = 0; i < VisualChildCount(); ++i) {
        if (auto fe = VisualChild(i).try_as<FrameworkElement>())
            if (auto found = fe->FindNameBelow(name, false)) return found;
    }
    return nullptr;
}

ref<Platform::Object> FrameworkElement::FindResource(const ref<Platform::Object>& key) const {
    CheckAccess();
    ref<Platform::Object> value;
    for (ref<DependencyObject> p(const_cast<FrameworkElement*>(this)); p;) {
        auto fe = p.try_as<FrameworkElement>();
        if (!fe) break;
        if (fe->resources_ && fe->resources_->TryLookup(key, value)) return value;
        p = fe->Parent();
    }
    if (auto app = Application::Current())
        if (app->Resources()->TryLookup(key, value)) return value;
    throw Platform::OutOfBoundsException(L"no resource with the key \"" + Platform::DisplayText(key) + L"\"");
}

CVN_EVENT_ACCESSORS(FrameworkElement, Loading, LoadingEventHandler, loading_)
CVN_EVENT_ACCESSORS(FrameworkElement, Loaded, RoutedEventHandler, loaded_)
CVN_EVENT_ACCESSORS(FrameworkElement, Unloaded, RoutedEventHandler, unloaded_)
CVN_EVENT_ACCESSORS(FrameworkElement, DataContextChanged, DataContextChangedEventHandler, dataContextChanged_)
CVN_EVENT_ACCESSORS(FrameworkElement, SizeChanged, SizeChangedEventHandler, sizeChanged_)

} // namespace Windows::UI::Xaml
