#include "Host.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "AppMetadataProvider.h"
#include "Converters/ApplicationConverters.h"
#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "ElementQuery.h"
#include "HostTrace.h"
#include "appmodel/ActivationCommand.h"
#include "appmodel/AppModelState.h"
#include "appmodel/Package.h"
#include "runtime/Activation.h"
#include "runtime/Clock.h"
#include "runtime/Exception.h"

namespace CvnHost {

using Platform::ref;

namespace {

std::string ProgramFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

// What a failed step raised, as a line for SetupErrors.
std::string Describe(const std::string& step) {
    try {
        throw;
    } catch (const Platform::Exception& e) {
        return step + ": " + ResultText(e.HResult()) + " " + e.Message().ToUtf8();
    } catch (const std::exception& e) {
        return step + ": " + e.what();
    }
}

template <class F> void Step(std::vector<std::string>& errors, const std::string& what, F&& f) {
    try {
        f();
    } catch (...) {
        errors.push_back(Describe(what));
    }
}

} // namespace

std::string ResultText(HRESULT hr) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(hr));
    return text;
}

void CheckResult(HRESULT hr, const std::string& what) {
    if (FAILED(hr)) throw CommandError(what + " failed with " + ResultText(hr));
}

Host::Host(HostSettings settings)
    : settings_(std::move(settings)) {
    if (settings_.binDir.empty()) settings_.binDir = ProgramFolder();

    // A fresh start of the system's state that a previous host in this process may have changed.
    Platform::ResetAppModelState();
    if (settings_.drivenClock) Platform::Clock::UseDrivenTime();
    if (settings_.traceOut) trace_ = std::make_unique<HostTrace>(*settings_.traceOut, settings_.traceLock);

    Windows::Foundation::RegisterActivatableClassLibrary(L"CvnAudioComponent.", ComponentLibrary());
    if (settings_.registerCore) Windows::Foundation::RegisterActivatableClassLibrary(L"CvnAudioCore.", CoreLibrary());
    if (!settings_.packageDir.empty()) Windows::ApplicationModel::Package::SetInstalledPath(settings_.packageDir);

    dispatcher_ = Windows::UI::Core::CoreDispatcher::CreateForCurrentThread();
    window_ = Windows::UI::Xaml::Window::CreateForCurrentThread();
    application_ = Platform::make<Windows::UI::Xaml::Application>();
    Windows::UI::Xaml::Application::SetCurrent(application_);
    if (settings_.darkTheme) application_->RequestedTheme(Windows::UI::Xaml::ApplicationTheme::Dark);
    // The component's types reach the framework through the application's own provider.
    if (settings_.metadataProviders) application_->AddMetadataProvider(Platform::make<AppMetadataProvider>());
    // The application's own converters, which the component's bindings find by key.
    Converters::RegisterApplicationConverters(*application_->Resources());

    Step(setupErrors_, "handing the dispatcher to the core", [&] {
        CvnAudioCore::Common::RUniqueDispatcher::Dispatcher(dispatcher_);
        coreHasDispatcher_ = true;
    });
    Step(setupErrors_, "loading the scenario", [&] {
        core_ = CvnAudioCore::Testing::RCoreControl::Get();
        core_->LoadScenario(Platform::String::FromUtf8(settings_.scenario.empty() ? "desktop" : settings_.scenario));
        scenarioLoaded_ = true;
    });
}

Host::~Host() {
    // The pages go first, on this thread, while the dispatcher still runs their unloading; then
    // the App, whose destructor logs and unregisters the trace provider.
    if (window_) window_->Close();
    if (dispatcher_) dispatcher_->RunUntilIdle();
    app_ = nullptr;
    if (dispatcher_) {
        dispatcher_->RunUntilIdle();
        if (coreHasDispatcher_)
            Platform::RunReported("cvn-host shutdown",
                                  [] { CvnAudioCore::Common::RUniqueDispatcher::Dispatcher(nullptr); });
        dispatcher_->Shutdown();
    }
    Windows::UI::Xaml::Application::SetCurrent(nullptr);
    statics_ = nullptr;
    trace_.reset();
    if (settings_.drivenClock) Platform::Clock::UseRealTime();
}

std::string Host::ComponentLibrary() const {
    return settings_.binDir + "/libCvnAudioComponent.so";
}

std::string Host::CoreLibrary() const {
    return settings_.binDir + "/libCvnAudioCore.so";
}

CvnAudioComponent::__IAppStatics& Host::App() {
    if (!statics_) {
        try {
            statics_ = Windows::Foundation::RoGetActivationFactory(CvnAudioComponent::AppClassName)
                           .as<CvnAudioComponent::__IAppStatics>();
        } catch (const Platform::Exception& e) {
            throw CommandError("the component's App cannot be reached: " + ResultText(e.HResult()) + " " +
                               e.Message().ToUtf8());
        }
    }
    return *statics_;
}

HRESULT Host::Start(const StartActivation& start) {
    using Kind = StartActivation::Kind;
    auto& app = App();
    HRESULT hr = Platform::InvokeAtBoundary([&] {
        app_ = ref<Platform::Object>(statics_).as<Windows::Foundation::IActivationFactory>()->ActivateInstance();
    });
    if (SUCCEEDED(hr)) hr = app.Init();
    if (SUCCEEDED(hr)) {
        switch (start.kind) {
        case Kind::ShowMainPage:
            hr = app.ShowMainPage(Platform::String(), false);
            break;
        case Kind::Protocol:
        case Kind::Toast: {
            ref<Windows::ApplicationModel::Activation::IActivatedEventArgs> args;
            try {
                args =
                    Windows::ApplicationModel::Activation::ActivationArgumentsFromCommand(
                        Platform::String::FromUtf8(start.kind == Kind::Protocol ? "protocol cvnaudio:" + start.argument
                                                                                : "toast " + start.argument))
                        .as<Windows::ApplicationModel::Activation::IActivatedEventArgs>();
            } catch (const Platform::Exception& e) {
                hr = e.HResult();
                break;
            }
            hr = app.OnActivated(args);
            break;
        }
        case Kind::None:
            break;
        }
    }
    Pump();
    return hr;
}

ref<Windows::UI::Xaml::UIElement> Host::Root() const {
    return window_ ? window_->Content() : nullptr;
}

void Host::Pump() {
    dispatcher_->RunUntilIdle();
}

void Host::Settle() {
    // What the UI thread runs may raise more on the core's thread, and that post more again.
    do {
        if (core_) core_->WaitForCoreThread();
    } while (dispatcher_->RunUntilIdle() > 0);
}

void Host::Wait(int64_t ms) {
    if (ms < 0) throw CommandError("a wait cannot go back in time");
    if (ms > kMaxWaitMs) throw CommandError("a wait is at most " + std::to_string(kMaxWaitMs) + " ms");
    Settle();
    if (settings_.drivenClock) {
        // From one due callback to the next, settling after each, so what a timer posts runs at its
        // time; a long wait costs only the callbacks that fall due in it. The UI thread may have
        // moved the clock itself (a page that sleeps on it): a wait whose end has passed is over.
        using Platform::Clock;
        const int64_t end = Clock::Now().Duration + ms * 10000;
        for (;;) {
            auto due = Clock::NextDue();
            int64_t now = Clock::Now().Duration;
            if (!due || due->Duration > end) {
                if (now < end) Clock::Advance(Clock::TimeSpan{end - now});
                Settle();
                return;
            }
            Clock::Advance(Clock::TimeSpan{due->Duration - now});
            Settle();
        }
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (!dispatcher_->RunOne()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Settle();
}

} // namespace CvnHost
