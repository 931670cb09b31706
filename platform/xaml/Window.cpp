#include "xaml/Window.h"

#include "runtime/Exception.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/FrameworkElement.h"

namespace Windows::UI::Xaml {

using Platform::ref;

namespace {
thread_local ref<Window> tWindow;
}

Window::Window()
    : dispatcher_(Core::CoreDispatcher::GetForCurrentThread()) {}
Window::~Window() = default;

ref<Window> Window::Current() {
    return tWindow;
}

ref<Window> Window::CreateForCurrentThread() {
    if (tWindow) Platform::ThrowHResult(HRESULT_INVALID_STATE, L"this thread already has a window");
    if (!Core::CoreDispatcher::GetForCurrentThread())
        Platform::ThrowHResult(HRESULT_INVALID_STATE, L"a window needs a thread with a dispatcher");
    tWindow = ref<Window>(new Window, Platform::Details::AdoptTag{});
    return tWindow;
}

void Window::CheckAccess() const {
    if (dispatcher_ && !dispatcher_->HasThreadAccess())
        throw Platform::WrongThreadException(L"the window belongs to another thread");
}

ref<UIElement> Window::Content() const {
    CheckAccess();
    return content_;
}

namespace {
void ApplyBounds(const ref<UIElement>& content, Windows::Foundation::Rect b) {
    if (auto fe = content.try_as<FrameworkElement>()) fe->SetActualSize(b.Width, b.Height);
}
} // namespace

void Window::Content(ref<UIElement> content) {
    CheckAccess();
    if (content == content_) return;
    if (content && content->VisualParent())
        throw Platform::InvalidArgumentException(L"Element is already the child of another element.");
    if (content_) content_->SetLiveRoot(false);
    content_ = std::move(content);
    if (content_) {
        content_->SetLiveRoot(true);
        ApplyBounds(content_, bounds_);
    }
}

void Window::Activate() {
    CheckAccess();
    activated_ = true;
    ++activationCount_;
}

void Window::SetTitleBar(ref<UIElement> titleBar) {
    CheckAccess();
    titleBar_ = std::move(titleBar);
}

void Window::SetBounds(Windows::Foundation::Rect bounds) {
    CheckAccess();
    bounds_ = bounds;
    if (content_) ApplyBounds(content_, bounds_);
}

void Window::Close() {
    CheckAccess();
    Content(nullptr);
    // A flyout or popup left open goes with the window, as the framework's popup root does.
    Controls::Primitives::Details::CloseThreadOverlays();
    titleBar_ = nullptr;
    activated_ = false;
    if (tWindow.get() == this) tWindow = nullptr;
}

} // namespace Windows::UI::Xaml
