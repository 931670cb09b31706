#include "xaml/Input/RoutedEvents.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "runtime/Exception.h"
#include "xaml/FrameworkElement.h"
#include "xaml/UIElement.h"

namespace Windows::UI::Xaml::Input::Details {

using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

class RoutedHandlers {
public:
    using Invoke = std::function<void(const ref<Platform::Object>&, const ref<RoutedEventArgs>&)>;
    struct Entry {
        int64_t token;
        bool handledEventsToo;
        Invoke invoke;
        std::function<bool(const void* handler)> sameHandler; // RemoveHandler's test, for one handler shape
    };

    static RoutedHandlers& Of(UIElement& e) {
        if (!e.routedHandlers_) e.routedHandlers_ = std::make_shared<RoutedHandlers>();
        return *e.routedHandlers_;
    }
    static std::shared_ptr<RoutedHandlers> Peek(const UIElement& e) { return e.routedHandlers_; }
    static void ClassHandling(UIElement& e, const ref<RoutedEvent>& re, const ref<RoutedEventArgs>& args) {
        e.OnInputEvent(re, args);
    }

    int64_t Add(const RoutedEvent* e, bool handledEventsToo, Invoke invoke,
                std::function<bool(const void*)> sameHandler) {
        int64_t token = Platform::Details::NextEventToken();
        handlers_[e].push_back(Entry{token, handledEventsToo, std::move(invoke), std::move(sameHandler)});
        return token;
    }
    void Remove(const RoutedEvent* e, int64_t token) {
        auto it = handlers_.find(e);
        if (it == handlers_.end()) return;
        auto& v = it->second;
        v.erase(std::remove_if(v.begin(), v.end(), [&](const Entry& x) { return x.token == token; }), v.end());
    }
    // handler points to a delegate of the shape the event takes.
    void RemoveHandler(const RoutedEvent* e, const void* handler) {
        auto it = handlers_.find(e);
        if (it == handlers_.end()) return;
        auto& v = it->second;
        for (auto x = v.begin(); x != v.end(); ++x) {
            if (x->sameHandler && x->sameHandler(handler)) {
                v.erase(x);
                return;
            }
        }
    }
    std::vector<Entry> Snapshot(const RoutedEvent* e) const {
        auto it = handlers_.find(e);
        return it == handlers_.end() ? std::vector<Entry>{} : it->second;
    }

private:
    std::map<const RoutedEvent*, std::vector<Entry>> handlers_;
};

namespace {
bool IsHandled(const ref<RoutedEventArgs>& args) {
    auto h = args.try_as<HandledRoutedEventArgs>();
    return h && h->Handled();
}

void RunHandlers(const ref<UIElement>& element, const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    auto store = RoutedHandlers::Peek(*element);
    if (!store) return;
    ref<Platform::Object> sender(element);
    for (auto& entry : store->Snapshot(e.get())) {
        if (IsHandled(args) && !entry.handledEventsToo) continue;
        try {
            entry.invoke(sender, args);
        } catch (const Platform::Exception& ex) {
            if (!Platform::DropsDisconnectedHandler(ex, "a routed event handler dropped for the disconnected error"))
                throw;
            store->Remove(e.get(), entry.token);
        }
    }
}

// Copies of one delegate compare equal, so RemoveHandler finds the handler AddHandler was given.
template <class D> std::function<bool(const void*)> SameAs(const D& d) {
    return [d](const void* other) { return *static_cast<const D*>(other) == d; };
}

template <class Args, class D> RoutedHandlers::Invoke Wrap(D handler) {
    return [handler = std::move(handler)](const ref<Platform::Object>& sender, const ref<RoutedEventArgs>& args) {
        handler(sender, args.template as<Args>());
    };
}

void CheckKind(const ref<RoutedEvent>& e, HandlerKind kind) {
    if (!e) throw Platform::NullReferenceException(L"null routed event");
    if (e->Kind() != kind)
        throw Platform::InvalidArgumentException(L"the handler does not fit the routed event " + e->Name());
}

ref<RoutedEvent> MakeEvent(const wchar_t* name, HandlerKind kind, Routing routing = Routing::Bubble) {
    return Platform::make<RoutedEvent>(name, kind, routing);
}
} // namespace

ref<UIElement> RouteParent(const ref<UIElement>& element) {
    if (!element) return nullptr;
    if (auto p = element->VisualParent()) return p;
    if (auto fe = element.try_as<FrameworkElement>()) return fe->Parent().try_as<UIElement>();
    return nullptr;
}

void RaiseRoutedEvent(const ref<UIElement>& source, const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    if (!source || !e || !args) throw Platform::NullReferenceException(L"a routed event needs a source and arguments");
    std::vector<ref<UIElement>> route;
    for (ref<UIElement> p = source; p && route.size() < 512; p = RouteParent(p))
        route.push_back(p);
    if (e->Routing() == Routing::Tunnel) std::reverse(route.begin(), route.end());
    for (auto& element : route) {
        RoutedHandlers::ClassHandling(*element, e, args);
        RunHandlers(element, e, args);
    }
}

} // namespace Windows::UI::Xaml::Input::Details

