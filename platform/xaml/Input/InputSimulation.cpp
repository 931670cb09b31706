#include "xaml/Input/InputSimulation.h"

#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/ListViewBase.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Documents/TextElements.h"
#include "xaml/Input/FocusManager.h"
#include "xaml/Input/RoutedEvents.h"
#include "xaml/UIElement.h"

namespace Windows::UI::Xaml::Input::Simulate {

using Platform::ref;
using Platform::String;
using Windows::Devices::Input::PointerDeviceType;
using Windows::Foundation::Point;

InputRefusedException::InputRefusedException(String message)
    : Exception(E_ACCESSDENIED, std::move(message)) {}
InputRefusedException::~InputRefusedException() = default;

namespace {

String Describe(const ref<UIElement>& e) {
    String name = e->GetRuntimeClassName();
    std::wstring_view cls = name.View();
    String text(cls.substr(cls.rfind(L'.') == std::wstring_view::npos ? 0 : cls.rfind(L'.') + 1));
    if (auto fe = e.try_as<FrameworkElement>(); fe && !fe->Name().IsEmpty()) text = text + L" \"" + fe->Name() + L"\"";
    return text;
}

[[noreturn]] void Refuse(const wchar_t* action, const ref<UIElement>& e, const String& why) {
    throw InputRefusedException(String(action) + L": the " + Describe(e) + L" " + why);
}

enum class Needs { Reach, Pointer };

void CheckReachable(const wchar_t* action, const ref<UIElement>& e, Needs needs) {
    if (!e) throw Platform::NullReferenceException(String(action) + L" needs an element");
    if (!e->IsLoaded())
        Refuse(action, e, L"is not loaded (it is not in the live tree, or no layout pass has run since it entered)");
    auto dialog = Controls::ContentDialog::OpenDialog();
    bool insideDialog = !dialog;
    ref<UIElement> top;
    for (ref<UIElement> p = e; p; p = Details::RouteParent(p)) {
        bool self = p == e;
        top = p;
        if (p == dialog) insideDialog = true;
        if (p->Visibility() != Visibility::Visible)
            Refuse(action, e, self ? String(L"is collapsed") : L"is inside the collapsed " + Describe(p));
        if (auto c = p.try_as<Controls::Control>(); c && !c->IsEnabled())
            Refuse(action, e, self ? String(L"is disabled") : L"is inside the disabled " + Describe(p));
        if (needs == Needs::Pointer && !p->IsHitTestVisible())
            Refuse(action, e,
                   self ? String(L"is not hit-test visible")
                        : L"is inside the element " + Describe(p) + L", which is not hit-test visible");
        if (p->IsLiveRoot()) break; // shown above its parent's tree (an open dialog)
    }
    // An open dialog takes all input, except for what opened above it (its own flyouts).
    if (!insideDialog && !Controls::Primitives::Details::IsOverlayAbove(top.get(), dialog.get()))
        Refuse(action, e, L"is outside the open " + Describe(dialog));
}

// The one pointer the user moves; a press starts a contact that a release ends.
struct PointerState {
    uint32_t nextId = 1;
    ref<Input::Pointer> pointer;
    MouseButton button = MouseButton::Left;
    Platform::weak<UIElement> pressedOn;
    Platform::weak<UIElement> captured; // the element that took the pointer at the press
};
thread_local PointerState tPointer;

ref<Input::Pointer> NewPointer(PointerDeviceType device, MouseButton button = MouseButton::Left) {
    tPointer.pointer = Platform::make<Input::Pointer>(tPointer.nextId++, device, true);
    tPointer.button = button;
    tPointer.pressedOn = nullptr;
    tPointer.captured = nullptr;
    return tPointer.pointer;
}

ref<Input::Pointer> CurrentPointer() {
    if (!tPointer.pointer) NewPointer(PointerDeviceType::Mouse);
    return tPointer.pointer;
}

void RaisePointer(const ref<RoutedEvent>& ev, const ref<UIElement>& e, const ref<Input::Pointer>& pointer, Point at,
                  bool pressed) {
    bool mouse = pointer->PointerDeviceType() == PointerDeviceType::Mouse;
    MouseButton b = tPointer.button;
    auto point = Platform::make<Windows::UI::Input::PointerPoint>(
        pointer->PointerId(), at, pressed,
        Platform::make<Windows::UI::Input::PointerPointProperties>(pressed && mouse && b == MouseButton::Left,
                                                                   pressed && mouse && b == MouseButton::Right,
                                                                   pressed && mouse && b == MouseButton::Middle));
    Details::RaiseRoutedEvent(e, ev, Platform::make<PointerRoutedEventArgs>(e, pointer, point));
}

// A slider takes the pointer it is pressed with: it gets the pointer's moves and release, and
// loses the capture at the release.
bool Captures(const ref<UIElement>& e) {
    return static_cast<bool>(e.try_as<Controls::Slider>());
}

void RaiseTapped(const ref<UIElement>& e, PointerDeviceType device, Point at) {
    Details::RaiseRoutedEvent(e, UIElement::TappedEvent(), Platform::make<TappedRoutedEventArgs>(e, device, at));
}

void RaiseRightTapped(const ref<UIElement>& e, PointerDeviceType device, Point at) {
    Details::RaiseRoutedEvent(e, UIElement::RightTappedEvent(),
                              Platform::make<RightTappedRoutedEventArgs>(e, device, at));
}

// Press, release and tap on one element.
void TapSequence(const ref<UIElement>& e, PointerDeviceType device, Point at) {
    auto pointer = NewPointer(device);
    RaisePointer(UIElement::PointerPressedEvent(), e, pointer, at, true);
    RaisePointer(UIElement::PointerReleasedEvent(), e, pointer, at, false);
    RaiseTapped(e, device, at);
}

bool IsChecked(const ref<Controls::Primitives::ToggleButton>& b, bool wanted) {
    auto v = b->IsChecked();
    return v && v->Value() == wanted;
}

void ClickUntil(const wchar_t* action, const ref<Controls::Primitives::ToggleButton>& b, bool wanted) {
    CheckReachable(action, b, Needs::Pointer);
    for (int i = 0; i < 3 && !IsChecked(b, wanted); ++i)
        TapSequence(b, PointerDeviceType::Mouse, {});
    if (!IsChecked(b, wanted))
        throw Platform::FailureException(String(action) + L": the " + Describe(b) +
                                         L" did not take that state (a handler changed it back)");
}

} // namespace

void Tap(const ref<UIElement>& element, Point position) {
    CheckReachable(L"Tap", element, Needs::Pointer);
    TapSequence(element, PointerDeviceType::Touch, position);
}

void Click(const ref<UIElement>& element) {
    CheckReachable(L"Click", element, Needs::Pointer);
    TapSequence(element, PointerDeviceType::Mouse, {});
}

void PressPointer(const ref<UIElement>& element, PointerDeviceType device, Point position, MouseButton button) {
    CheckReachable(L"PressPointer", element, Needs::Pointer);
    auto pointer = NewPointer(device, device == PointerDeviceType::Mouse ? button : MouseButton::Left);
    tPointer.pressedOn = element;
    if (Captures(element)) tPointer.captured = element;
    RaisePointer(UIElement::PointerPressedEvent(), element, pointer, position, true);
}

void PressPointer(const ref<UIElement>& element, MouseButton button, Point position) {
    PressPointer(element, PointerDeviceType::Mouse, position, button);
}

void ReleasePointer(const ref<UIElement>& element, Point position) {
    CheckReachable(L"ReleasePointer", element, Needs::Pointer);
    auto pointer = CurrentPointer();
    bool tap = tPointer.pressedOn.lock() == element;
    auto captured = std::exchange(tPointer.captured, nullptr).lock();
    tPointer.pressedOn = nullptr;
    RaisePointer(UIElement::PointerReleasedEvent(), captured ? captured : element, pointer, position, false);
    if (captured) RaisePointer(UIElement::PointerCaptureLostEvent(), captured, pointer, position, false);
    if (!tap) return;
    bool right = pointer->PointerDeviceType() == PointerDeviceType::Mouse && tPointer.button == MouseButton::Right;
    if (right)
        RaiseRightTapped(element, pointer->PointerDeviceType(), position);
    else
        RaiseTapped(element, pointer->PointerDeviceType(), position);
}

void MovePointer(const ref<UIElement>& element, Point position) {
    CheckReachable(L"MovePointer", element, Needs::Pointer);
    auto captured = tPointer.captured.lock();
    RaisePointer(UIElement::PointerMovedEvent(), captured ? captured : element, CurrentPointer(), position,
                 static_cast<bool>(tPointer.pressedOn.lock()));
}

void CancelPointer(const ref<UIElement>& element) {
    CheckReachable(L"CancelPointer", element, Needs::Pointer);
    auto pointer = CurrentPointer();
    auto captured = std::exchange(tPointer.captured, nullptr).lock();
    tPointer.pressedOn = nullptr;
    auto target = captured ? captured : element;
    RaisePointer(UIElement::PointerCanceledEvent(), target, pointer, {}, false);
    RaisePointer(UIElement::PointerCaptureLostEvent(), target, pointer, {}, false);
}

void Toggle(const ref<UIElement>& element) {
    if (!element.try_as<Controls::ToggleSwitch>() && !element.try_as<Controls::Primitives::ToggleButton>())
        throw Platform::InvalidArgumentException(L"Toggle: the element is neither a toggle switch nor a toggle button");
    CheckReachable(L"Toggle", element, Needs::Pointer);
    TapSequence(element, PointerDeviceType::Mouse, {});
}

void Check(const ref<Controls::Primitives::ToggleButton>& button) {
    ClickUntil(L"Check", button, true);
}

void Uncheck(const ref<Controls::Primitives::ToggleButton>& button) {
    if (button.try_as<Controls::RadioButton>())
        Refuse(L"Uncheck", button, L"cannot be unchecked by the user: checking another button of its group does that");
    ClickUntil(L"Uncheck", button, false);
}

void DragSlider(const ref<Controls::Slider>& slider, double value) {
    CheckReachable(L"DragSlider", slider, Needs::Pointer);
    auto pointer = NewPointer(PointerDeviceType::Mouse);
    RaisePointer(UIElement::PointerPressedEvent(), slider, pointer, {}, true);
    slider->Value(slider->UserValue(value));
    RaisePointer(UIElement::PointerMovedEvent(), slider, pointer, {}, true);
    RaisePointer(UIElement::PointerReleasedEvent(), slider, pointer, {}, false);
    RaisePointer(UIElement::PointerCaptureLostEvent(), slider, pointer, {}, false);
}

void ChooseItem(const ref<Controls::Primitives::Selector>& selector, int32_t index) {
    CheckReachable(L"ChooseItem", selector, Needs::Pointer);
    if (index < 0 || index >= static_cast<int64_t>(selector->Items()->Size()))
        throw Platform::OutOfBoundsException(L"ChooseItem: the " + Describe(selector) + L" has no item at index " +
                                             String(std::to_wstring(index)) + L" (it has " +
                                             String(std::to_wstring(selector->Items()->Size())) + L")");
    if (auto combo = selector.try_as<Controls::ComboBox>()) {
        combo->IsDropDownOpen(true);
        combo->SelectedIndex(index);
        combo->IsDropDownOpen(false);
    } else if (auto list = selector.try_as<Controls::ListViewBase>()) {
        auto container = list->ContainerFromIndex(index).try_as<UIElement>();
        if (!container)
            Refuse(L"ChooseItem", selector, L"shows no container for item " + String(std::to_wstring(index)));
        CheckReachable(L"ChooseItem", container, Needs::Pointer);
        auto pointer = NewPointer(PointerDeviceType::Mouse);
        RaisePointer(UIElement::PointerPressedEvent(), container, pointer, {}, true);
        RaisePointer(UIElement::PointerReleasedEvent(), container, pointer, {}, false); // the container invokes it
        RaiseTapped(container, PointerDeviceType::Mouse, {});
    } else {
        selector->SelectedIndex(index);
    }
}

void TypeText(const ref<Controls::TextBox>& box, const String& text, TextEntry entry) {
    // A box without the focus is clicked into first.
    bool focused = box && FocusManager::GetFocusedElement() == ref<Platform::Object>(box);
    CheckReachable(L"TypeText", box, focused ? Needs::Reach : Needs::Pointer);
    if (box->IsReadOnly()) Refuse(L"TypeText", box, L"is read-only");
    if (!focused) Details::MoveFocus(box, FocusState::Pointer);
    if (entry == TextEntry::Replace && !box->Text().IsEmpty()) box->Text(String());
    for (wchar_t c : text.View()) {
        int32_t max = box->MaxLength();
        auto now = box->Text();
        if (max > 0 && now.Length() >= static_cast<uint32_t>(max)) continue;
        box->Text(now + String(&c, 1));
    }
}

void LeaveTextBox(const ref<Controls::TextBox>& box) {
    if (!box) throw Platform::NullReferenceException(L"LeaveTextBox needs a text box");
    if (FocusManager::GetFocusedElement() == ref<Platform::Object>(box))
        Details::MoveFocus(nullptr, FocusState::Unfocused);
}

void ClickHyperlink(const ref<Documents::Hyperlink>& link) {
    if (!link) throw Platform::NullReferenceException(L"ClickHyperlink needs a hyperlink");
    auto shownIn = link->ContainingElement();
    if (!shownIn) throw InputRefusedException(L"ClickHyperlink: the hyperlink is not in a TextBlock");
    CheckReachable(L"ClickHyperlink", shownIn, Needs::Pointer);
    link->OnClick();
}

void PressKey(Windows::System::VirtualKey key, const ref<UIElement>& target) {
    ref<UIElement> to = target ? target : FocusManager::GetFocusedElement().try_as<UIElement>();
    if (!to) throw InputRefusedException(L"PressKey: nothing has the focus");
    CheckReachable(L"PressKey", to, Needs::Reach);
    auto down = Platform::make<KeyRoutedEventArgs>(to, key);
    Details::RaiseRoutedEvent(to, UIElement::PreviewKeyDownEvent(), down);
    Details::RaiseRoutedEvent(to, UIElement::KeyDownEvent(), down);
    auto up = Platform::make<KeyRoutedEventArgs>(to, key);
    Details::RaiseRoutedEvent(to, UIElement::PreviewKeyUpEvent(), up);
    Details::RaiseRoutedEvent(to, UIElement::KeyUpEvent(), up);
}

void Focus(const ref<UIElement>& control) {
    CheckReachable(L"Focus", control, Needs::Reach);
    auto c = control.try_as<Controls::Control>();
    if (!c) throw Platform::InvalidArgumentException(L"Focus: only a control takes the focus");
    if (!c->Focus(FocusState::Keyboard)) Refuse(L"Focus", control, L"cannot take the focus (IsTabStop is false)");
}

void AnswerDialog(const ref<Controls::ContentDialog>& dialog, Controls::ContentDialogButton button) {
    using Controls::ContentDialogButton;
    if (!dialog) throw Platform::NullReferenceException(L"AnswerDialog needs a dialog");
    if (!dialog->IsOpen()) Refuse(L"AnswerDialog", dialog, L"is not open");
    CheckReachable(L"AnswerDialog", dialog, Needs::Pointer);
    switch (button) {
    case ContentDialogButton::Primary:
        if (dialog->PrimaryButtonText().IsEmpty()) Refuse(L"AnswerDialog", dialog, L"has no primary button");
        if (!dialog->IsPrimaryButtonEnabled()) Refuse(L"AnswerDialog", dialog, L"has its primary button disabled");
        break;
    case ContentDialogButton::Secondary:
        if (dialog->SecondaryButtonText().IsEmpty()) Refuse(L"AnswerDialog", dialog, L"has no secondary button");
        if (!dialog->IsSecondaryButtonEnabled()) Refuse(L"AnswerDialog", dialog, L"has its secondary button disabled");
        break;
    case ContentDialogButton::Close:
        if (dialog->CloseButtonText().IsEmpty()) Refuse(L"AnswerDialog", dialog, L"has no close button");
        break;
    case ContentDialogButton::None:
        throw Platform::InvalidArgumentException(L"AnswerDialog: say which button");
    }
    dialog->OnButtonPressed(button);
}

void AnswerDialog(Controls::ContentDialogButton button) {
    auto open = Controls::ContentDialog::OpenDialog();
    if (!open) throw InputRefusedException(L"AnswerDialog: no dialog is open");
    AnswerDialog(open, button);
}

} // namespace Windows::UI::Xaml::Input::Simulate
