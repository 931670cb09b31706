#pragma once
#pragma GCC visibility push(default)
#include <functional>

#include "runtime/EventHandler.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/DataTemplateInterfaces.h"

namespace Windows::UI::Xaml::Controls {

enum class ListViewSelectionMode : int32_t { None = 0, Single = 1, Multiple = 2, Extended = 3 };

class ListViewBase;

class CVN_API ItemClickEventArgs final : public Platform::Implements<ItemClickEventArgs, RoutedEventArgs> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ItemClickEventArgs")
    ItemClickEventArgs(Platform::ref<Platform::Object> source, Platform::ref<Platform::Object> clickedItem)
        : Implements(std::move(source))
        , item_(std::move(clickedItem)) {}
    Platform::ref<Platform::Object> ClickedItem() const { return item_; }

private:
    Platform::ref<Platform::Object> item_;
};
using ItemClickEventHandler =
    Platform::Delegate<void(Platform::ref<Platform::Object> sender, Platform::ref<ItemClickEventArgs> e)>;

// One step of a container's life in a list view: phase 0 when it gets its item, the later
// phases a template asked for, and the recycle step when it lets the item go.
class CVN_API ContainerContentChangingEventArgs final
    : public Platform::Implements<ContainerContentChangingEventArgs, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ContainerContentChangingEventArgs")
    using Callback = Windows::Foundation::TypedEventHandler<ListViewBase, ContainerContentChangingEventArgs>;
    ContainerContentChangingEventArgs(Platform::ref<Platform::Object> item, int32_t itemIndex,
                                      Platform::ref<Primitives::SelectorItem> container, uint32_t phase,
                                      bool inRecycleQueue)
        : item_(std::move(item))
        , index_(itemIndex)
        , container_(std::move(container))
        , phase_(phase)
        , recycle_(inRecycleQueue) {}

    Platform::ref<Platform::Object> Item() const { return item_; }
    int32_t ItemIndex() const noexcept { return index_; }
    Platform::ref<Primitives::SelectorItem> ItemContainer() const { return container_; }
    uint32_t Phase() const noexcept { return phase_; }
    bool InRecycleQueue() const noexcept { return recycle_; }
    bool Handled() const noexcept { return handled_; }
    void Handled(bool value) noexcept { handled_ = value; }
    // Asks for callback in the next phase (or in phase).
    void RegisterUpdateCallback(Callback callback);
    void RegisterUpdateCallback(uint32_t phase, Callback callback);

private:
    friend class ListViewBase;
    Platform::ref<Platform::Object> item_;
    int32_t index_;
    Platform::ref<Primitives::SelectorItem> container_;
    uint32_t phase_;
    bool recycle_;
    bool handled_ = false;
    std::vector<std::pair<uint32_t, Callback>> callbacks_;
};
using ContainerContentChangingHandler =
    Windows::Foundation::TypedEventHandler<ListViewBase, ContainerContentChangingEventArgs>;

// A list of items the user selects (SelectionMode Single; Multiple and Extended behave as
// Single here; None selects nothing) or clicks (IsItemClickEnabled: ItemClick, before the
// selection). Items get ListViewItem or GridViewItem containers.
//
// A container's content goes through phases, as the real list drives templates with x:Bind
// phases. When a container gets its item (its Content, DataContext and template root are set
// first): ContainerContentChanging with phase 0; unless a handler marked it handled, the
// template root's IDataTemplateExtension::ProcessBindings(args) (or, without one, its
// IDataTemplateComponent::ProcessBindings(item, index, 0, next)) gives the next phase, or -1.
// Later phases, and the callbacks handlers registered, run on Low-priority dispatcher items, the
// lowest phase waiting first (for every container, in the order asked for), with arguments for
// the same item at that phase. When a container lets its item go
// (the item is removed, the items are reset): ContainerContentChanging with InRecycleQueue, then
// the extension's ResetTemplate (or the component's Recycle); its pending phases are dropped.
class CVN_API ListViewBase : public Platform::Implements<ListViewBase, Primitives::Selector> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ListViewBase")
    ListViewBase();
    ~ListViewBase() override;

    CVN_DEPENDENCY_PROPERTY(ListViewSelectionMode, SelectionMode)
    CVN_DEPENDENCY_PROPERTY(bool, IsItemClickEnabled)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<Platform::Object>, Header)

    Windows::Foundation::EventRegistrationToken ItemClick(ItemClickEventHandler handler);
    void ItemClick(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken ContainerContentChanging(ContainerContentChangingHandler handler);
    void ContainerContentChanging(Windows::Foundation::EventRegistrationToken token);

    // Framework use (input simulation): the user picked the item at index, on its container.
    void OnItemInvoked(int32_t index);

protected:
    void PrepareContainerForItemOverride(const Platform::ref<DependencyObject>& container,
                                         const Platform::ref<Platform::Object>& item) override;
    void ClearContainerForItemOverride(const Platform::ref<DependencyObject>& container,
                                       const Platform::ref<Platform::Object>& item) override;

private:
    // The handlers' callbacks registered in args, then (bindingStep) the template's bindings.
    void RunPhase(const Platform::ref<ContainerContentChangingEventArgs>& args, bool bindingStep);
    // Queues a later phase: callback, or the binding step when it is null.
    void Post(const Platform::ref<ContainerContentChangingEventArgs>& at, ContainerContentChangingHandler callback);
    void SchedulePhases();
    void RunLowestPhase();
    uint64_t GenerationOf(const Primitives::SelectorItem* container) const;

    struct PendingPhase {
        Platform::ref<ContainerContentChangingEventArgs> args;
        ContainerContentChangingHandler callback;
        uint64_t generation;
    };
    std::vector<PendingPhase> pending_;
    bool phasePosted_ = false;

    Platform::Event<ItemClickEventHandler> itemClick_;
    Platform::Event<ContainerContentChangingHandler> containerContentChanging_;
    // The current item generation of each container; a pending phase of an older one is dropped.
    std::vector<std::pair<Primitives::SelectorItem*, uint64_t>> generations_;
    uint64_t nextGeneration_ = 0;
};

// A list's container takes a pointer release that nothing inside it handled (a button in an
// item keeps its own click): the owning list's ItemClick and selection, then Tapped as usual.
class CVN_API ListViewItem : public Platform::Implements<ListViewItem, Primitives::SelectorItem> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ListViewItem")

protected:
    void OnInputEvent(const Platform::ref<RoutedEvent>& routedEvent,
                      const Platform::ref<RoutedEventArgs>& args) override;
};

class CVN_API GridViewItem : public Platform::Implements<GridViewItem, Primitives::SelectorItem> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.GridViewItem")

protected:
    void OnInputEvent(const Platform::ref<RoutedEvent>& routedEvent,
                      const Platform::ref<RoutedEventArgs>& args) override;
};

class CVN_API ListView : public Platform::Implements<ListView, ListViewBase> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ListView")

protected:
    bool IsItemItsOwnContainerOverride(const Platform::ref<Platform::Object>& item) override;
    Platform::ref<DependencyObject> GetContainerForItemOverride() override;
};

class CVN_API GridView : public Platform::Implements<GridView, ListViewBase> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.GridView")

protected:
    bool IsItemItsOwnContainerOverride(const Platform::ref<Platform::Object>& item) override;
    Platform::ref<DependencyObject> GetContainerForItemOverride() override;
};

} // namespace Windows::UI::Xaml::Controls

CVN_VALUE_TYPE(Windows::UI::Xaml::Controls::ListViewSelectionMode, "Windows.UI.Xaml.Controls.ListViewSelectionMode")

#pragma GCC visibility pop
