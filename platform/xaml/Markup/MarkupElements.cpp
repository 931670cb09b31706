// Element building: an element's type made, its attributes, property elements and content set, its ids connected.
#include "xaml/Markup/MarkupElements.h"

#include <memory>
#include <optional>

#include "xaml/Markup/MarkupContext.h"
#include "xaml/Markup/MarkupTemplates.h"
#include "xaml/Markup/MarkupText.h"
#include "xaml/Markup/MarkupValues.h"
#include "xaml/Markup/XamlValueConversion.h"
#include "xaml/Style.h"

namespace Windows::UI::Xaml::Markup::Details::Loading {

namespace {

// Turns parsed XML elements into live objects. BuildNode is the centre: it resolves the element's
// type, hands primitives, dictionaries, styles and templates to their own builders, and otherwise
// creates the object, recurses into property elements and content, and only then applies the
// collected assignments. The shared Context carries the current node, the resource stack, the name
// scope and the list of connections. Where the file's plans may be reused, the first build of an
// element records a NodePlan in the document's lookups, and later builds follow it instead of
// resolving names again. ConnectAll runs after the tree is built and walks the connections
// BuildNode gathered.
constexpr int kMaxDepth = 200; // elements inside elements

// What building an element sets on it, in markup order, once everything below it is built.
struct Assignment {
    // Set gives the member its one value, Add appends one item to a collection, and TemplateBind
    // carries no value, only the name in source.
    enum Kind { Set, Add, TemplateBind } kind;
    const MemberRef* member; // the file's lookups keep it
    ref<Platform::Object> value;
    // Filled only for TemplateBind: the property of the templated parent to bind to.
    String source;
    // Becomes c.current while the assignment is applied, since by then the build has moved on to
    // other nodes.
    pugi::xml_node node;
};

// Joins the element's direct text and CDATA pieces and trims the result, so indentation between
// child elements counts as no text. Text inside child elements is not included.
String TextOf(pugi::xml_node n) {
    if (!n.text()) return String();
    std::string text;
    for (auto ch : n.children())
        if (ch.type() == pugi::node_pcdata || ch.type() == pugi::node_cdata) text += ch.value();
    return String(Trim(Platform::FromUtf8(text)));
}

// Puts the boxed key in the out parameter and returns its readable form. x:Key wins over x:Name,
// and both win over the target type, so a style with either is not keyed as an implicit one. The
// value must already be built, because an implicit style's key is read from it.
String KeyOf(Context& c, pugi::xml_node n, const ref<Platform::Object>& value, ref<Platform::Object>& key) {
    if (auto a = XAttribute(*c.doc, n, "Key")) {
        key = box(Wide(a.value()));
        return Wide(a.value());
    }
    if (auto a = XAttribute(*c.doc, n, "Name")) { // a resource given only a name is keyed by it
        key = box(Wide(a.value()));
        return Wide(a.value());
    }
    if (auto s = value.try_as<Style>()) { // an implicit style: keyed by its target type
        key = box(s->TargetType());
        return s->TargetType().Name;
    }
    Fail(c, n, L"a resource needs an x:Key");
}

// Reads all attributes before any setter, so TargetType is known whatever the attribute order. The
// type is kept twice: as a type name on the style, and resolved in target, against which setter
// properties are looked up.
ref<Style> BuildStyle(Context& c, pugi::xml_node n) {
    auto style = Platform::make<Style>();
    TypeRef target;
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (IsDirective(*c.doc, n, name)) continue;
        if (name == "TargetType") {
            auto tn = TypeNameFromText(c, n, Wide(a.value()));
            style->TargetType(tn);
            target = ResolveType(c, n, Platform::ToUtf8(Trim(Wide(a.value()).View())));
        } else if (name == "BasedOn") {
            // BasedOn gets a member reference made by hand from the registry, so that
            // ValueFromText knows which member the text is for.
            MemberRef m;
            m.def = Registry().FindMember(Registry().FindByShortName(L"Style"), L"BasedOn");
            m.name = L"BasedOn";
            style->BasedOn(ValueFromText(c, n, m, Wide(a.value())).try_as<Style>());
        } else {
            Fail(c, n, L"unknown member \"" + Wide(name) + L"\" of Style");
        }
    }
    // Setters may stand directly in the style or inside Style.Setters; both forms are flattened
    // into one list in markup order and then checked alike.
    std::vector<pugi::xml_node> setters;
    for (auto ch : ElementChildren(*c.doc, n)) {
        if (Local(ch.name()) == "Style.Setters") {
            for (auto s : ElementChildren(*c.doc, ch))
                setters.push_back(s);
        } else {
            setters.push_back(ch);
        }
    }
    for (auto s : setters) {
        c.current = s;
        if (Local(s.name()) != "Setter") Fail(c, s, L"a style holds setters");
        auto property = s.attribute("Property");
        if (!property) Fail(c, s, L"a setter needs a Property");
        // Checked for each setter rather than once for the style, so a style without setters may
        // leave out its TargetType.
        if (!target.def && !target.xamlType) Fail(c, s, L"a style with setters needs a TargetType");
        MemberRef m = FindMember(c, s, target, property.value());
        // A Setter stores the dependency property itself, so a member that has only a plain set
        // function, or is known only through xamlMember, is refused here.
        if (!m || !m.def || !m.def->dp)
            Fail(c, s, L"\"" + Wide(property.value()) + L"\" is not a dependency property of " + target.fullName);
        ref<Platform::Object> value;
        // A Value attribute settles the value and the setter's children are not looked at.
        // Otherwise Setter.Value gives it: one element is built, no element means its text is
        // converted for the property, and two or more fail.
        if (auto v = s.attribute("Value")) {
            value = ValueFromText(c, s, m, Wide(v.value()));
        } else {
            for (auto ch : ElementChildren(*c.doc, s)) {
                if (Local(ch.name()) != "Setter.Value") Fail(c, ch, L"a setter holds only Setter.Value");
                auto inner = ElementChildren(*c.doc, ch);
                if (inner.size() == 1)
                    value = BuildNode(c, inner[0]);
                else if (inner.empty())
                    value = ValueFromText(c, ch, m, TextOf(ch));
                else
                    Fail(c, ch, L"Setter.Value holds one value");
            }
        }
        style->Setters()->Append(Platform::make<Setter>(m.def->dp, value));
    }
    return style;
}

// Strings and the other primitives treat blanks differently: " a " stays " a " as a String, while
// " 5 " reaches a number converter as "5" because TextOf trims it.
ref<Platform::Object> BuildPrimitive(Context& c, pugi::xml_node n, const TypeRef& t) {
    if (t.primitive == L"String") { // kept as written, blanks included
        std::string all;
        for (auto ch : n.children())
            if (ch.type() == pugi::node_pcdata || ch.type() == pugi::node_cdata) all += ch.value();
        return box(Wide(all));
    }
    if (!Registry().HasConverter(t.primitive)) Fail(c, n, L"unknown type \"x:" + t.primitive + L"\"");
    return Registry().ConvertFromString(t.primitive, TextOf(n));
}

// The plan kept for a template's element, if its first instance was built.
const NodePlan* FindPlan(Context& c, pugi::xml_node n) {
    // Without plan reuse each build resolves everything afresh. The pointer returned stays usable
    // after the lock is released, because the map owns the plan through a unique_ptr and KeepPlan
    // does not replace an entry.
    if (!c.reusePlans) return nullptr;
    auto& cache = c.doc->lookups;
    std::lock_guard l(cache.m);
    auto it = cache.plans.find(n.internal_object());
    return it == cache.plans.end() ? nullptr : it->second.get();
}

void KeepPlan(Context& c, pugi::xml_node n, std::unique_ptr<const NodePlan> plan) {
    auto& cache = c.doc->lookups;
    std::lock_guard l(cache.m);
    // emplace leaves an existing entry alone, so if the same element was recorded twice the later
    // plan is dropped and pointers to the first one, handed out by FindPlan, stay valid.
    cache.plans.emplace(n.internal_object(), std::move(plan));
}

// Whether an item is deferred is decided once here and stored beside its node, so builds from a
// plan do not ask again.
std::vector<NodePlan::Item> ItemsOf(Context& c, const std::vector<pugi::xml_node>& nodes) {
    std::vector<NodePlan::Item> items;
    items.reserve(nodes.size());
    for (auto node : nodes)
        items.push_back(NodePlan::Item{node, IsDeferred(c, node)});
    return items;
}

// How an attribute's value is made for the next instances: a shared immutable value as the file's
// value cache keeps it, or made again from its text.
NodePlan::Attribute AttributePlan(Context& c, const MemberRef& m, std::string_view text,
                                  const ref<Platform::Object>& value) {
    // Only a boxed value from plain text can be shared, and not a string or a type name. A Width
    // of "100" that converts to a boxed number may be shared; text starting with a brace, or text
    // that makes an object such as a brush, is converted again for each instance.
    if (!text.starts_with('{') && value && value.try_as<Windows::Foundation::IPropertyValue>() &&
        !Platform::is_boxed<String>(value) && !Platform::is_boxed<Interop::TypeName>(value)) {
        // The member's identity in the unshared set is the address of its registry entry, or of
        // its xamlMember when it has no such entry.
        const void* member = m.def ? static_cast<const void*>(m.def) : static_cast<const void*>(m.xamlMember.get());
        auto& cache = c.doc->lookups;
        std::lock_guard l(cache.m);
        if (!cache.unshared.count(member)) return {NodePlan::Attribute::Shared, &m, value, {}};
    }
    return {NodePlan::Attribute::PerInstance, &m, nullptr, Wide(text)};
}

// Climbs from n through its parents; the walk ends at the null node above the document.
bool IsAncestorOrSelf(pugi::xml_node ancestor, pugi::xml_node n) {
    for (auto p = n; p; p = p.parent())
        if (p == ancestor) return true;
    return false;
}

} // namespace

