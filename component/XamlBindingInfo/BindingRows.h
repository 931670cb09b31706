#pragma once
// How a binding class states its bindings: one row per element property, in the order of its
// table, naming the element by connection id, the target property, the source path with the
// core's own member names, the mode and the converter, fallback or write-back conversion:
//
//     void AudioDevicePage_obj1_Bindings::Declare(Rows& rows) {
//         auto AD = rows.root() / CVN_MEMBER(AD);
//         rows.oneTime(2, Targets::Visibility, AD / CVN_MEMBER(IsRenderDevice));
//         rows.twoWay(29, Targets::Value, AD / CVN_MEMBER(Volume), WriteBack::SingleNearest{});
//         rows.oneWay(29, Targets::AutomationName, AD / CVN_MEMBER(Name),
//                     Converter{L"MultiLanguageReplaceConverter", L"IDS_XXX_VOLUME"});
//         rows.staticText(14, Targets::Text, L"IDS_MIXER_AA_VOL"); // through "MultiLanguageConverter"
//     }
//
// rows.root() alone is the data root itself (a static text's value). rows.element<T>(id) starts a
// path at an element of the scope (a list item's IsSelected, with CVN_DP_MEMBER). A member read
// by several rows is read once per evaluation; members run in the order the rows first name them,
// and the leaves of a node after its members, so the declaration order is the update order.
// Beyond element properties: plain setters (CVN_SETTER), x:Load conditions (load), function
// bindings (function), mode groups (modeGroup) and one-text item templates (itemText).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "XamlBindingInfo/BindingConversions.h"
#include "XamlBindingInfo/BindingPlan.h"
#include "XamlBindingInfo/BindingTarget.h"
#include "XamlBindingInfo/Targets.h"
#include "runtime/Exception.h"

