#include "xaml/Controls/ListViewBase.h"

#include <algorithm>
#include <iterator>

#include "xaml/PropertyMacros.h"
#include "runtime/ErrorReport.h"

#include "xaml/CoreDispatcher.h"
#include "xaml/FrameworkElement.h"
#include "xaml/FrameworkTemplate.h"
#include "xaml/Input/InputEventArgs.h"
#include "xaml/Input/RoutedEvents.h"
#include "xaml/Markup/XamlBindingHelper.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

void ContainerContentChangingEventArgs::RegisterUpdateCallback(Callback callback) {
    RegisterUpdateCallback(phase_ + 1, std::move(callback));
}

void ContainerContentChangingEventArgs::RegisterUpdateCallback(uint32_t phase, Callback callback) {
    if (!callback) throw Platform::InvalidArgumentException(L"null update callback");
    if (phase <= phase_) throw Platform::InvalidArgumentException(L"an update callback needs a later phase");
    callbacks_.emplace_back(phase, std::move(callback));
}

CVN_REGISTER_DP(ListViewBase, SelectionMode, ListViewSelectionMode, box(ListViewSelectionMode::Single), nullptr)
CVN_REGISTER_DP(ListViewBase, IsItemClickEnabled, bool, box(false), nullptr)
CVN_REGISTER_DP(ListViewBase, Header, ref<Platform::Object>, nullptr, nullptr)

ListViewBase::ListViewBase() = default;
ListViewBase::~ListViewBase() = default;

namespace {
// The root of the item template that a container shows: the first element below it that the
// template's compiled bindings marked.
struct TemplateBindings {
    ref<IDataTemplateExtension> extension;
    ref<Markup::IDataTemplateComponent> component;
    explicit operator bool() const { return extension || component; }
};

TemplateBindings FindBindings(const ref<UIElement>& e, int depth) {
    if (!e || depth > 8) return {};
    if (auto fe = e.try_as<FrameworkElement>()) {
        TemplateBindings b{DataTemplate::GetExtensionInstance(fe),
                           Markup::XamlBindingHelper::GetDataTemplateComponent(fe)};
        if (b) return b;
    }
    for (size_t i = 0; i < e->VisualChildCount(); ++i)
        if (auto b = FindBindings(e->VisualChild(i), depth + 1)) return b;
    return {};
}
} // namespace

void ListViewBase::PrepareContainerForItemOverride(const ref<DependencyObject>& container,
                                                   const ref<Platform::Object>& item) {
    Selector::PrepareContainerForItemOverride(container, item);
    auto si = container.try_as<Primitives::SelectorItem>();
    if (!si) return;
    uint64_t generation = ++nextGeneration_;
    auto it = std::find_if(generations_.begin(), generations_.end(), [&](auto& g) { return g.first == si.get(); });
    if (it != generations_.end())
        it->second = generation;
    else
        generations_.emplace_back(si.get(), generation);
    auto args = Platform::make<ContainerContentChangingEventArgs>(item, IndexFromContainer(container), si, 0, false);
    containerContentChanging_.raise(ref<ListViewBase>(this), args);
    RunPhase(args, true);
}

uint64_t ListViewBase::GenerationOf(const Primitives::SelectorItem* container) const {
    for (auto& g : generations_)
        if (g.first == container) return g.second;
    return 0;
}

void ListViewBase::Post(const ref<ContainerContentChangingEventArgs>& at, ContainerContentChangingHandler callback) {
    pending_.push_back(PendingPhase{at, std::move(callback), GenerationOf(at->container_.get())});
    SchedulePhases();
}

void ListViewBase::SchedulePhases() {
    if (phasePosted_ || pending_.empty()) return;
    auto dispatcher = Dispatcher();
    if (!dispatcher || dispatcher->IsShutdown()) return;
    phasePosted_ = true;
    dispatcher->RunAsync(Core::CoreDispatcherPriority::Low, [w = Platform::weak<ListViewBase>(this)] {
        if (auto self = w.lock()) { // a list gone by then has no phases left
            self->phasePosted_ = false;
            self->RunLowestPhase();
        }
    });
}

// Every container's work of the lowest phase waiting, in the order it was asked for.
void ListViewBase::RunLowestPhase() {
    if (pending_.empty()) return;
    ref<ListViewBase> self(this);
    uint32_t lowest = UINT32_MAX;
    for (auto& p : pending_)
        lowest = std::min(lowest, p.args->phase_);
    std::vector<PendingPhase> now;
    auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                       [&](const PendingPhase& p) { return p.args->phase_ != lowest; });
    std::move(split, pending_.end(), std::back_inserter(now));
    pending_.erase(split, pending_.end());
    for (auto& p : now) {
        if (GenerationOf(p.args->container_.get()) != p.generation) continue; // recycled since
        Platform::RunReported("ContainerContentChanging", [&] {
            if (p.callback) p.callback(self, p.args);
            RunPhase(p.args, !p.callback);
        });
    }
    SchedulePhases();
}

