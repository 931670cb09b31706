#include "App/App.h"

#include <string_view>

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "Converter/RJackImageConverter.h"
#include "Converter/RRtskItemImageConverter.h"
#include "CvnAudioCore/CvnAudioCore.h"
#include "appmodel/ApplicationView.h"
#include "appmodel/CoreApplication.h"
#include "runtime/Box.h"
#include "xaml/Application.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Window.h"

namespace CvnAudioComponent {

using Platform::ref;
using Platform::String;
using namespace Windows::ApplicationModel::Activation;
using Windows::UI::Xaml::Application;
using Windows::UI::Xaml::Window;
using Windows::UI::Xaml::Controls::Frame;

std::atomic<bool> App::speakerTrackingDialogIsOpened_{false};

namespace {

constexpr const wchar_t* kDictionaryUri = L"ms-appx:///CvnAudioComponent/AppDictionary.xaml";

// What an activation asks the main page for.
struct PageRequest {
    std::wstring_view request;
    bool force;
};

// A protocol activation with an empty path.
constexpr PageRequest kEmptyProtocolRequest{L"CvnMicPage", true};
// The protocol path that runs the core's self-test once the main page is shown.
constexpr std::wstring_view kTriggerAllControls = L"trigger_all_controls";

// Toast arguments with a request of their own; any other argument is passed on as the request,
// not forced.
struct ToastRoute {
    std::wstring_view argument;
    PageRequest page;
};
constexpr ToastRoute kToastRoutes[] = {
    {L"CvnUWP_JackToast_300", {L"AudioSettingsPage", true}},
    {L"ReNavigate", {L"ReNavigate", true}},
    {L"LaunchCvnGen5SpkTrackEnroll", {L"LaunchCvnGen5SpkTrackEnroll", true}},
};

PageRequest RouteToast(const String& argument) {
    for (const auto& route : kToastRoutes)
        if (argument.View() == route.argument) return route.page;
    return {argument.View(), false};
}

// The enrollment request, alone or with what follows it ("…ExtMic").
constexpr std::wstring_view kEnrollRequest = L"LaunchCvnGen5SpkTrackEnroll";

const wchar_t* OrNull(const String& s) {
    return s.IsEmpty() ? L"NULL" : s.Data();
}

bool HoldsPageType(const Windows::UI::Xaml::Interop::TypeName& type) {
    auto app = Application::Current();
    return app && app->FindXamlType(type.Name);
}

ref<Frame> MakeRootFrame() {
    auto frame = Platform::make<Frame>();
    // A first page the type information does not hold is nobody's failure to report: the window
    // is activated all the same. Any other navigation failure still leaves ShowMainPage.
    frame->NavigationFailed([](ref<Platform::Object>, ref<Windows::UI::Xaml::Navigation::NavigationFailedEventArgs> e) {
        if (!HoldsPageType(e->SourcePageType())) e->Handled(true);
    });
    return frame;
}

// The system's own title bar again: the view does not extend into it and every button colour
// is the system's.
void ResetTitleBar() {
    using Windows::UI::ViewManagement::NullableColor;
    Windows::ApplicationModel::Core::CoreApplication::GetCurrentView()->TitleBar()->ExtendViewIntoTitleBar(false);
    auto bar = Windows::UI::ViewManagement::ApplicationView::GetForCurrentView()->TitleBar();
    bar->ButtonBackgroundColor(NullableColor{});
    bar->ButtonHoverBackgroundColor(NullableColor{});
    bar->ButtonHoverForegroundColor(NullableColor{});
    bar->ButtonInactiveBackgroundColor(NullableColor{});
    bar->ButtonInactiveForegroundColor(NullableColor{});
    bar->ButtonPressedBackgroundColor(NullableColor{});
    bar->ButtonPressedForegroundColor(NullableColor{});
}

void ReloadApplicationDictionary() {
    auto merged = Application::Current()->Resources()->MergedDictionaries();
    merged->Clear();
    auto dictionary = Platform::make<Windows::UI::Xaml::ResourceDictionary>();
    dictionary->Source(Platform::make<Windows::Foundation::Uri>(kDictionaryUri));
    // The component's own converters that pages find by key. Made here rather than in the markup,
    // so that the dictionary loads for a host without the component's type information as well.
    dictionary->Insert(Platform::box(L"JackImageConverter"), Platform::make<RJackImageConverter>());
    dictionary->Insert(Platform::box(L"RtskItemImageConverter"), Platform::make<RRtskItemImageConverter>());
    merged->Append(dictionary);
}

void FetchCoreInstance() {
    // The core object exists from here on; the reference itself is not needed.
    (void)CvnAudioCore::RAudioCore::Instance();
}

} // namespace

App::~App() {
    Log(L"CvnAudioComponent::App::~App 53 ");
    UnregisterTraceProvider();
}

void App::Init() {
    InitDebug();
    Log(L"CvnAudioComponent::App::Init 46 ");
    (void)CvnAudioCore::RAudioCore::Startup();
}

void App::InitDebug() {
    InitLogging();
    Log(L"CvnAudioComponent::App::InitDebug 40 ");
}

bool App::EnsureCoreConnected() {
    return CvnAudioCore::RAudioCore::EnsureServiceConnected();
}

void App::OnPrelaunch(ref<Platform::Object> argument) {
    Init();
    Log(L"CvnAudioComponent::App::OnPrelaunch 66 ");
    FetchCoreInstance();
    CvnAudioCore::RAudioCorePublicUse::OnPrelaunch(std::move(argument));
}

void App::Reserved(ref<Platform::Object>) {}

void App::OnActivated(ref<IActivatedEventArgs> arguments) {
    Init();
    Log(L"CvnAudioComponent::App::OnActivated 130 ");
    if (arguments->Kind() == ActivationKind::Protocol) {
        String path = arguments.as<IProtocolActivatedEventArgs>()->Uri()->Path();
        if (path.IsEmpty()) {
            ShowMainPage(String(kEmptyProtocolRequest.request), kEmptyProtocolRequest.force);
            return;
        }
        ShowMainPage(path, true);
        CvnAudioCore::RAudioCorePublicUse::OnActivationArgument(path);
        if (path.View() == kTriggerAllControls) CvnAudioCore::RGuiUnitTest::TriggerAllControls(nullptr);
        return;
    }
    auto toast = arguments.try_as<IToastNotificationActivatedEventArgs>();
    if (!toast) return;
    String argument = toast->Argument();
    CvnAudioCore::RAudioCorePublicUse::OnActivationArgument(argument);
    Log(L"%s %d argument=%s", L"CvnAudioComponent::App::OnActivated", 162, OrNull(argument));
    PageRequest page = RouteToast(argument);
    ShowMainPage(String(page.request), page.force);
}

void App::OnBackgroundActivated(ref<Platform::Object> arguments) {
    Init();
    Log(L"CvnAudioComponent::App::OnBackgroundActivated 186 ");
    FetchCoreInstance();
    CvnAudioCore::RAudioCorePublicUse::OnBackgroundActivated(std::move(arguments));
}

ref<Windows::UI::Core::CoreDispatcher> App::Dispatcher() {
    return CvnAudioCore::Common::RUniqueDispatcher::Dispatcher();
}

String App::FirstPageName() {
    using CvnAudioCore::RAudioCore;
    // The skin is read afresh for every flag, in this order.
    if (RAudioCore::Instance()->Skin()->IsStandardEdition() || RAudioCore::Instance()->Skin()->IsStandardEdition2() ||
        RAudioCore::Instance()->Skin()->IsHalvorEdition())
        return L"MainPage";
    if (RAudioCore::Instance()->Skin()->IsUlvEdition()) return L"UlvMainPage";
    return L"UnsupportedPage";
}

void App::ShowMainPage(String argument, bool force) {
    Log(L"%s %d Argument=%s", L"CvnAudioComponent::App::ShowMainPage", 209, OrNull(argument));
    if (argument.Contains(kEnrollRequest) && SpeakerTrackingDialogIsOpened()) return;
    (void)CvnAudioCore::RAudioCore::EnsureServiceConnected();

    auto window = Window::Current();
    if (!window->Content()) window->Content(MakeRootFrame());
    auto rootFrame = window->Content().as<Frame>();
    if (!rootFrame->Content() || force) {
        ResetTitleBar();
        ReloadApplicationDictionary();
        Windows::UI::Xaml::Interop::TypeName page{L"CvnAudioComponent." + FirstPageName(),
                                                  Windows::UI::Xaml::Interop::TypeKind::Custom};
        (void)rootFrame->Navigate(page, argument.IsEmpty() ? nullptr : Platform::box(argument));
    }
    window->Activate();
}

String App::RpcConnectFailedString() {
    return CvnAudioCore::RMultiLanguage::GetString(L"IDS_RPC_CONNECT_FAILED");
}

bool App::SpeakerTrackingDialogIsOpened() noexcept {
    return speakerTrackingDialogIsOpened_.load();
}

void App::SpeakerTrackingDialogIsOpened(bool value) noexcept {
    speakerTrackingDialogIsOpened_.store(value);
}

namespace {

// App's factory: activation and the statics, each a boundary that turns what the static raises
// into its result code.
class AppFactory final
    : public Platform::Implements<AppFactory, Platform::Object, Windows::Foundation::IActivationFactory, __IAppStatics>,
      public ModuleObject {
public:
    CVN_TYPE("CvnAudioComponent.App#factory")

    ref<Platform::Object> ActivateInstance() override { return Platform::make<App>(); }

    HRESULT Init() noexcept override {
        return Platform::InvokeAtBoundary([] { App::Init(); });
    }
    HRESULT InitDebug() noexcept override {
        return Platform::InvokeAtBoundary([] { App::InitDebug(); });
    }
    HRESULT EnsureCoreConnected(bool* connected) noexcept override {
        return Out(connected, [] { return App::EnsureCoreConnected(); });
    }
    HRESULT OnPrelaunch(ref<Platform::Object> argument) noexcept override {
        return Platform::InvokeAtBoundary([&] { App::OnPrelaunch(std::move(argument)); });
    }
    HRESULT Reserved(ref<Platform::Object> argument) noexcept override {
        return Platform::InvokeAtBoundary([&] { App::Reserved(std::move(argument)); });
    }
    HRESULT OnActivated(ref<IActivatedEventArgs> arguments) noexcept override {
        return Platform::InvokeAtBoundary([&] { App::OnActivated(std::move(arguments)); });
    }
    HRESULT OnBackgroundActivated(ref<Platform::Object> arguments) noexcept override {
        return Platform::InvokeAtBoundary([&] { App::OnBackgroundActivated(std::move(arguments)); });
    }
    HRESULT get_Dispatcher(ref<Windows::UI::Core::CoreDispatcher>* dispatcher) noexcept override {
        return Out(dispatcher, [] { return App::Dispatcher(); });
    }
    HRESULT ShowMainPage(String argument, bool force) noexcept override {
        return Platform::InvokeAtBoundary([&] { App::ShowMainPage(std::move(argument), force); });
    }
    HRESULT get_RpcConnectFailedString(String* text) noexcept override {
        return Out(text, [] { return App::RpcConnectFailedString(); });
    }
    HRESULT put_SpeakerTrackingDialogIsOpened(bool value) noexcept override {
        App::SpeakerTrackingDialogIsOpened(value);
        return S_OK;
    }
    HRESULT get_SpeakerTrackingDialogIsOpened(bool* value) noexcept override {
        return Out(value, [] { return App::SpeakerTrackingDialogIsOpened(); });
    }

private:
    // The out-parameter gets the value only when the static succeeds.
    template <class T, class F> static HRESULT Out(T* out, F&& get) noexcept {
        if (!out) return E_POINTER;
        return Platform::InvokeAtBoundary([&] { *out = get(); });
    }
};

} // namespace

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.App", AppFactory)

} // namespace CvnAudioComponent
