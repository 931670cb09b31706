#include "xaml/Controls/ToggleSwitch.h"

#include "xaml/PropertyMacros.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

CVN_REGISTER_DP(ToggleSwitch, IsOn, bool, box(false), nullptr)
CVN_REGISTER_DP(ToggleSwitch, Header, ref<Platform::Object>, nullptr, nullptr)
CVN_REGISTER_DP(ToggleSwitch, HeaderTemplate, ref<DataTemplate>, nullptr, nullptr)
CVN_REGISTER_DP(ToggleSwitch, OnContent, ref<Platform::Object>, box(Platform::String(L"On")), nullptr)
CVN_REGISTER_DP(ToggleSwitch, OffContent, ref<Platform::Object>, box(Platform::String(L"Off")), nullptr)

ToggleSwitch::ToggleSwitch() = default;
ToggleSwitch::~ToggleSwitch() = default;

CVN_EVENT_ACCESSORS(ToggleSwitch, Toggled, RoutedEventHandler, toggled_)

void ToggleSwitch::OnToggled() {
    ref<ToggleSwitch> self(this);
    toggled_.raise(ref<Platform::Object>(self), Platform::make<RoutedEventArgs>(self));
}

void ToggleSwitch::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                               const ref<Platform::Object>& newValue) {
    Control::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp == IsOnProperty()) OnToggled();
}

void ToggleSwitch::OnInputEvent(const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    if (!IsEnabled()) return;
    auto h = args.try_as<Input::Details::HandledRoutedEventArgs>();
    if (!h || h->Handled()) return;
    if (e == UIElement::PointerPressedEvent()) {
        h->Handled(true);
        Focus(Xaml::FocusState::Pointer);
    } else if (e == UIElement::PointerReleasedEvent()) {
        h->Handled(true);
    } else if (e == UIElement::TappedEvent()) {
        h->Handled(true);
        IsOn(!IsOn());
    } else if (e == UIElement::KeyDownEvent() &&
               args.as<Input::KeyRoutedEventArgs>()->Key() == Windows::System::VirtualKey::Space) {
        h->Handled(true);
        IsOn(!IsOn());
    }
}

void ToggleSwitch::DescribeValues(std::vector<std::pair<Platform::String, Platform::String>>& out) const {
    Control::DescribeValues(out);
    if (DependencyProperty::IsUnset(ReadLocalValue(IsOnProperty())))
        out.emplace_back(L"IsOn", IsOn() ? L"True" : L"False");
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.Type<ToggleSwitch>(L"Windows.UI.Xaml.Controls.ToggleSwitch", L"Windows.UI.Xaml.Controls.Control")
        .Dps({ToggleSwitch::IsOnProperty(), ToggleSwitch::HeaderProperty(), ToggleSwitch::HeaderTemplateProperty(),
              ToggleSwitch::OnContentProperty(), ToggleSwitch::OffContentProperty()})
        .Events({L"Toggled"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