void ListViewBase::RunPhase(const ref<ContainerContentChangingEventArgs>& args, bool bindingStep) {
    for (auto& [phase, callback] : std::exchange(args->callbacks_, {}))
        Post(Platform::make<ContainerContentChangingEventArgs>(args->item_, args->index_, args->container_, phase,
                                                               false),
             callback);
    if (!bindingStep || args->Handled() || args->InRecycleQueue()) return;
    auto bindings = FindBindings(args->container_, 0);
    if (!bindings) return;
    int32_t next = -1;
    if (bindings.extension)
        next = bindings.extension->ProcessBindings(args);
    else
        bindings.component->ProcessBindings(args->item_, args->index_, static_cast<int32_t>(args->phase_), next);
    if (next > static_cast<int64_t>(args->phase_))
        Post(Platform::make<ContainerContentChangingEventArgs>(args->item_, args->index_, args->container_,
                                                               static_cast<uint32_t>(next), false),
             nullptr);
}

void ListViewBase::ClearContainerForItemOverride(const ref<DependencyObject>& container,
                                                 const ref<Platform::Object>& item) {
    if (auto si = container.try_as<Primitives::SelectorItem>()) {
        generations_.erase(
            std::remove_if(generations_.begin(), generations_.end(), [&](auto& g) { return g.first == si.get(); }),
            generations_.end());
        auto args = Platform::make<ContainerContentChangingEventArgs>(item, -1, si, 0, true);
        containerContentChanging_.raise(ref<ListViewBase>(this), args);
        if (auto bindings = FindBindings(si, 0)) {
            if (bindings.extension)
                bindings.extension->ResetTemplate();
            else
                bindings.component->Recycle();
        }
    }
    Selector::ClearContainerForItemOverride(container, item);
}

void ListViewBase::OnItemInvoked(int32_t index) {
    CheckAccess();
    if (index < 0 || index >= static_cast<int64_t>(Items()->Size()))
        throw Platform::OutOfBoundsException(L"no item at that index");
    ref<ListViewBase> self(this);
    if (IsItemClickEnabled())
        itemClick_.raise(ref<Platform::Object>(self),
                         Platform::make<ItemClickEventArgs>(self, Items()->GetAt(static_cast<uint32_t>(index))));
    if (SelectionMode() != ListViewSelectionMode::None) SelectedIndex(index);
}

CVN_EVENT_ACCESSORS(ListViewBase, ItemClick, ItemClickEventHandler, itemClick_)
CVN_EVENT_ACCESSORS(ListViewBase, ContainerContentChanging, ContainerContentChangingHandler, containerContentChanging_)

namespace {
// The release reaches the container unhandled: the list that owns it invokes its item.
void InvokeOwnItem(Primitives::SelectorItem& container, const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    if (e != UIElement::PointerReleasedEvent() || !container.IsEnabled()) return;
    auto h = args.try_as<Input::Details::HandledRoutedEventArgs>();
    if (!h || h->Handled()) return;
    ref<UIElement> self(&container);
    for (auto up = Input::Details::RouteParent(self); up; up = Input::Details::RouteParent(up)) {
        auto list = up.try_as<ListViewBase>();
        if (!list) continue;
        int32_t index = list->IndexFromContainer(self.as<DependencyObject>());
        if (index < 0) return;
        h->Handled(true);
        list->OnItemInvoked(index);
        return;
    }
}
} // namespace

void ListViewItem::OnInputEvent(const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    SelectorItem::OnInputEvent(e, args);
    InvokeOwnItem(*this, e, args);
}
void GridViewItem::OnInputEvent(const ref<RoutedEvent>& e, const ref<RoutedEventArgs>& args) {
    SelectorItem::OnInputEvent(e, args);
    InvokeOwnItem(*this, e, args);
}

bool ListView::IsItemItsOwnContainerOverride(const ref<Platform::Object>& item) {
    return static_cast<bool>(item.try_as<ListViewItem>());
}
ref<DependencyObject> ListView::GetContainerForItemOverride() {
    return Platform::make<ListViewItem>();
}
bool GridView::IsItemItsOwnContainerOverride(const ref<Platform::Object>& item) {
    return static_cast<bool>(item.try_as<GridViewItem>());
}
ref<DependencyObject> GridView::GetContainerForItemOverride() {
    return Platform::make<GridViewItem>();
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterEnum<ListViewSelectionMode>(L"Windows.UI.Xaml.Controls.ListViewSelectionMode",
                                          {{L"None", ListViewSelectionMode::None},
                                           {L"Single", ListViewSelectionMode::Single},
                                           {L"Multiple", ListViewSelectionMode::Multiple},
                                           {L"Extended", ListViewSelectionMode::Extended}});
    r.Type<ListViewBase>(L"Windows.UI.Xaml.Controls.ListViewBase", L"Windows.UI.Xaml.Controls.Primitives.Selector")
        .NotCreatable()
        .Dps({ListViewBase::SelectionModeProperty(), ListViewBase::IsItemClickEnabledProperty(),
              ListViewBase::HeaderProperty()})
        .Events({L"ItemClick", L"ContainerContentChanging"});
    r.Type<ListView>(L"Windows.UI.Xaml.Controls.ListView", L"Windows.UI.Xaml.Controls.ListViewBase");
    r.Type<GridView>(L"Windows.UI.Xaml.Controls.GridView", L"Windows.UI.Xaml.Controls.ListViewBase");
    r.Type<ListViewItem>(L"Windows.UI.Xaml.Controls.ListViewItem", L"Windows.UI.Xaml.Controls.Primitives.SelectorItem");
    r.Type<GridViewItem>(L"Windows.UI.Xaml.Controls.GridViewItem", L"Windows.UI.Xaml.Controls.Primitives.SelectorItem");
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
