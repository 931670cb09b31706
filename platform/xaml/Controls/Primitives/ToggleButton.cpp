#include "xaml/Controls/Primitives/ToggleButton.h"

#include "xaml/PropertyMacros.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls::Primitives {

using Platform::box;
using Platform::IBox;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

namespace {
constexpr const wchar_t* kNullableBoolean = L"Windows.Foundation.IReference`1<Boolean>";
}

ref<DependencyProperty> ToggleButton::IsCheckedProperty() {
    static const auto dp =
        DependencyProperty::Register(L"IsChecked", TypeName{kNullableBoolean, Interop::TypeKind::Metadata},
                                     TypeNameOf<ToggleButton>(), PropertyMetadata::Create(box(false)));
    return dp;
}
CVN_REGISTER_DP(ToggleButton, IsThreeState, bool, box(false), nullptr)

ToggleButton::ToggleButton() = default;
ToggleButton::~ToggleButton() = default;

ref<IBox<bool>> ToggleButton::IsChecked() const {
    return GetValue(IsCheckedProperty()).try_as<IBox<bool>>();
}

void ToggleButton::IsChecked(const ref<IBox<bool>>& value) {
    SetValue(IsCheckedProperty(), ref<Platform::Object>(value));
}

void ToggleButton::IsChecked(bool value) {
    SetValue(IsCheckedProperty(), box(value));
}

ref<Platform::Object> ToggleButton::CoerceDependencyPropertyValue(const ref<DependencyProperty>& dp,
                                                                  ref<Platform::Object> value) {
    if (dp == IsCheckedProperty() && value && !Platform::is_boxed<bool>(value))
        throw Platform::InvalidArgumentException(L"IsChecked takes true, false or null, not " +
                                                 Platform::DisplayText(value));
    return ButtonBase::CoerceDependencyPropertyValue(dp, std::move(value));
}

void ToggleButton::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                               const ref<Platform::Object>& newValue) {
    ButtonBase::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp == IsCheckedProperty()) OnIsCheckedChanged(newValue.try_as<IBox<bool>>());
}

void ToggleButton::OnIsCheckedChanged(const ref<IBox<bool>>& now) {
    ref<ToggleButton> self(this);
    auto args = Platform::make<RoutedEventArgs>(self);
    auto& e = !now ? indeterminate_ : now->Value() ? checked_ : unchecked_;
    e.raise(ref<Platform::Object>(self), args);
}

void ToggleButton::OnToggle() {
    auto now = IsChecked();
    if (!now)
        IsChecked(false);
    else if (!now->Value())
        IsChecked(true);
    else if (IsThreeState())
        IsChecked(ref<IBox<bool>>());
    else
        IsChecked(false);
}

void ToggleButton::OnClick() {
    ref<ToggleButton> keep(this);
    OnToggle();
    ButtonBase::OnClick();
}

void ToggleButton::DescribeValues(std::vector<std::pair<Platform::String, Platform::String>>& out) const {
    ButtonBase::DescribeValues(out);
    if (DependencyProperty::IsUnset(ReadLocalValue(IsCheckedProperty()))) {
        auto v = IsChecked();
        out.emplace_back(L"IsChecked", !v ? L"null" : v->Value() ? L"True" : L"False");
    }
}

CVN_EVENT_ACCESSORS(ToggleButton, Checked, RoutedEventHandler, checked_)
CVN_EVENT_ACCESSORS(ToggleButton, Unchecked, RoutedEventHandler, unchecked_)
CVN_EVENT_ACCESSORS(ToggleButton, Indeterminate, RoutedEventHandler, indeterminate_)

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterConverter(kNullableBoolean,
                        [&r](const Platform::String& text) { return r.ConvertFromString(L"Boolean", text); });
    r.Type<ToggleButton>(L"Windows.UI.Xaml.Controls.Primitives.ToggleButton",
                         L"Windows.UI.Xaml.Controls.Primitives.ButtonBase")
        .Dps({ToggleButton::IsCheckedProperty(), ToggleButton::IsThreeStateProperty()})
        .Events({L"Checked", L"Unchecked", L"Indeterminate"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls::Primitives