// A member of a path: its exact name, which change notifications carry, and its accessors.
#define CVN_MEMBER(Name)                                                                                               \
    ::XamlBindingInfo::MakeMember(                                                                                     \
        L"" #Name, [](const auto& o) { return o->Name(); }, [](const auto& o, auto v) { o->Name(std::move(v)); })
// A dependency property of an element on a path: tracked through its property-changed callback.
#define CVN_DP_MEMBER(Name)                                                                                            \
    ::XamlBindingInfo::MakeDpMember(                                                                                   \
        L"" #Name, [](const auto& o) { return o->Name(); }, [](const auto& o, auto v) { o->Name(std::move(v)); },      \
        [](const auto& o) { return std::remove_cvref_t<decltype(*o)>::Name##Property(); })

namespace XamlBindingInfo {

// ---- options of a row

struct Converter {
    const wchar_t* key;
    const wchar_t* parameter = nullptr;
};
// The value the element gets when the path stops at a null (markup text, as FallbackValue).
struct Fallback {
    const wchar_t* value;
};
// The item pass of a template row (x:Phase); pass 0 otherwise.
struct InPhase {
    int32_t phase;
};

// ---- the typed parts of the plan

template <class T> struct SinkFor { std::vector<const LeafOf<T>*> leaves; };
template <class X> struct ChildOf : PlanNode {
    virtual void Run(BindingState& s, const Platform::ref<X>& owner, uint32_t phase) const = 0;
};
template <class X> struct SinkFor<Platform::ref<X>> {
    std::vector<const LeafOf<Platform::ref<X>>*> leaves;
    std::vector<const ChildOf<X>*> children;
};
template <class T> inline constexpr char SinkTag = 0;

// A node's value to its members (objects) and leaves; see BindingPlan.h for the order.
template <class T>
void Deliver(BindingState& s, const PlanNode& node, const SinkFor<T>& sink, const T& v, uint32_t phase) {
    if constexpr (IsRefV<T>) {
        if (node.source >= 0) s.Listen(node.source, Platform::ref<Platform::Object>(v), v.get());
        for (auto* c : sink.children)
            if (c->property >= 0)
                s.ListenProperty(c->property, v.template try_as<Windows::UI::Xaml::DependencyObject>(),
                                 c->dependencyProperty, v.get());
        if (v) {
            for (auto* c : sink.children)
                if (phase & c->mask) c->Run(s, v, phase);
        } else {
            for (auto* c : sink.children)
                if (c->independent && (phase & c->mask)) c->Run(s, v, phase);
            for (auto* f : node.fallbacks)
                if (phase & f->mask) f->ApplyFallback(s);
        }
    }
    for (auto* l : sink.leaves)
        if (phase & l->mask) l->Apply(s, v, phase);
}

// A change notification from an object: every member a change re-runs (empty name), or those of
// that exact name (the member, and a function binding that the name asks for).
template <class X>
void RefreshChildren(BindingState& s, const SinkFor<Platform::ref<X>>& sink, void* owner,
                     const Platform::String& name) {
    Platform::ref<X> o(static_cast<X*>(owner));
    for (auto* c : sink.children) {
        if (c->isDependencyProperty || c->independent || !(c->mask & DATA_CHANGED)) continue;
        if (name.IsEmpty() || c->name == name) c->Run(s, o, DATA_CHANGED);
    }
}

template <class T> struct SinkNode {
    static void Bind(PlanNode& node, SinkFor<T>& sink) {
        node.sinkType = &SinkTag<T>;
        node.sink = &sink;
    }
};

template <class X, class U, class Get> struct MemberNode final : ChildOf<X>, SinkFor<U> {
    explicit MemberNode(Get g)
        : get(std::move(g)) {
        SinkNode<U>::Bind(*this, *this);
    }
    void Run(BindingState& s, const Platform::ref<X>& owner, uint32_t phase) const override {
        Deliver<U>(s, *this, *this, get(owner), phase);
    }
    void Refresh(BindingState& s, void* owner, const Platform::String& name) const override {
        if constexpr (IsRefV<U>) RefreshChildren<typename IsRef<U>::Element>(s, *this, owner, name);
    }
    void RunFromOwner(BindingState& s, void* owner, uint32_t phase) const override {
        Run(s, Platform::ref<X>(static_cast<X*>(owner)), phase);
    }
    Get get;
};

template <class Root> struct RootNode final : PlanNode, SinkFor<Platform::ref<Root>> {
    RootNode() { SinkNode<Platform::ref<Root>>::Bind(*this, *this); }
    void Run(BindingState& s, const Platform::ref<Root>& root, uint32_t phase) const {
        if (phase & mask) Deliver<Platform::ref<Root>>(s, *this, *this, root, phase);
    }
    void Refresh(BindingState& s, void* owner, const Platform::String& name) const override {
        RefreshChildren<Root>(s, *this, owner, name);
    }
};

// A path that starts at an element of the scope rather than at the data root.
template <class Root, class E> struct ElementRootNode final : ChildOf<Root>, SinkFor<Platform::ref<E>> {
    ElementRootNode() { SinkNode<Platform::ref<E>>::Bind(*this, *this); }
    void Run(BindingState& s, const Platform::ref<Root>&, uint32_t phase) const override { RunFromSlot(s, phase); }
    void RunFromSlot(BindingState& s, uint32_t phase) const override {
        if (!(phase & this->mask)) return;
        Deliver<Platform::ref<E>>(s, *this, *this, s.Element(this->elementSlot).template try_as<E>(), phase);
    }
    void Refresh(BindingState& s, void* owner, const Platform::String& name) const override {
        RefreshChildren<E>(s, *this, owner, name);
    }
};

template <class T, class V> struct Leaf final : LeafOf<T> {
    void Apply(BindingState& s, const T& v, uint32_t) const override {
        if constexpr (std::is_same_v<T, Platform::ref<Platform::IBox<bool>>> &&
                      std::is_same_v<V, Windows::UI::Xaml::Visibility>) {
            // A button's IsChecked shown as a visibility: undetermined leaves it as it is.
            if (v) s.Set(*this, ToObject(ToTarget<V>(v->Value())));
        } else {
            s.Set(*this, ToObject(ToTarget<V>(v)));
        }
    }
};

template <class T, class V> struct ConvertedLeaf final : LeafOf<T> {
    void Apply(BindingState& s, const T& v, uint32_t) const override {
        auto result = s.Converter(key)->Convert(ToObject(v), targetType, parameter, Platform::String());
        (void)FromObject<V>(result); // the result must be of the property's type
        s.Set(*this, result);
    }
    Platform::String key;
    Platform::ref<Platform::Object> parameter;
    Windows::UI::Xaml::Interop::TypeName targetType;
};

// An x:Load condition: true realises the element by name, false unloads it. With a converter, the
// value goes through it toward Boolean first; a null result raises the null-reference error,
// another type the invalid-cast error.
template <class T> struct LoadLeaf final : LeafOf<T> {
    void Apply(BindingState& s, const T& v, uint32_t) const override {
        bool load = false;
        if constexpr (std::is_same_v<T, bool>) load = v;
        if (!key.IsEmpty())
            load = Platform::unbox<bool>(
                s.Converter(key)->Convert(ToObject(v), ConverterTargetTypes::Named(ConverterTargetTypes::Boolean),
                                          parameter, Platform::String()));
        if (load)
            s.Realize(this->slot, name);
        else
            s.Unload(this->slot);
    }
    Platform::String name;
    Platform::String key; // the converter's, or empty
    Platform::ref<Platform::Object> parameter;
};

// Asks for a function binding: its argument's value reached it, or a full update ran.
template <class T> struct RequestLeaf final : LeafOf<T> {
    void Apply(BindingState& s, const T&, uint32_t phase) const override { s.RequestFunction(this->function, phase); }
};

// A name on an argument's object whose change asks for a function binding; it reads nothing.
template <class X> struct AskNode final : ChildOf<X> {
    void Run(BindingState& s, const Platform::ref<X>&, uint32_t phase) const override {
        s.RequestFunction(function, phase);
    }
    int function = -1;
};

// A function binding: called with the data root and the arguments read anew from it, once at
// the end of the pass that asked for it; its result goes to the rows bound to it. An argument
// whose path stops at a null before its end leaves the function uncalled.
template <class Root> struct FunctionOf {
    virtual ~FunctionOf() = default;
    virtual void Run(BindingState& s, const Platform::ref<Root>& root, uint32_t phase) const = 0;
};

template <class Root, class R> struct FunctionNode final : PlanNode, SinkFor<R>, FunctionOf<Root> {
    FunctionNode() { SinkNode<R>::Bind(*this, *this); }
    void Run(BindingState& s, const Platform::ref<Root>& root, uint32_t phase) const override {
        if (!(phase & mask)) return;
        if (auto result = call(root)) Deliver<R>(s, *this, *this, *result, phase);
    }
    std::function<std::optional<R>(const Platform::ref<Root>&)> call;
};

template <class Root> struct WriteBackOf {
    virtual ~WriteBackOf() = default;
    virtual void Run(BindingState& s, const Platform::ref<Root>& root,
                     const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) const = 0;
};

// Walks the path to the object that owns the member again, reads the element, converts and calls
// the member's setter.
template <class Root, class O, class T, class V, class Set, bool Converted>
struct WriteBackRow final : WriteBackOf<Root> {
    void Run(BindingState& s, const Platform::ref<Root>& root,
             const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) const override {
        auto o = owner(root);
        if (!o) return;
        V v = FromObject<V>(element->GetValue(property));
        if constexpr (!Converted) {
            if (auto value = FromTarget<T>(v)) set(o, std::move(*value));
        } else {
            auto back = s.Converter(converterKey)
                            ->ConvertBack(ToObject(v), ConverterTargetTypes::Named(SourceTypeName<T>()), parameter,
                                          Platform::String());
            if (Windows::UI::Xaml::DependencyProperty::IsUnset(back)) return; // the converter has no value to give
            set(o, FromObject<T>(back));
        }
    }
    std::function<Platform::ref<O>(const Platform::ref<Root>&)> owner;
    Set set;
    Platform::ref<Windows::UI::Xaml::DependencyProperty> property;
    Platform::String converterKey;
    Platform::ref<Platform::Object> parameter;
};

template <class Root> class Rows;

template <class Root> class Plan final : public PlanBase {
public:
    template <class Declare>
    Plan(int32_t rootId, Declare&& declare)
        : PlanBase(rootId) {
        root_ = AddNode<RootNode<Root>>(nullptr);
        Rows<Root> rows(*this);
        declare(rows);
        Finish();
    }
    const RootNode<Root>& Root_() const noexcept { return *root_; }
    const WriteBackOf<Root>& WriteBack(int32_t row) const { return *writeBacks_[static_cast<size_t>(row)]; }
    const FunctionOf<Root>& Function(int function) const { return *functions_[static_cast<size_t>(function)]; }
    RootNode<Root>& BuildingRoot() noexcept { return *root_; }
    void AddWriteBackRow(std::unique_ptr<WriteBackOf<Root>> row) { writeBacks_.push_back(std::move(row)); }
    // A function binding's node, and its number.
    template <class R> FunctionNode<Root, R>* AddFunctionNode(int& number) {
        auto* node = AddNode<FunctionNode<Root, R>>(nullptr);
        number = AddFunction(node);
        functions_.push_back(node);
        return node;
    }

private:
    RootNode<Root>* root_;
    std::vector<std::unique_ptr<WriteBackOf<Root>>> writeBacks_;
    std::vector<const FunctionOf<Root>*> functions_;
};

// ---- members and paths

template <class Get, class Set> struct MemberSpec {
    const wchar_t* name;
    Get get;
    Set set;
};
template <class Get, class Set, class Dp> struct DpMemberSpec {
    const wchar_t* name;
    Get get;
    Set set;
    Dp dp;
};
template <class Get, class Set> MemberSpec<Get, Set> MakeMember(const wchar_t* name, Get get, Set set) {
    return {name, std::move(get), std::move(set)};
}
template <class Get, class Set, class Dp>
DpMemberSpec<Get, Set, Dp> MakeDpMember(const wchar_t* name, Get get, Set set, Dp dp) {
    return {name, std::move(get), std::move(set), std::move(dp)};
}
// A member whose object is read but not listened to: what lies below it changes on screen at a
// full update, or when the member's owner announces the member, never by the object's own news.
template <class Get, class Set> struct UntrackedMemberSpec { MemberSpec<Get, Set> member; };
template <class Get, class Set> UntrackedMemberSpec<Get, Set> Untracked(MemberSpec<Get, Set> member) {
    return {std::move(member)};
}

template <class Root, class T> struct PathBase {
    using Type = T;
    Plan<Root>* plan = nullptr;
    PlanNode* node = nullptr;
    SinkFor<T>* sink = nullptr;
};

template <class Root> struct RootPath : PathBase<Root, Platform::ref<Root>> {
    static constexpr bool Writable = false;
    static constexpr bool Walkable = true;
    std::function<Platform::ref<Root>(const Platform::ref<Root>&)> Walk() const {
        return [](const Platform::ref<Root>& r) { return r; };
    }
};

template <class Root, class E> struct ElementPath : PathBase<Root, Platform::ref<E>> {
    static constexpr bool Writable = false;
    static constexpr bool Walkable = false;
    std::function<Platform::ref<E>(const Platform::ref<Root>&)> Walk() const { return nullptr; }
};

template <class Root, class O, class T, class Get, class Set, bool CanWalk> struct MemberPath : PathBase<Root, T> {
    using Owner = O;
    static constexpr bool Writable = CanWalk;
    static constexpr bool Walkable = CanWalk && IsRefV<T>;
    std::function<Platform::ref<O>(const Platform::ref<Root>&)> owner;
    Get get;
    Set set;

    std::function<T(const Platform::ref<Root>&)> Walk() const requires IsRefV<T> {
        if constexpr (!CanWalk)
            return nullptr;
        else
            return [owner = owner, get = get](const Platform::ref<Root>& r) -> T {
                auto o = owner(r);
                return o ? T(get(o)) : T();
            };
    }
};

// The result of a function binding, for the rows that show it (rows.function).
template <class Root, class R> struct FunctionPath : PathBase<Root, R> {
    static constexpr bool Writable = false;
    static constexpr bool Walkable = false;
    int function = -1;

    // Names on the object of path (an argument, or an object it reads) whose change asks for the
    // function as well; an empty name asks for it too.
    template <class P> FunctionPath& askedBy(const P& path, std::initializer_list<const wchar_t*> names) {
        static_assert(IsRefV<typename P::Type>, "names are asked on an object");
        using X = typename IsRef<typename P::Type>::Element;
        auto* sink = path.sink;
        for (auto* name : names) {
            auto* n = this->plan->template AddNode<AskNode<X>>(path.node);
            n->name = name;
            n->request = true;
            n->function = function;
            sink->children.push_back(n);
            this->plan->FunctionInfoAt(function).askers.push_back(n);
        }
        return *this;
    }
};

namespace Details {
template <class Root, class X, class U, class Get>
PlanNode* FindOrAddMember(Plan<Root>& plan, PlanNode* parent, SinkFor<Platform::ref<X>>& sink, const wchar_t* name,
                          const Platform::ref<Windows::UI::Xaml::DependencyProperty>& dp, const Get& get,
                          bool listened) {
    for (auto* c : parent->childNodes) {
        if (c->independent || c->request || c->isDependencyProperty != static_cast<bool>(dp) || !(c->name == name))
            continue;
        if (c->sinkType != &SinkTag<U>) throw Platform::InvalidArgumentException(L"a member read as two types");
        if (c->listened != listened)
            throw Platform::InvalidArgumentException(L"a member's object both listened to and not");
        return c;
    }
    auto* n = plan.template AddNode<MemberNode<X, U, Get>>(parent, get);
    n->name = name;
    n->isDependencyProperty = static_cast<bool>(dp);
    n->dependencyProperty = dp;
    n->listened = listened;
    sink.children.push_back(n);
    return n;
}

template <class Root, class P, class Get, class Set>
auto Extend(const P& path, const wchar_t* name, const Get& get, const Set& set,
            const Platform::ref<Windows::UI::Xaml::DependencyProperty>& dp, bool listened = true) {
    using X = typename IsRef<typename P::Type>::Element;
    using U = std::decay_t<decltype(get(std::declval<const Platform::ref<X>&>()))>;
    MemberPath<Root, X, U, Get, Set, P::Walkable> r{{}, {}, get, set};
    r.plan = path.plan;
    r.node = FindOrAddMember<Root, X, U>(*path.plan, path.node, *path.sink, name, dp, get, listened);
    r.sink = static_cast<SinkFor<U>*>(r.node->sink);
    if constexpr (P::Walkable) r.owner = path.Walk();
    return r;
}

template <class P> struct PathRoot;
template <class Root> struct PathRoot<RootPath<Root>> { using Type = Root; };
template <class Root, class E> struct PathRoot<ElementPath<Root, E>> { using Type = Root; };
template <class Root, class O, class T, class G, class S, bool W> struct PathRoot<MemberPath<Root, O, T, G, S, W>> {
    using Type = Root;
};

// How a function binding reads an argument again from the data root: nothing when the path
// stops at a null before its end.
template <class Root> auto ArgumentReader(const RootPath<Root>&) {
    return [](const Platform::ref<Root>& r) { return std::optional<Platform::ref<Root>>(r); };
}
template <class Root, class O, class T, class G, class S>
auto ArgumentReader(const MemberPath<Root, O, T, G, S, true>& path) {
    return [owner = path.owner, get = path.get](const Platform::ref<Root>& r) -> std::optional<T> {
        auto o = owner(r);
        if (!o) return std::nullopt;
        return T(get(o));
    };
}

template <class E> void CheckElement(const Platform::ref<Platform::Object>& target) {
    (void)target.as<E>();
}

template <class Tag>
constexpr bool IsWriteBackTag =
    std::is_same_v<Tag, WriteBack::Unchanged> || std::is_same_v<Tag, WriteBack::SingleNearest> ||
    std::is_same_v<Tag, WriteBack::Int32TowardZero> || std::is_same_v<Tag, WriteBack::IndeterminateAsFalse>;

// A write-back conversion a row names must be the one its types give.
template <class Option, class T, class V> constexpr bool OptionFits() {
    if constexpr (IsWriteBackTag<Option>)
        return WriteBack::Fits<Option, T, V>();
    else
        return true;
}
} // namespace Details

template <class P, class Get, class Set>
requires IsRefV<typename P::Type>
auto operator/(const P& path, const MemberSpec<Get, Set>& m) {
    return Details::Extend<typename Details::PathRoot<P>::Type>(path, m.name, m.get, m.set, nullptr);
}

template <class P, class Get, class Set>
requires IsRefV<typename P::Type>
auto operator/(const P& path, const UntrackedMemberSpec<Get, Set>& m) {
    auto r = Details::Extend<typename Details::PathRoot<P>::Type>(path, m.member.name, m.member.get, m.member.set,
                                                                  nullptr, false);
    static_assert(IsRefV<typename decltype(r)::Type>, "what is not listened to is an object");
    return r;
}

template <class P, class Get, class Set, class Dp>
requires IsRefV<typename P::Type>
auto operator/(const P& path, const DpMemberSpec<Get, Set, Dp>& m) {
    using X = typename IsRef<typename P::Type>::Element;
    return Details::Extend<typename Details::PathRoot<P>::Type>(path, m.name, m.get, m.set, m.dp(Platform::ref<X>()));
}

// ---- the rows

template <class Root> class Rows {
public:
    explicit Rows(Plan<Root>& plan)
        : plan_(plan) {}

    // The data root itself: the value of a binding without a path.
    RootPath<Root> root() const {
        RootPath<Root> p;
        p.plan = &plan_;
        p.node = &plan_.BuildingRoot();
        p.sink = &plan_.BuildingRoot();
        return p;
    }

    // A path that starts at the element connected under id (null while it is not there).
    template <class E> ElementPath<Root, E> element(int32_t id) {
        auto& root = plan_.BuildingRoot();
        PlanNode* node = nullptr;
        for (auto* c : root.childNodes)
            if (c->independent && c->elementId == id) node = c;
        if (!node) {
            auto* n = plan_.template AddNode<ElementRootNode<Root, E>>(&root);
            n->independent = true;
            n->elementId = id;
            root.children.push_back(n);
            node = n;
        }
        if (node->sinkType != &SinkTag<Platform::ref<E>>)
            throw Platform::InvalidArgumentException(L"one element read as two types");
        plan_.AddElementCheck(id, &Details::CheckElement<E>);
        ElementPath<Root, E> p;
        p.plan = &plan_;
        p.node = node;
        p.sink = static_cast<SinkFor<Platform::ref<E>>*>(node->sink);
        return p;
    }

    template <class V, class E, class P, class... O>
    Rows& oneTime(int32_t id, const Target<V, E>& target, const P& path, const O&... options) {
        return Add<Mode::OneTime>(id, target, path, options...);
    }
    template <class V, class E, class P, class... O>
    Rows& oneWay(int32_t id, const Target<V, E>& target, const P& path, const O&... options) {
        return Add<Mode::OneWay>(id, target, path, options...);
    }
    // The way in is a one-way row; the element's edits are written back to the path's last member.
    template <class V, class E, class P, class... O>
    Rows& twoWay(int32_t id, const Target<V, E>& target, const P& path, const O&... options) {
        return Add<Mode::TwoWay>(id, target, path, options...);
    }
    // A plain setter of the element (CVN_SETTER), called at every evaluation of the row.
    template <class V, class E, class P, class... O>
    Rows& oneTime(int32_t id, const SetterTarget<V, E>& target, const P& path, const O&... options) {
        return Add<Mode::OneTime>(id, target, path, options...);
    }
    template <class V, class E, class P, class... O>
    Rows& oneWay(int32_t id, const SetterTarget<V, E>& target, const P& path, const O&... options) {
        return Add<Mode::OneWay>(id, target, path, options...);
    }

    // A static text: the data root through the text converter, given the text's resource key.
    template <class V, class E> Rows& staticText(int32_t id, const Target<V, E>& target, const wchar_t* key) {
        return oneTime(id, target, root(), Converter{L"MultiLanguageConverter", key});
    }

    // An x:Load condition on the element id, found by its x:Name when it is to be realised.
    template <class P> Rows& load(int32_t id, const wchar_t* name, const P& path, Mode mode = Mode::OneTime) {
        static_assert(std::is_same_v<typename P::Type, bool>, "an x:Load condition is a Boolean");
        return AddLoad(id, name, path, mode, nullptr);
    }
    // The same, the value converted toward Boolean first ("ReverseStateConverter": loaded on false).
    template <class P>
    Rows& load(int32_t id, const wchar_t* name, const P& path, const Converter& converter, Mode mode = Mode::OneTime) {
        return AddLoad(id, name, path, mode, &converter);
    }

    // An element loaded on demand and the bound elements inside it, in document order.
    Rows& deferred(int32_t id, std::vector<int32_t> inside) {
        plan_.AddDeferred(id, std::move(inside));
        return *this;
    }

    // A function binding: f called on the data root with the values of the argument paths,
    // f(root, args...), its result the source of the rows given it. A full update asks for it, so
    // do its arguments' changes and the names of askedBy; it runs once at the end of the pass.
    template <class F, class... P> auto function(F f, const P&... arguments) {
        using R = std::decay_t<std::invoke_result_t<F, Root&, typename P::Type...>>;
        int number = -1;
        auto* node = plan_.template AddFunctionNode<R>(number);
        node->call = [f, readers = std::make_tuple(Details::ArgumentReader(arguments)...)](
                         const Platform::ref<Root>& root) -> std::optional<R> {
            return std::apply(
                [&](const auto&... read) -> std::optional<R> {
                    auto values = std::make_tuple(read(root)...);
                    return std::apply(
                        [&](auto&... v) -> std::optional<R> {
                            if (!(v.has_value() && ...)) return std::nullopt;
                            return R(std::invoke(f, *root, std::move(*v)...));
                        },
                        values);
                },
                readers);
        };
        auto& info = plan_.FunctionInfoAt(number);
        AddRequest<Platform::ref<Root>>(root(), number, info.fullUpdateRequests);
        (AddRequest<typename P::Type>(arguments, number, info.requests), ...);
        FunctionPath<Root, R> p;
        p.plan = &plan_;
        p.node = node;
        p.sink = node;
        p.function = number;
        return p;
    }

    // A mode group: the IsChecked of each button follows one Int32 member through
    // "IntEqualToValueConverter" with the button's number, one-way or two-way. A button that the
    // group unchecks writes nothing back: the converter answers no value for it.
    struct ModeButton {
        int32_t id;
        int32_t number;
    };
    template <class P> Rows& modeGroup(const P& path, Mode mode, std::initializer_list<ModeButton> buttons) {
        static_assert(std::is_same_v<typename P::Type, int32_t>, "a mode group binds an Int32 member");
        for (auto& b : buttons) {
            Options o;
            o.converterKey = L"IntEqualToValueConverter";
            o.parameter = Platform::box(Platform::String(std::to_wstring(b.number)));
            switch (mode) {
            case Mode::OneTime:
                AddRow<Mode::OneTime, true>(b.id, Targets::IsChecked, path, o);
                break;
            case Mode::OneWay:
                AddRow<Mode::OneWay, true>(b.id, Targets::IsChecked, path, o);
                break;
            case Mode::TwoWay:
                AddRow<Mode::TwoWay, true>(b.id, Targets::IsChecked, path, o);
                break;
            }
        }
        return *this;
    }

    // The one row of an item template whose root TextBlock shows a String member of the item,
    // one-time: as it is, or as a resource key through "MultiLanguageBindConverter".
    template <class Get, class Set> Rows& itemText(const MemberSpec<Get, Set>& member) {
        return oneTime(TemplateRoot(), Targets::Text, root() / member);
    }
    template <class Get, class Set> Rows& itemTextOfKey(const MemberSpec<Get, Set>& member) {
        return oneTime(TemplateRoot(), Targets::Text, root() / member, Converter{L"MultiLanguageBindConverter"});
    }

private:
    struct Options {
        const wchar_t* converterKey = nullptr;
        Platform::ref<Platform::Object> parameter;
        const Fallback* fallback = nullptr;
        int32_t phase = 0;
    };
    static void Collect(Options& o, const Converter& c) {
        o.converterKey = c.key;
        o.parameter = c.parameter ? Platform::box(Platform::String(c.parameter)) : nullptr;
    }
    static void Collect(Options& o, const Fallback& f) { o.fallback = &f; }
    static void Collect(Options& o, const InPhase& p) { o.phase = p.phase; }
    template <class Tag>
    requires Details::IsWriteBackTag<Tag>
    static void Collect(Options&, const Tag&) {}

    int32_t TemplateRoot() const {
        if (plan_.RootId() == 1) throw Platform::InvalidArgumentException(L"an item text belongs to an item template");
        return plan_.RootId();
    }

    template <Mode M, class Tgt, class P, class... O>
    Rows& Add(int32_t id, const Tgt& target, const P& path, const O&... options) {
        using T = typename P::Type;
        using V = typename Tgt::Value;
        constexpr bool converted = (std::is_same_v<O, Converter> || ...);
        static_assert((Details::OptionFits<O, T, V>() && ...), "the write-back conversion does not fit the types");
        Options o;
        (Collect(o, options), ...);
        return AddRow<M, converted>(id, target, path, o);
    }

    template <Mode M, bool Converted, class Tgt, class P>
    Rows& AddRow(int32_t id, const Tgt& target, const P& path, const Options& o) {
        using T = typename P::Type;
        using V = typename Tgt::Value;
        using E = typename Tgt::ElementType;
        constexpr bool setter = std::is_same_v<Tgt, SetterTarget<V, E>>;
        std::unique_ptr<LeafOf<T>> leaf;
        if constexpr (Converted) {
            auto c = std::make_unique<ConvertedLeaf<T, V>>();
            c->key = o.converterKey;
            c->parameter = o.parameter;
            c->targetType = ConverterTargetTypes::Named(target.converterTargetType);
            leaf = std::move(c);
        } else {
            leaf = std::make_unique<Leaf<T, V>>();
        }
        leaf->id = id;
        leaf->mask = MaskOf(M, o.phase);
        if constexpr (setter) {
            static_assert(M != Mode::TwoWay, "a plain setter has no change to write back");
            if (o.fallback) throw Platform::InvalidArgumentException(L"a plain setter takes no fallback value");
            leaf->kind = LeafKind::Setter;
            leaf->setter = [set = target.set](const Platform::ref<Windows::UI::Xaml::DependencyObject>& element,
                                              const Platform::ref<Platform::Object>& value) {
                set(*element.as<E>(), FromObject<V>(value));
            };
        } else {
            leaf->property = target.property();
        }
        if (o.fallback) {
            leaf->hasFallback = true;
            leaf->fallback = o.fallback->value;
        }
        auto* l = plan_.AddLeaf(std::move(leaf), path.node);
        path.sink->leaves.push_back(l);
        plan_.AddElementCheck(id, &Details::CheckElement<E>);
        plan_.AddPhase(o.phase);
        if constexpr (M == Mode::TwoWay) AddWriteBack<Converted>(id, target, path, o);
        return *this;
    }

    template <bool Converted, class V, class E, class P>
    void AddWriteBack(int32_t id, const Target<V, E>& target, const P& path, const Options& o) {
        static_assert(P::Writable, "a two-way row writes to a member of a path from the data root");
        using T = typename P::Type;
        auto row = std::make_unique<WriteBackRow<Root, typename P::Owner, T, V, decltype(path.set), Converted>>();
        row->owner = path.owner;
        row->set = path.set;
        row->property = target.property();
        if constexpr (Converted) {
            row->converterKey = o.converterKey;
            row->parameter = o.parameter;
        }
        plan_.AddWriteBack(id, target.hookup, row->property);
        plan_.AddWriteBackRow(std::move(row)); // the same number as its hookup
    }

    template <class P> Rows& AddLoad(int32_t id, const wchar_t* name, const P& path, Mode mode, const Converter* c) {
        auto leaf = std::make_unique<LoadLeaf<typename P::Type>>();
        leaf->kind = LeafKind::Load;
        leaf->id = id;
        leaf->mask = MaskOf(mode);
        leaf->name = name;
        if (c) {
            leaf->key = c->key;
            leaf->parameter = c->parameter ? Platform::box(Platform::String(c->parameter)) : nullptr;
        }
        auto* l = plan_.AddLeaf(std::move(leaf), path.node);
        path.sink->leaves.push_back(l);
        return *this;
    }

    template <class T, class P> void AddRequest(const P& path, int function, std::vector<PlanLeaf*>& into) {
        auto leaf = std::make_unique<RequestLeaf<T>>();
        leaf->kind = LeafKind::Request;
        leaf->function = function;
        auto* l = plan_.AddLeaf(std::move(leaf), path.node);
        path.sink->leaves.push_back(l);
        into.push_back(l);
    }

    Plan<Root>& plan_;
};

} // namespace XamlBindingInfo
