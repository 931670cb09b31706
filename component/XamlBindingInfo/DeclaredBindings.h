#pragma once
// The binding object of a page, control or item template whose bindings are stated as rows
// (BindingRows.h). A binding class derives from PageBindings or TemplateBindings and supplies
//
//     static void Declare(Rows& rows);
//
// The rows become the class's plan once; each binding object evaluates it with its own elements,
// listeners and kept values.
#include "XamlBindingInfo/BindingRows.h"
#include "XamlBindingInfo/ReferenceTypeXamlBindings.h"

namespace XamlBindingInfo {

template <class Derived, class Root, class Tracking, int32_t RootId>
class DeclaredBindings : public ReferenceTypeXamlBindings<Root, Tracking> {
    using Base = ReferenceTypeXamlBindings<Root, Tracking>;

public:
    using Rows = XamlBindingInfo::Rows<Root>;
    using RootType = Root;
    // The connection id of the scope's root element: 1 for a page or control, the template
    // root's id for an item template.
    static constexpr int32_t RootConnectionId = RootId;
    static constexpr bool IsTemplate = RootId != 1;

    DeclaredBindings()
        : state_(Declared(), *this) {}

    static const Plan<Root>& Declared() {
        static const Plan<Root> plan(RootId, [](Rows& rows) { Derived::Declare(rows); });
        return plan;
    }

    bool SetDataRoot(Platform::ref<Platform::Object> data) override {
        if (!Base::SetDataRoot(data)) return false;
        if constexpr (!IsTemplate) state_.NameRoot(data.template try_as<Windows::UI::Xaml::FrameworkElement>());
        return true;
    }

    void Update_(const Platform::ref<Root>& root, uint32_t phase) override {
        state_.Evaluate([&] { Declared().Root_().Run(state_, root, phase); });
    }

    void Connect(int32_t connectionId, Platform::ref<Platform::Object> target) override {
        state_.Connect(connectionId, target, this->initialized_);
    }

    void ReleaseAllListeners() override { state_.ReleaseAll(); }

    // A function binding asked for in this pass; nothing once the data root is gone.
    void RunFunction(int function, uint32_t phase) override {
        if (auto root = this->DataRoot()) Declared().Function(function).Run(state_, root, phase);
    }

    void Recycle() override {
        if constexpr (IsTemplate) this->RecycleTemplate();
    }

    void ProcessBindings(Platform::ref<Platform::Object> item, int32_t itemIndex, int32_t phase,
                         int32_t& nextPhase) override {
        if constexpr (!IsTemplate) {
            Base::ProcessBindings(std::move(item), itemIndex, phase, nextPhase);
        } else {
            nextPhase = -1;
            if (phase < 0) throw Platform::InvalidArgumentException(L"a negative phase");
            Platform::ref<Root> root;
            if (phase == 0) {
                root = item.template as<Root>();
                this->SetDataRoot(root);
                this->DropDataContextSubscription();
                this->initialized_ = true;
            } else {
                root = item.template try_as<Root>();
            }
            Update_(root, ItemPhase(phase));
            nextPhase = Declared().NextPhaseAfter(phase);
        }
    }

    void DisconnectUnloadedObject(int32_t connectionId) override {
        if (Declared().Deferred().empty())
            Base::DisconnectUnloadedObject(connectionId);
        else
            state_.Disconnect(connectionId);
    }
    int32_t UnloadableConnectionIdOf(const Windows::UI::Xaml::DependencyObject* element) const override {
        return state_.UnloadableIdOf(element);
    }

    void PropertyChanged(const Platform::ref<Platform::Object>& sender,
                         const Platform::ref<Windows::UI::Xaml::Data::PropertyChangedEventArgs>& e) override {
        state_.Evaluate([&] { state_.PropertyChanged(sender, e ? e->PropertyName() : Platform::String()); });
    }
    void DependencyPropertyChanged(const Platform::ref<Windows::UI::Xaml::DependencyObject>& sender,
                                   const Platform::ref<Windows::UI::Xaml::DependencyProperty>& property) override {
        state_.Evaluate([&] { state_.DependencyPropertyChanged(sender, property); });
    }

    // Nothing before the first update has finished, nothing for an element the bindings no longer
    // hold, nothing without the data root or an object on the way.
    void WriteBack(int32_t row, const Platform::ref<Windows::UI::Xaml::DependencyObject>& sender) override {
        if (!this->initialized_) return;
        auto element = state_.Element(Declared().WriteBackSlot(row));
        if (!element || element != sender) return;
        auto root = this->DataRoot();
        if (!root) return;
        Declared().WriteBack(row).Run(state_, root, element);
    }

protected:
    BindingState& State() noexcept { return state_; }

private:
    BindingState state_;
};

// The bindings of a page or user control: the data root is the page itself.
template <class Derived, class Page, class Tracking = XamlBindingTrackingBase>
using PageBindings = DeclaredBindings<Derived, Page, Tracking, 1>;

// The bindings of one item template, whose root element has connection id RootId: the data root
// is the item.
template <class Derived, int32_t RootId, class Item, class Tracking = XamlBindingTrackingBase>
using TemplateBindings = DeclaredBindings<Derived, Item, Tracking, RootId>;

} // namespace XamlBindingInfo
