// What a user could not do, the input simulation refuses, before anything is raised.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "XamlTestSupport.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Input/InputSimulation.h"

using namespace CvnTest;
using namespace Windows::UI::Xaml::Controls;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;
using Simulate::InputRefusedException;

namespace {

// The spoil functions in the table are not members of the fixture, so they reach the pump and the
// window through these public functions.
class InputRefusalTest : public XamlTest {
public:
    void PumpNow() { Pump(); }
    ref<Window> TheWindow() const { return window; }
};

// Puts element in a panel, the panel in the window, then spoils what the case says.
struct Placement {
    const char* name;
    // Runs once the element is loaded and ready for input, so that the refusal comes from the one
    // condition the case takes away.
    std::function<void(InputRefusalTest&, const ref<StackPanel>& panel, const ref<Control>& element)> spoil;
    // Searched for within the exception's message, so a refusal for some other reason fails the
    // case too.
    const char* reason;
};

// A user action on a control, with the state that must stay as it was.
struct Action {
    const char* name;
    std::function<ref<Control>()> make;
    std::function<void(const ref<Control>&)> act;
    // Gives as text what the action would have changed. A button has no such state and gives an
    // empty string, so for it the event log is the real check.
    std::function<std::string(const ref<Control>&)> state;
};

} // namespace

// Runs six actions against eight placements, 48 cases in one window. Each case loads a fresh
// control, spoils its placement, expects the action to throw with the right reason, and then
// checks that no event came and no state moved.
TEST_F(InputRefusalTest, CollapsedDisabledOrUnloadedElementsRefuseInputAndRaiseNothing) {
    const Placement placements[] = {
        {"collapsed", [](auto&, auto&, auto& e) { e->Visibility(Visibility::Collapsed); }, "is collapsed"},
        {"in a collapsed panel", [](auto&, auto& p, auto&) { p->Visibility(Visibility::Collapsed); },
         "is inside the collapsed StackPanel"},
        {"disabled", [](auto&, auto&, auto& e) { e->IsEnabled(false); }, "is disabled"},
        {"in a disabled control",
         [](auto& t, auto& p, auto& e) {
             auto wrapper = make<ContentControl>(); // an enable wrapper, as pages use them
             // The element has to leave the panel before the wrapper can take it, because a second
             // parent is refused.
             p->Children()->Clear();
             wrapper->Content(e);
             p->Children()->Append(wrapper);
             wrapper->IsEnabled(false);
             // Loads the element again at its new place. Without this pass the refusal could be
             // about an element that is not loaded instead of the disabled wrapper.
             t.PumpNow();
         },
         "is inside the disabled ContentControl"},
        {"not hit-test visible", [](auto&, auto&, auto& e) { e->IsHitTestVisible(false); }, "is not hit-test visible"},
        {"out of the live tree", [](auto& t, auto&, auto&) { t.TheWindow()->Content(nullptr), t.PumpNow(); },
         "is not loaded"},
        {"before the layout pass",
         [](auto& t, auto& p, auto& e) {
             t.TheWindow()->Content(nullptr);
             // Lets the unload happen. Taking the content out and putting it back before a pass
             // cancels out, and the element would still count as loaded.
             t.PumpNow();
             t.TheWindow()->Content(p); // in the tree again, not loaded yet
             (void)e;
         },
         "is not loaded"},
        {"behind an open dialog",
         [](auto& t, auto& p, auto&) {
             auto dialog = make<ContentDialog>();
             // The dialog sits in the same panel as the element, beside it and not around it, so
             // the element is outside the dialog once that is open.
             p->Children()->Append(dialog);
             dialog->ShowAsync();
             t.PumpNow();
         },
         "is outside the open ContentDialog"},
    };
    const Action actions[] = {
        {"click a button", [] { return ref<Control>(make<Button>()); }, [](auto& e) { Simulate::Click(e); },
         [](auto&) { return std::string(); }},
        {"tap a check box", [] { return ref<Control>(make<CheckBox>()); }, [](auto& e) { Simulate::Tap(e); },
         [](auto& e) { return DisplayText(e.template as<CheckBox>()->IsChecked()).ToUtf8(); }},
        {"toggle a switch", [] { return ref<Control>(make<ToggleSwitch>()); }, [](auto& e) { Simulate::Toggle(e); },
         [](auto& e) { return std::to_string(e.template as<ToggleSwitch>()->IsOn()); }},
        {"drag a slider", [] { return ref<Control>(make<Slider>()); },
         [](auto& e) { Simulate::DragSlider(e.template as<Slider>(), 50); },
         [](auto& e) { return std::to_string(e.template as<Slider>()->Value()); }},
        {"choose an item",
         [] {
             auto c = make<ComboBox>();
             // Index 0 has to exist, since choosing from an empty list throws OutOfBoundsException
             // and not the refusal this table expects.
             c->Items()->Append(box(String(L"a")));
             return ref<Control>(c);
         },
         [](auto& e) { Simulate::ChooseItem(e.template as<ComboBox>(), 0); },
         [](auto& e) { return std::to_string(e.template as<ComboBox>()->SelectedIndex()); }},
        {"type into a text box", [] { return ref<Control>(make<TextBox>()); },
         [](auto& e) { Simulate::TypeText(e.template as<TextBox>(), L"x"); },
         [](auto& e) { return e.template as<TextBox>()->Text().ToUtf8(); }},
    };
    for (auto& action : actions) {
        for (auto& placement : placements) {
            SCOPED_TRACE(std::string(action.name) + ", " + placement.name);
            auto panel = make<StackPanel>();
            auto element = action.make();
            panel->Children()->Append(element);
            window->Content(panel);
            Pump();
            // The handlers below refer to this log, which ends with the loop body, so the window
            // is emptied and pumped before that.
            Log log;
            element->PointerPressed([&log](auto, auto) { log.push_back("PointerPressed"); });
            // The final true asks for events already marked as handled, so a Tapped that the
            // control itself consumed would still be logged.
            element->AddHandler(
                UIElement::TappedEvent(),
                Windows::UI::Xaml::Input::TappedEventHandler([&log](auto, auto) { log.push_back("Tapped"); }), true);
            element->GotFocus([&log](auto, auto) { log.push_back("GotFocus"); });
            // Read before the placement is spoiled, so the comparison at the end covers the
            // spoiling as well as the refused action.
            auto before = action.state(element);
            placement.spoil(*this, panel, element);
            try {
                action.act(element);
                ADD_FAILURE() << "not refused";
            } catch (const InputRefusedException& e) {
                EXPECT_NE(e.Message().ToUtf8().find(placement.reason), std::string::npos) << e.Message();
            }
            // Gives anything the refused action might have queued the chance to show up before the
            // log is compared.
            Pump();
            EXPECT_EQ(log, Log{});
            EXPECT_EQ(action.state(element), before);
            // A dialog left open would block the controls of the next case and make them fail with
            // the wrong reason.
            if (auto dialog = ContentDialog::OpenDialog()) dialog->Hide();
            window->Content(nullptr);
            Pump();
        }
    }
}