// Tries the ways to set a registered member in a fixed order: dependency property, plain setter,
// then add, so a member that has only add takes the value as one more item. The member must have
// been found: with neither def nor xamlMember there is nothing to call.
void SetMember(const ref<Platform::Object>& instance, const MemberRef& m, const ref<Platform::Object>& value) {
    if (m.def) {
        if (m.def->dp)
            instance.as<DependencyObject>()->SetValue(m.def->dp, value);
        else if (m.def->set)
            m.def->set(instance, value);
        else if (m.def->add)
            m.def->add(instance, value);
        else
            throw Platform::InvalidArgumentException(L"the member \"" + m.name + L"\" cannot be set");
    } else {
        m.xamlMember->SetValue(instance, value);
    }
}

void AddToMember(const ref<Platform::Object>& instance, const MemberRef& m, const ref<Platform::Object>& item) {
    if (m.def && m.def->add)
        m.def->add(instance, item);
    else
        SetMember(instance, m, item);
}

// The prefix is cut off first, so only a dot in the local name counts: local:Panel.Items is a
// property element, local:Panel is not.
bool IsPropertyElement(pugi::xml_node n) {
    return Local(n.name()).find('.') != std::string_view::npos;
}

// Leaves out text, comments and elements whose prefix is ignorable, so callers can count the
// result to tell no value, one value or several.
std::vector<pugi::xml_node> ElementChildren(const Document& d, pugi::xml_node n) {
    std::vector<pugi::xml_node> r;
    for (auto ch : n.children())
        if (ch.type() == pugi::node_element && !IsIgnorable(d, ch, Prefix(ch.name()))) r.push_back(ch);
    return r;
}

