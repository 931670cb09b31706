#include "xaml/Controls/CheckBox.h"

#include <algorithm>
#include <exception>
#include <unordered_map>

#include "xaml/Input/RoutedEvents.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::ref;

CVN_REGISTER_DP(RadioButton, GroupName, Platform::String, nullptr, &RadioButton::OnGroupNameChanged)

namespace {
constexpr int kMaxGroupDepth = 256; // how deep below the root a partner is looked for

// The buttons of each group name on this thread, so a check finds its partners without walking
// the tree. Kept weakly; the buttons gone are swept as a group grows.
class NamedGroups {
public:
    static NamedGroups& ForCurrentThread() {
        thread_local NamedGroups groups;
        return groups;
    }
    void Join(const Platform::String& name, RadioButton* button) {
        auto& g = groups_[name];
        if (g.members.size() >= g.sweepAt) {
            std::erase_if(g.members, [](const Platform::weak<RadioButton>& w) { return !w.lock(); });
            g.sweepAt = std::max<size_t>(16, 2 * g.members.size());
        }
        g.members.emplace_back(button);
    }
    void Leave(const Platform::String& name, const RadioButton* button) {
        auto it = groups_.find(name);
        if (it == groups_.end()) return;
        std::erase_if(it->second.members, [&](const Platform::weak<RadioButton>& w) {
            auto b = w.lock();
            return !b || b.get() == button;
        });
        if (it->second.members.empty()) groups_.erase(it);
    }
    std::vector<ref<RadioButton>> Members(const Platform::String& name) const {
        std::vector<ref<RadioButton>> out;
        if (auto it = groups_.find(name); it != groups_.end())
            for (auto& w : it->second.members)
                if (auto b = w.lock()) out.push_back(std::move(b));
        return out;
    }

private:
    struct Group {
        std::vector<Platform::weak<RadioButton>> members;
        size_t sweepAt = 16;
    };
    std::unordered_map<Platform::String, Group> groups_;
};

// The element's ancestors, from the top of its visual tree down, and its own depth below it.
std::vector<ref<UIElement>> VisualAncestors(const ref<UIElement>& e) {
    std::vector<ref<UIElement>> chain;
    for (auto p = e->VisualParent(); p; p = p->VisualParent())
        chain.push_back(p);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

// The positions among their siblings of the element and its ancestors below the top: the
// element's place in a walk of the tree in document order.
std::vector<size_t> TreePosition(const ref<UIElement>& e, const std::vector<ref<UIElement>>& ancestors) {
    std::vector<size_t> position;
    for (size_t level = 0; level < ancestors.size(); ++level) {
        const auto& parent = ancestors[level];
        const UIElement* child = level + 1 < ancestors.size() ? ancestors[level + 1].get() : e.get();
        size_t i = 0;
        while (i < parent->VisualChildCount() && parent->VisualChild(i).get() != child)
            ++i;
        position.push_back(i);
    }
    return position;
}
} // namespace

void RadioButton::OnGroupNameChanged(ref<DependencyObject> sender, ref<DependencyPropertyChangedEventArgs>) {
    auto self = sender.as<RadioButton>();
    auto name = self->GroupName();
    if (name == self->joinedGroup_) return;
    auto& groups = NamedGroups::ForCurrentThread();
    if (!self->joinedGroup_.IsEmpty()) groups.Leave(self->joinedGroup_, self.get());
    if (!name.IsEmpty()) groups.Join(name, self.get());
    self->joinedGroup_ = name;
}

// A named group is every button of the name in the visual tree of this one's root (the top of
// its route); the unnamed group is the unnamed buttons beside it.
std::vector<ref<RadioButton>> RadioButton::GroupPartners() const {
    std::vector<ref<RadioButton>> out;
    ref<UIElement> self(const_cast<RadioButton*>(this));
    auto group = GroupName();
    if (group.IsEmpty()) {
        auto parent = VisualParent();
        if (!parent) return out;
        for (size_t i = 0; i < parent->VisualChildCount(); ++i)
            if (auto rb = parent->VisualChild(i).try_as<RadioButton>();
                rb && rb.get() != this && rb->GroupName().IsEmpty())
                out.push_back(rb);
        return out;
    }
    ref<UIElement> root = self;
    for (auto p = Input::Details::RouteParent(root); p; p = Input::Details::RouteParent(p))
        root = p;
    struct Found {
        ref<RadioButton> button;
        std::vector<ref<UIElement>> ancestors;
    };
    std::vector<Found> found;
    for (auto& rb : NamedGroups::ForCurrentThread().Members(group)) {
        if (rb.get() == this || rb->GroupName() != group) continue;
        auto ancestors = VisualAncestors(rb);
        const UIElement* top = ancestors.empty() ? rb.get() : ancestors.front().get();
        if (top != root.get() || ancestors.size() > kMaxGroupDepth) continue;
        found.push_back(Found{std::move(rb), std::move(ancestors)});
    }
    if (found.size() > 1) {
        std::vector<std::pair<std::vector<size_t>, size_t>> order;
        for (size_t i = 0; i < found.size(); ++i)
            order.emplace_back(TreePosition(found[i].button, found[i].ancestors), i);
        std::sort(order.begin(), order.end());
        for (auto& [position, i] : order)
            out.push_back(found[i].button);
    } else {
        for (auto& f : found)
            out.push_back(std::move(f.button));
    }
    return out;
}

void RadioButton::OnToggle() {
    auto now = IsChecked();
    if (!now || !now->Value()) IsChecked(true);
}

void RadioButton::OnIsCheckedChanged(const ref<Platform::IBox<bool>>& now) {
    ref<RadioButton> keep(this);
    // A partner whose unchecking raises stops neither the others nor this one's Checked; the first
    // error is raised after them.
    std::exception_ptr failure;
    if (now && now->Value()) {
        for (auto& partner : GroupPartners()) {
            // A partner's handler may already have changed this one's state again.
            auto mine = IsChecked();
            if (!mine || !mine->Value()) break;
            auto theirs = partner->IsChecked();
            if (!theirs || !theirs->Value()) continue;
            try {
                partner->IsChecked(false);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
    }
    ToggleButton::OnIsCheckedChanged(now);
    if (failure) std::rethrow_exception(failure);
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    constexpr const wchar_t* kToggleButton = L"Windows.UI.Xaml.Controls.Primitives.ToggleButton";
    r.Type<CheckBox>(L"Windows.UI.Xaml.Controls.CheckBox", kToggleButton);
    r.Type<RadioButton>(L"Windows.UI.Xaml.Controls.RadioButton", kToggleButton).Dps({RadioButton::GroupNameProperty()});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