// Here the elements are loaded and visible, and what stops the input is the control's own state or
// a wrong argument.
TEST_F(InputRefusalTest, WhatTheControlCannotDoIsRefusedToo) {
    auto panel = make<StackPanel>();
    auto radio = make<RadioButton>();
    auto box = make<TextBox>();
    auto combo = make<ComboBox>();
    auto dialog = make<ContentDialog>();
    dialog->PrimaryButtonText(L"Save");
    dialog->IsPrimaryButtonEnabled(false);
    for (ref<UIElement> e : {ref<UIElement>(radio), ref<UIElement>(box), ref<UIElement>(combo)})
        panel->Children()->Append(e);
    window->Content(panel);
    Pump();
    // Code may set these states freely. The limits tested below hold for simulated user input.
    radio->IsChecked(true);
    box->IsReadOnly(true);

    // A user can choose a radio button but cannot clear it by using it again, so the simulation
    // refuses and the button stays checked.
    EXPECT_THROW(Simulate::Uncheck(radio), InputRefusedException);
    EXPECT_TRUE(radio->IsChecked()->Value());
    EXPECT_THROW(Simulate::TypeText(box, L"x"), InputRefusedException);
    // The combo box itself would take input. The index is what is wrong, hence a different
    // exception type from a refusal.
    EXPECT_THROW(Simulate::ChooseItem(combo, 0), Platform::OutOfBoundsException);                      // no items
    EXPECT_THROW(Simulate::AnswerDialog(dialog, ContentDialogButton::Primary), InputRefusedException); // not open
    EXPECT_THROW(Simulate::AnswerDialog(ContentDialogButton::Primary), InputRefusedException);         // none open
    // The same answer is tried at three stages: before the dialog is shown, after ShowAsync but
    // before the pass, and after the pass. It is refused each time, the last time because the
    // primary button is disabled.
    dialog->ShowAsync();
    EXPECT_THROW(Simulate::AnswerDialog(dialog, ContentDialogButton::Primary), InputRefusedException); // not loaded yet
    Pump();
    EXPECT_THROW(Simulate::AnswerDialog(dialog, ContentDialogButton::Primary), InputRefusedException);   // disabled
    EXPECT_THROW(Simulate::AnswerDialog(dialog, ContentDialogButton::Secondary), InputRefusedException); // no button
    // A refused answer must not close the dialog, so Hide is still needed.
    EXPECT_TRUE(dialog->IsOpen());
    dialog->Hide();
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_THROW(Simulate::PressKey(Windows::System::VirtualKey::Enter), InputRefusedException); // no focus
}
