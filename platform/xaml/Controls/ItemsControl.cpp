#include "xaml/Controls/ItemsControl.h"

#include <algorithm>
#include <exception>

#include "runtime/Exception.h"
#include "xaml/Controls/ContentControl.h"
#include "xaml/Controls/ContentPresenter.h"
#include "xaml/Controls/Panels.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::ref;
using Windows::Foundation::EventRegistrationToken;
using Windows::Foundation::Collections::CollectionChange;
using Windows::Foundation::Collections::IBindableObservableVector;
using Windows::Foundation::Collections::IBindableVector;
using Windows::Foundation::Collections::IVectorChangedEventArgs;

// ItemCollection

ItemCollection::ItemCollection(ItemsControl* owner)
    : owner_(owner) {}
ItemCollection::~ItemCollection() = default;

void ItemCollection::CheckWritable() const {
    if (owner_ && owner_->source_)
        throw Platform::InvalidArgumentException(L"Items cannot be changed while ItemsSource is set");
}

ref<Platform::Object> ItemCollection::GetAt(uint32_t index) const {
    if (index >= items_.size()) throw Platform::OutOfBoundsException();
    return items_[index];
}

bool ItemCollection::IndexOf(const ref<Platform::Object>& value, uint32_t& index) const {
    return IndexOfObject(value, index);
}

bool ItemCollection::IndexOfObject(const ref<Platform::Object>& item, uint32_t& index) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (Platform::ValuesEqual(items_[i], item)) {
            index = static_cast<uint32_t>(i);
            return true;
        }
    }
    index = 0;
    return false;
}

void ItemCollection::SetAt(uint32_t index, ref<Platform::Object> value) {
    CheckWritable();
    if (index >= items_.size()) throw Platform::OutOfBoundsException();
    Apply(Change::ItemChanged, index, std::move(value));
}

void ItemCollection::InsertAt(uint32_t index, ref<Platform::Object> value) {
    CheckWritable();
    if (index > items_.size()) throw Platform::OutOfBoundsException();
    Apply(Change::ItemInserted, index, std::move(value));
}

void ItemCollection::RemoveAt(uint32_t index) {
    CheckWritable();
    if (index >= items_.size()) throw Platform::OutOfBoundsException();
    Apply(Change::ItemRemoved, index, nullptr);
}

void ItemCollection::RemoveAtEnd() {
    if (items_.empty()) throw Platform::OutOfBoundsException();
    RemoveAt(Size() - 1);
}

void ItemCollection::Clear() {
    CheckWritable();
    Replace({});
}

void ItemCollection::ReplaceAll(std::vector<ref<Platform::Object>> values) {
    CheckWritable();
    Replace(std::move(values));
}

void ItemCollection::Apply(Change change, uint32_t index, ref<Platform::Object> item) {
    switch (change) {
    case Change::ItemInserted:
        items_.insert(items_.begin() + index, std::move(item));
        break;
    case Change::ItemRemoved:
        items_.erase(items_.begin() + index);
        break;
    case Change::ItemChanged:
        items_[index] = std::move(item);
        break;
    case Change::Reset:
        break;
    }
    // The owner keeps its containers in step even when preparing one raises; listeners still
    // hear of the change before the failure goes on to whoever made it.
    std::exception_ptr failed;
    try {
        if (owner_) owner_->ItemsChanged(change, index);
    } catch (...) {
        failed = std::current_exception();
    }
    Raise(change, index);
    if (failed) std::rethrow_exception(failed);
}

void ItemCollection::Replace(std::vector<ref<Platform::Object>> items) {
    if (owner_) owner_->ItemsChanged(CollectionChange::Reset, 0); // clears the old containers first
    items_ = std::move(items);
    std::exception_ptr failed;
    try {
        if (owner_) owner_->ItemsChanged(CollectionChange::Reset, UINT32_MAX); // makes the new ones
    } catch (...) {
        failed = std::current_exception();
    }
    Raise(Change::Reset, 0);
    if (failed) std::rethrow_exception(failed);
}

