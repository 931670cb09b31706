// Deferred elements: built, placed and connected when realised; taken out with their names when unloaded.
#include "xaml/Markup/MarkupDeferred.h"

#include "xaml/FrameworkElement.h"
#include "xaml/Markup/MarkupContext.h"
#include "xaml/Markup/MarkupElements.h"

namespace Windows::UI::Xaml::Markup::Details::Loading {

namespace {

// A collection member's items, of an element's children and of an items control's items alike.
template <class F> bool WithItems(const ref<Platform::Object>& collection, F&& f) {
    using Windows::Foundation::Collections::IVector;
    if (auto elements = collection.try_as<IVector<ref<UIElement>>>()) {
        f(*elements);
        return true;
    }
    if (auto objects = collection.try_as<IVector<ref<Platform::Object>>>()) {
        f(*objects);
        return true;
    }
    return false;
}

template <class T>
ref<T> AsItemOf(const Windows::Foundation::Collections::IVector<ref<T>>&, const ref<DependencyObject>& element) {
    return element.try_as<T>();
}

} // namespace

bool IsDeferred(Context& c, pugi::xml_node n) {
    if (auto a = XAttribute(c, n, "Load")) {
        std::string_view v = a.value();
        return !(v == "True" || v == "true");
    }
    if (auto a = XAttribute(c, n, "DeferLoadStrategy")) return std::string_view(a.value()) == "Lazy";
    return false;
}

DeferredElement::DeferredElement(const Context& c, pugi::xml_node node, ref<Platform::Object> parent, MemberRef member,
                                 int32_t ordinal)
    : doc_(c.doc)
    , node_(node)
    , component_(c.component)
    , scope_(c.scope)
    , resources_(Snapshot(c.resources))
    , templatedParent_(c.templatedParent)
    , templateTarget_(c.templateTarget)
    , parent_(parent)
    , member_(std::move(member))
    , ordinal_(ordinal) {}

ref<DependencyObject> DeferredElement::Realize() {
    if (auto e = current_.lock()) return e;
    auto parent = parent_.lock();
    auto scope = scope_.lock();
    if (!parent || !scope) return nullptr; // its place is gone
    Context c;
    c.doc = doc_;
    c.component = component_;
    c.scope = scope;
    c.resources = Resolve(resources_);
    c.placement = parent.try_as<FrameworkElement>();
    c.templatedParent = templatedParent_;
    c.templateTarget = templateTarget_;
    c.current = node_;
    auto element = Located(c, [&] {
        auto built = BuildNode(c, node_).as<DependencyObject>();
        Insert(parent, built);
        return built;
    });
    current_ = element;
    names_ = c.names;
    ConnectAll(c, connector_);
    return element;
}

void DeferredElement::Unload() {
    auto element = current_.lock();
    if (!element) return;
    current_ = nullptr;
    if (auto scope = scope_.lock())
        for (auto& n : names_)
            scope->Unregister(n);
    names_.clear();
    auto parent = parent_.lock();
    if (!parent) return;
    if (member_.IsCollection() && WithItems(member_.def->get(parent), [&](auto& items) {
            uint32_t index;
            if (items.IndexOf(AsItemOf(items, element), index)) items.RemoveAt(index);
        }))
        return;
    SetMember(parent, member_, nullptr);
}

void DeferredElement::Insert(const ref<Platform::Object>& parent, const ref<DependencyObject>& element) {
    if (auto ui = element.try_as<UIElement>()) ui->SetMarkupOrdinal(ordinal_);
    if (member_.IsCollection() && member_.def->insertAt && member_.def->get) {
        uint32_t index = 0;
        if (WithItems(member_.def->get(parent), [&](auto& items) {
                for (auto& item : items.GetMany()) {
                    auto ui = Platform::ref<Platform::Object>(item).try_as<UIElement>();
                    if (ui && ui->MarkupOrdinal() < ordinal_) ++index;
                }
            })) {
            member_.def->insertAt(parent, index, element);
            return;
        }
    }
    AddToMember(parent, member_, element);
}

} // namespace Windows::UI::Xaml::Markup::Details::Loading