// Entries (keyed children), MergedDictionaries and ThemeDictionaries, into a new dictionary.
ref<ResourceDictionary> BuildDictionary(Context& c, pugi::xml_node n) {
    auto d = Platform::make<ResourceDictionary>();
    // Pushed before its entries are built, so an entry can refer to those above it. The guard
    // below takes it off again on return and on an exception alike, which keeps the stack matched
    // to the nesting.
    c.resources.push_back(d);
    struct Pop {
        Context& c;
        ~Pop() { c.resources.pop_back(); }
    } pop{c};
    // Attributes come before children, so Source is set while the dictionary is still empty and
    // the entries written inside are inserted afterwards.
    for (auto a : n.attributes()) {
        std::string_view name = a.name();
        if (IsDirective(*c.doc, n, name)) continue;
        if (name != "Source") Fail(c, n, L"unknown member \"" + Wide(name) + L"\" of ResourceDictionary");
        MemberRef uriMember;
        uriMember.def = Registry().FindMember(Registry().FindByShortName(L"ResourceDictionary"), L"Source");
        uriMember.name = L"Source";
        auto uri = ValueFromText(c, n, uriMember, Wide(a.value())).as<Windows::Foundation::Uri>();
        c.current = n;
        d->Source(uri);
    }
    for (auto ch : ElementChildren(*c.doc, n)) {
        c.current = ch;
        std::string_view local = Local(ch.name());
        if (local == "ResourceDictionary.MergedDictionaries") {
            for (auto m : ElementChildren(*c.doc, ch)) {
                auto merged = BuildNode(c, m).try_as<ResourceDictionary>();
                if (!merged) Fail(c, m, L"merged dictionaries hold ResourceDictionary elements");
                d->MergedDictionaries()->Append(merged);
            }
        } else if (local == "ResourceDictionary.ThemeDictionaries") {
            for (auto t : ElementChildren(*c.doc, ch)) {
                auto theme = BuildNode(c, t).try_as<ResourceDictionary>();
                auto key = XAttribute(*c.doc, t, "Key");
                if (!theme || !key) Fail(c, t, L"theme dictionaries are ResourceDictionary elements with an x:Key");
                d->ThemeDictionaries()->Insert(Wide(key.value()), theme);
            }
        } else if (IsPropertyElement(ch)) {
            Fail(c, ch, L"unknown member \"" + Wide(local) + L"\" of ResourceDictionary");
        } else {
            // The value is built before its key is worked out, since an implicit style is keyed by
            // the target type of the built object. Building moves c.current down to some
            // descendant, so it is set back to the entry.
            auto value = BuildNode(c, ch);
            c.current = ch;
            ref<Platform::Object> key;
            KeyOf(c, ch, value, key);
            d->Insert(key, value);
        }
    }
    return d;
}