void ItemCollection::Raise(Change change, uint32_t index) {
    auto args = Platform::make<Windows::Foundation::Collections::VectorChangedEventArgs>(change, index);
    ref<ItemCollection> self(this);
    typed_.raise(ref<Windows::Foundation::Collections::IObservableVector<ref<Platform::Object>>>(self),
                 ref<IVectorChangedEventArgs>(args));
    untyped_.raise(ref<Platform::Object>(self), ref<IVectorChangedEventArgs>(args));
}

EventRegistrationToken
ItemCollection::VectorChanged(Windows::Foundation::Collections::VectorChangedEventHandler<ref<Platform::Object>> h) {
    return typed_.add(std::move(h));
}
void ItemCollection::VectorChanged(EventRegistrationToken t) {
    typed_.remove(t);
}
EventRegistrationToken
ItemCollection::BindableVectorChanged(Windows::Foundation::Collections::BindableVectorChangedEventHandler h) {
    return untyped_.add(std::move(h));
}
void ItemCollection::BindableVectorChanged(EventRegistrationToken t) {
    untyped_.remove(t);
}

// ItemsControl

CVN_REGISTER_DP(ItemsControl, ItemsSource, ref<Platform::Object>, nullptr, nullptr)
CVN_REGISTER_DP(ItemsControl, ItemTemplate, ref<DataTemplate>, nullptr, nullptr)
CVN_REGISTER_DP(ItemsControl, ItemsPanel, ref<ItemsPanelTemplate>, nullptr, nullptr)
CVN_REGISTER_DP(ItemsControl, ItemContainerStyle, ref<Xaml::Style>, nullptr, nullptr)

ItemsControl::ItemsControl()
    : items_(Platform::make<ItemCollection>(this)) {
    RebuildPanel();
}

ItemsControl::~ItemsControl() {
    items_->owner_ = nullptr;
    DetachSource();
}

bool ItemsControl::IsItemItsOwnContainerOverride(const ref<Platform::Object>& item) {
    return static_cast<bool>(item.try_as<UIElement>());
}

ref<DependencyObject> ItemsControl::GetContainerForItemOverride() {
    return Platform::make<ContentPresenter>();
}

void ItemsControl::PrepareContainerForItemOverride(const ref<DependencyObject>& container,
                                                   const ref<Platform::Object>& item) {
    if (ref<Platform::Object>(container) == item) return;
    if (auto style = ItemContainerStyle();
        style && DependencyProperty::IsUnset(container->ReadLocalValue(FrameworkElement::StyleProperty())))
        container->SetValue(FrameworkElement::StyleProperty(), ref<Platform::Object>(style));
    container->SetValue(FrameworkElement::DataContextProperty(), item);
    if (auto cc = container.try_as<ContentControl>()) {
        cc->ContentTemplate(ItemTemplate());
        cc->Content(item);
    } else if (auto cp = container.try_as<ContentPresenter>()) {
        cp->ContentTemplate(ItemTemplate());
        cp->Content(item);
    }
}

void ItemsControl::ClearContainerForItemOverride(const ref<DependencyObject>&, const ref<Platform::Object>&) {}

void ItemsControl::OnItemsChanged(CollectionChange, uint32_t) {}

ref<DependencyObject> ItemsControl::ContainerFromIndex(int32_t index) const {
    CheckAccess();
    if (index < 0 || static_cast<size_t>(index) >= containers_.size()) return nullptr;
    return containers_[static_cast<size_t>(index)].container;
}

ref<DependencyObject> ItemsControl::ContainerFromItem(const ref<Platform::Object>& item) const {
    uint32_t i;
    if (!items_->IndexOfObject(item, i)) return nullptr;
    return ContainerFromIndex(static_cast<int32_t>(i));
}

int32_t ItemsControl::IndexFromContainer(const ref<DependencyObject>& container) const {
    CheckAccess();
    if (!container) return -1;
    if (!containerTwice_) {
        auto it = containerIndex_.find(container.get());
        return it == containerIndex_.end() ? -1 : static_cast<int32_t>(it->second);
    }
    for (size_t i = 0; i < containers_.size(); ++i)
        if (ref<DependencyObject>(containers_[i].container) == container) return static_cast<int32_t>(i);
    return -1;
}

void ItemsControl::IndexContainersFrom(size_t index) {
    if (containers_.empty()) {
        containerIndex_.clear();
        containerTwice_ = false;
        return;
    }
    for (size_t i = index; i < containers_.size(); ++i)
        if (auto& c = containers_[i].container) containerIndex_[c.get()] = i;
}

