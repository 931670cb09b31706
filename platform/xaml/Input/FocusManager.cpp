#include "xaml/Input/FocusManager.h"

#include "runtime/Exception.h"
#include "xaml/Controls/Control.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Input/RoutedEvents.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {
using Platform::ref;
CVN_REGISTER_DP(Control, FocusState, Xaml::FocusState, Platform::box(Xaml::FocusState::Unfocused), nullptr)

bool Control::Focus(Xaml::FocusState state) {
    CheckAccess();
    if (state == Xaml::FocusState::Unfocused)
        throw Platform::InvalidArgumentException(L"Focus needs a focus state other than Unfocused");
    ref<Control> self(this);
    if (!IsTabStop() || !Input::Details::IsLoadedVisibleAndEnabled(self)) return false;
    Input::Details::MoveFocus(self, state);
    return true;
}
} // namespace Windows::UI::Xaml::Controls

namespace Windows::UI::Xaml::Input {

using Platform::ref;

namespace {
thread_local Platform::weak<UIElement> tFocused;

void SetState(const ref<UIElement>& e, FocusState state) {
    if (auto c = e.try_as<Controls::Control>()) c->FocusState(state);
}
} // namespace

ref<Platform::Object> FocusManager::GetFocusedElement() {
    return tFocused.lock();
}

namespace Details {

bool IsLoadedVisibleAndEnabled(const ref<UIElement>& element) {
    if (!element || !element->IsLoaded()) return false;
    for (ref<UIElement> e = element; e; e = RouteParent(e)) {
        if (e->Visibility() != Visibility::Visible) return false;
        if (auto c = e.try_as<Controls::Control>(); c && !c->IsEnabled()) return false;
    }
    return true;
}

void MoveFocus(const ref<UIElement>& element, FocusState state) {
    ref<UIElement> old = tFocused.lock();
    if (old == element) {
        if (element) SetState(element, state);
        return;
    }
    tFocused = element;
    if (old) SetState(old, FocusState::Unfocused);
    if (element) SetState(element, state);
    auto dispatcher = Core::CoreDispatcher::GetForCurrentThread();
    if (!dispatcher || dispatcher->IsShutdown()) return;
    dispatcher->RunAsync(Core::CoreDispatcherPriority::Normal, [old, element] {
        if (old) RaiseRoutedEvent(old, UIElement::LostFocusEvent(), Platform::make<RoutedEventArgs>(old));
        if (element) RaiseRoutedEvent(element, UIElement::GotFocusEvent(), Platform::make<RoutedEventArgs>(element));
    });
}

} // namespace Details
} // namespace Windows::UI::Xaml::Input

namespace Windows::UI::Xaml {
namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterEnum<FocusState>(L"Windows.UI.Xaml.FocusState", {{L"Unfocused", FocusState::Unfocused},
                                                               {L"Pointer", FocusState::Pointer},
                                                               {L"Keyboard", FocusState::Keyboard},
                                                               {L"Programmatic", FocusState::Programmatic}});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace
} // namespace Windows::UI::Xaml
