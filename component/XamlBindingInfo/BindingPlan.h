#pragma once
// The bindings of one binding class as data, built once per class from its rows (BindingRows.h),
// and the state one binding object keeps while it evaluates them.
//
// The plan is a tree that mirrors the paths: the root (the data root), one node per member read
// on a path (members read twice share one node and one read), and the leaves that set element
// properties from a node's value. A node evaluates its member children in the order the rows first
// name them, then its own leaves. Nodes whose objects are watched have a tracked-source slot;
// dependency-property members read from an element have a tracked-property slot.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "XamlBindingInfo/BindingPhases.h"
#include "XamlBindingInfo/BindingTarget.h"
#include "XamlBindingInfo/XamlBindingTrackingBase.h"
#include "runtime/Object.h"
#include "runtime/TypeName.h"
#include "xaml/Data/IValueConverter.h"
#include "xaml/DependencyObject.h"
#include "xaml/FrameworkElement.h"

namespace XamlBindingInfo {

class BindingState;
class XamlBindingsBase;

// What a leaf does with its node's value.
enum class LeafKind : uint8_t {
    Property, // sets a dependency property of its element
    Setter,   // calls a plain setter of its element, whatever the value
    Load,     // an x:Load condition: realises or unloads its element
    Request,  // asks for a function binding, evaluated at the end of the pass
};

// A leaf: one element property set from the value of its node.
struct PlanLeaf {
    virtual ~PlanLeaf() = default;
    // The fallback value, when the path stops at a null before reaching the leaf's node.
    void ApplyFallback(BindingState& s) const;
    // The value into the element: its dependency property or its plain setter.
    void Give(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element,
              const Platform::ref<Platform::Object>& value) const {
        if (kind == LeafKind::Setter)
            setter(element, value);
        else
            element->SetValue(property, value);
    }
    bool GivesValue() const noexcept { return kind == LeafKind::Property || kind == LeafKind::Setter; }

    LeafKind kind = LeafKind::Property;
    int32_t id = 0; // the element's connection id
    int slot = -1;  // the element's slot in the binding object
    int index = -1; // the leaf's own number (its kept value)
    uint32_t mask = 0;
    Platform::ref<Windows::UI::Xaml::DependencyProperty> property; // property leaves
    std::function<void(const Platform::ref<Windows::UI::Xaml::DependencyObject>&,
                       const Platform::ref<Platform::Object>&)>
        setter;        // setter leaves
    int function = -1; // request leaves: the function binding they ask for
    bool hasFallback = false;
    Platform::String fallback;
};

template <class T> struct LeafOf : PlanLeaf {
    virtual void Apply(BindingState& s, const T& value, uint32_t phase) const = 0;
};

struct PlanNode {
    virtual ~PlanNode() = default;
    // Tracked objects: re-run the members under the object after a change notification.
    virtual void Refresh(BindingState& s, void* owner, const Platform::String& name) const {
        (void)s;
        (void)owner;
        (void)name;
    }
    // Dependency-property members: re-run from the element they are read from.
    virtual void RunFromOwner(BindingState& s, void* owner, uint32_t phase) const {
        (void)s;
        (void)owner;
        (void)phase;
    }
    // Element roots: re-run from the element connected under their id (null when there is none).
    virtual void RunFromSlot(BindingState& s, uint32_t phase) const {
        (void)s;
        (void)phase;
    }

