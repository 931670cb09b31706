#pragma once
// The base of the voice-enrollment pages (closable, with AD and AC, taking a launch's request
// for the dialog): the enrollment's set and its run, the core's and the window's events with the
// handlers that are alike on every page, the enrollment dialog with its open flag, and the frame
// of the run's tick. Page is the page class; it answers the run's own work and names its log
// lines:
//
//     class CvnGen5MicBssPage final : public EnrollmentPage<CvnGen5MicBssPage> {
//         CvnGen5MicBssPage() : EnrollmentPage(kLog) { InitializeComponent(); SubscribeEnrollmentEvents(); }
//         void OnClose() override { ReleaseEnrollmentEvents(); ... }
//         void Tick(const EnrollmentSetup& setup, uint64_t generation) override;  // under the run's lock
//         void ShowEnrollFailure() override;                                       // on the UI thread
//         void OnServiceEvent(Platform::String text, int32_t command, int32_t value) override;
//     };
//
// The page's handlers hold it weakly, the run's tick and posted work strongly.
#include <atomic>
#include <cstdint>
#include <functional>

#include "App/Log.h"
#include "CvnAudioCore/RMultiLanguage.h"
#include "CvnAudioCore/Win32Api/RServiceConnection.h"
#include "Pages/Enrollment/EnrollmentDialogFlag.h"
#include "Pages/Enrollment/EnrollmentRun.h"
#include "Pages/Enrollment/EnrollmentSetup.h"
#include "Pages/Enrollment/EnrollmentSteps.h"
#include "Pages/Enrollment/EnrollmentUriRequest.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/EventSubscription.h"
#include "XamlBindingInfo/PageBase.h"
#include "appmodel/SystemNavigationManagerPreview.h"
#include "runtime/Box.h"
#include "runtime/Exception.h"
#include "xaml/Controls/ContentDialog.h"

