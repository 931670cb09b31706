#include "xaml/Controls/Primitives/Popup.h"

#include <algorithm>

#include "xaml/PropertyMacros.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls::Primitives {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

CVN_REGISTER_DP(Popup, Child, ref<UIElement>, nullptr, nullptr)
CVN_REGISTER_DP(Popup, IsOpen, bool, box(false), nullptr)
CVN_REGISTER_DP(Popup, HorizontalOffset, double, box(0.0), nullptr)
CVN_REGISTER_DP(Popup, VerticalOffset, double, box(0.0), nullptr)
CVN_REGISTER_DP(Popup, IsLightDismissEnabled, bool, box(false), nullptr)

namespace {
struct OpenPopup {
    const Popup* at;
    Platform::weak<Popup> popup; // one going away is not made alive again
};
struct PopupRoot {
    // The popups open on this thread, oldest first; each leaves when it closes or goes.
    std::vector<OpenPopup> open;
    // What is open on this thread above the window's content, held as the real framework's popup
    // root holds it: an open popup stays alive while open even when nothing else refers to it.
    std::vector<ref<UIElement>> overlays;
    ref<UIElement> dialog; // the open ContentDialog
    // At the thread's end the dialog and the held ones go while the list of open ones is still
    // there to leave.
    ~PopupRoot() {
        auto last = std::move(dialog);
        last = nullptr;
        auto held = std::move(overlays);
        held.clear();
    }
};
thread_local PopupRoot tRoot;
void Forget(const Popup* popup) noexcept {
    std::erase_if(tRoot.open, [popup](const OpenPopup& o) { return o.at == popup; });
}
} // namespace

namespace Details {
void KeepOverlay(const ref<UIElement>& root) {
    // Those of a UI thread's dispatcher that has shut down are let go.
    std::erase_if(tRoot.overlays,
                  [](const ref<UIElement>& e) { return !e->Dispatcher() || e->Dispatcher()->IsShutdown(); });
    tRoot.overlays.push_back(root);
}
void ReleaseOverlay(UIElement* root) noexcept {
    for (auto it = tRoot.overlays.begin(); it != tRoot.overlays.end(); ++it) {
        if (it->get() == root) {
            ref<UIElement> last = std::move(*it); // released after the list is consistent again
            tRoot.overlays.erase(it);
            return;
        }
    }
}
bool IsOverlayAbove(const UIElement* root, const UIElement* below) noexcept {
    auto at = [](const UIElement* e) {
        return std::find_if(tRoot.overlays.begin(), tRoot.overlays.end(),
                            [e](const ref<UIElement>& o) { return o.get() == e; });
    };
    auto r = at(root), b = at(below);
    return r != tRoot.overlays.end() && b != tRoot.overlays.end() && r > b;
}
std::vector<ref<Popup>> OpenPopups() {
    std::vector<ref<Popup>> open;
    for (auto& o : tRoot.open)
        if (auto popup = o.popup.lock()) open.push_back(std::move(popup));
    return open;
}
ref<UIElement>& OpenDialogSlot() noexcept {
    return tRoot.dialog;
}
void CloseThreadOverlays() noexcept {
    tRoot.open.clear();
    auto held = std::move(tRoot.overlays); // released after the lists are consistent again
    held.clear();
}
} // namespace Details

Popup::Popup() = default;
Popup::~Popup() {
    Forget(this);
}

void Popup::Show(const ref<UIElement>& child) {
    if (!child) return;
    InsertVisualChild(SIZE_MAX, child, this);
    shown_ = child;
}

void Popup::Unshow() {
    if (!shown_) return;
    RemoveVisualChild(shown_.get());
    shown_ = nullptr;
}

void Popup::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                        const ref<Platform::Object>& newValue) {
    FrameworkElement::OnDependencyPropertyChanged(dp, oldValue, newValue);
    ref<Popup> self(this);
    if (dp == ChildProperty()) {
        if (!IsOpen()) return;
        Unshow();
        Show(newValue.try_as<UIElement>());
    } else if (dp == IsOpenProperty()) {
        if (Platform::unbox<bool>(newValue)) {
            Show(Child());
            tRoot.open.push_back({this, Platform::weak<Popup>(self)});
            if (!VisualParent() && !IsInLiveTree()) {
                SetLiveRoot(true);
                ownRoot_ = true;
                Details::KeepOverlay(self);
            }
            opened_.raise(ref<Platform::Object>(self), ref<Platform::Object>());
        } else {
            Unshow();
            Forget(this);
            if (ownRoot_) {
                ownRoot_ = false;
                SetLiveRoot(false);
                Details::ReleaseOverlay(this);
            }
            closed_.raise(ref<Platform::Object>(self), ref<Platform::Object>());
        }
    }
}

CVN_EVENT_ACCESSORS(Popup, Opened, PopupHandler, opened_)
CVN_EVENT_ACCESSORS(Popup, Closed, PopupHandler, closed_)

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.Type<Popup>(L"Windows.UI.Xaml.Controls.Primitives.Popup", L"Windows.UI.Xaml.FrameworkElement")
        .Dps({Popup::ChildProperty(), Popup::IsOpenProperty(), Popup::HorizontalOffsetProperty(),
              Popup::VerticalOffsetProperty(), Popup::IsLightDismissEnabledProperty()})
        .Content(L"Child")
        .Events({L"Opened", L"Closed"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls::Primitives
