#include "xaml/Controls/ContentDialog.h"

#include "xaml/PropertyMacros.h"
#include "runtime/Exception.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Platform::box;
using Platform::ref;
using Platform::String;
using Windows::Foundation::EventRegistrationToken;

CVN_REGISTER_DP(ContentDialog, Title, ref<Platform::Object>, nullptr, nullptr)
CVN_REGISTER_DP(ContentDialog, TitleTemplate, ref<DataTemplate>, nullptr, nullptr)
CVN_REGISTER_DP(ContentDialog, PrimaryButtonText, String, nullptr, nullptr)
CVN_REGISTER_DP(ContentDialog, SecondaryButtonText, String, nullptr, nullptr)
CVN_REGISTER_DP(ContentDialog, CloseButtonText, String, nullptr, nullptr)
CVN_REGISTER_DP(ContentDialog, IsPrimaryButtonEnabled, bool, box(true), nullptr)
CVN_REGISTER_DP(ContentDialog, IsSecondaryButtonEnabled, bool, box(true), nullptr)
CVN_REGISTER_DP(ContentDialog, DefaultButton, ContentDialogButton, box(ContentDialogButton::None), nullptr)

ContentDialog::ContentDialog() {
    KeepOutOfParentsLiveTree();
}
ContentDialog::~ContentDialog() = default;

ref<ContentDialog> ContentDialog::OpenDialog() {
    // A dialog left open by a UI thread's dispatcher that has shut down holds no slot.
    auto& slot = Primitives::Details::OpenDialogSlot();
    if (slot && (!slot->Dispatcher() || slot->Dispatcher()->IsShutdown())) slot = nullptr;
    return slot.as<ContentDialog>();
}

namespace {
// Runs f; an error it raises is kept (the first one only) instead of stopping the caller.
template <class F> void Keeping(std::exception_ptr& error, F&& f) {
    try {
        f();
    } catch (...) {
        if (!error) error = std::current_exception();
    }
}
} // namespace

ref<Windows::Foundation::IAsyncOperation<ContentDialogResult>> ContentDialog::ShowAsync() {
    CheckAccess();
    if (OpenDialog()) return Platform::AsyncOperation<ContentDialogResult>::FromResult(ContentDialogResult::None);
    ref<ContentDialog> self(this);
    Primitives::Details::OpenDialogSlot() = self;
    open_ = true;
    uint64_t showing = ++showing_;
    operation_ = Platform::make<Platform::AsyncOperation<ContentDialogResult>>();
    ownRoot_ = !IsLiveRoot();
    if (ownRoot_) SetLiveRoot(true);
    Primitives::Details::KeepOverlay(self);
    if (auto d = Dispatcher(); d && !d->IsShutdown()) {
        d->RunAsync(Core::CoreDispatcherPriority::Normal, [self, showing] {
            if (!self->open_ || self->showing_ != showing) return;
            self->opened_.raise(self, Platform::make<ContentDialogOpenedEventArgs>());
        });
    }
    return operation_;
}

void ContentDialog::Hide() {
    CheckAccess();
    if (open_) Close(ContentDialogResult::None);
}

bool ContentDialog::Close(ContentDialogResult result, std::exception_ptr error) {
    ref<ContentDialog> self(this);
    auto closing = Platform::make<ContentDialogClosingEventArgs>(result);
    Keeping(error, [&] { closing_.raise(self, closing); });
    if (!open_ || (closing->Cancel() && !error)) {
        if (error) std::rethrow_exception(error);
        return false;
    }
    open_ = false;
    if (std::exchange(ownRoot_, false)) SetLiveRoot(false);
    Keeping(error, [&] { closed_.raise(self, Platform::make<ContentDialogClosedEventArgs>(result)); });
    if (auto& slot = Primitives::Details::OpenDialogSlot(); slot == self) slot = nullptr;
    if (auto op = std::exchange(operation_, nullptr)) Keeping(error, [&] { op->Complete(result); });
    Primitives::Details::ReleaseOverlay(this);
    if (error) std::rethrow_exception(error);
    return true;
}

void ContentDialog::OnButtonPressed(ContentDialogButton button) {
    CheckAccess();
    if (!open_) throw Platform::InvalidArgumentException(L"the dialog is not open");
    ref<ContentDialog> self(this);
    auto args = Platform::make<ContentDialogButtonClickEventArgs>();
    ContentDialogResult result = ContentDialogResult::None;
    std::exception_ptr error;
    switch (button) {
    case ContentDialogButton::Primary:
        Keeping(error, [&] { primary_.raise(self, args); });
        result = ContentDialogResult::Primary;
        break;
    case ContentDialogButton::Secondary:
        Keeping(error, [&] { secondary_.raise(self, args); });
        result = ContentDialogResult::Secondary;
        break;
    case ContentDialogButton::Close:
        Keeping(error, [&] { close_.raise(self, args); });
        break;
    case ContentDialogButton::None:
        throw Platform::InvalidArgumentException(L"no button to press");
    }
    if (open_ && (!args->Cancel() || error)) {
        Close(result, error);
        return;
    }
    if (error) std::rethrow_exception(error);
}

void ContentDialog::DescribeValues(std::vector<std::pair<String, String>>& out) const {
    ContentControl::DescribeValues(out);
    if (open_) out.emplace_back(L"IsOpen", L"True");
}

CVN_EVENT_ACCESSORS(ContentDialog, Opened, ContentDialogOpenedHandler, opened_)
CVN_EVENT_ACCESSORS(ContentDialog, Closing, ContentDialogClosingHandler, closing_)
CVN_EVENT_ACCESSORS(ContentDialog, Closed, ContentDialogClosedHandler, closed_)
CVN_EVENT_ACCESSORS(ContentDialog, PrimaryButtonClick, ContentDialogButtonClickHandler, primary_)
CVN_EVENT_ACCESSORS(ContentDialog, SecondaryButtonClick, ContentDialogButtonClickHandler, secondary_)
CVN_EVENT_ACCESSORS(ContentDialog, CloseButtonClick, ContentDialogButtonClickHandler, close_)

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterEnum<ContentDialogButton>(L"Windows.UI.Xaml.Controls.ContentDialogButton",
                                        {{L"None", ContentDialogButton::None},
                                         {L"Primary", ContentDialogButton::Primary},
                                         {L"Secondary", ContentDialogButton::Secondary},
                                         {L"Close", ContentDialogButton::Close}});
    r.Type<ContentDialog>(L"Windows.UI.Xaml.Controls.ContentDialog", L"Windows.UI.Xaml.Controls.ContentControl")
        .Dps({ContentDialog::TitleProperty(), ContentDialog::TitleTemplateProperty(),
              ContentDialog::PrimaryButtonTextProperty(), ContentDialog::SecondaryButtonTextProperty(),
              ContentDialog::CloseButtonTextProperty(), ContentDialog::IsPrimaryButtonEnabledProperty(),
              ContentDialog::IsSecondaryButtonEnabledProperty(), ContentDialog::DefaultButtonProperty()})
        .Events(
            {L"Opened", L"Closing", L"Closed", L"PrimaryButtonClick", L"SecondaryButtonClick", L"CloseButtonClick"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls
