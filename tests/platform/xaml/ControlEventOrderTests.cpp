// The event orders page code relies on (Input/InputSimulation.h states them), one table.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "XamlTestSupport.h"
#include "runtime/Collections.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Input/InputSimulation.h"
#include "xaml/Markup/MarkupLoader.h"

using namespace CvnTest;
using namespace Windows::UI::Xaml::Controls;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;
using Windows::Foundation::Collections::Vector;
using Windows::UI::Xaml::Input::TappedRoutedEventArgs;

namespace {

// A null reference becomes the word "null", so a check box's indeterminate IsChecked and a combo
// box's cleared SelectedItem both show up in a log as "=null" instead of failing on the missing
// value.
std::string Text(const ref<Object>& v) {
    return v ? DisplayText(v).ToUtf8() : "null";
}

// Removed items come before added ones, each with a leading space, so a move from a to b reads "
// -a +b" and can be appended straight to an event's name. An empty list adds nothing: a first
// selection gives just " +b".
std::string Items(const ref<SelectionChangedEventArgs>& e) {
    std::string s;
    for (auto& i : e->RemovedItems()->GetMany())
        s += " -" + Text(i);
    for (auto& i : e->AddedItems()->GetMany())
        s += " +" + Text(i);
    return s;
}

// Records a property's changes as "<name> <property>=<value>".
void OnChange(const ref<DependencyObject>& o, const ref<DependencyProperty>& dp, const std::string& name, Log& log) {
    // The value is read from the sender when the callback runs, so the log shows what code called
    // at that moment would see. The name is copied because the callback outlives this call. The
    // log is held by reference and must outlive whatever can still change the property.
    o->RegisterPropertyChangedCallback(dp, [&log, name](ref<DependencyObject> s, ref<DependencyProperty> p) {
        log.push_back(name + " " + p->Name().ToUtf8() + "=" + Text(s->GetValue(p)));
    });
}

// Logs the IsChecked callback beside the three state events and Click. These are separate
// notifications, so their order in the log comes from the control and not from the order of
// registration here.
void OnToggleEvents(const ref<Primitives::ToggleButton>& b, const std::string& name, Log& log) {
    OnChange(b, Primitives::ToggleButton::IsCheckedProperty(), name, log);
    b->Checked([&log, name](auto, auto) { log.push_back(name + " Checked"); });
    b->Unchecked([&log, name](auto, auto) { log.push_back(name + " Unchecked"); });
    b->Indeterminate([&log, name](auto, auto) { log.push_back(name + " Indeterminate"); });
    b->Click([&log, name](auto, auto) { log.push_back(name + " Click"); });
}

// Registers twice to tell a handled tap from an unhandled one. The plain handler is skipped once
// the event is marked handled, while the one added with true still runs. An unhandled tap
// therefore leaves two lines, the second with handled=0, and a handled tap leaves one, with
// handled=1.
void OnTapped(const ref<UIElement>& e, const std::string& name, Log& log) {
    e->Tapped([&log, name](auto, auto) { log.push_back(name + " Tapped"); });
    e->AddHandler(UIElement::TappedEvent(),
                  Windows::UI::Xaml::Input::TappedEventHandler([&log, name](ref<Object>, ref<TappedRoutedEventArgs> a) {
                      log.push_back(name + " Tapped(handledEventsToo) handled=" + (a->Handled() ? "1" : "0"));
                  }),
                  true);
}

// Watches index and item separately because they can change apart: when an insertion shifts the
// selected item, the index callback runs alone, with no item callback and no SelectionChanged.
void OnSelection(const ref<Primitives::Selector>& s, Log& log) {
    OnChange(s, Primitives::Selector::SelectedIndexProperty(), "sel", log);
    OnChange(s, Primitives::Selector::SelectedItemProperty(), "sel", log);
    s->SelectionChanged(
        [&log](auto, ref<SelectionChangedEventArgs> e) { log.push_back("SelectionChanged" + Items(e)); });
}

// Every pointer event and tap that reaches e, handled ones too, marked "(h)" when a control took it.
void OnPointer(const ref<UIElement>& e, Log& log) {
    using Windows::UI::Xaml::Input::PointerEventHandler;
    using Windows::UI::Xaml::Input::PointerRoutedEventArgs;
    auto mark = [](bool handled) { return std::string(handled ? "(h)" : ""); };
    // One registration per event, with the event's name carried into its handler. The final true
    // of AddHandler matters: without it the presses and releases that a button or slider marks
    // handled would be missing from the log.
    for (auto [ev, name] :
         {std::pair{UIElement::PointerPressedEvent(), "Pressed"}, std::pair{UIElement::PointerMovedEvent(), "Moved"},
          std::pair{UIElement::PointerReleasedEvent(), "Released"},
          std::pair{UIElement::PointerCanceledEvent(), "Canceled"},
          std::pair{UIElement::PointerCaptureLostEvent(), "CaptureLost"}})
        e->AddHandler(ev, PointerEventHandler([&log, mark, name](auto, ref<PointerRoutedEventArgs> a) {
                          // The buttons are those down at the time of the event, so a left press
                          // reads "Pressed(h) left" and its release just "Released(h)". The touch
                          // presses in the table show no button at all.
                          auto p = a->GetCurrentPoint(nullptr)->Properties();
                          std::string buttons = std::string(p->IsLeftButtonPressed() ? " left" : "") +
                                                (p->IsRightButtonPressed() ? " right" : "");
                          log.push_back(name + mark(a->Handled()) + buttons);
                      }),
                      true);
    e->AddHandler(UIElement::TappedEvent(),
                  Windows::UI::Xaml::Input::TappedEventHandler([&log, mark](auto, ref<TappedRoutedEventArgs> a) {
                      log.push_back("Tapped" + mark(a->Handled()));
                  }),
                  true);
    e->AddHandler(UIElement::RightTappedEvent(),
                  Windows::UI::Xaml::Input::RightTappedEventHandler(
                      [&log, mark](auto, auto a) { log.push_back("RightTapped" + mark(a->Handled())); }),
                  true);
}

// Returns the vector itself, so a caller that keeps the reference can change it after handing it
// to ItemsSource and watch the control follow.
ref<Vector<String>> Strings(std::initializer_list<const wchar_t*> items) {
    auto v = make<Vector<String>>();
    for (auto* i : items)
        v->Append(i);
    return v;
}

// The table's functions are plain lambdas that get the fixture by reference, so what they need
// from it, pumping, the dispatcher and the window, is offered here as public members.
class ControlEventOrderTest : public XamlTest {
public:
    void PumpNow() { Pump(); }
    ref<Windows::UI::Core::CoreDispatcher> UiDispatcher() const { return dispatcher; }
    // Puts the element in the window and runs the layout pass, so it is loaded.
    template <class T> ref<T> Show(ref<T> e) {
        // This replaces whatever the window held before. Cases mostly call Show before attaching
        // handlers, which keeps the events of the first layout out of their logs.
        window->Content(e);
        Pump();
        return e;
    }
};

// One row of the table. The run function fills the log, which is then compared whole with the
// expected lines, so an extra, missing or swapped event fails the row.
struct Case {
    const char* name;
    std::function<void(ControlEventOrderTest&, Log&)> run;
    Log expected;
};

} // namespace

