#pragma once
#pragma GCC visibility push(default)
#include <cstdint>
#include <vector>

#include "runtime/Object.h"

namespace Windows::UI::Xaml {
class UIElement;
}

namespace Windows::UI::Xaml::Details {

// The layout pass of one UI thread. A change to the live tree queues one pass as a Normal
// dispatcher item (one pass however many changes come before it runs). The pass raises, in order:
//   1. Loading on every element that entered the live tree, parents before children; a control
//      applies its template right after its own Loading, so template parts get theirs next;
//   2. SizeChanged where an element's actual size changed (an explicit Width/Height, or a size
//      the host or a test set);
//   3. Loaded on the same elements, children before parents (the page last);
//   4. Unloaded on every loaded element that left the live tree, children before parents.
// So after a navigation the new page's Loading and Loaded come before the old page's Unloaded.
// An element that enters and leaves again before the pass raises nothing. Work that the
// handlers cause (a navigation in Loaded) goes to the next pass.
//
// The roots of one pass nest (the window's content, a page, each list item realised under it),
// and every walk after the first over a subtree would find nothing to do. So each walk step
// marks its element quiet: walked in this phase, or settled (every element below at rest: in
// the live tree and loaded, or out of it and not). What could give a walk work below a quiet
// element (a child added, an element entering or leaving the live tree) clears the mark on it
// and up the parents; a quiet element is passed over. Passing over changes no event: the walk
// would raise nothing there. (A child removed leaves the live tree and is a root of its own.)
class CVN_API LayoutPass {
public:
    static LayoutPass& ForCurrentThread();

    void Entered(UIElement* root);
    void Left(UIElement* root);
    void Resized(UIElement* element);
    // Before a child is added to element, or element enters or leaves the live tree.
    void Disturbed(UIElement* element) noexcept;
    void Run();
    bool Pending() const noexcept { return !entering_.empty() || !leaving_.empty() || !resized_.empty(); }
    // Whether walks pass over quiet elements (on unless a test compares the two).
    void PassOverQuiet(bool on) noexcept { passOverQuiet_ = on; }

private:
    void Schedule();
    void Loading(UIElement* e, std::vector<Platform::ref<UIElement>>& raised);
    void Loaded(UIElement* e);
    void Unloaded(UIElement* e);
    size_t TakeChildren(const UIElement* e);
    void BeginPhase() noexcept;
    bool Marked(const UIElement* e) const noexcept;
    bool Quiet(const UIElement* e) const noexcept;
    void Settle(UIElement* e, size_t from, size_t to) noexcept;

    std::vector<Platform::ref<UIElement>> entering_, leaving_, resized_;
    // The children each walk step goes over, taken as they were when it came to them (a handler
    // may change a child list meanwhile); one stack for the whole walk, not a list per element.
    std::vector<Platform::ref<UIElement>> walk_;
    uint64_t phase_ = 0; // of the walks now running
    bool passOverQuiet_ = true;
    bool posted_ = false;
    bool running_ = false;
};

} // namespace Windows::UI::Xaml::Details

#pragma GCC visibility pop
