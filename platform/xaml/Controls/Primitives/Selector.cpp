#include "xaml/Controls/Primitives/Selector.h"

#include <algorithm>
#include <utility>

#include "xaml/PropertyMacros.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::ref;

SelectionChangedEventArgs::SelectionChangedEventArgs(ref<Platform::Object> source,
                                                     std::vector<ref<Platform::Object>> removed,
                                                     std::vector<ref<Platform::Object>> added)
    : Implements(std::move(source))
    , removed_(Platform::make<Windows::Foundation::Collections::Vector<ref<Platform::Object>>>(std::move(removed)))
    , added_(Platform::make<Windows::Foundation::Collections::Vector<ref<Platform::Object>>>(std::move(added))) {}

} // namespace Windows::UI::Xaml::Controls

namespace Windows::UI::Xaml::Controls::Primitives {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;
using Windows::Foundation::Collections::CollectionChange;

CVN_REGISTER_DP(SelectorItem, IsSelected, bool, box(false), nullptr)

void SelectorItem::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                               const ref<Platform::Object>& newValue) {
    ContentControl::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (dp != IsSelectedProperty()) return;
    // The container sits in the selector's items panel.
    for (auto p = VisualParent(); p; p = p->VisualParent()) {
        if (auto selector = p.try_as<Selector>()) {
            selector->ContainerSelected(*this, Platform::unbox<bool>(newValue));
            return;
        }
        if (p.try_as<SelectorItem>()) return;
    }
}

ref<DependencyProperty> Selector::SelectedIndexProperty() {
    static const auto dp =
        DependencyProperty::Register(L"SelectedIndex", TypeNameOf<int32_t>(), TypeNameOf<Selector>(),
                                     PropertyMetadata::Create(box(int32_t{-1}), &Selector::OnSelectionPropertyChanged));
    return dp;
}

ref<DependencyProperty> Selector::SelectedItemProperty() {
    static const auto dp =
        DependencyProperty::Register(L"SelectedItem", TypeNameOf<ref<Platform::Object>>(), TypeNameOf<Selector>(),
                                     PropertyMetadata::Create(nullptr, &Selector::OnSelectionPropertyChanged));
    return dp;
}

Selector::Selector() = default;
Selector::~Selector() = default;

CVN_EVENT_ACCESSORS(Selector, SelectionChanged, SelectionChangedEventHandler, selectionChanged_)

ref<Platform::Object> Selector::CoerceDependencyPropertyValue(const ref<DependencyProperty>& dp,
                                                              ref<Platform::Object> value) {
    if (syncTarget_ == dp.get() || (shiftRequested_ && dp == SelectedIndexProperty()))
        return ItemsControl::CoerceDependencyPropertyValue(dp, std::move(value));
    if (dp == SelectedIndexProperty()) {
        int32_t v = Platform::unbox<int32_t>(value);
        uint32_t count = Items()->Size();
        if (v < -1 || (count > 0 && v >= static_cast<int64_t>(count)))
            throw Platform::InvalidArgumentException(L"Value does not fall within the expected range.");
        if (count == 0 && v >= 0) {
            waitingIndex_ = v; // taken up when the items come
            return box(SelectedIndex());
        }
        waitingIndex_.reset();
    } else if (dp == SelectedItemProperty() && value) {
        uint32_t i;
        if (!Items()->IndexOfObject(value, i)) return SelectedItem();
    }
    return ItemsControl::CoerceDependencyPropertyValue(dp, std::move(value));
}

void Selector::OnSelectionPropertyChanged(ref<DependencyObject> sender, ref<DependencyPropertyChangedEventArgs> e) {
    auto self = sender.as<Selector>();
    auto* dp = e->Property().get();
    if (self->syncTarget_ == dp) { // the second half of a change already under way
        self->syncTarget_ = nullptr;
        return;
    }
    Pending change{dp, -1, nullptr, nullptr, std::exchange(self->shiftRequested_, false)};
    if (dp == SelectedIndexProperty().get()) {
        change.newIndex = Platform::unbox<int32_t>(e->NewValue());
        change.oldItem = self->SelectedItem();
        change.newItem = change.newIndex >= 0 ? self->Items()->GetAt(static_cast<uint32_t>(change.newIndex)) : nullptr;
    } else {
        change.oldItem = e->OldValue();
        change.newItem = e->NewValue();
        uint32_t i = 0;
        change.newIndex =
            change.newItem && self->Items()->IndexOfObject(change.newItem, i) ? static_cast<int32_t>(i) : -1;
    }
    self->changes_.push_back(change);
    if (change.shift) return;
    auto other = dp == SelectedIndexProperty().get() ? SelectedItemProperty() : SelectedIndexProperty();
    auto value = dp == SelectedIndexProperty().get() ? change.newItem : box(change.newIndex);
    self->syncTarget_ = other.get();
    struct Clear {
        DependencyProperty*& target;
        ~Clear() { target = nullptr; } // also when the value did not change
    } clear{self->syncTarget_};
    self->SetValue(other, value);
}

void Selector::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                           const ref<Platform::Object>& newValue) {
    ItemsControl::OnDependencyPropertyChanged(dp, oldValue, newValue);
    if (changes_.empty() || changes_.back().origin != dp.get()) return;
    Pending change = changes_.back();
    changes_.pop_back();
    Finish(change);
}

