#include "xaml/LayoutPass.h"

#include <utility>

#include "runtime/ErrorReport.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/UIElement.h"

namespace Windows::UI::Xaml::Details {

using Platform::ref;

LayoutPass& LayoutPass::ForCurrentThread() {
    thread_local LayoutPass pass;
    return pass;
}

void LayoutPass::Schedule() {
    if (posted_) return;
    auto dispatcher = Core::CoreDispatcher::GetForCurrentThread();
    if (!dispatcher || dispatcher->IsShutdown()) return; // no UI thread: nothing will pump it
    posted_ = true;
    dispatcher->RunAsync(Core::CoreDispatcherPriority::Normal, [this] { Run(); });
}

void LayoutPass::Entered(UIElement* root) {
    entering_.emplace_back(root);
    Schedule();
}

void LayoutPass::Left(UIElement* root) {
    leaving_.emplace_back(root);
    Schedule();
}

void LayoutPass::Resized(UIElement* element) {
    if (!element->resizeQueued_) {
        element->resizeQueued_ = true;
        resized_.emplace_back(element);
    }
    Schedule();
}

namespace {
constexpr uint64_t kSettled = UINT64_MAX; // phases never come to it
} // namespace

void LayoutPass::BeginPhase() noexcept {
    ++phase_;
}

// A mark of this phase, or settled; a mark of an earlier phase means nothing.
bool LayoutPass::Marked(const UIElement* e) const noexcept {
    return e->quiet_ != 0 && (e->quiet_ == kSettled || e->quiet_ == phase_);
}

bool LayoutPass::Quiet(const UIElement* e) const noexcept {
    return passOverQuiet_ && Marked(e);
}

// A walk that is still to come to element sees the change itself; only a walk that took its
// children already, or passed over it, would miss it. Above the first element that is not
// quiet nothing is: a mark is set only where the marks below were.
void LayoutPass::Disturbed(UIElement* element) noexcept {
    for (UIElement* e = element; e && Marked(e); e = e->parent_)
        e->quiet_ = 0;
}

// At the end of a walk step: settled when nothing changed below since the step began and every
// element there is at rest (loaded while in the live tree; neither loaded nor half-way out of it).
void LayoutPass::Settle(UIElement* e, size_t from, size_t to) noexcept {
    if (e->quiet_ != phase_ || e->live_ != e->loaded_ || e->loadingRaised_) return;
    for (size_t i = from; i < to; ++i)
        if (walk_[i]->quiet_ != kSettled) return;
    e->quiet_ = kSettled;
}

namespace {
// Gives back, when a walk step ends, the children it took (held to the end of the step, as its
// own copy was).
struct Untake {
    std::vector<ref<UIElement>>& walk;
    size_t from;
    size_t to = walk.size();
    ~Untake() { walk.resize(from); }
};
} // namespace

size_t LayoutPass::TakeChildren(const UIElement* e) {
    size_t from = walk_.size();
    walk_.insert(walk_.end(), e->children_.begin(), e->children_.end());
    return from;
}

void LayoutPass::Loading(UIElement* e, std::vector<ref<UIElement>>& raised) {
    if (Quiet(e)) return;
    ref<UIElement> keep(e);
    if (e->live_ && !e->loaded_ && !e->loadingRaised_) {
        e->loadingRaised_ = true;
        raised.push_back(keep);
        Platform::RunReported("Loading", [&] { e->OnLoadingStep(); });
    }
    e->quiet_ = phase_;
    size_t from = TakeChildren(e); // after the step: a template applied there is walked too
    Untake untake{walk_, from};
    for (size_t i = from; i < untake.to; ++i)
        Loading(walk_[i].get(), raised);
    Settle(e, from, untake.to);
}

void LayoutPass::Loaded(UIElement* e) {
    if (Quiet(e)) return;
    ref<UIElement> keep(e);
    e->quiet_ = phase_;
    size_t from = TakeChildren(e);
    Untake untake{walk_, from};
    for (size_t i = from; i < untake.to; ++i)
        Loaded(walk_[i].get());
    if (e->loadingRaised_ && !e->loaded_) {
        e->loadingRaised_ = false;
        if (e->live_) {
            e->loaded_ = true;
            Platform::RunReported("Loaded", [&] { e->OnLoadedStep(); });
        }
    }
    Settle(e, from, untake.to);
}

void LayoutPass::Unloaded(UIElement* e) {
    if (Quiet(e)) return;
    ref<UIElement> keep(e);
    e->quiet_ = phase_;
    size_t from = TakeChildren(e);
    Untake untake{walk_, from};
    for (size_t i = from; i < untake.to; ++i)
        Unloaded(walk_[i].get());
    if (!e->live_) {
        e->loadingRaised_ = false;
        if (e->loaded_) {
            e->loaded_ = false;
            Platform::RunReported("Unloaded", [&] { e->OnUnloadedStep(); });
        }
    }
    Settle(e, from, untake.to);
}

void LayoutPass::Run() {
    if (running_) return;
    running_ = true;
    posted_ = false;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{running_};

    auto entering = std::exchange(entering_, {});
    std::vector<ref<UIElement>> raised;
    BeginPhase();
    for (auto& r : entering)
        Loading(r.get(), raised);

    // The mark keeps each element once in the list; it is cleared before any handler runs, so a
    // size set from a handler goes to the next pass.
    auto resized = std::exchange(resized_, {});
    for (auto& e : raised)
        if (!std::exchange(e->resizeQueued_, true)) resized.push_back(e);
    for (auto& e : resized)
        e->resizeQueued_ = false;
    for (auto& e : resized)
        Platform::RunReported("SizeChanged", [&] { e->OnArrangeStep(); });

    BeginPhase();
    for (auto& r : entering)
        Loaded(r.get());

    auto leaving = std::exchange(leaving_, {});
    BeginPhase();
    for (auto& r : leaving)
        Unloaded(r.get());
}

} // namespace Windows::UI::Xaml::Details
