#include "XamlBindingInfo/BindingPlan.h"

#include <algorithm>

#include "XamlBindingInfo/IUnloadObjectHost.h"
#include "XamlBindingInfo/XamlBindingsBase.h"
#include "runtime/Box.h"
#include "runtime/Exception.h"
#include "xaml/Markup/XamlBindingHelper.h"

namespace XamlBindingInfo {

using Platform::ref;
using Windows::UI::Xaml::DependencyObject;
using Windows::UI::Xaml::DependencyProperty;
using Windows::UI::Xaml::FrameworkElement;

void PlanLeaf::ApplyFallback(BindingState& s) const {
    s.Set(*this, Windows::UI::Xaml::Markup::XamlBindingHelper::ConvertValue(property->PropertyType(),
                                                                            Platform::box(fallback)));
}

// ---- building

void PlanBase::AddElementCheck(int32_t id, void (*check)(const ref<Platform::Object>&)) {
    auto& checks = SlotFor(id).checks;
    if (std::find(checks.begin(), checks.end(), check) == checks.end()) checks.push_back(check);
}

int32_t PlanBase::AddWriteBack(int32_t id, WriteBackHookup hookup, const ref<DependencyProperty>& property) {
    SlotFor(id);
    writeBacks_.push_back({id, hookup, property});
    return static_cast<int32_t>(writeBacks_.size() - 1);
}

void PlanBase::AddDeferred(int32_t rootId, std::vector<int32_t> members) {
    int group = static_cast<int>(deferred_.size());
    SlotFor(rootId).group = group;
    SlotFor(rootId).isGroupRoot = true;
    for (auto m : members)
        SlotFor(m).group = group;
    deferred_.push_back({rootId, std::move(members)});
}

void PlanBase::AddPhase(int32_t phase) {
    if (phase > 0 && std::find(phases_.begin(), phases_.end(), phase) == phases_.end()) phases_.push_back(phase);
}

int PlanBase::AddFunction(PlanNode* node) {
    functions_.push_back({node, {}, {}, {}});
    return static_cast<int>(functions_.size() - 1);
}

void PlanBase::Finish() {
    // A function binding is asked for in the phases its result rows act on; a full update asks
    // for it in any case, a change only through its arguments and its names.
    for (auto& f : functions_) {
        uint32_t mask = 0;
        for (auto* leaf : f.node->ownLeaves)
            mask |= leaf->mask;
        f.node->mask = mask;
        for (auto* r : f.requests)
            r->mask = mask;
        for (auto* r : f.fullUpdateRequests)
            r->mask = mask & ~DATA_CHANGED;
        for (auto* a : f.askers)
            a->mask = mask;
    }
    // Masks: a node acts on every phase something below it acts on.
    for (auto it = nodes_.rbegin(); it != nodes_.rend(); ++it) {
        PlanNode* n = it->get();
        for (auto* leaf : n->ownLeaves)
            n->mask |= leaf->mask;
        if (n->parent) n->parent->mask |= n->mask;
    }
    // Tracked objects: those with a member below that a change re-runs, unless read unlistened.
    for (auto& n : nodes_) {
        for (auto* c : n->childNodes) {
            if (c->independent || !(c->mask & DATA_CHANGED)) continue;
            if (c->isDependencyProperty) {
                c->property = static_cast<int>(properties_.size());
                properties_.push_back(c);
            } else if (n->source < 0 && n->listened) {
                n->source = static_cast<int>(sources_.size());
                sources_.push_back(n.get());
            }
        }
    }
    // A null object on a path gives every leaf below it its fallback.
    for (size_t i = 0; i < leaves_.size(); ++i) {
        if (!leaves_[i]->hasFallback) continue;
        for (PlanNode* a = leafNodes_[i]->parent; a; a = a->parent)
            a->fallbacks.push_back(leaves_[i].get());
    }
    // Element slots in ascending connection-id order. An x:Load condition's element is loaded on
    // demand even when no row names the elements inside it.
    for (auto& leaf : leaves_) {
        if (leaf->kind == LeafKind::Request) continue;
        SlotFor(leaf->id);
        if (leaf->kind == LeafKind::Load && SlotFor(leaf->id).group < 0) AddDeferred(leaf->id, {});
    }
    for (auto& n : nodes_)
        if (n->independent) SlotFor(n->elementId);
    SlotFor(rootId_).weak = true;
    for (auto& [id, slot] : building_)
        slots_.push_back(std::move(slot));
    building_.clear();
    for (auto& leaf : leaves_) {
        if (leaf->kind == LeafKind::Request) continue;
        leaf->slot = SlotOf(leaf->id);
        slots_[static_cast<size_t>(leaf->slot)].leaves.push_back(leaf.get());
    }
    for (auto& n : nodes_) {
        if (!n->independent) continue;
        n->elementSlot = SlotOf(n->elementId);
        slots_[static_cast<size_t>(n->elementSlot)].rootedNodes.push_back(n.get());
    }
    for (size_t row = 0; row < writeBacks_.size(); ++row) {
        int slot = SlotOf(writeBacks_[row].id);
        writeBackSlots_.push_back(slot);
        slots_[static_cast<size_t>(slot)].writeBacks.push_back(static_cast<int32_t>(row));
    }
    std::sort(phases_.begin(), phases_.end());
}

int PlanBase::SlotOf(int32_t id) const noexcept {
    auto it =
        std::lower_bound(slots_.begin(), slots_.end(), id, [](const ElementSlot& s, int32_t v) { return s.id < v; });
    return it != slots_.end() && it->id == id ? static_cast<int>(it - slots_.begin()) : -1;
}

int32_t PlanBase::NextPhaseAfter(int32_t phase) const noexcept {
    for (auto p : phases_)
        if (p > phase) return p;
    return -1;
}

void PlanBase::HookWriteBack(int32_t row, const ref<DependencyObject>& element,
                             XamlBindingTrackingBase& tracking) const {
    auto& hook = writeBacks_[static_cast<size_t>(row)];
    hook.hookup(element, hook.property, tracking, row);
}

// ---- one binding object's state

BindingState::BindingState(const PlanBase& plan, XamlBindingsBase& owner)
    : plan_(plan)
    , owner_(owner)
    , elements_(plan.Slots().size())
    , sources_(plan.TrackedSources().size())
    , properties_(plan.TrackedProperties().size())
    , kept_(plan.Leaves().size())
    , hasKept_(plan.Leaves().size(), false) {
    // The data root is held by its page or list, never by its own bindings.
    for (size_t i = 0; i < sources_.size(); ++i)
        sources_[i].holdsWeakly = plan.TrackedSources()[i]->parent == nullptr;
}

BindingState::~BindingState() {
    ReleaseAll();
}

ref<DependencyObject> BindingState::Element(int slot) const {
    if (slot < 0) return nullptr;
    auto& e = elements_[static_cast<size_t>(slot)];
    return plan_.Slots()[static_cast<size_t>(slot)].weak ? e.weakRef.lock() : e.strong;
}

void BindingState::Set(const PlanLeaf& leaf, const ref<Platform::Object>& value) {
    auto element = Element(leaf.slot);
    // A plain setter cannot be read back: its last value is kept for an element that comes again.
    if (!element || leaf.kind == LeafKind::Setter) {
        kept_[static_cast<size_t>(leaf.index)] = value;
        hasKept_[static_cast<size_t>(leaf.index)] = true;
    }
    if (element) leaf.Give(element, value);
}

ref<Windows::UI::Xaml::Data::IValueConverter> BindingState::Converter(const Platform::String& key) {
    auto converter = owner_.LookupConverter(key);
    if (!converter) throw Platform::NullReferenceException(L"no value converter under the key \"" + key + L"\"");
    return converter;
}

void BindingState::Listen(int source, const ref<Platform::Object>& object, void* typed) {
    owner_.Tracker().UpdatePropertyChangedListener(object, sources_[static_cast<size_t>(source)], typed);
}

void BindingState::ListenProperty(int property, const ref<DependencyObject>& element, const ref<DependencyProperty>& dp,
                                  void* typed) {
    owner_.Tracker().UpdateDependencyPropertyChangedListener(element, dp, properties_[static_cast<size_t>(property)],
                                                             typed);
}

void BindingState::ReleaseAll() noexcept {
    for (auto& s : sources_)
        owner_.Tracker().Release(s);
    for (auto& p : properties_)
        owner_.Tracker().Release(p);
}

void BindingState::PropertyChanged(const ref<Platform::Object>& sender, const Platform::String& name) {
    for (size_t i = 0; i < sources_.size(); ++i) {
        auto held = sources_[i].Current();
        if (!held || static_cast<Platform::Object*>(held.get()) != sender.get()) continue;
        plan_.TrackedSources()[i]->Refresh(*this, sources_[i].typed, name);
        return;
    }
}

void BindingState::DependencyPropertyChanged(const ref<DependencyObject>& sender, const ref<DependencyProperty>& dp) {
    for (size_t i = 0; i < properties_.size(); ++i) {
        auto& p = properties_[i];
        if (!p.element || p.element != sender || p.property != dp) continue;
        ref<DependencyObject> keep = p.element;
        plan_.TrackedProperties()[i]->RunFromOwner(*this, p.typed, DATA_CHANGED);
        return;
    }
}

void BindingState::Connect(int32_t id, const ref<Platform::Object>& target, bool initialized) {
    int slot = plan_.SlotOf(id);
    if (slot < 0) return;
    auto& info = plan_.Slots()[static_cast<size_t>(slot)];
    for (auto check : info.checks)
        check(target);
    auto element = target.as<DependencyObject>();
    auto& held = elements_[static_cast<size_t>(slot)];
    if (info.weak)
        held.weakRef = element;
    else
        held.strong = element;
    if (!element) return;
    // Values that arrived while the element was not there, before its write-backs listen.
    for (auto* leaf : info.leaves)
        if (leaf->GivesValue() && hasKept_[static_cast<size_t>(leaf->index)])
            leaf->Give(element, kept_[static_cast<size_t>(leaf->index)]);
    for (auto row : info.writeBacks)
        plan_.HookWriteBack(row, element, owner_.Tracker());
    if (!info.rootedNodes.empty() && (initialized || depth_ > 0)) Queue(slot);
}

void BindingState::Disconnect(int32_t id) {
    int slot = plan_.SlotOf(id);
    if (slot < 0 || plan_.Slots()[static_cast<size_t>(slot)].group < 0)
        throw Platform::InvalidArgumentException(L"Invalid connectionId.");
    auto& info = plan_.Slots()[static_cast<size_t>(slot)];
    if (info.isGroupRoot)
        for (auto member : plan_.Deferred()[static_cast<size_t>(info.group)].members)
            DisconnectOne(plan_.SlotOf(member));
    DisconnectOne(slot);
}

void BindingState::DisconnectOne(int slot) {
    auto element = Element(slot);
    if (!element) return;
    auto& info = plan_.Slots()[static_cast<size_t>(slot)];
    for (auto* leaf : info.leaves) {
        if (leaf->kind != LeafKind::Property) continue;
        kept_[static_cast<size_t>(leaf->index)] = element->GetValue(leaf->property);
        hasKept_[static_cast<size_t>(leaf->index)] = true;
    }
    elements_[static_cast<size_t>(slot)] = ElementRef{};
    if (!info.rootedNodes.empty()) Queue(slot);
}

int32_t BindingState::UnloadableIdOf(const DependencyObject* element) const {
    if (!element) return 0;
    for (size_t i = 0; i < plan_.Slots().size(); ++i) {
        auto& info = plan_.Slots()[i];
        if (info.group >= 0 && Element(static_cast<int>(i)).get() == element) return info.id;
    }
    return 0;
}

void BindingState::Realize(int slot, const Platform::String& name) {
    if (Element(slot)) return;
    if (auto root = nameRoot_.lock()) root->FindName(name);
}

void BindingState::Unload(int slot) {
    auto element = Element(slot);
    if (!element) return;
    if (auto host = nameRoot_.lock().try_as<IUnloadObjectHost>()) {
        host->UnloadObject(element);
        return;
    }
    Disconnect(plan_.Slots()[static_cast<size_t>(slot)].id);
    Windows::UI::Xaml::Markup::XamlMarkupHelper::UnloadObject(element);
}

void BindingState::Queue(int slot) {
    queued_.push_back(slot);
    if (depth_ == 0) RunQueued();
}

// The function bindings asked for, each once, then the re-evaluations of elements that came or
// went; until neither has work left (a function may connect elements, a connect ask for more).
void BindingState::RunQueued() {
    ++depth_;
    try {
        while (!pending_.empty() || !queued_.empty()) {
            auto functions = std::move(pending_);
            pending_.clear();
            for (auto [function, phase] : functions)
                owner_.RunFunction(function, phase);
            while (!queued_.empty()) {
                int slot = queued_.front();
                queued_.pop_front();
                for (auto* node : plan_.Slots()[static_cast<size_t>(slot)].rootedNodes)
                    node->RunFromSlot(*this, NOT_PHASED);
            }
        }
    } catch (...) {
        --depth_;
        queued_.clear();
        pending_.clear();
        throw;
    }
    --depth_;
}

} // namespace XamlBindingInfo
