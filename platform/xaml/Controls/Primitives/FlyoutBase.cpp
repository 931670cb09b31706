#include "xaml/Controls/Primitives/FlyoutBase.h"

#include "xaml/PropertyMacros.h"
#include "runtime/Exception.h"
#include "xaml/Controls/Button.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls::Primitives {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

CVN_REGISTER_DP(FlyoutBase, Placement, FlyoutPlacementMode, box(FlyoutPlacementMode::Top), nullptr)
CVN_REGISTER_ATTACHED_DP(FlyoutBase, AttachedFlyout, ref<FlyoutBase>, nullptr, nullptr)

FlyoutBase::FlyoutBase() = default;
FlyoutBase::~FlyoutBase() = default;

void FlyoutBase::ShowAttachedFlyout(const ref<FrameworkElement>& element) {
    if (!element) throw Platform::NullReferenceException(L"ShowAttachedFlyout needs an element");
    auto flyout = GetAttachedFlyout(element);
    if (!flyout) throw Platform::InvalidArgumentException(L"the element has no attached flyout");
    flyout->ShowAt(element);
}

ref<Control> FlyoutBase::Presenter() {
    if (!presenter_) presenter_ = CreatePresenter();
    return presenter_;
}

void FlyoutBase::ShowAt(const ref<FrameworkElement>& placementTarget) {
    CheckAccess();
    if (open_) {
        if (target_.lock() == placementTarget) return;
        target_ = placementTarget;
        return;
    }
    ref<FlyoutBase> self(this);
    opening_.raise(ref<Platform::Object>(self), ref<Platform::Object>());
    if (!popup_) popup_ = Platform::make<Popup>();
    popup_->Child(Presenter());
    target_ = placementTarget;
    open_ = true;
    popup_->IsOpen(true);
    opened_.raise(ref<Platform::Object>(self), ref<Platform::Object>());
}

void FlyoutBase::Hide() {
    CheckAccess();
    if (!open_) return;
    ref<FlyoutBase> self(this);
    auto args = Platform::make<FlyoutBaseClosingEventArgs>();
    closing_.raise(self, args);
    if (args->Cancel() || !open_) return;
    open_ = false;
    popup_->IsOpen(false);
    closed_.raise(ref<Platform::Object>(self), ref<Platform::Object>());
}

CVN_EVENT_ACCESSORS(FlyoutBase, Opening, FlyoutHandler, opening_)
CVN_EVENT_ACCESSORS(FlyoutBase, Opened, FlyoutHandler, opened_)
CVN_EVENT_ACCESSORS(FlyoutBase, Closing, ClosingHandler, closing_)
CVN_EVENT_ACCESSORS(FlyoutBase, Closed, FlyoutHandler, closed_)

} // namespace Windows::UI::Xaml::Controls::Primitives

namespace Windows::UI::Xaml::Controls {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

// Button's Flyout lives here, with the flyouts.
CVN_REGISTER_DP(Button, Flyout, ref<Primitives::FlyoutBase>, nullptr, nullptr)
ref<Primitives::FlyoutBase> Button::Flyout() const {
    return GetValue(FlyoutProperty()).try_as<Primitives::FlyoutBase>();
}
void Button::Flyout(const ref<Primitives::FlyoutBase>& value) {
    SetValue(FlyoutProperty(), ref<Platform::Object>(value));
}

CVN_REGISTER_DP(Flyout, Content, ref<UIElement>, nullptr, nullptr)
CVN_REGISTER_DP(Flyout, FlyoutPresenterStyle, ref<Xaml::Style>, nullptr, nullptr)

ref<Control> Flyout::CreatePresenter() {
    auto p = Platform::make<FlyoutPresenter>();
    p->Content(ref<Platform::Object>(Content()));
    if (auto style = FlyoutPresenterStyle()) p->Style(style);
    return p;
}

void Flyout::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                         const ref<Platform::Object>& newValue) {
    FlyoutBase::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp == ContentProperty()) Presenter().as<FlyoutPresenter>()->Content(newValue);
}

CVN_REGISTER_DP(MenuFlyoutItem, Text, Platform::String, nullptr, nullptr)
CVN_EVENT_ACCESSORS(MenuFlyoutItem, Click, RoutedEventHandler, click_)

void MenuFlyoutItem::OnClick() {
    ref<MenuFlyoutItem> self(this);
    click_.raise(ref<Platform::Object>(self), Platform::make<RoutedEventArgs>(self));
    for (auto p = VisualParent(); p; p = p->VisualParent()) {
        if (auto presenter = p.try_as<MenuFlyoutPresenter>()) {
            if (auto menu = presenter->Owner()) menu->Hide();
            return;
        }
    }
}

void MenuFlyoutItem::OnInputEvent(const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    if (!IsEnabled()) return;
    auto h = args.try_as<Input::Details::HandledRoutedEventArgs>();
    if (!h || h->Handled()) return;
    if (e == UIElement::PointerPressedEvent()) {
        h->Handled(true);
        pressed_ = true;
    } else if (e == UIElement::PointerReleasedEvent() && pressed_) {
        h->Handled(true);
        pressed_ = false;
        OnClick();
    } else if (e == UIElement::PointerCanceledEvent() || e == UIElement::PointerCaptureLostEvent()) {
        pressed_ = false;
    } else if (e == UIElement::KeyDownEvent()) {
        auto key = args.as<Input::KeyRoutedEventArgs>()->Key();
        if (key == Windows::System::VirtualKey::Enter || key == Windows::System::VirtualKey::Space) {
            h->Handled(true);
            OnClick();
        }
    }
}

