#include "xaml/Controls/Frame.h"

#include "xaml/PropertyMacros.h"
#include "xaml/Application.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls {

using Navigation::NavigationMode;
using Platform::ref;
using Platform::String;
using Windows::Foundation::EventRegistrationToken;

Frame::Frame()
    : backStack_(Platform::make<Windows::Foundation::Collections::Vector<ref<PageStackEntry>>>()) {}
Frame::~Frame() = default;

ref<Platform::Object> Frame::CurrentParameter() const {
    CheckAccess();
    return currentParameter_;
}

ref<Windows::Foundation::Collections::IVector<ref<PageStackEntry>>> Frame::BackStack() const {
    CheckAccess();
    return backStack_;
}

Interop::TypeName Frame::CurrentSourcePageType() const {
    CheckAccess();
    return current_;
}

namespace {
ref<Platform::Object> CreatePage(const Interop::TypeName& type) {
    if (auto app = Application::Current())
        if (auto xamlType = app->FindXamlType(type.Name)) return xamlType->ActivateInstance();
    if (auto def = Markup::Details::XamlTypeRegistry::Instance().FindByFullName(type.Name))
        if (def->create) return def->create();
    throw Platform::ClassNotRegisteredException(L"no XAML type \"" + type.Name + L"\" to navigate to");
}
} // namespace

bool Frame::Fail(const Interop::TypeName& type, std::exception_ptr error) {
    HRESULT hr = Platform::HResultFromException(error);
    String message;
    try {
        std::rethrow_exception(error);
    } catch (const Platform::Exception& e) {
        message = e.Message();
    } catch (const std::exception& e) {
        message = String::FromUtf8(e.what());
    }
    auto args = Platform::make<Navigation::NavigationFailedEventArgs>(hr, message, type);
    failed_.raise(ref<Platform::Object>(ref<Frame>(this)), args);
    if (args->Handled()) return false;
    std::rethrow_exception(error);
}

bool Frame::Navigate(Interop::TypeName type, ref<Platform::Object> parameter) {
    CheckAccess();
    ref<Frame> self(this);
    ref<Page> old = Content().try_as<Page>();
    if (old) {
        auto args = Platform::make<Navigation::NavigatingCancelEventArgs>(parameter, type, NavigationMode::New);
        old->OnNavigatingFrom(args);
        navigating_.raise(ref<Platform::Object>(self), args);
        if (args->Cancel()) return false;
    }
    ref<Page> page;
    try {
        page = CreatePage(type).as<Page>();
        if (!page) throw Platform::NullReferenceException(L"the page type made no page");
    } catch (...) {
        return Fail(type, std::current_exception());
    }
    auto args = Platform::make<Navigation::NavigationEventArgs>(page, parameter, type, NavigationMode::New);
    if (old) {
        old->OnNavigatedFrom(args);
        old->frame_ = nullptr;
    }
    page->frame_ = self;
    Content(page);
    current_ = type;
    currentParameter_ = parameter;
    navigated_.raise(ref<Platform::Object>(self), args);
    page->OnNavigatedTo(args);
    return true;
}

CVN_EVENT_ACCESSORS(Frame, Navigated, Navigation::NavigatedEventHandler, navigated_)
CVN_EVENT_ACCESSORS(Frame, Navigating, Navigation::NavigatingCancelEventHandler, navigating_)
CVN_EVENT_ACCESSORS(Frame, NavigationFailed, Navigation::NavigationFailedEventHandler, failed_)

} // namespace Windows::UI::Xaml::Controls