// With no instance given, the object is created here; with one, the markup's root element is
// applied to that existing component. No member is set until all values below are made, so a
// failure while building children leaves the element's own members unset.
ref<Platform::Object> BuildNode(Context& c, pugi::xml_node n, ref<Platform::Object> instance) {
    if (++c.depth > kMaxDepth) Fail(c, n, L"the markup is nested too deeply");
    struct Depth {
        int& d;
        ~Depth() { --d; }
    } depthGuard{c.depth};
    c.current = n;

    // A template's element built before is built from its plan; the first one records it.
    const NodePlan* plan = instance ? nullptr : FindPlan(c, n);
    std::unique_ptr<NodePlan> recording;
    // A reference, not a copy: the recorded plan keeps this address and later builds read the type
    // through it.
    const TypeRef& t = plan ? *plan->type : ResolveType(c, n, n.name());
    // Elements handled by the early returns below never get a plan, because recording starts after
    // them. A plan therefore stands for an ordinary element and the type checks can be skipped.
    if (!plan) {
        if (!t.primitive.IsEmpty()) return BuildPrimitive(c, n, t);
        if (t.def && t.def->fullName == L"Windows.UI.Xaml.ResourceDictionary" && !instance)
            return BuildDictionary(c, n);
        if (t.def && t.def->fullName == L"Windows.UI.Xaml.Style") return BuildStyle(c, n);
        if (t.def && (t.def->fullName == L"Windows.UI.Xaml.DataTemplate" ||
                      t.def->fullName == L"Windows.UI.Xaml.Controls.ControlTemplate" ||
                      t.def->fullName == L"Windows.UI.Xaml.Controls.ItemsPanelTemplate"))
            return BuildTemplate(c, n, t);
        // A build into a given instance is not recorded, matching the lookup above, which skips
        // the plan in that case.
        if (c.reusePlans && !instance) {
            recording = std::make_unique<NodePlan>();
            recording->type = &t;
        }
    }

    if (instance) {
        if (t.def && !t.def->IsInstance(instance.get()))
            Fail(c, n,
                 L"the markup's root element " + t.fullName + L" does not fit the component " +
                     instance->GetRuntimeClassName());
    } else if (t.def) {
        if (!t.def->create) Fail(c, n, L"the type " + t.fullName + L" cannot be created from markup");
        instance = t.def->create();
    } else {
        if (!t.xamlType->IsConstructible()) Fail(c, n, L"the type " + t.fullName + L" cannot be created from markup");
        instance = t.xamlType->ActivateInstance();
        c.current = n;
    }
    if (!instance) Fail(c, n, L"the type " + t.fullName + L" made no object");

    std::optional<int32_t> connectionId;
    if (plan) {
        connectionId = plan->connectionId;
    } else if (auto id = XAttribute(c, n, "ConnectionId")) {
        auto v = ParseInteger(Wide(id.value()).View());
        // The parsed number is wider than an id, so the range is checked before the cast: 0 and
        // 2147483647 pass, -1 and 2147483648 fail.
        if (!v || *v < 0 || *v > INT32_MAX)
            Fail(c, n, L"x:ConnectionId is not a number: \"" + Wide(id.value()) + L"\"");
        connectionId = static_cast<int32_t>(*v);
        if (recording) recording->connectionId = connectionId;
    }
    // Added before anything below is built, so an element's entry comes before those of its
    // descendants. ConnectAll relies on that order.
    if (connectionId) c.connections.push_back(Connection{*connectionId, instance, n, nullptr});
    auto fe = instance.try_as<FrameworkElement>();
    if (fe) {
        fe->SetDeclaringNameScope(c.scope);
        if (auto tp = c.templatedParent.lock()) fe->SetTemplatedParent(tp);
    }
    std::vector<Assignment> ops;
    // Room for the attributes, one per property element, the content and the name. Only an
    // estimate: a property element holding several items adds more and the vector grows.
    if (plan) ops.reserve(plan->attributes.size() + plan->children.size() + plan->content.size() + 1);
    std::optional<String> name;
    const MemberRef* nameMember = nullptr;
    ref<Platform::Object> nameValue; // a string box is immutable: one serves every instance
    if (plan) {
        name = plan->name;
        nameMember = plan->nameMember;
        nameValue = plan->nameValue;
    } else if (auto a = XAttribute(c, n, "Name")) {
        name = Wide(a.value());
        nameMember = &FindMember(c, n, t, "Name");
        if (recording) {
            recording->name = name;
            recording->nameMember = nameMember;
        }
    }
    if (name) {
        // Only dependency objects enter the name scope; a named object of another kind can still
        // get its Name member set below.
        if (auto dobj = instance.try_as<DependencyObject>()) {
            c.scope->Register(*name, dobj);
            c.names.push_back(*name);
        }
        // Elements, and other types with a Name (visual states), take their x:Name as Name.
        if (fe || *nameMember) {
            if (!nameValue) nameValue = box(*name);
            if (recording) recording->nameValue = nameValue;
            // The name is queued first, so it is set before the other attributes whatever their
            // order in the markup.
            ops.push_back(Assignment{Assignment::Set, nameMember, nameValue, {}, n});
        }
    }

    // Both branches queue the same kinds of assignment; the plan's branch only skips finding
    // members and, for shared values, converting text.
    if (plan) {
        for (auto& a : plan->attributes) {
            switch (a.kind) {
            case NodePlan::Attribute::Shared:
                ops.push_back(Assignment{Assignment::Set, a.member, a.value, {}, n});
                break;
            case NodePlan::Attribute::PerInstance:
                ops.push_back(Assignment{Assignment::Set, a.member, ValueFromText(c, n, *a.member, a.text), {}, n});
                break;
            case NodePlan::Attribute::TemplateBind:
                ops.push_back(Assignment{Assignment::TemplateBind, a.member, nullptr, a.text, n});
                break;
            }
        }
    } else {
        for (auto a : n.attributes()) {
            std::string_view name = a.name();
            if (IsDirective(c, n, name)) continue;
            const MemberRef& m = FindMember(c, n, t, name);
            if (!m) {
                // Only an undotted name can be an event here. It is neither queued nor recorded,
                // so builds from the plan pass over it too.
                if (name.find('.') == std::string_view::npos && IsEventOf(t, Wide(name))) continue; // wired by Connect
                Fail(c, n, L"unknown member \"" + Wide(name) + L"\" of " + t.fullName);
            }
            auto value = AttributeValue(c, n, m, a.value());
            // Some extensions yield a marker instead of a value. A code binding queues nothing, a
            // template binding is queued by property name, and any other result falls through and
            // is set like a plain value.
            if (a.value()[0] == '{') { // a markup extension
                if (value.try_as<CodeBindingMarker>()) continue;
                if (auto tb = value.try_as<TemplateBindingMarker>()) {
                    ops.push_back(Assignment{Assignment::TemplateBind, &m, nullptr, tb->property, n});
                    if (recording)
                        recording->attributes.push_back({NodePlan::Attribute::TemplateBind, &m, nullptr, tb->property});
                    continue;
                }
            }
            if (recording) recording->attributes.push_back(AttributePlan(c, m, a.value(), value));
            ops.push_back(Assignment{Assignment::Set, &m, value, {}, n});
        }
    }

    // Counts the dictionaries setProperty leaves on the resource stack. They stay there while
    // later children and content are built, and the guard removes exactly that many when this
    // element is done or fails.
    size_t resourcesPushed = 0;
    struct PopResources {
        Context& c;
        size_t& n;
        ~PopResources() { c.resources.resize(c.resources.size() - n); }
    } popResources{c, resourcesPushed};

    // The items of a collection or the one value of a member, deferred elements kept aside.
    auto addItems = [&](const MemberRef& m, const std::vector<NodePlan::Item>& items) {
        // Deferred items use up a number too: for A, B deferred and C the ordinals are 0, 1 and 2,
        // so B keeps its place among its siblings although it is not built now.
        int32_t ordinal = 0;
        for (auto& [item, deferred] : items) {
            c.current = item;
            if (deferred) {
                // The name is what the scope files the deferred element under, so without one it
                // could not be asked for.
                auto nameAttr = XAttribute(*c.doc, item, "Name");
                if (!nameAttr) Fail(c, item, L"an element loaded on demand needs an x:Name");
                auto d = Platform::make<DeferredElement>(c, item, instance, m, ordinal);
                c.scope->AddDeferred(Wide(nameAttr.value()), d);
                // Has no id or target to connect; the entry only lets ConnectAll hand the deferred
                // element the connector in force at this place in the tree.
                c.connections.push_back(Connection{0, nullptr, item, d});
            } else {
                auto v = BuildNode(c, item);
                if (auto ui = v.try_as<UIElement>()) ui->SetMarkupOrdinal(ordinal);
                ops.push_back(Assignment{m.IsCollection() ? Assignment::Add : Assignment::Set, &m, v, {}, item});
            }
            ++ordinal;
        }
    };
    // A property element: a dictionary, the items of a collection, one value, or text.
    auto setProperty = [&](const NodePlan::Child& ch) {
        const MemberRef& m = *ch.member;
        if (ch.dictionary) {
            ref<ResourceDictionary> d;
            // A single ResourceDictionary without x:Key is the member's value itself. With an
            // x:Key it is an entry, so the property element is read as the dictionary and its
            // children as entries.
            if (ch.items.size() == 1 && Local(ch.items[0].node.name()) == "ResourceDictionary" &&
                !XAttribute(*c.doc, ch.items[0].node, "Key")) {
                d = BuildDictionary(c, ch.items[0].node);
            } else {
                d = BuildDictionary(c, ch.node); // the keyed entries directly inside
            }
            c.resources.push_back(d); // later elements of this one may refer to them
            ++resourcesPushed;
            ops.push_back(Assignment{Assignment::Set, &m, d, {}, ch.node});
        } else if (m.IsCollection()) {
            addItems(m, ch.items);
        } else if (ch.items.size() > 1) {
            Fail(c, ch.node, L"the member \"" + m.name + L"\" takes one value");
        } else if (ch.items.size() == 1) {
            addItems(m, ch.items);
        } else {
            // No child elements: the text is converted for the member, and an empty property
            // element passes an empty string.
            ops.push_back(Assignment{Assignment::Set, &m, ValueFromText(c, ch.node, m, TextOf(ch.node)), {}, ch.node});
        }
    };

    std::vector<NodePlan::Item> ownContent;
    if (plan) {
        for (auto& ch : plan->children) {
            c.current = ch.node;
            setProperty(ch);
        }
    } else {
        std::vector<pugi::xml_node> content;
        for (auto ch : ElementChildren(*c.doc, n)) {
            c.current = ch;
            if (!IsPropertyElement(ch)) {
                // Content is only collected here and built after every property element, so it can
                // use the element's resources even when they are written below it.
                content.push_back(ch);
                continue;
            }
            NodePlan::Child child;
            child.node = ch;
            child.member = &FindMember(c, ch, t, ch.name());
            if (!*child.member) Fail(c, ch, L"unknown member \"" + Wide(Local(ch.name())) + L"\" of " + t.fullName);
            child.items = ItemsOf(c, ElementChildren(*c.doc, ch));
            child.dictionary = child.member->TypeName() == L"Windows.UI.Xaml.ResourceDictionary";
            // Runs before the child is moved into the plan. The queued assignments point to the
            // member the lookups keep, not into child, so the move does not disturb them.
            setProperty(child);
            if (recording) recording->children.push_back(std::move(child));
        }
        ownContent = ItemsOf(c, content);
    }
    const std::vector<NodePlan::Item>& content = plan ? plan->content : ownContent;
    String text = plan ? plan->text : TextOf(n);
    if (!content.empty() || !text.IsEmpty()) {
        c.current = n;
        const MemberRef* cm = plan ? plan->contentMember : &ContentMember(c, t);
        if (!*cm) Fail(c, n, t.fullName + L" has no content property");
        // Text counts as one value: one element plus text makes 2 and fails for a single-valued
        // content member, while a collection takes both.
        if (!cm->IsCollection() && content.size() + (text.IsEmpty() ? 0 : 1) > 1)
            Fail(c, n, L"the content of " + t.fullName + L" is one element");
        if (recording) recording->contentMember = cm;
        addItems(*cm, content);
        if (!text.IsEmpty()) {
            if (cm->IsCollection())
                ops.push_back(Assignment{Assignment::Add, cm, box(text), {}, n});
            else
                ops.push_back(Assignment{Assignment::Set, cm, ValueFromText(c, n, *cm, text), {}, n});
        }
    }

    // Assignments run in the order queued: name, attributes, property elements, content. Every
    // value exists by now, so children are complete before they are attached.
    for (auto& op : ops) {
        c.current = op.node;
        switch (op.kind) {
        case Assignment::Set:
            SetMember(instance, *op.member, op.value);
            break;
        case Assignment::Add:
            AddToMember(instance, *op.member, op.value);
            break;
        case Assignment::TemplateBind:
            BindToTemplatedParent(c, instance, *op.member, op.source);
            break;
        }
    }
    // Kept only after the assignments went through; an exception earlier discards the half-made
    // recording. The content and text are moved out last, when nothing here reads them any more.
    if (recording) {
        recording->content = std::move(ownContent);
        recording->text = std::move(text);
        KeepPlan(c, n, std::move(recording));
    }
    return instance;
}

