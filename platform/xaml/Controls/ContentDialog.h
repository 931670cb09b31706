#pragma once
#pragma GCC visibility push(default)
#include <exception>

#include "runtime/Async.h"
#include "runtime/Event.h"
#include "runtime/EventHandler.h"
#include "xaml/Controls/ContentControl.h"

namespace Windows::UI::Xaml::Controls {

enum class ContentDialogResult : int32_t { None = 0, Primary = 1, Secondary = 2 };
enum class ContentDialogButton : int32_t { None = 0, Primary = 1, Secondary = 2, Close = 3 };

class ContentDialog;

class CVN_API ContentDialogOpenedEventArgs final
    : public Platform::Implements<ContentDialogOpenedEventArgs, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ContentDialogOpenedEventArgs")
};

class CVN_API ContentDialogClosingEventArgs final
    : public Platform::Implements<ContentDialogClosingEventArgs, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ContentDialogClosingEventArgs")
    explicit ContentDialogClosingEventArgs(ContentDialogResult result)
        : result_(result) {}
    ContentDialogResult Result() const noexcept { return result_; }
    bool Cancel() const noexcept { return cancel_; }
    void Cancel(bool value) noexcept { cancel_ = value; }

private:
    ContentDialogResult result_;
    bool cancel_ = false;
};

class CVN_API ContentDialogClosedEventArgs final
    : public Platform::Implements<ContentDialogClosedEventArgs, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ContentDialogClosedEventArgs")
    explicit ContentDialogClosedEventArgs(ContentDialogResult result)
        : result_(result) {}
    ContentDialogResult Result() const noexcept { return result_; }

private:
    ContentDialogResult result_;
};

class CVN_API ContentDialogButtonClickEventArgs final
    : public Platform::Implements<ContentDialogButtonClickEventArgs, Platform::Object> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ContentDialogButtonClickEventArgs")
    bool Cancel() const noexcept { return cancel_; }
    void Cancel(bool value) noexcept { cancel_ = value; }

private:
    bool cancel_ = false;
};

using ContentDialogOpenedHandler = Windows::Foundation::TypedEventHandler<ContentDialog, ContentDialogOpenedEventArgs>;
using ContentDialogClosingHandler =
    Windows::Foundation::TypedEventHandler<ContentDialog, ContentDialogClosingEventArgs>;
using ContentDialogClosedHandler = Windows::Foundation::TypedEventHandler<ContentDialog, ContentDialogClosedEventArgs>;
using ContentDialogButtonClickHandler =
    Windows::Foundation::TypedEventHandler<ContentDialog, ContentDialogButtonClickEventArgs>;

// A modal dialog. One dialog is open at a time on a thread: ShowAsync while one is open (this
// one or another) shows nothing, raises nothing and answers an operation that has already ended
// with ContentDialogResult::None (where the real framework raises an error, which page code
// does not catch).
//
// A dialog is in the live tree only while it is open: one declared in a page is a visual child
// of the page, but is not loaded with it. ShowAsync opens it at once as a live root of its own
// above the window's content (Loading and Loaded come with the next layout pass) and raises
// Opened on a later dispatcher pass, at Normal priority, if it is still open then. While it is
// open, input outside it is refused (Input/InputSimulation.h). A button (AnswerDialog) raises
// its click event (PrimaryButtonClick, SecondaryButtonClick or CloseButtonClick); Cancel there
// keeps the dialog open. Otherwise the dialog closes at once: Closing (Cancel keeps it open),
// Closed, the open slot freed, then the operation ends with the result (Primary, Secondary, or
// None for the close button and Hide); Unloaded follows with the next layout pass. All of that
// happens inside the click, so work the click handler posts to the dispatcher finds the dialog
// closed and may open another. A handler that raises does not keep the dialog open: the click
// or the close goes on to its end (no Cancel is honoured) and the first error then propagates.
class CVN_API ContentDialog : public Platform::Implements<ContentDialog, ContentControl> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ContentDialog")
    ContentDialog();
    ~ContentDialog() override;

    CVN_DEPENDENCY_PROPERTY(Platform::ref<Platform::Object>, Title)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<DataTemplate>, TitleTemplate)
    CVN_DEPENDENCY_PROPERTY(Platform::String, PrimaryButtonText)
    CVN_DEPENDENCY_PROPERTY(Platform::String, SecondaryButtonText)
    CVN_DEPENDENCY_PROPERTY(Platform::String, CloseButtonText)
    CVN_DEPENDENCY_PROPERTY(bool, IsPrimaryButtonEnabled)
    CVN_DEPENDENCY_PROPERTY(bool, IsSecondaryButtonEnabled)
    CVN_DEPENDENCY_PROPERTY(ContentDialogButton, DefaultButton)

    Platform::ref<Windows::Foundation::IAsyncOperation<ContentDialogResult>> ShowAsync();
    void Hide();
    bool IsOpen() const noexcept { return open_; }
    // The thread's open dialog, or null.
    static Platform::ref<ContentDialog> OpenDialog();

    Windows::Foundation::EventRegistrationToken Opened(ContentDialogOpenedHandler handler);
    void Opened(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken Closing(ContentDialogClosingHandler handler);
    void Closing(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken Closed(ContentDialogClosedHandler handler);
    void Closed(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken PrimaryButtonClick(ContentDialogButtonClickHandler handler);
    void PrimaryButtonClick(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken SecondaryButtonClick(ContentDialogButtonClickHandler handler);
    void SecondaryButtonClick(Windows::Foundation::EventRegistrationToken token);
    Windows::Foundation::EventRegistrationToken CloseButtonClick(ContentDialogButtonClickHandler handler);
    void CloseButtonClick(Windows::Foundation::EventRegistrationToken token);

    // Framework use (input simulation): the user pressed a button of the open dialog.
    void OnButtonPressed(ContentDialogButton button);
    void DescribeValues(std::vector<std::pair<Platform::String, Platform::String>>& out) const override;

private:
    // error: what the click handler raised; it propagates once the dialog has closed.
    bool Close(ContentDialogResult result, std::exception_ptr error = nullptr);

    bool open_ = false;
    bool ownRoot_ = false; // made a live root by ShowAsync (not already one, as window content)
    uint64_t showing_ = 0; // counts the times it opened, so a late Opened knows its showing
    Platform::ref<Platform::AsyncOperation<ContentDialogResult>> operation_;
    Platform::Event<ContentDialogOpenedHandler> opened_;
    Platform::Event<ContentDialogClosingHandler> closing_;
    Platform::Event<ContentDialogClosedHandler> closed_;
    Platform::Event<ContentDialogButtonClickHandler> primary_, secondary_, close_;
};

} // namespace Windows::UI::Xaml::Controls

CVN_VALUE_TYPE(Windows::UI::Xaml::Controls::ContentDialogResult, "Windows.UI.Xaml.Controls.ContentDialogResult")
CVN_VALUE_TYPE(Windows::UI::Xaml::Controls::ContentDialogButton, "Windows.UI.Xaml.Controls.ContentDialogButton")

#pragma GCC visibility pop
