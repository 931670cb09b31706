#pragma once
#pragma GCC visibility push(default)
#include <optional>
#include <vector>

#include "runtime/Event.h"
#include "xaml/Controls/ContentControl.h"
#include "xaml/Controls/ItemsControl.h"

namespace Windows::UI::Xaml::Controls {

class CVN_API SelectionChangedEventArgs final
    : public Platform::Implements<SelectionChangedEventArgs, RoutedEventArgs> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.SelectionChangedEventArgs")
    using ItemList = Windows::Foundation::Collections::IVector<Platform::ref<Platform::Object>>;
    SelectionChangedEventArgs(Platform::ref<Platform::Object> source,
                              std::vector<Platform::ref<Platform::Object>> removed,
                              std::vector<Platform::ref<Platform::Object>> added);
    Platform::ref<ItemList> RemovedItems() const { return removed_; }
    Platform::ref<ItemList> AddedItems() const { return added_; }

private:
    Platform::ref<ItemList> removed_, added_;
};

using SelectionChangedEventHandler =
    Platform::Delegate<void(Platform::ref<Platform::Object> sender, Platform::ref<SelectionChangedEventArgs> e)>;

} // namespace Windows::UI::Xaml::Controls

namespace Windows::UI::Xaml::Controls::Primitives {

// The container of a selector's item; IsSelected follows the selection, and setting it selects
// (or unselects) its item.
class CVN_API SelectorItem : public Platform::Implements<SelectorItem, ContentControl> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.Primitives.SelectorItem")
    CVN_DEPENDENCY_PROPERTY(bool, IsSelected)

protected:
    void OnDependencyPropertyChanged(const Platform::ref<DependencyProperty>& dp,
                                     const Platform::ref<Platform::Object>& oldValue,
                                     const Platform::ref<Platform::Object>& newValue) override;
};

// An items control with one selected item.
//
// SelectedIndex and SelectedItem always agree. A change of either, by a program or the user,
// goes: both properties take their new values (the metadata step), then the callbacks of the
// one that was set (then the other's), then IsSelected of the old and the new containers, then
// SelectionChanged, synchronously and before the call returns. Setting the current value
// changes and raises nothing. Handlers may change the selection again: the inner change runs to
// its end inside the handler (its own callbacks and SelectionChanged); an outer change that a
// callback has replaced before its SelectionChanged raises none.
//
// Indexes, as the real control treats them: -1 is no selection; below -1, or at or past the
// end while there are items, raises InvalidArgumentException and changes nothing; while there
// are no items an index is kept and taken up when enough items arrive (markup sets SelectedIndex
// before it adds the items), SelectedIndex reading -1 until then. An item that is not among the
// items is ignored.
//
// Following the items: an insertion at or before the selected item moves SelectedIndex up by
// one, a removal before it moves it down (the same item stays selected: SelectedIndex's
// callbacks run, SelectionChanged does not); removing or replacing the selected item, a reset of
// the items and a new ItemsSource clear the selection to -1 and raise SelectionChanged.
class CVN_API Selector : public Platform::Implements<Selector, ItemsControl> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.Primitives.Selector")
    Selector();
    ~Selector() override;

    static Platform::ref<DependencyProperty> SelectedIndexProperty();
    int32_t SelectedIndex() const { return GetValueAs<int32_t>(SelectedIndexProperty()); }
    void SelectedIndex(int32_t value) { SetValue(SelectedIndexProperty(), Platform::box(value)); }
    static Platform::ref<DependencyProperty> SelectedItemProperty();
    Platform::ref<Platform::Object> SelectedItem() const { return GetValue(SelectedItemProperty()); }
    void SelectedItem(const Platform::ref<Platform::Object>& value) { SetValue(SelectedItemProperty(), value); }

    Windows::Foundation::EventRegistrationToken SelectionChanged(SelectionChangedEventHandler handler);
    void SelectionChanged(Windows::Foundation::EventRegistrationToken token);

protected:
    void OnItemsChanged(Windows::Foundation::Collections::CollectionChange change, uint32_t index) override;
    Platform::ref<Platform::Object> CoerceDependencyPropertyValue(const Platform::ref<DependencyProperty>& dp,
                                                                  Platform::ref<Platform::Object> value) override;
    void OnDependencyPropertyChanged(const Platform::ref<DependencyProperty>& dp,
                                     const Platform::ref<Platform::Object>& oldValue,
                                     const Platform::ref<Platform::Object>& newValue) override;

private:
    friend class SelectorItem;
    static void OnSelectionPropertyChanged(Platform::ref<DependencyObject> sender,
                                           Platform::ref<DependencyPropertyChangedEventArgs> e);
    // Moves the index without a new item (the items moved under it).
    void ShiftIndex(int32_t index);
    void UpdateContainers(int32_t oldIndex, int32_t newIndex);
    void ContainerSelected(SelectorItem& item, bool selected);

    struct Pending {
        DependencyProperty* origin; // the property the change was made through
        int32_t newIndex;
        Platform::ref<Platform::Object> oldItem, newItem;
        bool shift;
    };
    void Finish(const Pending& change);

    Platform::Event<SelectionChangedEventHandler> selectionChanged_;
    std::vector<Pending> changes_;             // changes in progress, innermost last
    DependencyProperty* syncTarget_ = nullptr; // the second property of the change being made
    bool shiftRequested_ = false;
    bool updatingContainers_ = false;
    std::optional<int32_t> waitingIndex_;
    // What the containers show: after an update that nothing else disturbed, every container
    // shows the selection of syncedIndex_, so the next update only changes two of them. Items
    // that change and containers set from elsewhere count in containerChanges_.
    std::optional<int32_t> syncedIndex_;
    uint64_t containerChanges_ = 0, syncedAt_ = 0;
    const SelectorItem* settingItem_ = nullptr; // the container an update is setting, and to what
    bool settingValue_ = false;
};

} // namespace Windows::UI::Xaml::Controls::Primitives

#pragma GCC visibility pop