    Platform::String name;
    PlanNode* parent = nullptr;
    uint32_t mask = 0;
    bool isDependencyProperty = false;
    bool independent = false; // an element root: runs whether the data root is there or not
    bool request = false;     // reads nothing: a change of its name asks for a function binding
    bool listened = true;     // its object's own change notifications are heard
    int32_t elementId = 0;    // element roots
    int elementSlot = -1;
    Platform::ref<Windows::UI::Xaml::DependencyProperty> dependencyProperty;
    std::vector<PlanNode*> childNodes;
    std::vector<PlanLeaf*> ownLeaves;
    std::vector<const PlanLeaf*> fallbacks; // leaves below with a fallback value
    int source = -1;                        // tracked-source slot of the node's object
    int property = -1;                      // tracked-property slot of a dependency-property member
    const void* sinkType = nullptr;         // what the node delivers, for rows that extend it
    void* sink = nullptr;
};

// An element of the binding scope, by connection id.
struct ElementSlot {
    int32_t id = 0;
    bool weak = false; // the scope's own root element (the page, the template root)
    std::vector<void (*)(const Platform::ref<Platform::Object>&)> checks;
    std::vector<const PlanLeaf*> leaves;
    std::vector<int32_t> writeBacks;
    std::vector<const PlanNode*> rootedNodes;
    int group = -1; // the on-demand element it lies in (or is)
    bool isGroupRoot = false;
};

// A function binding: its node (whose leaves take the result) and what asks for it.
struct FunctionInfo {
    PlanNode* node = nullptr;
    std::vector<PlanLeaf*> requests; // on the nodes of its arguments, and the data root's
    std::vector<PlanLeaf*> fullUpdateRequests;
    std::vector<PlanNode*> askers; // the names that ask for it when they change
};

// An element loaded on demand (x:Load) and the bound elements inside it, in document order.
struct DeferredGroup {
    int32_t rootId = 0;
    std::vector<int32_t> members;
};

class PlanBase {
public:
    explicit PlanBase(int32_t rootId)
        : rootId_(rootId) {}
    virtual ~PlanBase() = default;
    PlanBase(const PlanBase&) = delete;
    PlanBase& operator=(const PlanBase&) = delete;

    int32_t RootId() const noexcept { return rootId_; }
    const std::vector<ElementSlot>& Slots() const noexcept { return slots_; }
    const std::vector<std::unique_ptr<PlanLeaf>>& Leaves() const noexcept { return leaves_; }
    const std::vector<const PlanNode*>& TrackedSources() const noexcept { return sources_; }
    const std::vector<const PlanNode*>& TrackedProperties() const noexcept { return properties_; }
    const std::vector<DeferredGroup>& Deferred() const noexcept { return deferred_; }
    int SlotOf(int32_t id) const noexcept;
    int WriteBackSlot(int32_t row) const noexcept { return writeBackSlots_[static_cast<size_t>(row)]; }
    // Registers the write-back of two-way row on its element.
    void HookWriteBack(int32_t row, const Platform::ref<Windows::UI::Xaml::DependencyObject>& element,
                       XamlBindingTrackingBase& tracking) const;
    // The next item pass that has bindings after phase, or -1.
    int32_t NextPhaseAfter(int32_t phase) const noexcept;

    // Building (BindingRows.h).
    template <class N, class... A> N* AddNode(PlanNode* parent, A&&... a) {
        auto n = std::make_unique<N>(std::forward<A>(a)...);
        N* p = n.get();
        p->parent = parent;
        if (parent) parent->childNodes.push_back(p);
        nodes_.push_back(std::move(n));
        return p;
    }
    template <class L> L* AddLeaf(std::unique_ptr<L> leaf, PlanNode* node) {
        L* p = leaf.get();
        p->index = static_cast<int>(leaves_.size());
        node->ownLeaves.push_back(p);
        leafNodes_.push_back(node);
        leaves_.push_back(std::move(leaf));
        return p;
    }
    void AddElementCheck(int32_t id, void (*check)(const Platform::ref<Platform::Object>&));
    // A two-way row of element id: its number, which the element's hookup reports.
    int32_t AddWriteBack(int32_t id, WriteBackHookup hookup,
                         const Platform::ref<Windows::UI::Xaml::DependencyProperty>& property);
    void AddDeferred(int32_t rootId, std::vector<int32_t> members);
    void AddPhase(int32_t phase);
    // A function binding whose result leaves hang under node; its number.
    int AddFunction(PlanNode* node);
    FunctionInfo& FunctionInfoAt(int function) { return functions_[static_cast<size_t>(function)]; }
    // Masks, tracked slots, fallbacks and element slots, once every row is in.
    void Finish();

private:
    ElementSlot& SlotFor(int32_t id) {
        auto& slot = building_[id];
        slot.id = id;
        return slot;
    }

