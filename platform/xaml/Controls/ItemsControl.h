#pragma once
#pragma GCC visibility push(default)
#include <unordered_map>
#include <vector>

#include "runtime/Collections.h"
#include "xaml/Controls/Control.h"
#include "xaml/Controls/Panel.h"

namespace Windows::UI::Xaml::Controls {

class ItemsControl;

// Makes the panel that holds an items control's containers.
class CVN_API ItemsPanelTemplate final : public Platform::Implements<ItemsPanelTemplate, FrameworkTemplate> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ItemsPanelTemplate")
};

// The items of an items control: its own (markup children, code), or a mirror of ItemsSource,
// which it follows change by change; while ItemsSource is set it cannot be changed directly
// (InvalidArgumentException).
class CVN_API ItemCollection final
    : public Platform::Implements<ItemCollection, Platform::Object,
                                  Windows::Foundation::Collections::IObservableVector<Platform::ref<Platform::Object>>,
                                  Windows::Foundation::Collections::IBindableObservableVector> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ItemCollection")
    using Change = Windows::Foundation::Collections::CollectionChange;
    explicit ItemCollection(ItemsControl* owner);
    ~ItemCollection() override;

    uint32_t Size() const override { return static_cast<uint32_t>(items_.size()); }
    Platform::ref<Platform::Object> GetAt(uint32_t index) const override;
    bool IndexOf(const Platform::ref<Platform::Object>& value, uint32_t& index) const override;
    void SetAt(uint32_t index, Platform::ref<Platform::Object> value) override;
    void InsertAt(uint32_t index, Platform::ref<Platform::Object> value) override;
    void RemoveAt(uint32_t index) override;
    void Append(Platform::ref<Platform::Object> value) override { InsertAt(Size(), std::move(value)); }
    void RemoveAtEnd() override;
    void Clear() override;
    void ReplaceAll(std::vector<Platform::ref<Platform::Object>> values) override;
    std::vector<Platform::ref<Platform::Object>> GetMany() const override { return items_; }

    Platform::ref<Platform::Object> GetAtObject(uint32_t index) const override { return GetAt(index); }
    bool IndexOfObject(const Platform::ref<Platform::Object>& item, uint32_t& index) const override;

    Windows::Foundation::EventRegistrationToken VectorChanged(
        Windows::Foundation::Collections::VectorChangedEventHandler<Platform::ref<Platform::Object>> h) override;
    void VectorChanged(Windows::Foundation::EventRegistrationToken t) override;
    Windows::Foundation::EventRegistrationToken
    BindableVectorChanged(Windows::Foundation::Collections::BindableVectorChangedEventHandler h) override;
    void BindableVectorChanged(Windows::Foundation::EventRegistrationToken t) override;

private:
    friend class ItemsControl;
    void CheckWritable() const;
    // Applies a change (the owner's own or the source's) and tells the owner, then listeners.
    void Apply(Change change, uint32_t index, Platform::ref<Platform::Object> item);
    void Replace(std::vector<Platform::ref<Platform::Object>> items);
    void Raise(Change change, uint32_t index);

    ItemsControl* owner_; // the owner outlives its collection's use; it detaches in its destructor
    std::vector<Platform::ref<Platform::Object>> items_;
    Platform::Event<Windows::Foundation::Collections::VectorChangedEventHandler<Platform::ref<Platform::Object>>>
        typed_;
    Platform::Event<Windows::Foundation::Collections::BindableVectorChangedEventHandler> untyped_;
};

