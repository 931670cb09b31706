#include "xaml/UIElement.h"

#include <algorithm>
#include <limits>

#include "runtime/Exception.h"
#include "xaml/LayoutPass.h"

namespace Windows::UI::Xaml {

using Platform::box;
using Platform::ref;

CVN_REGISTER_DP(UIElement, Visibility, Xaml::Visibility, box(Xaml::Visibility::Visible), nullptr)
CVN_REGISTER_DP(UIElement, Opacity, double, box(1.0), nullptr)
CVN_REGISTER_DP(UIElement, IsHitTestVisible, bool, box(true), nullptr)

UIElement::UIElement() = default;

UIElement::~UIElement() {
    for (auto& c : children_) {
        c->parent_ = nullptr;
        c->logicalParent_ = nullptr;
    }
}

size_t UIElement::VisualChildCount() const {
    CheckAccess();
    return children_.size();
}

ref<UIElement> UIElement::VisualChild(size_t index) const {
    CheckAccess();
    if (index >= children_.size()) throw Platform::OutOfBoundsException(L"no visual child at that index");
    return children_[index];
}

ref<UIElement> UIElement::VisualParent() const {
    CheckAccess();
    return ref<UIElement>(parent_);
}

size_t UIElement::IndexOfVisualChild(const UIElement* child) const noexcept {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return i;
    return SIZE_MAX;
}

void UIElement::InsertVisualChild(size_t index, const ref<UIElement>& child, DependencyObject* logicalParent) {
    CheckAccess();
    if (!child) throw Platform::NullReferenceException(L"null child element");
    if (child->parent_ || (child->liveRoot_ && !child->separate_))
        throw Platform::InvalidArgumentException(L"Element is already the child of another element.");
    for (UIElement* p = this; p; p = p->parent_)
        if (p == child.get()) throw Platform::InvalidArgumentException(L"an element cannot be its own descendant");
    index = std::min(index, children_.size());
    Details::LayoutPass::ForCurrentThread().Disturbed(this);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->ChangeInheritanceParent([&] {
        child->parent_ = this;
        child->logicalParent_ = logicalParent;
    });
    if (live_ && child->parent_ == this && !child->separate_) {
        child->SetLive(true);
        Details::LayoutPass::ForCurrentThread().Entered(child.get());
    }
}

void UIElement::RemoveVisualChild(UIElement* child) {
    CheckAccess();
    size_t i = IndexOfVisualChild(child);
    if (i == SIZE_MAX) return;
    ref<UIElement> keep = children_[i];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
    keep->ChangeInheritanceParent([&] {
        keep->parent_ = nullptr;
        keep->logicalParent_ = nullptr;
    });
    if (keep->live_ && !keep->separate_) {
        keep->SetLive(false);
        Details::LayoutPass::ForCurrentThread().Left(keep.get());
    }
}

void UIElement::RemoveAllVisualChildren() {
    while (!children_.empty())
        RemoveVisualChild(children_.back().get());
}

void UIElement::SetLiveRoot(bool live) {
    CheckAccess();
    if (liveRoot_ == live) return;
    if (live && parent_ && !separate_)
        throw Platform::InvalidArgumentException(L"Element is already the child of another element.");
    liveRoot_ = live;
    SetLive(live);
    if (live)
        Details::LayoutPass::ForCurrentThread().Entered(this);
    else
        Details::LayoutPass::ForCurrentThread().Left(this);
}

void UIElement::SetLive(bool live) {
    if (live_ == live) return;
    Details::LayoutPass::ForCurrentThread().Disturbed(this);
    live_ = live;
    for (auto& c : children_)
        if (!c->separate_) c->SetLive(live);
}

DependencyObject* UIElement::InheritanceParent() const noexcept {
    return parent_;
}

void UIElement::ForEachInheritanceChild(const std::function<void(DependencyObject&)>& f) const {
    auto snapshot = children_;
    for (auto& c : snapshot)
        f(*c);
}

void UIElement::UpdateLayout() {
    CheckAccess();
    Details::LayoutPass::ForCurrentThread().Run();
}

} // namespace Windows::UI::Xaml