    int32_t rootId_;
    std::vector<std::unique_ptr<PlanNode>> nodes_; // parents before children
    std::vector<std::unique_ptr<PlanLeaf>> leaves_;
    std::vector<PlanNode*> leafNodes_;
    std::vector<ElementSlot> slots_; // ascending connection ids once finished
    struct WriteBackHook {
        int32_t id;
        WriteBackHookup hookup;
        Platform::ref<Windows::UI::Xaml::DependencyProperty> property;
    };
    std::vector<WriteBackHook> writeBacks_;
    std::vector<int> writeBackSlots_;
    std::map<int32_t, ElementSlot> building_;
    std::vector<const PlanNode*> sources_;
    std::vector<const PlanNode*> properties_;
    std::vector<DeferredGroup> deferred_;
    std::vector<int32_t> phases_;
    std::vector<FunctionInfo> functions_;
};

// What one binding object holds while it evaluates its plan: its elements, the tracked objects
// with their handlers, the values kept for elements that are not there, and the re-evaluations
// queued for elements that come and go.
class BindingState {
public:
    BindingState(const PlanBase& plan, XamlBindingsBase& owner);
    ~BindingState();
    BindingState(const BindingState&) = delete;
    BindingState& operator=(const BindingState&) = delete;

    Platform::ref<Windows::UI::Xaml::DependencyObject> Element(int slot) const;
    // A leaf's value: into its element, or kept until the element is connected.
    void Set(const PlanLeaf& leaf, const Platform::ref<Platform::Object>& value);
    Platform::ref<Windows::UI::Xaml::Data::IValueConverter> Converter(const Platform::String& key);

    void Listen(int source, const Platform::ref<Platform::Object>& object, void* typed);
    void ListenProperty(int property, const Platform::ref<Windows::UI::Xaml::DependencyObject>& element,
                        const Platform::ref<Windows::UI::Xaml::DependencyProperty>& dp, void* typed);
    void ReleaseAll() noexcept;

    // Runs f as one evaluation; queued re-evaluations run when the outermost one ends. One that
    // fails takes its queued work with it, so nothing of it runs inside the next evaluation.
    template <class F> void Evaluate(F&& f) {
        ++depth_;
        try {
            f();
        } catch (...) {
            if (--depth_ == 0) {
                queued_.clear();
                pending_.clear();
            }
            throw;
        }
        if (--depth_ == 0) RunQueued();
    }

    void PropertyChanged(const Platform::ref<Platform::Object>& sender, const Platform::String& name);
    void DependencyPropertyChanged(const Platform::ref<Windows::UI::Xaml::DependencyObject>& sender,
                                   const Platform::ref<Windows::UI::Xaml::DependencyProperty>& dp);

    void Connect(int32_t id, const Platform::ref<Platform::Object>& target, bool initialized);
    void Disconnect(int32_t id);
    int32_t UnloadableIdOf(const Windows::UI::Xaml::DependencyObject* element) const;

    // Marks a function binding to be evaluated at the end of the outermost evaluation; however
    // often it is asked for, it runs once, with every phase that asked.
    void RequestFunction(int function, uint32_t phase) { pending_[function] |= phase; }

    // x:Load conditions: realise the element by name through the scope's root, or unload it.
    void Realize(int slot, const Platform::String& name);
    void Unload(int slot);
    void NameRoot(const Platform::ref<Windows::UI::Xaml::FrameworkElement>& root) { nameRoot_ = root; }

private:
    struct ElementRef {
        Platform::ref<Windows::UI::Xaml::DependencyObject> strong;
        Platform::weak<Windows::UI::Xaml::DependencyObject> weakRef;
    };
    void DisconnectOne(int slot);
    void Queue(int slot);
    void RunQueued();

    const PlanBase& plan_;
    XamlBindingsBase& owner_;
    std::vector<ElementRef> elements_;
    std::vector<TrackedSource> sources_;
    std::vector<TrackedProperty> properties_;
    std::vector<Platform::ref<Platform::Object>> kept_;
    std::vector<bool> hasKept_;
    std::deque<int> queued_;
    std::map<int, uint32_t> pending_; // function bindings asked for, by number
    int depth_ = 0;
    Platform::weak<Windows::UI::Xaml::FrameworkElement> nameRoot_;
};

} // namespace XamlBindingInfo