// Shows a list of items, one container per item in its panel (ItemsPanel, else a vertical
// StackPanel), in item order.
//
// ItemsSource takes any vector (IBindableVector: every Platform vector is one); an observable
// one is followed change by change as the real control follows it: an insertion, a removal, a
// replacement or a reset of the source does the same to Items and to the containers, then
// tells the control (Selector adjusts its selection there). Changes raised on another thread
// are brought to the control's thread and rebuild the items there. Null means no items.
// Anything else is refused with InvalidArgumentException.
//
// A container is the item itself when the item is one (an element in ItemsControl, a
// ListViewItem in a ListView …); otherwise a new one, whose Content and DataContext are the
// item and whose ContentTemplate is ItemTemplate (its template root gets the item as its
// DataContext). A removed item's container is cleared and dropped. When making or preparing a
// container raises, the containers still follow the items and the failure goes to the raiser
// of the change.
class CVN_API ItemsControl : public Platform::Implements<ItemsControl, Control> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ItemsControl")
    ItemsControl();
    ~ItemsControl() override;

    CVN_DEPENDENCY_PROPERTY(Platform::ref<Platform::Object>, ItemsSource)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<DataTemplate>, ItemTemplate)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<ItemsPanelTemplate>, ItemsPanel)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<Xaml::Style>, ItemContainerStyle)

    Platform::ref<ItemCollection> Items() const { return items_; }
    // The panel that holds the containers.
    Platform::ref<Panel> ItemsPanelRoot() const { return panel_; }

    Platform::ref<DependencyObject> ContainerFromIndex(int32_t index) const;
    Platform::ref<DependencyObject> ContainerFromItem(const Platform::ref<Platform::Object>& item) const;
    int32_t IndexFromContainer(const Platform::ref<DependencyObject>& container) const;
    Platform::ref<Platform::Object> ItemFromContainer(const Platform::ref<DependencyObject>& container) const;

protected:
    virtual bool IsItemItsOwnContainerOverride(const Platform::ref<Platform::Object>& item);
    virtual Platform::ref<DependencyObject> GetContainerForItemOverride();
    virtual void PrepareContainerForItemOverride(const Platform::ref<DependencyObject>& container,
                                                 const Platform::ref<Platform::Object>& item);
    virtual void ClearContainerForItemOverride(const Platform::ref<DependencyObject>& container,
                                               const Platform::ref<Platform::Object>& item);
    // After Items and the containers have followed a change (Reset: everything is new).
    virtual void OnItemsChanged(Windows::Foundation::Collections::CollectionChange change, uint32_t index);
    Platform::ref<Platform::Object> CoerceDependencyPropertyValue(const Platform::ref<DependencyProperty>& dp,
                                                                  Platform::ref<Platform::Object> value) override;
    void OnDependencyPropertyChanged(const Platform::ref<DependencyProperty>& dp,
                                     const Platform::ref<Platform::Object>& oldValue,
                                     const Platform::ref<Platform::Object>& newValue) override;

private:
    friend class ItemCollection;
    void ItemsChanged(ItemCollection::Change change, uint32_t index);
    void Realize(uint32_t index);
    void Unrealize(uint32_t index);
    size_t PanelIndexOf(size_t index) const; // where the container of item index goes in the panel
    void RebuildPanel();
    void AttachSource(const Platform::ref<Platform::Object>& source);
    void DetachSource();
    void SourceChanged(Windows::Foundation::Collections::CollectionChange change, uint32_t index);
    std::vector<Platform::ref<Platform::Object>> ReadSource() const;

    Platform::ref<ItemCollection> items_;
    Platform::ref<Panel> panel_;
    struct Realized {
        Platform::ref<UIElement> container;
        Platform::ref<Platform::Object> item;
    };
    std::vector<Realized> containers_; // by item index
    // Where each container is in containers_; a container found twice (an item that is its own
    // container, listed twice) is looked up by a search instead.
    std::unordered_map<const DependencyObject*, size_t> containerIndex_;
    bool containerTwice_ = false;
    void IndexContainersFrom(size_t index);
    Platform::ref<Windows::Foundation::Collections::IBindableVector> source_;
    Platform::ref<Windows::Foundation::Collections::IBindableObservableVector> observed_;
    Windows::Foundation::EventRegistrationToken sourceToken_{};
};

} // namespace Windows::UI::Xaml::Controls

#pragma GCC visibility pop