void Selector::Finish(const Pending& change) {
    if (change.shift || SelectedIndex() != change.newIndex) return; // same item, or replaced meanwhile
    ref<Selector> self(this);
    UpdateContainers(-1, change.newIndex);
    std::vector<ref<Platform::Object>> removed, added;
    if (change.oldItem) removed.push_back(change.oldItem);
    if (change.newItem) added.push_back(change.newItem);
    selectionChanged_.raise(ref<Platform::Object>(self),
                            Platform::make<SelectionChangedEventArgs>(self, std::move(removed), std::move(added)));
}

void Selector::ShiftIndex(int32_t index) {
    shiftRequested_ = true;
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{shiftRequested_};
    SetValue(SelectedIndexProperty(), box(index));
}

void Selector::UpdateContainers(int32_t, int32_t newIndex) {
    if (updatingContainers_) ++containerChanges_; // an update inside another: the outer one sets them all
    updatingContainers_ = true;
    struct Reset {
        bool& b;
        ~Reset() { b = false; }
    } reset{updatingContainers_};
    auto synced = std::exchange(syncedIndex_, std::nullopt); // known again only if this update ends undisturbed
    auto set = [&](int32_t i) {
        auto item = ContainerFromIndex(i).try_as<SelectorItem>();
        if (!item) return;
        bool value = i == newIndex;
        auto* outerItem = std::exchange(settingItem_, item.get());
        bool outerValue = std::exchange(settingValue_, value);
        struct Restore {
            Selector& s;
            const SelectorItem* item;
            bool value;
            ~Restore() {
                s.settingItem_ = item;
                s.settingValue_ = value;
            }
        } restore{*this, outerItem, outerValue};
        item->IsSelected(value);
    };
    // Every container is set in index order. Those that already show the selection they are
    // set to change nothing, so while nothing else touched them only two are set: the one that
    // showed the selection and the new one, until a handler of theirs touches others.
    uint64_t start = containerChanges_;
    bool every = !synced || syncedAt_ != start;
    int32_t from = 0;
    if (!every) {
        int32_t low = std::min(*synced, newIndex), high = std::max(*synced, newIndex);
        for (int32_t i : {low, high}) {
            if (i < 0 || (i == high && high == low)) continue;
            set(i);
            if (containerChanges_ != start) {
                every = true;
                from = i + 1;
                break;
            }
        }
    }
    if (every)
        for (auto i = static_cast<uint32_t>(from); i < Items()->Size(); ++i)
            set(static_cast<int32_t>(i));
    if (containerChanges_ == start) {
        syncedIndex_ = newIndex;
        syncedAt_ = start;
    }
}

void Selector::ContainerSelected(SelectorItem& item, bool selected) {
    if (!updatingContainers_ || &item != settingItem_ || selected != settingValue_) ++containerChanges_;
    if (updatingContainers_) return;
    int32_t i = IndexFromContainer(ref<DependencyObject>(&item));
    if (i < 0) return;
    if (selected)
        SelectedIndex(i);
    else if (SelectedIndex() == i)
        SelectedIndex(-1);
}

void Selector::OnItemsChanged(CollectionChange change, uint32_t index) {
    ++containerChanges_; // containers came, went or moved
    ItemsControl::OnItemsChanged(change, index);
    ref<Selector> keep(this);
    int32_t current = SelectedIndex();
    auto i = static_cast<int32_t>(index);
    switch (change) {
    case CollectionChange::ItemInserted:
        if (current >= 0 && i <= current) ShiftIndex(current + 1);
        break;
    case CollectionChange::ItemRemoved:
        if (current == i)
            SelectedIndex(-1);
        else if (current > i)
            ShiftIndex(current - 1);
        break;
    case CollectionChange::ItemChanged:
        if (current == i) SelectedIndex(-1);
        break;
    case CollectionChange::Reset:
        if (current != -1) SelectedIndex(-1);
        break;
    }
    // An item container that comes selected (markup IsSelected="True") selects itself.
    uint32_t first = change == CollectionChange::Reset ? 0 : index;
    uint32_t last = change == CollectionChange::Reset ? Items()->Size() : index + 1;
    if (change != CollectionChange::ItemRemoved) {
        for (uint32_t k = first; k < last && k < Items()->Size(); ++k) {
            auto si = ContainerFromIndex(static_cast<int32_t>(k)).try_as<SelectorItem>();
            if (si && si->IsSelected() && SelectedIndex() != static_cast<int32_t>(k)) {
                waitingIndex_.reset();
                SelectedIndex(static_cast<int32_t>(k));
                break;
            }
        }
    }
    if (SelectedIndex() == -1 && waitingIndex_ && *waitingIndex_ < static_cast<int64_t>(Items()->Size())) {
        int32_t w = *waitingIndex_;
        waitingIndex_.reset();
        SelectedIndex(w);
    }
    UpdateContainers(-1, SelectedIndex());
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.Type<SelectorItem>(L"Windows.UI.Xaml.Controls.Primitives.SelectorItem",
                         L"Windows.UI.Xaml.Controls.ContentControl")
        .Dps({SelectorItem::IsSelectedProperty()});
    r.Type<Selector>(L"Windows.UI.Xaml.Controls.Primitives.Selector", L"Windows.UI.Xaml.Controls.ItemsControl")
        .NotCreatable()
        .Dps({Selector::SelectedIndexProperty(), Selector::SelectedItemProperty()})
        .Events({L"SelectionChanged"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls::Primitives