// Gives every recorded id to the component and to the binding connector in force there. The
// connections of a subtree directly follow that of its root, so a stack of connectors is enough:
// entries whose node is not an ancestor of the current one are popped, and the top is the nearest
// enclosing connector, or initial if none is left.
void ConnectAll(Context& c, const ref<IComponentConnector>& initial) {
    auto component = c.component.lock();
    if (!component) {
        return;
    }
    auto connector = component.try_as<IComponentConnector>();
    auto connector2 = component.try_as<IComponentConnector2>();
    std::vector<std::pair<pugi::xml_node, ref<IComponentConnector>>> scopes;
    for (auto& conn : c.connections) {
        while (!scopes.empty() && !IsAncestorOrSelf(scopes.back().first, conn.node))
            scopes.pop_back();
        ref<IComponentConnector> current = scopes.empty() ? initial : scopes.back().second;
        // A deferred element has no object yet, so it only remembers the connector for when it is
        // built.
        if (conn.deferred) {
            conn.deferred->SetConnector(current);
            continue;
        }
        if (connector) connector->Connect(conn.id, conn.target);
        if (connector2) {
            if (auto bc = connector2->GetBindingConnector(conn.id, conn.target)) {
                // The connector returned for this element also serves everything below it, and it
                // gets this element's own id as well, through the Connect at the end of the loop.
                scopes.emplace_back(conn.node, bc);
                current = bc;
            }
        }
        if (current) current->Connect(conn.id, conn.target);
    }
}

} // namespace Windows::UI::Xaml::Markup::Details::Loading
