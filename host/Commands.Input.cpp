// The commands of user input: clicks, taps, pointers, keys, typing, toggles, sliders and selections.
#include "Commands.h"

#include <map>

#include "Commands.Shared.h"
#include "NumberArgs.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Page.h"
#include "xaml/Controls/Primitives/ButtonBase.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Input/InputSimulation.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

namespace {

using Windows::UI::Xaml::UIElement;

// A click or a tap lands on a control that takes it (a button, a switch, an item of a list), or
// inside one, within its page.
bool TakesClick(const ref<UIElement>& e) {
    using namespace Windows::UI::Xaml::Controls;
    for (auto at = e; at; at = at->VisualParent()) {
        if (at.try_as<Primitives::ButtonBase>() || at.try_as<ToggleSwitch>() || at.try_as<Primitives::SelectorItem>())
            return true;
        if (at.try_as<Page>() || at.try_as<Frame>()) return false;
    }
    return false;
}

// What each input command takes, for the element that would take it in place of a hidden one.
Takes InputTakes(const std::string& verb) {
    using namespace Windows::UI::Xaml::Controls;
    if (verb == "toggle") return AnyOf<ToggleSwitch, Primitives::ToggleButton>();
    if (verb == "check" || verb == "uncheck") return AnyOf<Primitives::ToggleButton>();
    if (verb == "set") return AnyOf<Slider, TextBox>();
    if (verb == "select") return AnyOf<Primitives::Selector>();
    if (verb == "type" || verb == "leave") return AnyOf<TextBox>();
    if (verb == "focus" || verb == "key") return AnyOf<Control>();
    return TakesClick;
}

// A hyperlink by name in the same places; null when there is none.
ref<Windows::UI::Xaml::Documents::Hyperlink> Hyperlink(Host& host, const std::string& address) {
    return FindShownHyperlink(host.Root(), address);
}

Windows::System::VirtualKey ParseKey(const std::string& name) {
    using K = Windows::System::VirtualKey;
    static const std::map<std::string, K, std::less<>> kKeys{
        {"Enter", K::Enter},   {"Space", K::Space},       {"Escape", K::Escape}, {"Tab", K::Tab},
        {"Back", K::Back},     {"Delete", K::Delete},     {"Left", K::Left},     {"Up", K::Up},
        {"Right", K::Right},   {"Down", K::Down},         {"Home", K::Home},     {"End", K::End},
        {"PageUp", K::PageUp}, {"PageDown", K::PageDown}, {"F1", K::F1},         {"F5", K::F5},
    };
    if (auto it = kKeys.find(name); it != kKeys.end()) return it->second;
    if (name.size() == 1 && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9')))
        return static_cast<K>(name[0]);
    return static_cast<K>(ParseWholeNumber(name, "KEY (a key name or its number)", 0, 255));
}

} // namespace

void CommandRunner::Input(const Args& a) {
    // Input a person could not give to an element they cannot see: the element beside it that
    // takes the command (Stop, which replaces Play while the test runs).
    using Windows::UI::Xaml::Input::Simulate::InputRefusedException;
    auto hint = [&] { return UnshownHint(host_.Root(), a.words[1].raw, InputTakes(a.words[0].text)); };
    try {
        InputAction(a);
    } catch (const InputRefusedException& e) {
        std::string more = hint();
        if (more.empty()) throw;
        throw InputRefusedException(e.Message() + Wide(more));
    } catch (const CommandError& e) {
        // Only where no element has the address: what a found element is has been said.
        auto found = [&] {
            try {
                return static_cast<bool>(Element(host_, a.words[1].raw));
            } catch (const CommandError&) {
                return false;
            }
        };
        std::string more = a.words.size() > 1 && !found() ? hint() : std::string();
        if (more.empty()) throw;
        throw CommandError(e.what() + more);
    }
}

void CommandRunner::InputAction(const Args& a) {
    namespace Simulate = Windows::UI::Xaml::Input::Simulate;
    using namespace Windows::UI::Xaml::Controls;
    const std::string& verb = a.words[0].text;
    a.At(1, "a NAME");
    const std::string& name = a.words[1].raw;
    if (verb == "click") {
        ref<Windows::UI::Xaml::UIElement> e;
        try {
            e = Element(host_, name, TakesClick);
        } catch (const CommandError&) {
            // Not an element: a hyperlink in a text, by name.
            auto link = Hyperlink(host_, name);
            if (!link) throw;
            Simulate::ClickHyperlink(link);
            return;
        }
        Simulate::Click(e);
    } else if (verb == "press") {
        using Windows::Devices::Input::PointerDeviceType;
        static const std::map<std::string, std::pair<PointerDeviceType, Simulate::MouseButton>, std::less<>> kHow{
            {"mouse", {PointerDeviceType::Mouse, Simulate::MouseButton::Left}},
            {"right", {PointerDeviceType::Mouse, Simulate::MouseButton::Right}},
            {"touch", {PointerDeviceType::Touch, Simulate::MouseButton::Left}},
            {"pen", {PointerDeviceType::Pen, Simulate::MouseButton::Left}}};
        auto how = kHow.find(a.words.size() > 2 ? a.words[2].text : std::string("mouse"));
        if (how == kHow.end() || a.words.size() > 3) throw CommandError("press NAME [mouse|right|touch|pen]");
        Simulate::PressPointer(Element(host_, name, TakesClick), how->second.first, {}, how->second.second);
    } else if (verb == "release") {
        Simulate::ReleasePointer(Element(host_, name, TakesClick));
    } else if (verb == "move") {
        Simulate::MovePointer(Element(host_, name, TakesClick));
    } else if (verb == "cancel") {
        Simulate::CancelPointer(Element(host_, name, TakesClick));
    } else if (verb == "focus") {
        Simulate::Focus(Element(host_, name, AnyOf<Control>()));
    } else if (verb == "type") {
        std::string text = a.Rest(2);
        if (text.empty()) throw CommandError("type needs a TEXT");
        Simulate::TypeText(ElementAs<TextBox>(host_, name, "a text box"), Wide(text));
    } else if (verb == "leave") {
        Simulate::LeaveTextBox(ElementAs<TextBox>(host_, name, "a text box"));
    } else if (verb == "tap") {
        Simulate::Tap(Element(host_, name, TakesClick));
    } else if (verb == "toggle") {
        Simulate::Toggle(Needed(host_, name, AnyOf<ToggleSwitch, Primitives::ToggleButton>(),
                                ", not a toggle switch or a toggle button"));
    } else if (verb == "check" || verb == "uncheck") {
        auto button = ElementAs<Primitives::ToggleButton>(host_, name, "a toggle button");
        verb == "check" ? Simulate::Check(button) : Simulate::Uncheck(button);
    } else if (verb == "set") {
        const std::string& value = a.At(2, "a VALUE");
        auto e = Needed(host_, name, AnyOf<Slider, TextBox>(), ": set takes a slider or a text box");
        if (auto slider = e.try_as<Slider>()) {
            // A value the slider cannot take is refused with its own range, not clamped to it.
            Simulate::DragSlider(
                slider, ParseFiniteNumber(value, "VALUE for the Slider " + name, slider->Minimum(), slider->Maximum()));
        } else if (auto box = e.try_as<TextBox>()) {
            Simulate::TypeText(box, Wide(value), Simulate::TextEntry::Replace);
            Simulate::LeaveTextBox(box);
        }
    } else if (verb == "select") {
        auto selector = ElementAs<Primitives::Selector>(host_, name, "a selector");
        Simulate::ChooseItem(selector, ParseWholeNumberAs<int32_t>(a.At(2, "an INDEX"), "INDEX"));
    } else if (verb == "key") {
        Simulate::PressKey(ParseKey(a.At(2, "a KEY")), Element(host_, name, AnyOf<Control>()));
    }
}

} // namespace CvnHost
