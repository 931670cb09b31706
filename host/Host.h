#pragma once
// The stand-in for the packaged host application: it registers the component and the audio
// core with the activation registry, sets the package folder, makes the UI thread's dispatcher
// and the window, hands the dispatcher to the core, supplies the application resources and
// metadata providers, and calls the App statics. It lives on the thread that made it, which is
// the UI thread from then on; cvn-host and the end-to-end tests use it alike.
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "App/AppStatics.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "runtime/Object.h"
#include "xaml/Application.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Window.h"

namespace CvnHost {

class HostTrace;

struct HostSettings {
    std::string binDir;     // the libraries; empty: the program's own folder
    std::string packageDir; // empty: the package's default folder
    std::string scenario;   // the core's state; empty: the built-in desktop
    // Decoded log lines of the component go here when set (cvn-host --trace: standard error).
    std::ostream* traceOut = nullptr;
    // Held while a line is written there, when set: the lock the stream's owner reads it under.
    std::mutex* traceLock = nullptr;
    // Time moves only when the host waits (scripts, tests); otherwise the clock is real.
    bool drivenClock = true;
    // The application's theme; Light when not set.
    bool darkTheme = false;
    // Tests only: leave the core library out of the activation registry.
    bool registerCore = true;
    // Tests only: no metadata provider, so the framework knows no page type of the component.
    bool metadataProviders = true;
};

// How the host starts the panel after App::Init.
struct StartActivation {
    enum class Kind { ShowMainPage, Protocol, Toast, None };
    Kind kind = Kind::ShowMainPage;
    std::string argument; // the protocol path or the toast argument
};

class Host {
public:
    // Everything up to, not including, the App statics. What fails on the way (the core not
    // reachable, a scenario that does not load) is kept in SetupErrors(); the host goes on, so
    // the statics report their own failure.
    explicit Host(HostSettings settings);
    ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    const std::vector<std::string>& SetupErrors() const { return setupErrors_; }
    // Whether the core holds the scenario asked for; when not, its error is in SetupErrors().
    bool ScenarioLoaded() const { return scenarioLoaded_; }

    // Makes the component's App object (released at teardown, after the window and its pages),
    // App::Init, then the start activation; then the dispatcher is pumped. The first failed
    // result code, or S_OK.
    HRESULT Start(const StartActivation& start = {});

    // App's statics, through its activation factory; CommandError when the component cannot be
    // activated.
    CvnAudioComponent::__IAppStatics& App();

    Platform::ref<Windows::UI::Xaml::Window> Window() const { return window_; }
    Platform::ref<Windows::UI::Core::CoreDispatcher> Dispatcher() const { return dispatcher_; }
    // The window's content, or null.
    Platform::ref<Windows::UI::Xaml::UIElement> Root() const;

    // Runs the dispatcher until nothing is left to do.
    void Pump();
    // Lets the core's thread deliver what it has raised (core thread on), then pumps, until
    // neither has anything left: what a script reads next no longer depends on that thread's pace.
    void Settle();
    // Lets ms milliseconds pass (0..kMaxWaitMs, else CommandError), settled before and after: on the
    // driven clock from one due callback to the next, settling between them, so work that timers
    // post runs at its time; on the real clock pumping while the time passes.
    static constexpr int64_t kMaxWaitMs = 1'000'000'000'000; // about 31 years
    void Wait(int64_t ms);
    bool DrivenClock() const { return settings_.drivenClock; }

    // The component and core libraries, as registered.
    std::string ComponentLibrary() const;
    std::string CoreLibrary() const;

private:
    HostSettings settings_;
    std::vector<std::string> setupErrors_;
    bool coreHasDispatcher_ = false;
    bool scenarioLoaded_ = false;
    std::unique_ptr<HostTrace> trace_;
    Platform::ref<CvnAudioCore::Testing::RCoreControl> core_; // once the scenario step reached it
    Platform::ref<Windows::UI::Core::CoreDispatcher> dispatcher_;
    Platform::ref<Windows::UI::Xaml::Window> window_;
    Platform::ref<Windows::UI::Xaml::Application> application_;
    Platform::ref<CvnAudioComponent::__IAppStatics> statics_;
    Platform::ref<Platform::Object> app_; // the component's App, held as the host application holds it
};

// Throws CommandError naming what failed for a failed result code.
void CheckResult(HRESULT hr, const std::string& what);
std::string ResultText(HRESULT hr);

} // namespace CvnHost