ref<Platform::Object> ItemsControl::ItemFromContainer(const ref<DependencyObject>& container) const {
    int32_t i = IndexFromContainer(container);
    return i < 0 ? nullptr : items_->GetAt(static_cast<uint32_t>(i));
}

size_t ItemsControl::PanelIndexOf(size_t index) const {
    return static_cast<size_t>(std::count_if(containers_.begin(),
                                             containers_.begin() + static_cast<std::ptrdiff_t>(index),
                                             [](const Realized& r) { return static_cast<bool>(r.container); }));
}

void ItemsControl::Realize(uint32_t index) {
    // The entry comes first, so the containers match the items whatever the steps below raise;
    // an item whose container could not be made has none (ContainerFromIndex answers null).
    auto item = items_->items_[index];
    containers_.insert(containers_.begin() + index, Realized{nullptr, item});
    IndexContainersFrom(index + 1);
    ref<DependencyObject> container =
        IsItemItsOwnContainerOverride(item) ? item.as<DependencyObject>() : GetContainerForItemOverride();
    auto element = container.as<UIElement>();
    containers_[index].container = element;
    if (element && !containerIndex_.emplace(element.get(), index).second) containerTwice_ = true;
    panel_->Children()->InsertAt(static_cast<uint32_t>(PanelIndexOf(index)), element);
    PrepareContainerForItemOverride(container, item);
}

void ItemsControl::Unrealize(uint32_t index) {
    auto gone = containers_[index];
    containers_.erase(containers_.begin() + index);
    if (gone.container && !containerTwice_) containerIndex_.erase(gone.container.get());
    IndexContainersFrom(index);
    if (!gone.container) return;
    uint32_t at;
    if (panel_->Children()->IndexOf(gone.container, at)) panel_->Children()->RemoveAt(at);
    ClearContainerForItemOverride(gone.container, gone.item);
}

void ItemsControl::ItemsChanged(ItemCollection::Change change, uint32_t index) {
    ref<ItemsControl> keep(this);
    // Every step runs even when one raises (the first failure is raised at the end), so the
    // containers and the selection stay in step with the items.
    std::exception_ptr failed;
    auto step = [&](auto&& f) {
        try {
            f();
        } catch (...) {
            if (!failed) failed = std::current_exception();
        }
    };
    switch (change) {
    case CollectionChange::ItemInserted:
        step([&] { Realize(index); });
        break;
    case CollectionChange::ItemRemoved:
        step([&] { Unrealize(index); });
        break;
    case CollectionChange::ItemChanged:
        step([&] { Unrealize(index); });
        step([&] { Realize(index); });
        break;
    case CollectionChange::Reset:
        if (index != UINT32_MAX) { // the old items go
            while (!containers_.empty())
                step([&] { Unrealize(static_cast<uint32_t>(containers_.size() - 1)); });
            if (failed) std::rethrow_exception(failed);
            return;
        }
        for (uint32_t i = 0; i < items_->Size(); ++i)
            step([&] { Realize(i); });
        break;
    }
    step([&] { OnItemsChanged(change, change == CollectionChange::Reset ? 0 : index); });
    if (failed) std::rethrow_exception(failed);
}

void ItemsControl::RebuildPanel() {
    ref<Panel> panel;
    if (auto t = ItemsPanel()) panel = t->Instantiate(nullptr).try_as<Panel>();
    if (!panel) panel = Platform::make<StackPanel>();
    if (panel_) {
        panel_->Children()->Clear();
        RemoveVisualChild(panel_.get());
    }
    panel_ = panel;
    for (auto& c : containers_)
        if (c.container) panel_->Children()->Append(c.container);
    InsertVisualChild(SIZE_MAX, panel_, this);
}

std::vector<ref<Platform::Object>> ItemsControl::ReadSource() const {
    std::vector<ref<Platform::Object>> items;
    if (!source_) return items;
    uint32_t n = source_->Size();
    items.reserve(n);
    for (uint32_t i = 0; i < n; ++i)
        items.push_back(source_->GetAtObject(i));
    return items;
}

