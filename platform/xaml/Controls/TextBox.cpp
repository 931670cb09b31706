#include "xaml/Controls/TextBox.h"

#include "xaml/PropertyMacros.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::box;
using Platform::ref;
using Platform::String;
using Windows::Foundation::EventRegistrationToken;

CVN_REGISTER_DP(TextBox, Text, String, nullptr, nullptr)
CVN_REGISTER_DP(TextBox, MaxLength, int32_t, box(int32_t{0}), nullptr)
CVN_REGISTER_DP(TextBox, IsReadOnly, bool, box(false), nullptr)
CVN_REGISTER_DP(TextBox, AcceptsReturn, bool, box(false), nullptr)
CVN_REGISTER_DP(TextBox, PlaceholderText, String, nullptr, nullptr)
CVN_REGISTER_DP(TextBox, Header, ref<Platform::Object>, nullptr, nullptr)
CVN_REGISTER_DP(TextBox, TextWrapping, Xaml::TextWrapping, box(Xaml::TextWrapping::NoWrap), nullptr)
CVN_REGISTER_DP(TextBox, TextAlignment, Xaml::TextAlignment, box(Xaml::TextAlignment::Left), nullptr)

TextBox::TextBox() = default;
TextBox::~TextBox() = default;

ref<Platform::Object> TextBox::CoerceDependencyPropertyValue(const ref<DependencyProperty>& dp,
                                                             ref<Platform::Object> value) {
    if (dp == TextProperty()) {
        auto now = Text();
        auto next = Platform::unbox<String>(value);
        if (next != now && !beforeTextChanging_.empty()) {
            auto args = Platform::make<TextBoxBeforeTextChangingEventArgs>(next);
            beforeTextChanging_.raise(ref<TextBox>(this), args);
            if (args->Cancel()) return box(now);
        }
        return box(next);
    }
    return Control::CoerceDependencyPropertyValue(dp, std::move(value));
}

void TextBox::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                          const ref<Platform::Object>& newValue) {
    Control::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp != TextProperty()) return;
    ref<TextBox> self(this);
    textChanging_.raise(self, Platform::make<TextBoxTextChangingEventArgs>(true));
    auto dispatcher = Dispatcher();
    if (!dispatcher || dispatcher->IsShutdown()) return;
    dispatcher->RunAsync(Core::CoreDispatcherPriority::Normal, [self] {
        self->textChanged_.raise(ref<Platform::Object>(self), Platform::make<TextChangedEventArgs>(self));
    });
}

void TextBox::OnInputEvent(const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    if (!IsEnabled()) return;
    if (e == UIElement::PointerPressedEvent()) {
        // The box takes the pointer that puts the caret into it.
        args.as<Input::PointerRoutedEventArgs>()->Handled(true);
        Focus(Xaml::FocusState::Pointer);
    } else if (e == UIElement::PointerReleasedEvent()) {
        args.as<Input::PointerRoutedEventArgs>()->Handled(true);
    }
}

CVN_EVENT_ACCESSORS(TextBox, TextChanged, TextChangedEventHandler, textChanged_)
CVN_EVENT_ACCESSORS(TextBox, BeforeTextChanging, BeforeTextChangingHandler, beforeTextChanging_)
CVN_EVENT_ACCESSORS(TextBox, TextChanging, TextChangingHandler, textChanging_)

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.Type<TextBox>(L"Windows.UI.Xaml.Controls.TextBox", L"Windows.UI.Xaml.Controls.Control")
        .Dps({TextBox::TextProperty(), TextBox::MaxLengthProperty(), TextBox::IsReadOnlyProperty(),
              TextBox::AcceptsReturnProperty(), TextBox::PlaceholderTextProperty(), TextBox::HeaderProperty(),
              TextBox::TextWrappingProperty(), TextBox::TextAlignmentProperty()})
        .Events({L"TextChanged", L"BeforeTextChanging", L"TextChanging"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
