#include "xaml/Controls/Primitives/ButtonBase.h"

#include "xaml/PropertyMacros.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls::Primitives {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;
using Windows::System::VirtualKey;

CVN_REGISTER_DP(ButtonBase, ClickMode, Controls::ClickMode, box(Controls::ClickMode::Release), nullptr)
CVN_REGISTER_DP(ButtonBase, IsPressed, bool, box(false), nullptr)
CVN_REGISTER_DP(ButtonBase, IsPointerOver, bool, box(false), nullptr)

ButtonBase::ButtonBase() = default;
ButtonBase::~ButtonBase() = default;

CVN_EVENT_ACCESSORS(ButtonBase, Click, RoutedEventHandler, click_)

void ButtonBase::OnClick() {
    ref<ButtonBase> self(this);
    click_.raise(ref<Platform::Object>(self), Platform::make<RoutedEventArgs>(self));
}

void ButtonBase::OnInputEvent(const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    if (!IsEnabled()) return;
    if (auto p = args.try_as<Input::PointerRoutedEventArgs>()) {
        if (p->Handled()) return;
        if (e == UIElement::PointerPressedEvent()) {
            auto point = p->GetCurrentPoint(nullptr);
            bool mouse = p->Pointer()->PointerDeviceType() == Windows::Devices::Input::PointerDeviceType::Mouse;
            if (mouse && !point->Properties()->IsLeftButtonPressed()) return;
            p->Handled(true);
            Focus(Xaml::FocusState::Pointer);
            pointerPressed_ = true;
            IsPressed(true);
            if (ClickMode() == Controls::ClickMode::Press) OnClick();
        } else if (e == UIElement::PointerReleasedEvent()) {
            if (!pointerPressed_) return;
            p->Handled(true);
            pointerPressed_ = false;
            IsPressed(false);
            if (ClickMode() == Controls::ClickMode::Release) OnClick();
        } else if (e == UIElement::PointerCanceledEvent() || e == UIElement::PointerCaptureLostEvent()) {
            pointerPressed_ = false;
            IsPressed(false);
        }
    } else if (auto k = args.try_as<Input::KeyRoutedEventArgs>()) {
        if (k->Handled()) return;
        if (e == UIElement::KeyDownEvent() && k->Key() == VirtualKey::Enter) {
            k->Handled(true);
            OnClick();
        } else if (e == UIElement::KeyDownEvent() && k->Key() == VirtualKey::Space) {
            k->Handled(true);
            spacePressed_ = true;
            IsPressed(true);
        } else if (e == UIElement::KeyUpEvent() && k->Key() == VirtualKey::Space && spacePressed_) {
            k->Handled(true);
            spacePressed_ = false;
            IsPressed(false);
            OnClick();
        }
    }
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterEnum<Controls::ClickMode>(L"Windows.UI.Xaml.Controls.ClickMode",
                                        {{L"Release", Controls::ClickMode::Release},
                                         {L"Press", Controls::ClickMode::Press},
                                         {L"Hover", Controls::ClickMode::Hover}});
    r.Type<ButtonBase>(L"Windows.UI.Xaml.Controls.Primitives.ButtonBase", L"Windows.UI.Xaml.Controls.ContentControl")
        .NotCreatable()
        .Dps({ButtonBase::ClickModeProperty()})
        .Events({L"Click"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls::Primitives
