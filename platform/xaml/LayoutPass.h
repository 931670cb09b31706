#pragma once
#pragma GCC visibility push(default)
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
class CVN_API LayoutPass {
public:
    static LayoutPass& ForCurrentThread();

    void Entered(UIElement* root);
    void Left(UIElement* root);
    void Resized(UIElement* element);
    void Run();
    bool Pending() const noexcept { return !entering_.empty() || !leaving_.empty() || !resized_.empty(); }

private:
    void Schedule();
    void Loading(UIElement* e, std::vector<Platform::ref<UIElement>>& raised);
    void Loaded(UIElement* e);
    void Unloaded(UIElement* e);
    size_t TakeChildren(const UIElement* e);

    std::vector<Platform::ref<UIElement>> entering_, leaving_, resized_;
    // The children each walk step goes over, taken as they were when it came to them (a handler
    // may change a child list meanwhile); one stack for the whole walk, not a list per element.
    std::vector<Platform::ref<UIElement>> walk_;
    bool posted_ = false;
    bool running_ = false;
};

} // namespace Windows::UI::Xaml::Details

#pragma GCC visibility pop
