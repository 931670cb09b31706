#include "xaml/Controls/CheckBox.h"

#include <exception>

#include "xaml/Input/RoutedEvents.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::ref;

CVN_REGISTER_DP(RadioButton, GroupName, Platform::String, nullptr, nullptr)

namespace {
void Collect(const ref<UIElement>& e, const Platform::String& group, const RadioButton* self,
             std::vector<ref<RadioButton>>& out, int depth) {
    if (depth > 256) return;
    if (auto rb = e.try_as<RadioButton>(); rb && rb.get() != self && rb->GroupName() == group) out.push_back(rb);
    for (size_t i = 0; i < e->VisualChildCount(); ++i)
        Collect(e->VisualChild(i), group, self, out, depth + 1);
}
} // namespace

std::vector<ref<RadioButton>> RadioButton::GroupPartners() const {
    std::vector<ref<RadioButton>> out;
    ref<UIElement> self(const_cast<RadioButton*>(this));
    auto group = GroupName();
    if (group.IsEmpty()) {
        auto parent = VisualParent();
        if (!parent) return out;
        for (size_t i = 0; i < parent->VisualChildCount(); ++i)
            if (auto rb = parent->VisualChild(i).try_as<RadioButton>();
                rb && rb.get() != this && rb->GroupName().IsEmpty())
                out.push_back(rb);
        return out;
    }
    ref<UIElement> root = self;
    for (auto p = Input::Details::RouteParent(root); p; p = Input::Details::RouteParent(p))
        root = p;
    Collect(root, group, this, out, 0);
    return out;
}

void RadioButton::OnToggle() {
    auto now = IsChecked();
    if (!now || !now->Value()) IsChecked(true);
}

void RadioButton::OnIsCheckedChanged(const ref<Platform::IBox<bool>>& now) {
    ref<RadioButton> keep(this);
    // A partner whose unchecking raises stops neither the others nor this one's Checked; the first
    // error is raised after them.
    std::exception_ptr failure;
    if (now && now->Value()) {
        for (auto& partner : GroupPartners()) {
            // A partner's handler may already have changed this one's state again.
            auto mine = IsChecked();
            if (!mine || !mine->Value()) break;
            auto theirs = partner->IsChecked();
            if (!theirs || !theirs->Value()) continue;
            try {
                partner->IsChecked(false);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
    }
    ToggleButton::OnIsCheckedChanged(now);
    if (failure) std::rethrow_exception(failure);
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    constexpr const wchar_t* kToggleButton = L"Windows.UI.Xaml.Controls.Primitives.ToggleButton";
    r.Type<CheckBox>(L"Windows.UI.Xaml.Controls.CheckBox", kToggleButton);
    r.Type<RadioButton>(L"Windows.UI.Xaml.Controls.RadioButton", kToggleButton).Dps({RadioButton::GroupNameProperty()});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