namespace {
// The menu's entries, as a typed view of its presenter's items.
class MenuFlyoutItemList final
    : public Platform::Implements<MenuFlyoutItemList, Platform::Object, MenuFlyout::ItemList> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.MenuFlyoutItemList")
    explicit MenuFlyoutItemList(ref<ItemCollection> items)
        : items_(std::move(items)) {}
    uint32_t Size() const override { return items_->Size(); }
    ref<MenuFlyoutItemBase> GetAt(uint32_t i) const override { return items_->GetAt(i).as<MenuFlyoutItemBase>(); }
    bool IndexOf(const ref<MenuFlyoutItemBase>& v, uint32_t& i) const override {
        return items_->IndexOf(ref<Platform::Object>(v), i);
    }
    void SetAt(uint32_t i, ref<MenuFlyoutItemBase> v) override { items_->SetAt(i, Checked(v)); }
    void InsertAt(uint32_t i, ref<MenuFlyoutItemBase> v) override { items_->InsertAt(i, Checked(v)); }
    void RemoveAt(uint32_t i) override { items_->RemoveAt(i); }
    void Append(ref<MenuFlyoutItemBase> v) override { items_->Append(Checked(v)); }
    void RemoveAtEnd() override { items_->RemoveAtEnd(); }
    void Clear() override { items_->Clear(); }
    void ReplaceAll(std::vector<ref<MenuFlyoutItemBase>> values) override {
        std::vector<ref<Platform::Object>> v;
        for (auto& x : values)
            v.push_back(Checked(x));
        items_->ReplaceAll(std::move(v));
    }
    std::vector<ref<MenuFlyoutItemBase>> GetMany() const override {
        std::vector<ref<MenuFlyoutItemBase>> v;
        for (auto& x : items_->GetMany())
            v.push_back(x.as<MenuFlyoutItemBase>());
        return v;
    }

private:
    static ref<Platform::Object> Checked(const ref<MenuFlyoutItemBase>& v) {
        if (!v) throw Platform::NullReferenceException(L"null menu entry");
        return v;
    }
    ref<ItemCollection> items_;
};
} // namespace

MenuFlyout::MenuFlyout()
    : menuPresenter_(Platform::make<MenuFlyoutPresenter>())
    , items_(Platform::make<MenuFlyoutItemList>(menuPresenter_->Items())) {
    menuPresenter_->owner_ = this;
}

MenuFlyout::~MenuFlyout() = default;

ref<Control> MenuFlyout::CreatePresenter() {
    return menuPresenter_;
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    using namespace Primitives;
    r.RegisterEnum<FlyoutPlacementMode>(L"Windows.UI.Xaml.Controls.Primitives.FlyoutPlacementMode",
                                        {{L"Top", FlyoutPlacementMode::Top},
                                         {L"Bottom", FlyoutPlacementMode::Bottom},
                                         {L"Left", FlyoutPlacementMode::Left},
                                         {L"Right", FlyoutPlacementMode::Right},
                                         {L"Full", FlyoutPlacementMode::Full},
                                         {L"Auto", FlyoutPlacementMode::Auto}});
    constexpr const wchar_t* kFlyoutBase = L"Windows.UI.Xaml.Controls.Primitives.FlyoutBase";
    r.Type<FlyoutBase>(kFlyoutBase, L"Windows.UI.Xaml.DependencyObject")
        .NotCreatable()
        .Dps({FlyoutBase::PlacementProperty()})
        .Attached({FlyoutBase::AttachedFlyoutProperty()})
        .Events({L"Opening", L"Opened", L"Closing", L"Closed"});
    r.Type<Flyout>(L"Windows.UI.Xaml.Controls.Flyout", kFlyoutBase)
        .Dps({Flyout::ContentProperty(), Flyout::FlyoutPresenterStyleProperty()})
        .Content(L"Content");
    r.Type<MenuFlyout>(L"Windows.UI.Xaml.Controls.MenuFlyout", kFlyoutBase)
        .Collection<MenuFlyoutItemBase>(L"Items", &MenuFlyout::Items)
        .Content(L"Items");
    r.Type<FlyoutPresenter>(L"Windows.UI.Xaml.Controls.FlyoutPresenter", L"Windows.UI.Xaml.Controls.ContentControl");
    r.Type<MenuFlyoutPresenter>(L"Windows.UI.Xaml.Controls.MenuFlyoutPresenter",
                                L"Windows.UI.Xaml.Controls.ItemsControl");
    r.Type<MenuFlyoutItemBase>(L"Windows.UI.Xaml.Controls.MenuFlyoutItemBase", L"Windows.UI.Xaml.Controls.Control")
        .NotCreatable();
    r.Type<MenuFlyoutSeparator>(L"Windows.UI.Xaml.Controls.MenuFlyoutSeparator",
                                L"Windows.UI.Xaml.Controls.MenuFlyoutItemBase");
    r.Type<MenuFlyoutItem>(L"Windows.UI.Xaml.Controls.MenuFlyoutItem", L"Windows.UI.Xaml.Controls.MenuFlyoutItemBase")
        .Dps({MenuFlyoutItem::TextProperty()})
        .Events({L"Click"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