namespace Windows::UI::Xaml {

using Input::Details::HandlerKind;
using Input::Details::RoutedHandlers;
using Input::Details::Routing;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

#define CVN_DEFINE_ROUTED_EVENT(Name, Handler, Args, Kind, Route)                                                      \
    ref<RoutedEvent> UIElement::Name##Event() {                                                                        \
        static const ref<RoutedEvent> e = Input::Details::MakeEvent(L## #Name, Kind, Route);                           \
        return e;                                                                                                      \
    }                                                                                                                  \
    EventRegistrationToken UIElement::Name(Handler handler) {                                                          \
        CheckAccess();                                                                                                 \
        if (!handler) throw Platform::InvalidArgumentException(L"null event handler");                                 \
        auto same = Input::Details::SameAs(handler);                                                                   \
        return EventRegistrationToken{RoutedHandlers::Of(*this).Add(                                                   \
            Name##Event().get(), false, Input::Details::Wrap<Args>(std::move(handler)), std::move(same))};             \
    }                                                                                                                  \
    void UIElement::Name(EventRegistrationToken token) {                                                               \
        CheckAccess();                                                                                                 \
        RoutedHandlers::Of(*this).Remove(Name##Event().get(), token.Value);                                            \
    }

CVN_DEFINE_ROUTED_EVENT(PointerPressed, Input::PointerEventHandler, Input::PointerRoutedEventArgs, HandlerKind::Pointer,
                        Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(PointerReleased, Input::PointerEventHandler, Input::PointerRoutedEventArgs,
                        HandlerKind::Pointer, Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(PointerMoved, Input::PointerEventHandler, Input::PointerRoutedEventArgs, HandlerKind::Pointer,
                        Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(PointerEntered, Input::PointerEventHandler, Input::PointerRoutedEventArgs, HandlerKind::Pointer,
                        Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(PointerExited, Input::PointerEventHandler, Input::PointerRoutedEventArgs, HandlerKind::Pointer,
                        Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(PointerCanceled, Input::PointerEventHandler, Input::PointerRoutedEventArgs,
                        HandlerKind::Pointer, Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(PointerCaptureLost, Input::PointerEventHandler, Input::PointerRoutedEventArgs,
                        HandlerKind::Pointer, Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(Tapped, Input::TappedEventHandler, Input::TappedRoutedEventArgs, HandlerKind::Tapped,
                        Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(RightTapped, Input::RightTappedEventHandler, Input::RightTappedRoutedEventArgs,
                        HandlerKind::RightTapped, Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(PreviewKeyDown, Input::KeyEventHandler, Input::KeyRoutedEventArgs, HandlerKind::Key,
                        Routing::Tunnel)
CVN_DEFINE_ROUTED_EVENT(PreviewKeyUp, Input::KeyEventHandler, Input::KeyRoutedEventArgs, HandlerKind::Key,
                        Routing::Tunnel)
CVN_DEFINE_ROUTED_EVENT(KeyDown, Input::KeyEventHandler, Input::KeyRoutedEventArgs, HandlerKind::Key, Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(KeyUp, Input::KeyEventHandler, Input::KeyRoutedEventArgs, HandlerKind::Key, Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(GotFocus, RoutedEventHandler, RoutedEventArgs, HandlerKind::Routed, Routing::Bubble)
CVN_DEFINE_ROUTED_EVENT(LostFocus, RoutedEventHandler, RoutedEventArgs, HandlerKind::Routed, Routing::Bubble)
#undef CVN_DEFINE_ROUTED_EVENT

#define CVN_ADD_HANDLER(Handler, Args, Kind)                                                                           \
    void UIElement::AddHandler(const ref<RoutedEvent>& routedEvent, Handler handler, bool handledEventsToo) {          \
        CheckAccess();                                                                                                 \
        Input::Details::CheckKind(routedEvent, Kind);                                                                  \
        if (!handler) throw Platform::InvalidArgumentException(L"null event handler");                                 \
        RoutedHandlers::Of(*this).Add(routedEvent.get(), handledEventsToo, Input::Details::Wrap<Args>(handler),        \
                                      Input::Details::SameAs(handler));                                                \
    }                                                                                                                  \
    void UIElement::RemoveHandler(const ref<RoutedEvent>& routedEvent, const Handler& handler) {                       \
        CheckAccess();                                                                                                 \
        Input::Details::CheckKind(routedEvent, Kind);                                                                  \
        RoutedHandlers::Of(*this).RemoveHandler(routedEvent.get(), &handler);                                          \
    }

CVN_ADD_HANDLER(Input::PointerEventHandler, Input::PointerRoutedEventArgs, HandlerKind::Pointer)
CVN_ADD_HANDLER(Input::TappedEventHandler, Input::TappedRoutedEventArgs, HandlerKind::Tapped)
CVN_ADD_HANDLER(Input::RightTappedEventHandler, Input::RightTappedRoutedEventArgs, HandlerKind::RightTapped)
CVN_ADD_HANDLER(Input::KeyEventHandler, Input::KeyRoutedEventArgs, HandlerKind::Key)
CVN_ADD_HANDLER(RoutedEventHandler, RoutedEventArgs, HandlerKind::Routed)
#undef CVN_ADD_HANDLER

} // namespace Windows::UI::Xaml
