#pragma once
#pragma GCC visibility push(default)
#include "runtime/Exception.h"
#include "runtime/Geometry.h"
#include "xaml/Input/InputEventArgs.h"

namespace Windows::UI::Xaml {
class UIElement;
namespace Controls {
class ContentDialog;
class Slider;
class TextBox;
enum class ContentDialogButton : int32_t;
namespace Primitives {
class Selector;
class ToggleButton;
} // namespace Primitives
} // namespace Controls
namespace Documents {
class Hyperlink;
}
} // namespace Windows::UI::Xaml

// Acting on the live UI as a user would: what tests and the host use instead of setting
// controls' state. Every action runs on the UI thread, synchronously; what the framework raises
// asynchronously (GotFocus/LostFocus, TextChanged, a dialog's Opened, later template phases)
// comes when the dispatcher runs next.
//
// What a user could not do is refused with InputRefusedException, before anything is raised: an
// element that is not loaded (not in the live tree, or the layout pass has not run yet), that is
// collapsed or sits in a collapsed parent, that is disabled or sits in a disabled control (the
// property itself is not changed, as the real framework does not change it either), for
// pointer input, that is not hit-test visible, or, while a dialog is open, that is outside it
// (and outside what opened above it). An action that does not fit the element (typing
// into a button) raises InvalidArgumentException.
//
// The order of events of each action; page code relies on it.
//
// Pointer and tap. Pointer events bubble from the element up through its parents; at each
// element the control's own handling comes first, then the handlers in the order they were
// added. A control marks the input it consumes as handled, so only handlers added with
// AddHandler(…, handledEventsToo = true) see it after that.
//   Tap(e)            PointerPressed, PointerReleased, Tapped (touch).
//   Click(e)          the same with the mouse's left button.
//   PressPointer(e[, device or mouse button])  PointerPressed, with the button among the pointer
//                     point's properties (a button clicks on the left one only). A slider
//                     captures the pointer it is pressed with: its moves and release go to the
//                     slider, wherever they are made.
//   ReleasePointer(e) PointerReleased; PointerCaptureLost when an element had captured the
//                     pointer; then, when the press was on the same element, Tapped (touch, pen,
//                     the left mouse button) or RightTapped (the right mouse button).
//   MovePointer(e)    PointerMoved (in contact while pressed).
//   CancelPointer(e)  PointerCanceled, PointerCaptureLost; no release or tap follows.
// On a button (ButtonBase) the press is handled by the button and gives it the focus; the
// release clicks it: a toggle button's new state with its IsChecked callbacks and its
// Checked/Unchecked/Indeterminate, a radio group's partners unchecked (callbacks, Unchecked),
// then Click. Tapped comes after the click and is not handled by the button.
// On a ToggleSwitch the press and release are handled; the switch toggles in its own handling of
// Tapped (IsOn callbacks, then Toggled) and marks the tap handled, so Tapped handlers run after
// the change and only with handledEventsToo.
//   Toggle(e)         a ToggleSwitch or a toggle button: Click(e).
//   Check(b) / Uncheck(b)  clicks a toggle button until it has that state (nothing when it has
//                     it already). A radio button cannot be unchecked by the user: refused.
//
// Slider.
//   DragSlider(s, v)  PointerPressed (handled by the slider; focus), Value = the step nearest v
//                     inside the range (Value's callbacks, ValueChanged; nothing when equal),
//                     PointerMoved (handled), PointerReleased (handled), PointerCaptureLost.
//
// Selectors.
//   ChooseItem(c, i)  a ComboBox: DropDownOpened, the selection (SelectedItem and SelectedIndex
//                     callbacks, containers' IsSelected, SelectionChanged; nothing for the
//                     current item), DropDownClosed. A list view: PointerPressed and
//                     PointerReleased on the item's container, which the container handles with
//                     ItemClick (IsItemClickEnabled) and the selection (unless SelectionMode is
//                     None), then Tapped on the container. Tap or Click inside an item does the
//                     same unless an element inside handled the release (a button in the item).
//                     Another selector: the selection.
//
// Text.
//   TypeText(t, s)    a box without the focus is clicked into first (FocusState Pointer; GotFocus
//                     later); then per character: BeforeTextChanging (Cancel drops the
//                     character), Text with its callbacks, TextChanging; TextChanged follows on
//                     the dispatcher, one per character. Characters past MaxLength are dropped.
//                     With replace, the old text goes first, as one change.
//   LeaveTextBox(t)   the focus leaves the box (FocusState Unfocused); LostFocus follows on the
//                     dispatcher, after the TextChanged of the last character: a two-way binding
//                     written back on LostFocus sees the whole text.
//   ClickHyperlink(h) Hyperlink.Click, then the launch of its NavigateUri.
//
// Keys. PressKey(k[, e]) goes to e, else to the focused element: PreviewKeyDown from the root
// down to it, KeyDown from it up (one set of arguments: a handled preview stops ordinary KeyDown
// handlers), then PreviewKeyUp and KeyUp the same way. Buttons click on Enter (key down) and
// Space (key up), a ToggleSwitch toggles on Space, a slider steps on arrows, Page keys, Home, End.
//   Focus(c)          c.Focus(Keyboard); refused when the control cannot take the focus.
//
// Dialogs.
//   AnswerDialog(d, b) the open dialog's button b (Primary, Secondary, Close): its click event,
//                     then, unless cancelled, Closing, Closed, the open slot freed and the
//                     ShowAsync operation's end, all before AnswerDialog returns. Refused when the
//                     dialog is not open or not loaded yet, or the button has no text or is
//                     disabled.
namespace Windows::UI::Xaml::Input::Simulate {

class CVN_API InputRefusedException : public Platform::Exception {
public:
    explicit InputRefusedException(Platform::String message);
    ~InputRefusedException() override;
};

enum class TextEntry { Append, Replace };
// The mouse button a press is made with (the other devices have one contact).
enum class MouseButton { Left, Right, Middle };

CVN_API void Tap(const Platform::ref<UIElement>& element, Windows::Foundation::Point position = {});
CVN_API void Click(const Platform::ref<UIElement>& element);
CVN_API void
PressPointer(const Platform::ref<UIElement>& element,
             Windows::Devices::Input::PointerDeviceType device = Windows::Devices::Input::PointerDeviceType::Mouse,
             Windows::Foundation::Point position = {}, MouseButton button = MouseButton::Left);
CVN_API void PressPointer(const Platform::ref<UIElement>& element, MouseButton button,
                          Windows::Foundation::Point position = {});
CVN_API void ReleasePointer(const Platform::ref<UIElement>& element, Windows::Foundation::Point position = {});
CVN_API void MovePointer(const Platform::ref<UIElement>& element, Windows::Foundation::Point position = {});
CVN_API void CancelPointer(const Platform::ref<UIElement>& element);

CVN_API void Toggle(const Platform::ref<UIElement>& element);
CVN_API void Check(const Platform::ref<Controls::Primitives::ToggleButton>& button);
CVN_API void Uncheck(const Platform::ref<Controls::Primitives::ToggleButton>& button);

CVN_API void DragSlider(const Platform::ref<Controls::Slider>& slider, double value);
CVN_API void ChooseItem(const Platform::ref<Controls::Primitives::Selector>& selector, int32_t index);

CVN_API void TypeText(const Platform::ref<Controls::TextBox>& box, const Platform::String& text,
                      TextEntry entry = TextEntry::Append);
CVN_API void LeaveTextBox(const Platform::ref<Controls::TextBox>& box);
CVN_API void ClickHyperlink(const Platform::ref<Documents::Hyperlink>& link);

CVN_API void PressKey(Windows::System::VirtualKey key, const Platform::ref<UIElement>& target = nullptr);
CVN_API void Focus(const Platform::ref<UIElement>& control);

CVN_API void AnswerDialog(const Platform::ref<Controls::ContentDialog>& dialog, Controls::ContentDialogButton button);
// The thread's open dialog; refused when none is open.
CVN_API void AnswerDialog(Controls::ContentDialogButton button);

} // namespace Windows::UI::Xaml::Input::Simulate

#pragma GCC visibility pop