namespace CvnAudioComponent {

// A log line of the page's: the qualified function ("CvnAudioComponent::Page::Function") and
// its line number.
struct EnrollmentLogLine {
    const wchar_t* function;
    int line;
};

// The log lines of the shared handlers, which every page numbers as its own.
struct EnrollmentLogLines {
    // The suspend's and resume's entry lines ("%s %d "), then the lines of the step they move.
    EnrollmentLogLine suspending;
    EnrollmentSteps::LogLines suspendingSteps;
    EnrollmentLogLine resuming;
    EnrollmentSteps::LogLines resumingSteps;
    EnrollmentLogLine closeRequested; // "%s %d SpkEnroll_Idle"
    EnrollmentLogLine tickFailed;     // "%s %d failed: 0x%08x"
    EnrollmentLogLine gen6Chosen;     // "%s %d ", navigation chose the Gen6 code set
};

template <class Page>
class EnrollmentPage : public ClosablePageBase<Page>,
                       public AudioDeviceProperty<Page>,
                       public AudioCoreProperty,
                       public EnrollmentUriRequest {
public:
    // True while the enrollment dialog of a page of this class is open.
    static bool SpeakerTrackingDialogIsOpened() noexcept { return DialogFlag::IsOpened(); }

protected:
    using DialogFlag = EnrollmentDialogFlag<Page>;
    using Routed = Platform::ref<Windows::UI::Xaml::RoutedEventArgs>;
    using Sender = Platform::ref<Platform::Object>;

    explicit EnrollmentPage(const EnrollmentLogLines& log)
        : log_(log) {}

    // The run's own work in a tick, on a pool thread under the run's lock.
    virtual void Tick(const EnrollmentSetup& setup, uint64_t generation) = 0;
    // What an ended run shows when the core failed it (posted to the UI thread).
    virtual void ShowEnrollFailure() = 0;
    // The core's notifications, on the core's thread.
    virtual void OnServiceEvent(Platform::String text, int32_t command, int32_t value) = 0;

    static Platform::String Text(const wchar_t* key) { return CvnAudioCore::RMultiLanguage::GetString(key); }
    static Platform::ref<Platform::Object> Caption(const wchar_t* key) { return Platform::box(Text(key)); }
    static void LogEntryAt(const EnrollmentLogLine& at) { Log(L"%s %d ", at.function, at.line); }
    static void WriteState(const EnrollmentSetup& setup, int32_t state) {
        if (auto effect = setup.Effect()) effect->SpkEnrollState(state);
    }

    // The construction's subscriptions: the service's suspend, resume and notifications, then the
    // window's close request.
    void SubscribeEnrollmentEvents() {
        auto service = this->AC()->Service();
        using Service = CvnAudioCore::Win32Api::RServiceConnection;
        m_RpcOnSuspendingToken = EventSubscription(
            service, service->RpcOnSuspending({self(), &EnrollmentPage::RpcOnSuspending}), &Service::RpcOnSuspending);
        m_RpcOnResumingToken = EventSubscription(
            service, service->RpcOnResuming({self(), &EnrollmentPage::RpcOnResuming}), &Service::RpcOnResuming);
        m_ServiceChangedToken = EventSubscription(
            service, service->ServiceChanged({self(), &EnrollmentPage::OnServiceEvent}), &Service::ServiceChanged);
        using Navigation = Windows::UI::Core::Preview::SystemNavigationManagerPreview;
        auto navigation = Navigation::GetForCurrentView();
        m_CloseRequestedToken = EventSubscription(
            navigation, navigation->CloseRequested({self(), &EnrollmentPage::SystemNavigationManager_CloseRequested}),
            &Navigation::CloseRequested);
    }
    void ReleaseEnrollmentEvents() {
        m_ServiceChangedToken.Remove();
        m_RpcOnSuspendingToken.Remove();
        m_RpcOnResumingToken.Remove();
        m_CloseRequestedToken.Remove();
    }

    // Navigation's choice for the device: without speaker tracking only the device is kept and
    // false comes back; with it, the code set and the targets as the effect gives them.
    bool ChooseSetup(Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> device) {
        setup_.SetDevice(std::move(device));
        EnrollmentSetup setup = setup_.Get();
        auto effect = setup.Effect();
        if (!effect || !effect->IsSpeakerTrackingVisible()) return false;
        setup.gen6 = effect->IsGen6SpkEnroll();
        if (setup.gen6) LogEntryAt(log_.gen6Chosen);
        setup.codes = EnrollmentCodes::Of(setup.gen6);
        setup.trainTarget = effect->SpkEnrollTrainTarget();
        setup.detectTarget = effect->SpkEnrollDetectTarget();
        setup_.Set(setup);
        return true;
    }

    // The enrollment dialog, kept in SpeakerTrackingDialog; its opening and closing keep the flag.
    void ConnectEnrollDialog(const Platform::ref<Platform::Object>& target) {
        SpeakerTrackingDialog = target.as<Windows::UI::Xaml::Controls::ContentDialog>();
        SpeakerTrackingDialog->Opened({self(), &EnrollmentPage::SpeakerTrackingDialog_Opened});
        SpeakerTrackingDialog->Closed({self(), &EnrollmentPage::SpeakerTrackingDialog_Closed});
    }
    // The page unloads: a run ends with the idle state (logged at the line given) ...
    void EndRunOnUnload(const EnrollmentLogLine& at) {
        if (!m_EnrollTimer.HasTimer()) return;
        LogEntryAt(at);
        auto setup = setup_.Get();
        m_EnrollTimer.End([&] { WriteState(setup, setup.codes.SpkEnroll_Idle); });
    }
    // ... and an open dialog is hidden, its flag cleared at once. True when it was open.
    bool HideDialogOnUnload() {
        if (!DialogFlag::IsOpened()) return false;
        if (SpeakerTrackingDialog) SpeakerTrackingDialog->Hide();
        DialogFlag::Set(false);
        return true;
    }

    // A new run whose ticks come every 200 ms.
    void StartRun() {
        m_EnrollTimer.Start(
            [page = Platform::ref<Page>(self())](const Platform::ref<EnrollmentRun::Timer>& timer,
                                                 uint64_t generation) { page->EnrollTimer_Tick(timer, generation); });
    }
    // Work for the UI thread that runs only while the run of generation is current.
    void Post(uint64_t generation, std::function<void()> work) {
        EnrollmentRun::Post(this->Dispatcher(), m_EnrollTimer, generation,
                            [page = Platform::ref<Page>(self()), work = std::move(work)] { work(); });
    }
    // The core's failure ends the run from the tick: the timer stops, the failure shows, the core
    // goes idle. False when it did, and the tick goes no further.
    bool TickUnlessFailed(const EnrollmentSetup& setup) {
        if (!m_EnrollFailed) return true;
        uint64_t end = m_EnrollTimer.EndLocked();
        Post(end, [this] { ShowEnrollFailure(); });
        WriteState(setup, setup.codes.SpkEnroll_Idle);
        return false;
    }

    void SpeakerTrackingDialog_Opened(Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>,
                                      Platform::ref<Windows::UI::Xaml::Controls::ContentDialogOpenedEventArgs>) {
        DialogFlag::Set(true);
    }
    // Every close of the dialog ends the run: nothing of it lands after the idle state.
    void SpeakerTrackingDialog_Closed(Platform::ref<Windows::UI::Xaml::Controls::ContentDialog>,
                                      Platform::ref<Windows::UI::Xaml::Controls::ContentDialogClosedEventArgs>) {
        auto setup = setup_.Get();
        m_EnrollTimer.End([&] { WriteState(setup, setup.codes.SpkEnroll_Idle); });
        DialogFlag::Set(false);
    }

    Platform::ref<Windows::UI::Xaml::Controls::ContentDialog> SpeakerTrackingDialog;
    EventSubscription m_RpcOnSuspendingToken, m_RpcOnResumingToken, m_ServiceChangedToken, m_CloseRequestedToken;
    // Those the tick and the core's events share are atomic.
    SharedEnrollmentSetup setup_; // the code set, m_IsGen6, m_TrainTarget and m_DetectTarget
    std::atomic<int32_t> m_EnrollStep{0};
    std::atomic<bool> m_EnrollFailed{false};
    EnrollmentRun m_EnrollTimer;

private:
    Page* self() { return static_cast<Page*>(this); }

    // On a pool thread: touches no element; what the user sees is posted to the UI thread.
    void EnrollTimer_Tick(const Platform::ref<EnrollmentRun::Timer>& timer, uint64_t generation) {
        auto lock = m_EnrollTimer.Lock();
        if (!m_EnrollTimer.IsCurrent(generation)) { // a tick of an ended run
            if (timer) timer->Cancel();
            return;
        }
        auto setup = setup_.Get();
        try {
            Tick(setup, generation);
        } catch (const Platform::Exception& e) {
            // A failing core call ends the run as the core's failure does.
            Log(L"%s %d failed: 0x%08x", log_.tickFailed.function, log_.tickFailed.line,
                static_cast<unsigned>(e.HResult()));
            uint64_t end = m_EnrollTimer.EndLocked();
            Post(end, [this] { ShowEnrollFailure(); });
            try {
                WriteState(setup, setup.codes.SpkEnroll_Idle);
            } catch (const Platform::Exception&) {
                // The core refuses even the idle state: nothing is left running on this side.
            }
        }
    }

    // The service's suspend pauses the running step, its resume (also a warning's pause) runs the
    // paused one again.
    void RpcOnSuspending() {
        LogEntryAt(log_.suspending);
        EnrollmentSteps::Pause(setup_.Get(), log_.suspending.function, log_.suspendingSteps);
    }
    void RpcOnResuming() {
        LogEntryAt(log_.resuming);
        EnrollmentSteps::Resume(setup_.Get(), log_.resuming.function, log_.resumingSteps);
    }
    // The window closes: the core goes idle, and the run ends with it.
    void SystemNavigationManager_CloseRequested(
        Platform::ref<Platform::Object>,
        Platform::ref<Windows::UI::Core::Preview::SystemNavigationCloseRequestedPreviewEventArgs>) {
        auto setup = setup_.Get();
        m_EnrollTimer.End([&] { WriteState(setup, setup.codes.SpkEnroll_Idle); });
        m_EnrollStep = 0;
        Log(L"%s %d SpkEnroll_Idle", log_.closeRequested.function, log_.closeRequested.line);
    }

    const EnrollmentLogLines& log_;
};

} // namespace CvnAudioComponent