void ItemsControl::AttachSource(const ref<Platform::Object>& source) {
    DetachSource();
    if (!source) return;
    source_ = source.as<IBindableVector>(); // refused earlier when it is not one
    if ((observed_ = source.try_as<IBindableObservableVector>())) {
        sourceToken_ = observed_->BindableVectorChanged(
            Platform::Delegate<void(ref<Platform::Object>, ref<IVectorChangedEventArgs>)>::WeakLambda(
                this, [](ItemsControl* self, ref<Platform::Object>, ref<IVectorChangedEventArgs> e) {
                    self->SourceChanged(e->CollectionChangeKind(), e->Index());
                }));
    }
}

void ItemsControl::DetachSource() {
    if (observed_) observed_->BindableVectorChanged(sourceToken_);
    observed_ = nullptr;
    source_ = nullptr;
    sourceToken_ = {};
}

void ItemsControl::SourceChanged(CollectionChange change, uint32_t index) {
    auto dispatcher = Dispatcher();
    if (dispatcher && !dispatcher->HasThreadAccess()) {
        // A change made on another thread: rebuild from the source on the control's thread.
        // A control gone by then has nothing to follow.
        dispatcher->RunAsync(Core::CoreDispatcherPriority::Normal, [w = Platform::weak<ItemsControl>(this)] {
            if (auto self = w.lock(); self && self->source_) self->items_->Replace(self->ReadSource());
        });
        return;
    }
    uint32_t n = source_ ? source_->Size() : 0;
    switch (change) {
    case CollectionChange::ItemInserted:
        if (index <= items_->Size() && n == items_->Size() + 1) {
            items_->Apply(change, index, source_->GetAtObject(index));
            return;
        }
        break;
    case CollectionChange::ItemRemoved:
        if (index < items_->Size() && n + 1 == items_->Size()) {
            items_->Apply(change, index, nullptr);
            return;
        }
        break;
    case CollectionChange::ItemChanged:
        if (index < items_->Size() && n == items_->Size()) {
            items_->Apply(change, index, source_->GetAtObject(index));
            return;
        }
        break;
    case CollectionChange::Reset:
        break;
    }
    items_->Replace(ReadSource()); // a reset, or a notice that does not match the source any more
}

ref<Platform::Object> ItemsControl::CoerceDependencyPropertyValue(const ref<DependencyProperty>& dp,
                                                                  ref<Platform::Object> value) {
    if (dp == ItemsSourceProperty() && value && !value.try_as<IBindableVector>())
        throw Platform::InvalidArgumentException(L"ItemsSource takes a vector, not " + value->GetRuntimeClassName());
    return Control::CoerceDependencyPropertyValue(dp, std::move(value));
}

void ItemsControl::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                               const ref<Platform::Object>& newValue) {
    Control::OnDependencyPropertyChanged(dp, oldValue, newValue);
    ref<ItemsControl> keep(this);
    if (dp == ItemsSourceProperty()) {
        AttachSource(newValue);
        items_->Replace(ReadSource());
    } else if (dp == ItemsPanelProperty()) {
        RebuildPanel();
    } else if (dp == ItemTemplateProperty()) {
        // Preparing runs the template's bindings, which may change the items and so the
        // containers: walk a copy, and skip a container that has left meanwhile.
        auto prepared = containers_;
        for (auto& c : prepared) {
            bool listed = std::any_of(containers_.begin(), containers_.end(),
                                      [&](const Realized& r) { return r.container == c.container; });
            if (c.container && listed) PrepareContainerForItemOverride(c.container, c.item);
        }
    }
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.Type<ItemsPanelTemplate>(L"Windows.UI.Xaml.Controls.ItemsPanelTemplate", L"Windows.UI.Xaml.DependencyObject");
    r.Type<ItemsControl>(L"Windows.UI.Xaml.Controls.ItemsControl", L"Windows.UI.Xaml.Controls.Control")
        .Dps({ItemsControl::ItemsSourceProperty(), ItemsControl::ItemTemplateProperty(),
              ItemsControl::ItemsPanelProperty(), ItemsControl::ItemContainerStyleProperty()})
        .Collection<Platform::Object>(L"Items", &ItemsControl::Items)
        .Content(L"Items");
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