// The rows run one after another on the same fixture and share its window and dispatcher. A new
// row should build its own controls, log through the helpers above and leave no dialog or popup
// open behind it.
TEST_F(ControlEventOrderTest, ActionsAndChangesRaiseTheirEventsInTheRealFrameworksOrder) {
    const Case cases[] = {
        {"a click flips a toggle button, runs its callbacks and Checked, then Click; Tapped after, unhandled",
         [](ControlEventOrderTest& t, Log& log) {
             auto b = t.Show(make<Primitives::ToggleButton>());
             OnToggleEvents(b, "b", log);
             OnTapped(b, "b", log);
             // The expected list has no "b PointerPressed" line, and that absence is the check:
             // the button marks the press handled, so a plain handler is skipped.
             b->PointerPressed([&log](auto, auto) { log.push_back("b PointerPressed"); }); // handled by the button
             Simulate::Click(b);
         },
         {"b IsChecked=True", "b Checked", "b Click", "b Tapped", "b Tapped(handledEventsToo) handled=0"}},
        {"a three-state check box cycles checked, indeterminate, unchecked",
         [](ControlEventOrderTest& t, Log& log) {
             auto b = t.Show(make<CheckBox>());
             b->IsThreeState(true);
             OnToggleEvents(b, "c", log);
             // Three clicks make one full cycle from the unchecked start: true, null, then false.
             // Each click gives three lines in the same order: the property callback, the event
             // for the new state, then Click.
             for (int i = 0; i < 3; ++i)
                 Simulate::Click(b);
         },
         {"c IsChecked=True", "c Checked", "c Click", "c IsChecked=null", "c Indeterminate", "c Click",
          "c IsChecked=False", "c Unchecked", "c Click"}},
        {"a tap toggles a switch (callbacks, Toggled) before Tapped, which it marks handled",
         [](ControlEventOrderTest& t, Log& log) {
             auto s = t.Show(make<ToggleSwitch>());
             OnChange(s, ToggleSwitch::IsOnProperty(), "s", log);
             // The handler is stored in the switch, so it captures a raw pointer; a ref would have
             // the switch hold itself alive. The pointer is good whenever the switch raises the
             // event. Reading IsOn here shows that the new value is already in place when Toggled
             // runs.
             s->Toggled([&log, s = s.get()](auto, auto) {
                 log.push_back(std::string("s Toggled IsOn=") + (s->IsOn() ? "1" : "0"));
             });
             OnTapped(s, "s", log);
             // Only the handledEventsToo line is expected from the tap. The plain "s Tapped" is
             // missing because the switch has already marked the event handled.
             Simulate::Tap(s);
         },
         {"s IsOn=True", "s Toggled IsOn=1", "s Tapped(handledEventsToo) handled=1"}},
        {"a program's IsOn raises Toggled too, an equal value nothing",
         [](ControlEventOrderTest& t, Log& log) {
             auto s = t.Show(make<ToggleSwitch>());
             OnChange(s, ToggleSwitch::IsOnProperty(), "s", log);
             s->Toggled([&log](auto, auto) { log.push_back("s Toggled"); });
             s->IsOn(true);
             // The second call sets the value the switch already has, so neither the callback nor
             // Toggled runs again and the log stays at two lines.
             s->IsOn(true);
         },
         {"s IsOn=True", "s Toggled"}},
        {"checking a radio button runs its callbacks, then unchecks its partners, then Checked and Click",
         [](ControlEventOrderTest& t, Log& log) {
             auto panel = make<StackPanel>();
             auto r1 = make<RadioButton>(), r2 = make<RadioButton>(), r3 = make<RadioButton>();
             for (auto& r : {r1, r2, r3})
                 panel->Children()->Append(r);
             // It is checked before logging starts and has its own log handlers. No "other" line
             // may appear, which shows that checking r2 leaves a button under a different parent
             // alone.
             auto other = make<RadioButton>(); // another parent: another group
             auto root = make<StackPanel>();
             root->Children()->Append(panel);
             root->Children()->Append(other);
             other->IsChecked(true);
             r1->IsChecked(true);
             t.Show(root);
             OnToggleEvents(r1, "r1", log);
             OnToggleEvents(r2, "r2", log);
             OnToggleEvents(other, "other", log);
             // The partner's change is nested in the clicked button's: the IsChecked callback of
             // r2, then the callback and Unchecked of r1, and only then Checked and Click of r2. A
             // handler of r2's Checked thus already sees r1 unchecked.
             Simulate::Click(r2);
             Simulate::Click(r2); // a checked radio button stays checked
         },
         {"r2 IsChecked=True", "r1 IsChecked=False", "r1 Unchecked", "r2 Checked", "r2 Click", "r2 Click"}},
        {"a group name joins buttons of different parents",
         [](ControlEventOrderTest& t, Log& log) {
             auto root = make<StackPanel>();
             auto a = make<StackPanel>(), b = make<StackPanel>();
             auto r1 = make<RadioButton>(), r2 = make<RadioButton>();
             // Without the shared name the two buttons would form separate groups, since a and b
             // are different parents, and checking r2 would leave r1 checked.
             r1->GroupName(L"mode");
             r2->GroupName(L"mode");
             a->Children()->Append(r1);
             b->Children()->Append(r2);
             root->Children()->Append(a);
             root->Children()->Append(b);
             r1->IsChecked(true);
             t.Show(root);
             OnToggleEvents(r1, "r1", log);
             OnToggleEvents(r2, "r2", log);
             // The nesting matches a click, but there is no Click line, because Click comes from
             // input and not from a change of IsChecked.
             r2->IsChecked(true); // a program's check unchecks the partners the same way
         },
         {"r2 IsChecked=True", "r1 IsChecked=False", "r1 Unchecked", "r2 Checked"}},
        {"a range coerces Value into Minimum and Maximum; a new bound moves Value, with ValueChanged after callbacks",
         [](ControlEventOrderTest& t, Log& log) {
             auto s = t.Show(make<Slider>());
             // Set before the callbacks are attached, so this change is not logged. The logged
             // part starts with Value 0 and Maximum 10.
             s->Maximum(10);
             OnChange(s, Primitives::RangeBase::ValueProperty(), "s", log);
             OnChange(s, Primitives::RangeBase::MaximumProperty(), "s", log);
             s->ValueChanged([&log](auto, ref<Primitives::RangeBaseValueChangedEventArgs> e) {
                 // The values are cut to int so that the lines read "0->10" rather than with the
                 // decimals that std::to_string gives a double.
                 log.push_back("s ValueChanged " + std::to_string(int(e->OldValue())) + "->" +
                               std::to_string(int(e->NewValue())));
             });
             // 15 is above the maximum, so 10 is stored, and both the callback and ValueChanged
             // report the coerced 10, never the 15.
             s->Value(15);
             s->Value(12); // coerces to the current 10: no change
             // The bound's own callback runs first, then Value is pulled from 10 to 5 with its
             // callback and ValueChanged.
             s->Maximum(5);
             // A minimum above the maximum pushes the maximum up: Maximum goes from 5 to 8, then
             // Value from 5 to 8. Minimum has no callback here, so its own change leaves no line.
             s->Minimum(8);
             s->Maximum(20); // Value stays: the asked-for 15 is not remembered
         },
         {"s Value=10", "s ValueChanged 0->10", "s Maximum=5", "s Value=5", "s ValueChanged 10->5", "s Maximum=8",
          "s Value=8", "s ValueChanged 5->8", "s Maximum=20"}},
        {"dragging a slider lands on a step, inside the range",
         [](ControlEventOrderTest& t, Log& log) {
             auto s = t.Show(make<Slider>());
             s->StepFrequency(5);
             // The slider handles the press itself, so a plain PointerPressed handler would stay
             // silent. The true argument lets "pressed" be logged ahead of the value change.
             s->AddHandler(
                 UIElement::PointerPressedEvent(),
                 Windows::UI::Xaml::Input::PointerEventHandler([&log](auto, auto) { log.push_back("pressed"); }), true);
             s->PointerCaptureLost([&log](auto, auto) { log.push_back("capture lost"); });
             OnChange(s, Primitives::RangeBase::ValueProperty(), "s", log);
             // With steps of 5, 43 lies between 40 and 45 and lands on the nearer 45. The second
             // drag asks for 400 and stops at the upper end, 100. Each drag is a whole gesture,
             // with its own press and its own loss of capture.
             Simulate::DragSlider(s, 43);
             Simulate::DragSlider(s, 400);
         },
         {"pressed", "s Value=45", "capture lost", "pressed", "s Value=100", "capture lost"}},
        {"pointer on a button: the left button and touch click it, the right one only taps; a cancel clicks nothing",
         [](ControlEventOrderTest& t, Log& log) {
             using Windows::Devices::Input::PointerDeviceType;
             auto b = t.Show(make<Button>());
             OnPointer(b, log);
             b->Click([&log](auto, auto) { log.push_back("Click"); });
             // The "--" lines split the log into sections, so that a mismatch shows which gesture
             // it belongs to.
             log.push_back("-- left");
             Simulate::PressPointer(b);
             Simulate::MovePointer(b);
             // Click is logged before "Released(h)": the button acts on the release before the
             // handlers added here see it. Tapped follows the release and is still unhandled.
             Simulate::ReleasePointer(b);
             log.push_back("-- right");
             // The button leaves the right press and release unhandled, so neither line has "(h)",
             // and the gesture ends in RightTapped with no Click.
             Simulate::PressPointer(b, Simulate::MouseButton::Right);
             Simulate::ReleasePointer(b);
             log.push_back("-- touch");
             Simulate::PressPointer(b, PointerDeviceType::Touch);
             Simulate::ReleasePointer(b);
             log.push_back("-- cancel");
             Simulate::PressPointer(b, PointerDeviceType::Touch);
             // The cancel takes the place of the release: Canceled, then CaptureLost, with neither
             // Click nor Tapped, although the press itself was handled as usual.
             Simulate::CancelPointer(b);
         },
         {"-- left", "Pressed(h) left", "Moved left", "Click", "Released(h)", "Tapped", "-- right", "Pressed right",
          "Released", "RightTapped", "-- touch", "Pressed(h)", "Click", "Released(h)", "Tapped", "-- cancel",
          "Pressed(h)", "Canceled", "CaptureLost"}},
        {"pointer on a slider: it captures the press, so moves and the release reach it and the capture ends",
         [](ControlEventOrderTest& t, Log& log) {
             using Windows::Devices::Input::PointerDeviceType;
             auto panel = make<StackPanel>();
             auto s = make<Slider>();
             auto other = make<Border>();
             panel->Children()->Append(s);
             panel->Children()->Append(other);
             t.Show(panel);
             OnPointer(s, log);
             // This would log "other Released" if the release went to the element under the
             // pointer. The line is not expected, because the slider's capture sends the move and
             // the release to the slider.
             other->PointerReleased([&log](auto, auto) { log.push_back("other Released"); });
             log.push_back("-- left, released elsewhere");
             Simulate::PressPointer(s);
             Simulate::MovePointer(other);
             Simulate::ReleasePointer(other);
             log.push_back("-- right");
             // Unlike the button, the slider also handles and captures a right press, so
             // CaptureLost appears here too, between the release and RightTapped.
             Simulate::PressPointer(s, Simulate::MouseButton::Right);
             Simulate::ReleasePointer(s);
             log.push_back("-- touch");
             Simulate::PressPointer(s, PointerDeviceType::Touch);
             Simulate::ReleasePointer(s);
             log.push_back("-- cancel");
             Simulate::PressPointer(s, PointerDeviceType::Touch);
             Simulate::CancelPointer(s);
             log.push_back("-- a release after the cancel captures nothing");
             // There is no press before this release, so no capture is held and no CaptureLost
             // follows, and no Tapped either. The slider still marks the event handled.
             Simulate::ReleasePointer(s);
         },
         {"-- left, released elsewhere",
          "Pressed(h) left",
          "Moved(h) left",
          "Released(h)",
          "CaptureLost",
          "-- right",
          "Pressed(h) right",
          "Released(h)",
          "CaptureLost",
          "RightTapped",
          "-- touch",
          "Pressed(h)",
          "Released(h)",
          "CaptureLost",
          "Tapped",
          "-- cancel",
          "Pressed(h)",
          "Canceled(h)",
          "CaptureLost",
          "-- a release after the cancel captures nothing",
          "Released(h)"}},
        {"a new ItemsSource clears a combo box's selection to -1",
         [](ControlEventOrderTest& t, Log& log) {
             auto c = t.Show(make<ComboBox>());
             c->ItemsSource(Strings({L"a", L"b", L"c"}));
             c->SelectedIndex(1);
             OnSelection(c, log);
             // The new list has equal strings in the same order, yet the selection is dropped
             // rather than matched again. SelectedItem changes before SelectedIndex, and
             // SelectionChanged comes last, naming the lost b.
             c->ItemsSource(Strings({L"a", L"b", L"c"}));
         },
         {"sel SelectedItem=null", "sel SelectedIndex=-1", "SelectionChanged -b"}},
        {"the selection follows insertions and removals of an observable source",
         [](ControlEventOrderTest& t, Log& log) {
             auto c = t.Show(make<ComboBox>());
             auto items = Strings({L"a", L"b", L"c"});
             c->ItemsSource(items);
             c->SelectedIndex(1);
             OnSelection(c, log);
             // From a, b, c with b selected, the list becomes z, a, b, c and the index goes from 1
             // to 2. Only the index callback runs, since the selected item is still b.
             items->InsertAt(0, L"z"); // before: the same item, one further on
             items->Append(L"y");      // after: nothing
             items->RemoveAt(0);       // before: one back
             // The list is a, b, c, y again at this point, so index 1 is b. Removing it clears the
             // item first, then the index to -1, and only now is SelectionChanged raised.
             items->RemoveAt(1);       // the selected one: no selection
         },
         {"sel SelectedIndex=2", "sel SelectedIndex=1", "sel SelectedItem=null", "sel SelectedIndex=-1",
          "SelectionChanged -b"}},
        {"SelectionChanged is synchronous, re-entrant and never raised for the current index",
         [](ControlEventOrderTest& t, Log& log) {
             auto c = t.Show(make<ComboBox>());
             c->ItemsSource(Strings({L"a", L"b", L"c"}));
             c->SelectionChanged([&log, c = c.get()](auto, ref<SelectionChangedEventArgs> e) {
                 log.push_back("SelectionChanged" + Items(e) + " index=" + std::to_string(c->SelectedIndex()));
                 // Setting the index inside the handler raises the event again at once, nested in
                 // the first call. The test for 2 ends the recursion: the inner call sees 0 and
                 // changes nothing.
                 if (c->SelectedIndex() == 2) c->SelectedIndex(0); // the handler changes it back
             });
             // By the time this returns, both events have run: "+c index=2", then "-c +a index=0".
             // The next line therefore already reads 0, without any pump.
             c->SelectedIndex(2);
             log.push_back("after index=" + std::to_string(c->SelectedIndex()));
             // 0 is already the current index, so nothing is raised.
             c->SelectedIndex(0);
             // A newly boxed "b" selects index 1, so the item is found by its value, not by being
             // the same object.
             c->SelectedItem(box(String(L"b")));
             // A value that is not in the list raises nothing, so the log ends with the change to
             // b.
             c->SelectedItem(box(String(L"not an item")));
         },
         {"SelectionChanged +c index=2", "SelectionChanged -c +a index=0", "after index=0",
          "SelectionChanged -a +b index=1"}},
        {"choosing in a combo box opens and closes the drop-down around the selection",
         [](ControlEventOrderTest& t, Log& log) {
             auto c = t.Show(make<ComboBox>());
             c->ItemsSource(Strings({L"a", L"b"}));
             c->DropDownOpened([&log](auto, auto) { log.push_back("DropDownOpened"); });
             c->DropDownClosed([&log](auto, auto) { log.push_back("DropDownClosed"); });
             c->SelectionChanged(
                 [&log](auto, ref<SelectionChangedEventArgs> e) { log.push_back("SelectionChanged" + Items(e)); });
             Simulate::ChooseItem(c, 1);
         },
         {"DropDownOpened", "SelectionChanged +b", "DropDownClosed"}},
        {"one dialog at a time; a dialog posted from a primary click shows once the first has closed",
         [](ControlEventOrderTest& t, Log& log) {
             auto save = make<ContentDialog>();
             save->PrimaryButtonText(L"Save");
             auto error = make<ContentDialog>();
             error->CloseButtonText(L"OK");
             for (auto [d, name] : {std::pair{save, "save"}, std::pair{error, "error"}}) {
                 d->Opened([&log, name](auto, auto) { log.push_back(std::string(name) + " Opened"); });
                 d->Closing([&log, name](auto, ref<ContentDialogClosingEventArgs> e) {
                     // The result is logged as a number: 1 for the primary button, 0 for closing
                     // without one.
                     log.push_back(std::string(name) + " Closing " + std::to_string(int(e->Result())));
                 });
                 d->Closed([&log, name](auto, auto) { log.push_back(std::string(name) + " Closed"); });
             }
             auto d = t.UiDispatcher();
             save->PrimaryButtonClick([&log, d, error](auto, auto) {
                 log.push_back("save PrimaryButtonClick");
                 // While this click handler runs, save is still open, and showing error directly
                 // would be refused. Posting the call lets save finish first: Closing, Closed and
                 // its completed result are all logged before "open dialog: no".
                 d->RunAsync(Windows::UI::Core::CoreDispatcherPriority::High, [&log, error] {
                     log.push_back("posted work, open dialog: " +
                                   std::string(ContentDialog::OpenDialog() ? "yes" : "no"));
                     error->ShowAsync();
                 });
             });
             auto op = save->ShowAsync();
             op->Completed([&log](ref<Windows::Foundation::IAsyncOperation<ContentDialogResult>> o, auto) {
                 log.push_back("save result " + std::to_string(int(o->GetResults())));
             });
             // The refused call returns an operation that has already ended, so its result, 0, can
             // be read without pumping. This line comes ahead of "save Opened", because Opened is
             // raised only once the queue is pumped.
             auto refused = error->ShowAsync(); // while save is open: not shown, nothing raised
             log.push_back("second show ended with " + std::to_string(int(refused->GetResults())) +
                           ", open: " + (error->IsOpen() ? "yes" : "no"));
             t.PumpNow();
             Simulate::AnswerDialog(save, ContentDialogButton::Primary);
             t.PumpNow();
             log.push_back(std::string("error open: ") + (error->IsOpen() ? "yes" : "no"));
             // No dialog is named here, so the answer goes to the one that is open, which by now
             // is error.
             Simulate::AnswerDialog(ContentDialogButton::Close);
         },
         {"second show ended with 0, open: no", "save Opened", "save PrimaryButtonClick", "save Closing 1",
          "save Closed", "save result 1", "posted work, open dialog: no", "error Opened", "error open: yes",
          "error Closing 0", "error Closed"}},
        {"a dialog declared in a page is loaded only while open, and takes all input then",
         [](ControlEventOrderTest& t, Log& log) {
             auto root = t.Show(
                 Windows::UI::Xaml::Markup::XamlReader::Load(String::FromUtf8(std::string("<StackPanel ") + kNs + R"(>
                   <Button x:Name="Outside" Content="out"/>
                   <ContentDialog x:Name="Ask" CloseButtonText="OK"><Button x:Name="Inside" Content="in"/></ContentDialog>
                 </StackPanel>)"))
                     .as<StackPanel>());
             // FindName reaches both the dialog and the button inside it although the dialog is
             // not loaded yet, so handlers can be attached before the first opening.
             auto ask = root->FindName(L"Ask").as<ContentDialog>();
             auto inside = root->FindName(L"Inside").as<Button>();
             auto outside = root->FindName(L"Outside").as<Button>();
             log.push_back(std::string("with the page: ") + (ask->IsLoaded() ? "loaded" : "not loaded"));
             ask->Loaded([&log](auto, auto) { log.push_back("Ask Loaded"); });
             ask->Unloaded([&log](auto, auto) { log.push_back("Ask Unloaded"); });
             ask->Opened([&log](auto, auto) { log.push_back("Ask Opened"); });
             ask->Closed([&log](auto, auto) { log.push_back("Ask Closed"); });
             for (auto [b, name] : {std::pair{inside, "Inside"}, std::pair{outside, "Outside"}})
                 b->Click([&log, name](auto, auto) { log.push_back(std::string(name) + " Click"); });
             Simulate::Click(outside);
             // Two rounds show that each opening loads the dialog again and each closing unloads
             // it, with the same button inside working both times.
             for (int i = 0; i < 2; ++i) {
                 ask->ShowAsync();
                 t.PumpNow();
                 Simulate::Click(inside);
                 try {
                     // The simulation refuses the click with an exception instead of dropping it
                     // silently. The whole message is compared, so the type and x:Name of both
                     // elements must appear in it.
                     Simulate::Click(outside);
                 } catch (const Simulate::InputRefusedException& e) {
                     log.push_back("refused: " + e.Message().ToUtf8());
                 }
                 Simulate::AnswerDialog(ContentDialogButton::Close);
                 t.PumpNow();
             }
             // Once the dialog has closed, the same button that was refused twice takes a click
             // again.
             Simulate::Click(outside);
         },
         {"with the page: not loaded", "Outside Click", "Ask Loaded", "Ask Opened", "Inside Click",
          "refused: Click: the Button \"Outside\" is outside the open ContentDialog \"Ask\"", "Ask Closed",
          "Ask Unloaded", "Ask Loaded", "Ask Opened", "Inside Click",
          "refused: Click: the Button \"Outside\" is outside the open ContentDialog \"Ask\"", "Ask Closed",
          "Ask Unloaded", "Outside Click"}},
        {"a button handler that raises still closes its dialog; the error goes on and the next dialog shows",
         [](ControlEventOrderTest& t, Log& log) {
             auto failing = make<ContentDialog>();
             failing->PrimaryButtonText(L"Save");
             failing->PrimaryButtonClick([&log](auto, ref<ContentDialogButtonClickEventArgs> e) {
                 log.push_back("PrimaryButtonClick");
                 e->Cancel(true); // not honoured once the handler fails
                 // Thrown out of the click handler, this leaves AnswerDialog only after the dialog
                 // has finished closing: "Closed" and "result 1" are logged before "raised: save
                 // failed".
                 throw FailureException(L"save failed");
             });
             failing->Closed([&log](auto, auto) { log.push_back("Closed"); });
             failing->ShowAsync()->Completed(
                 [&log](ref<Windows::Foundation::IAsyncOperation<ContentDialogResult>> o, auto) {
                     log.push_back("result " + std::to_string(int(o->GetResults())));
                 });
             t.PumpNow();
             try {
                 Simulate::AnswerDialog(ContentDialogButton::Primary);
             } catch (const FailureException& e) {
                 log.push_back("raised: " + e.Message().ToUtf8());
             }
             log.push_back(std::string("open: ") + (ContentDialog::OpenDialog() ? "yes" : "no"));
             auto next = make<ContentDialog>();
             next->ShowAsync();
             // IsOpen is true straight after ShowAsync, with no pump. It also proves that the
             // failed dialog gave up its place, since a second dialog would otherwise be refused.
             log.push_back(std::string("next open: ") + (next->IsOpen() ? "yes" : "no"));
             // Closes the dialog before the row ends. One left open would make a later row's
             // ShowAsync end without showing anything.
             next->Hide();
         },
         {"PrimaryButtonClick", "Closed", "result 1", "raised: save failed", "open: no", "next open: yes"}},
        {"a popup opened again lays its child out anew: Loaded and SizeChanged at each opening",
         [](ControlEventOrderTest& t, Log& log) {
             auto popup = make<Primitives::Popup>();
             auto child = make<Border>();
             child->Width(40);
             child->Loaded([&log](auto, auto) { log.push_back("Loaded"); });
             child->Unloaded([&log](auto, auto) { log.push_back("Unloaded"); });
             // Both openings must report "0 to 40". A previous size of 40 in the second round
             // would mean that the child kept its old layout while the popup was closed.
             child->SizeChanged([&log](auto, ref<Windows::UI::Xaml::SizeChangedEventArgs> e) {
                 log.push_back("SizeChanged " + std::to_string(int(e->PreviousSize().Width)) + " to " +
                               std::to_string(int(e->NewSize().Width)));
             });
             // What the child holds is laid out anew too.
             auto inner = make<Border>();
             inner->Width(10);
             inner->SizeChanged([&log](auto, auto) { log.push_back("inner SizeChanged"); });
             child->Child(inner);
             popup->Child(child);
             for (int i = 0; i < 2; ++i) {
                 popup->IsOpen(true);
                 // Both pumps are needed: layout, Loaded and Unloaded are logged as the queue
                 // runs, so opening and closing without a pump between them would not show two
                 // full rounds. Within a round the outer SizeChanged precedes the inner one, and
                 // Loaded follows both.
                 t.PumpNow();
                 popup->IsOpen(false);
                 t.PumpNow();
             }
         },
         {"SizeChanged 0 to 40", "inner SizeChanged", "Loaded", "Unloaded", "SizeChanged 0 to 40", "inner SizeChanged",
          "Loaded", "Unloaded"}},
        {"typing raises TextChanged later, one per character; leaving raises LostFocus after them",
         [](ControlEventOrderTest& t, Log& log) {
             auto b = t.Show(make<TextBox>());
             OnChange(b, TextBox::TextProperty(), "t", log);
             b->GotFocus([&log](auto, auto) { log.push_back("GotFocus"); });
             // The text is read when the handler runs, not when the character was typed. Both
             // events run after typing has ended, so both lines say "ab" and none says "a".
             b->TextChanged([&log, b = b.get()](auto, auto) { log.push_back("TextChanged " + b->Text().ToUtf8()); });
             b->LostFocus([&log, b = b.get()](auto, auto) { log.push_back("LostFocus " + b->Text().ToUtf8()); });
             // The limit drops the third character of "abc", so there are two Text changes and two
             // TextChanged events, not three.
             b->MaxLength(2);
             Simulate::TypeText(b, L"abc");
             Simulate::LeaveTextBox(b);
             // Separates what happens during typing from what waits for the queue. The Text
             // callbacks stand before this line; GotFocus, both TextChanged events and LostFocus
             // come after it, in that order.
             log.push_back("pump");
             t.PumpNow();
         },
         {"t Text=a", "t Text=ab", "pump", "GotFocus", "TextChanged ab", "TextChanged ab", "LostFocus ab"}},
    };
    for (auto& c : cases) {
        // Adds the row's name to any failure reported inside this pass, which is how to tell which
        // row a mismatch belongs to.
        SCOPED_TRACE(c.name);
        Log log;
        c.run(*this, log);
        // EXPECT rather than ASSERT, so a mismatch in one row does not keep the later rows from
        // running.
        EXPECT_EQ(log, c.expected);
        // The handlers hold the log by reference, so the controls are taken out and the queue is
        // emptied while it still exists. Events raised by this cleanup arrive after the comparison
        // and before the next row, so they disturb neither.
        window->Content(nullptr);
        Pump();
    }
}
