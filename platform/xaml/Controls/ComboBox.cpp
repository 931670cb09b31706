#include "xaml/Controls/ComboBox.h"

#include "xaml/PropertyMacros.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

CVN_REGISTER_DP(ComboBox, IsDropDownOpen, bool, box(false), nullptr)
CVN_REGISTER_DP(ComboBox, Header, ref<Platform::Object>, nullptr, nullptr)
CVN_REGISTER_DP(ComboBox, PlaceholderText, Platform::String, nullptr, nullptr)

ComboBox::ComboBox() = default;
ComboBox::~ComboBox() = default;

bool ComboBox::IsItemItsOwnContainerOverride(const ref<Platform::Object>& item) {
    return static_cast<bool>(item.try_as<ComboBoxItem>());
}

ref<DependencyObject> ComboBox::GetContainerForItemOverride() {
    return Platform::make<ComboBoxItem>();
}

void ComboBox::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                           const ref<Platform::Object>& newValue) {
    Selector::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp != IsDropDownOpenProperty()) return;
    ref<ComboBox> self(this);
    (Platform::unbox<bool>(newValue) ? opened_ : closed_).raise(ref<Platform::Object>(self), ref<Platform::Object>());
}

CVN_EVENT_ACCESSORS(ComboBox, DropDownOpened, DropDownHandler, opened_)
CVN_EVENT_ACCESSORS(ComboBox, DropDownClosed, DropDownHandler, closed_)

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.Type<ComboBox>(L"Windows.UI.Xaml.Controls.ComboBox", L"Windows.UI.Xaml.Controls.Primitives.Selector")
        .Dps({ComboBox::IsDropDownOpenProperty(), ComboBox::HeaderProperty(), ComboBox::PlaceholderTextProperty()})
        .Events({L"DropDownOpened", L"DropDownClosed"});
    r.Type<ComboBoxItem>(L"Windows.UI.Xaml.Controls.ComboBoxItem", L"Windows.UI.Xaml.Controls.Primitives.SelectorItem");
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
