/*
 * Runs the dialog in which a voice profile is recorded, trained and scored. A start click writes
 * the start state to the effect and starts a timer. Each tick looks for a failure, then a warning,
 * then progress, and posts its display changes to the UI thread under its run's generation. Core
 * and volume events mostly just set flags that the next tick reads, so they need not touch the
 * controls. The posted progress update ends the run once the bar is full and then reads the
 * verdict. The device and setup must be chosen at navigation, because the handlers reach the
 * effect through setup_.
 */
#include "Pages/Enrollment/CvnGen5MicBssPage.h"

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "Pages/DeviceParameter.h"
#include "Pages/Enrollment/EnrollmentPopups.h"
#include "Pages/Enrollment/EnrollmentSteps.h"
#include "Pages/Enrollment/TargetSpeakerControl.h"

namespace CvnAudioComponent {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::UIElement;
using namespace Windows::UI::Xaml::Controls;

namespace {
constexpr const wchar_t* kClass = L"CvnAudioComponent::CvnGen5MicBssPage::";
constexpr const wchar_t* kTick = L"CvnAudioComponent::CvnGen5MicBssPage::EnrollTimer_Tick";
constexpr const wchar_t* kKeep = L"CvnAudioComponent::CvnGen5MicBssPage::OnKeepEnrollButtonClick";
constexpr const wchar_t* kService = L"CvnAudioComponent::CvnGen5MicBssPage::OnServiceEvent";
constexpr const wchar_t* kVolume = L"CvnAudioComponent::CvnGen5MicBssPage::OnVolumeEvent";
// The numbers here and in the other log calls are fixed literals, so they stay the same when code
// moves. Designated initializers must keep the order in which EnrollmentLogLines declares its
// fields.
constexpr EnrollmentLogLines kLog{
    .suspending = {L"CvnAudioComponent::CvnGen5MicBssPage::RpcOnSuspending", 520},
    .suspendingSteps = {523, 527, 531},
    .resuming = {L"CvnAudioComponent::CvnGen5MicBssPage::RpcOnResuming", 540},
    .resumingSteps = {543, 547, 551},
    .closeRequested = {L"CvnAudioComponent::CvnGen5MicBssPage::SystemNavigationManager_CloseRequested", 578},
    .tickFailed = {kTick, 306},
    .gen6Chosen = {L"CvnAudioComponent::CvnGen5MicBssPage::OnNavigatedTo", 137},
};
// "CvnAudioComponent::CvnGen5MicBssPage::Name line ", the entry line of a handler.
void LogEntry(const wchar_t* function, int line) {
    Log(L"%s%s %d ", kClass, function, line);
}
} // namespace

CvnGen5MicBssPage::CvnGen5MicBssPage()
    : EnrollmentPage(kLog) {
    LogEntry(L"CvnGen5MicBssPage", 58);
    InitializeComponent();
    SubscribeEnrollmentEvents();
}

// Teardown goes from the sources of calls to what they use: event subscriptions and the timer go
// first, then the setup and the device. In the other order a late volume event or tick could run
// against a device already released.
void CvnGen5MicBssPage::OnClose() {
    LogEntry(L"~CvnGen5MicBssPage", 82);
    ReleaseEnrollmentEvents();
    m_VolumeEventToken.Remove();
    m_EnrollTimer.CancelTimer();
    setup_.Set({});
    ReleaseDevice();
}

ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnGen5MicBssPage::GetBindingConnector(int32_t connectionId, ref<Platform::Object> target) {
    return ConnectBindings<CvnGen5MicBssPage_obj1_Bindings>(connectionId, target);
}

// The ids are those of the page's markup, and a case must stay matched to its element there.
// Elements in parts that load late connect only when they appear, so the fields can be null until
// then and the handlers test them before use. An id without a case is ignored.
void CvnGen5MicBssPage::ConnectElement(int32_t connectionId, const ref<Platform::Object>& target) {
    using Popup = Primitives::Popup;
    auto sizeChanged = [this](const ref<Platform::Object>& t) {
        t.as<Windows::UI::Xaml::FrameworkElement>()->SizeChanged({this, &CvnGen5MicBssPage::PopupContent_SizeChanged});
    };
    // The Closed handler is attached together with the field, because it is what lifts the dimming
    // that PopupContent_SizeChanged puts on.
    auto popup = [this](ref<Popup>& field, const ref<Platform::Object>& t) {
        Store(field, t);
        field->Closed({this, &CvnGen5MicBssPage::WarningPopup_Closed});
    };
    switch (connectionId) {
    case 1: {
        auto page = target.as<Page>();
        page->Loaded({this, &CvnGen5MicBssPage::Page_Loaded});
        page->Unloaded({this, &CvnGen5MicBssPage::Page_Unloaded});
        break;
    }
    case 31:
        Store(OnlyAinrPanel, target);
        break;
    case 32:
        Store(IntMicPanel, target);
        break;
    case 33:
        ConnectEnrollDialog(target);
        break;
    case 34:
        Store(ContentRoot, target);
        break;
    case 35:
        popup(NoiseWarningPopup, target);
        break;
    case 36:
        popup(SpeechWarningPopup, target);
        break;
    case 37:
        popup(VolumeWarningPopup, target);
        break;
    case 38:
        popup(UserGuidePopup, target);
        break;
    case 39:
        Store(PopupOverlay, target);
        break;
    case 40:
        Store(EnrollStartButton, target);
        EnrollStartButton->Click({this, &CvnGen5MicBssPage::OnStartEnrollButtonClick});
        break;
    case 41:
        Store(EnrollCancelButton, target);
        EnrollCancelButton->Click({this, &CvnGen5MicBssPage::OnCancelEnrollButtonClick});
        break;
    case 42:
        Store(EnrollProgressBar, target);
        break;
    case 43:
        Store(EnrollStatusText, target);
        break;
    case 47:
        target.as<Windows::UI::Xaml::Documents::Hyperlink>()->Click({this, &CvnGen5MicBssPage::UserGuideLink_Click});
        break;
    // These four are pop-up contents. They get no field, since the handler works from the sender.
    case 52:
    case 64:
    case 67:
    case 70:
        sizeChanged(target);
        break;
    case 54:
        target.as<Button>()->Click({this, &CvnGen5MicBssPage::UserGuideCloseButton_Click});
        break;
    // The three keep buttons share one handler, which tells the volume warning from the other two
    // by asking whether its pop-up is open.
    case 66:
        Store(VolumeWarningKeepButton, target);
        VolumeWarningKeepButton->Click({this, &CvnGen5MicBssPage::OnKeepEnrollButtonClick});
        break;
    case 69:
        Store(SpeechWarningKeepButton, target);
        SpeechWarningKeepButton->Click({this, &CvnGen5MicBssPage::OnKeepEnrollButtonClick});
        break;
    case 72:
        Store(NoiseWarningKeepButton, target);
        NoiseWarningKeepButton->Click({this, &CvnGen5MicBssPage::OnKeepEnrollButtonClick});
        break;
    case 78:
        Store(HqrUniModeButton, target);
        break;
    case 79:
        Store(HqrOmniModeButton, target);
        break;
    case 80:
        Store(HqrStereoModeButton, target);
        break;
    case 90:
        Store(FocusModeButton, target);
        break;
    case 91:
        Store(ConferenceModeButton, target);
        break;
    case 92:
        Store(AsrModeButton, target);
        break;
    case 102:
        Store(OmniAinrLowText, target);
        break;
    case 114:
        Store(TargetSpeakerCheckBox, target);
        TargetSpeakerCheckBox->Tapped({this, &CvnGen5MicBssPage::OnTargetSpeakerButtonTapped});
        break;
    case 115:
        Store(OpenEnrollDialogButton, target);
        OpenEnrollDialogButton->Click({this, &CvnGen5MicBssPage::OnOpenEnrollDialogButtonClick});
        break;
    case 116:
        Store(UniAinrLowText, target);
        break;
    case 120:
        Store(FocusModeAltTrackOffImage, target);
        break;
    case 121:
        Store(FocusModeAltTrackOnImage, target);
        break;
    case 122:
        Store(FocusModeTrackOffImage, target);
        break;
    case 123:
        Store(FocusModeTrackOnImage, target);
        break;
    // No Tapped handler is attached here, unlike for the check box in case 114: Page_Loaded adds
    // it with AddHandler, which can also ask for events already marked handled.
    case 127:
        Store(TargetSpeakerToggleSwitch, target);
        break;
    case 128:
        Store(AinrOnlyOpenEnrollDialogButton, target);
        AinrOnlyOpenEnrollDialogButton->Click({this, &CvnGen5MicBssPage::OnOpenEnrollDialogButtonClick});
        break;
    default:
        break;
    }
}

// Dropping the references lets the unloaded elements be freed and makes later null tests see them
// as gone. The three mode buttons are released along with IntMicPanel; ConnectElement stores them
// again when they are next connected.
void CvnGen5MicBssPage::OnUnloadObject(const ref<Windows::UI::Xaml::DependencyObject>& element) {
    if (element == OnlyAinrPanel) {
        OnlyAinrPanel = nullptr;
    } else if (element == IntMicPanel) {
        FocusModeButton = nullptr;
        ConferenceModeButton = nullptr;
        AsrModeButton = nullptr;
        IntMicPanel = nullptr;
    }
}

ref<CvnGen5MicBssPage::Effect> CvnGen5MicBssPage::CaptureEffect() const {
    return setup_.Get().Effect();
}

// The bindings run on Loading: navigation only takes the device and the enrollment's set.
void CvnGen5MicBssPage::OnNavigatedTo(const ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    LogEntry(L"OnNavigatedTo", 131);
    AD(DeviceParameter(e));
    // ChooseSetup needs the device, so AD is set first. If it finds no setup, the URI request is
    // not taken.
    if (!ChooseSetup(AD())) return;
    TakeUriRequest();
}

void CvnGen5MicBssPage::Page_Loaded(Sender, Routed) {
    Log(L"%s %d ShowContenDialogDelayFromUri=%d m_SpeakerTrackingDialogIsOpened=%d",
        L"CvnAudioComponent::CvnGen5MicBssPage::Page_Loaded", 151, static_cast<int>(ShowContenDialogDelayFromUri),
        static_cast<int>(DialogFlag::IsOpened()));
    auto device = AD();
    auto effect = CaptureEffect();
    // The token test keeps a second Loaded from subscribing twice. Page_Unloaded removes the
    // subscription, so a page that is shown again subscribes anew. An effect that does not ask for
    // the volume check gets no subscription.
    if (device && effect && effect->IsSpkEnrollVolumeCheck() && !m_VolumeEventToken) {
        auto wrapper = device->VolumeEventWrapper();
        using Wrapper = CvnAudioCore::WASAPI::RAudioEndpointVolumeChangedEventWarpper;
        if (wrapper)
            m_VolumeEventToken = EventSubscription(
                wrapper, wrapper->VolumeChanged({this, &CvnGen5MicBssPage::OnVolumeEvent}), &Wrapper::VolumeChanged);
    }
    if (TargetSpeakerToggleSwitch) {
        LogEntry(L"Page_Loaded", 163);
        // The last argument, true, asks for events already marked handled. A toggle switch handles
        // taps itself, so an ordinary Tapped subscription could miss them.
        TargetSpeakerToggleSwitch->AddHandler(
            UIElement::TappedEvent(),
            Windows::UI::Xaml::Input::TappedEventHandler{this, &CvnGen5MicBssPage::OnTargetSpeakerButtonTapped}, true);
    }
    if (ShowContenDialogDelayFromUri) {
        // Cleared even when the dialog is open already: one launch opens it at most once.
        ShowContenDialogDelayFromUri = false;
        // XAML allows one open ContentDialog at a time, and a second ShowAsync would fail.
        if (!DialogFlag::IsOpened()) ShowDialog();
    }
}

void CvnGen5MicBssPage::Page_Unloaded(Sender, Routed) {
    LogEntry(L"Page_Unloaded", 178);
    m_VolumeEventToken.Remove();
    EndRunOnUnload({L"CvnAudioComponent::CvnGen5MicBssPage::Page_Unloaded", 182});
    if (HideDialogOnUnload())
        Log(L"%s %d SpeakerTrackingDialog->Hide()", L"CvnAudioComponent::CvnGen5MicBssPage::Page_Unloaded", 190);
}

// ---- pop-ups

void CvnGen5MicBssPage::PopupContent_SizeChanged(Sender sender, ref<Windows::UI::Xaml::SizeChangedEventArgs>) {
    auto popup = EnrollmentPopups::Centre(sender, ContentRoot);
    if (popup && EnrollmentPopups::TagIs(popup, L"WarningPopup"))
        EnrollmentPopups::Dim(ContentRoot, PopupOverlay, true);
}

// Dimming is undone on Closed and not by the buttons, so it is lifted however the pop-up was
// closed.
void CvnGen5MicBssPage::WarningPopup_Closed(Sender sender, Sender) {
    if (EnrollmentPopups::TagIs(sender, L"WarningPopup")) EnrollmentPopups::Dim(ContentRoot, PopupOverlay, false);
}

void CvnGen5MicBssPage::UserGuideLink_Click(ref<Windows::UI::Xaml::Documents::Hyperlink>,
                                            ref<Windows::UI::Xaml::Documents::HyperlinkClickEventArgs>) {
    if (UserGuidePopup) UserGuidePopup->IsOpen(true);
}

void CvnGen5MicBssPage::UserGuideCloseButton_Click(Sender, Routed) {
    if (UserGuidePopup) UserGuidePopup->IsOpen(false);
}

// ---- entries into the enrollment

void CvnGen5MicBssPage::ShowDialog() {
    if (!SpeakerTrackingDialog) return;
    ResetEnrollDialog();
    SpeakerTrackingDialog->ShowAsync();
}

void CvnGen5MicBssPage::OnOpenEnrollDialogButtonClick(Sender, Routed) {
    ShowDialog();
}

// Speaker tracking switched on without a stored profile is turned back; the enrollment opens,
// and its success switches tracking on.
void CvnGen5MicBssPage::OnTargetSpeakerButtonTapped(Sender sender,
                                                    ref<Windows::UI::Xaml::Input::TappedRoutedEventArgs>) {
    LogEntry(L"OnTargetSpeakerButtonTapped", 231);
    auto kind = TargetSpeakerControl::SwitchedOn(sender);
    // Of the toggle buttons only a check box counts here. Radio buttons are toggle buttons too and
    // are ignored.
    if (kind == TargetSpeakerControl::Kind::ToggleButton && !sender.try_as<CheckBox>()) return;
    if (kind == TargetSpeakerControl::Kind::None) return;
    auto effect = CaptureEffect();
    // With a stored profile the tap stands as it is and no enrollment is needed.
    if (!effect || effect->IsSpkEnrolled()) return;
    LogEntry(L"OnTargetSpeakerButtonTapped", kind == TargetSpeakerControl::Kind::ToggleButton ? 238 : 246);
    TargetSpeakerControl::TurnBack(sender, kind);
    // The wish is remembered until UpdateEnrollProgress sees a passed run with a stored profile,
    // and it is cleared there. A failed run leaves it set, so a successful retry still switches
    // tracking on.
    m_EnableTrackingOnSuccess = true;
    ShowDialog();
}

void CvnGen5MicBssPage::ResetEnrollDialog() {
    m_EnrollStep = 0;
    if (EnrollProgressBar) EnrollProgressBar->Value(0);
    if (EnrollStartButton) EnrollStartButton->IsEnabled(true);
    // The empty string itself, not the null text a typed setter would leave.
    if (EnrollStatusText)
        EnrollStatusText->SetValue(Windows::UI::Xaml::Controls::TextBlock::TextProperty(),
                                   Windows::Foundation::PropertyValue::CreateString(L""));
    if (EnrollStartButton) EnrollStartButton->Content(Caption(L"IDS_ENROLL_START"));
    if (EnrollCancelButton) EnrollCancelButton->Content(Caption(L"IDS_ENROLL_CANCEL"));
}

// ---- the run

void CvnGen5MicBssPage::OnStartEnrollButtonClick(Sender, Routed) {
    auto setup = setup_.Get();
    auto effect = setup.Effect();
    if (!effect) return;
    // Cleared before the run starts, or a failure from the previous attempt would still stand at
    // the first tick of a retry.
    m_EnrollFailed = false;
    m_EnrollStep = 1;
    // A failing write raises from the click before any timer starts.
    effect->SpkEnrollState(setup.codes.SpkEnroll_Train_Start);
    if (EnrollProgressBar) EnrollProgressBar->Value(0);
    if (EnrollStartButton) EnrollStartButton->IsEnabled(false);
    if (EnrollStatusText) EnrollStatusText->Text(Text(L"IDS_ENROLL_RECORDING_DOT"));
    // A warning pending from before the start is kept: the first tick shows it.
    if (effect->IsSpkEnrollVolumeCheck()) OnVolumeEvent(String());
    timerStart();
}

// The counters and score flags are cleared before StartRun, so that the first tick cannot take the
// last run's score for its own. m_WarningNumber is deliberately not among them.
void CvnGen5MicBssPage::timerStart() {
    m_LastPercent = 0;
    m_Progress = 0;
    m_ScoreUpdated = false;
    m_Gen6ScoreUpdated = false;
    m_FeatureGeneratingTicks = 0;
    Log(L"%s %d timerStart", L"CvnAudioComponent::CvnGen5MicBssPage::timerStart", 287);
    StartRun();
}

// The order matters: a failed run gets neither warning nor progress, and a warning that aborts the
// run stops the tick before it could start the next step or post progress for a run that has
// ended.
void CvnGen5MicBssPage::Tick(const EnrollmentSetup& setup, uint64_t generation) {
    if (!TickUnlessFailed(setup)) return;
    if (!TickWarning(setup, generation)) return;
    TickProgress(setup, generation);
}

bool CvnGen5MicBssPage::TickWarning(const EnrollmentSetup& setup, uint64_t generation) {
    // Once the score has arrived, warnings no longer matter, because there is no recording left to
    // pause.
    if (m_WarningNumber == 0 || m_ScoreUpdated) return true;
    Log(L"%s %d WarningNumber=%d", kTick, 322, m_WarningNumber.load());
    // The exchange takes the warning and empties the slot in one step, so one event gives one
    // pop-up. It can return 0 although the test above saw a number, as the keep button may clear
    // the slot in between.
    const int32_t warning = m_WarningNumber.exchange(0);
    if (warning == 0) return true;
    // Only the noise warning can end the run, and only if the skin says so. Other warnings pause
    // it and leave the timer going.
    const bool abort = warning == 1 && AC()->Skin()->AbortEnrollOnNoise();
    if (abort) {
        // Ending the timer makes this tick's generation out of date, so the warning is posted
        // under the number that EndLocked returns. Under the old one it would be dropped.
        uint64_t end = m_EnrollTimer.EndLocked();
        Post(end, [this, warning] { ShowEnrollWarning(warning, true); });
        WriteState(setup, setup.codes.SpkEnroll_Idle);
        return false;
    }
    Post(generation, [this, warning] { ShowEnrollWarning(warning, false); });
    // The pause must match the step under way: training and detect-scoring have separate pause
    // codes. At step 0 no pause is written.
    const int32_t step = m_EnrollStep;
    if (step == 1 || step == 2) {
        WriteState(setup, setup.codes.SpkEnroll_Train_Pause);
        Log(L"%s %d SpkEnroll_Train_Pause", kTick, 337);
    } else if (step == 3) {
        WriteState(setup, setup.codes.SpkEnroll_DetectScore_Pause);
        Log(L"%s %d SpkEnroll_DetectScore_Pause", kTick, 340);
    }
    return true;
}

void CvnGen5MicBssPage::TickProgress(const EnrollmentSetup& setup, uint64_t generation) {
    auto effect = setup.Effect();
    if (!effect) return;
    // Progress runs on one scale, training first and detection after it. With a trainTarget of
    // 100, a detect progress of 40 gives 140. The tick that reads 100 still only reports training;
    // the next one starts detection.
    if (m_Progress < setup.trainTarget) {
        m_Progress = effect->SpkEnrollTrainProgress();
    } else {
        // The page, not the core, starts the detect-score step.
        if (m_EnrollStep != 3) {
            WriteState(setup, setup.codes.SpkEnroll_DetectScore_Start);
            m_EnrollStep = 3;
            Log(L"%s %d SpkEnroll_DetectScore_Start", kTick, 355);
        }
        // When the score is in, the core's progress is no longer asked for. Adding 100 on each
        // tick drives the sum up to the full range even if detection stopped short of its target.
        if (m_ScoreUpdated)
            m_Progress += 100;
        else
            m_Progress = setup.trainTarget + effect->SpkEnrollDetectProgress();
    }
    const int32_t percent = EnrollmentPercent(m_Progress, setup.trainTarget + setup.detectTarget);
    // A gen6 run is held just before its end until the gen6 score arrives, because posting 100
    // would make UpdateEnrollProgress finish it. m_LastPercent is left alone: if it is 98, the
    // held 100 still differs from it once the score comes, and is posted then.
    if (setup.gen6 && percent >= 100 && !m_Gen6ScoreUpdated) {
        // At 200 ms a tick, the count passes 100 after about 20 seconds. The failure is only
        // flagged here; ending the run is left to the check at the head of a later tick.
        if (m_FeatureGeneratingTicks > 100) {
            Log(L"%s %d Feature Generating 20s timeout", kTick, 366);
            m_EnrollFailed = true;
            ++m_FeatureGeneratingTicks;
            return;
        }
        // The status text is posted on the first waiting tick only, while the count is still 0.
        if (m_FeatureGeneratingTicks == 0) Post(generation, [this] { ShowFeatureGenerating(); });
        ++m_FeatureGeneratingTicks;
        return;
    }
    // An unchanged percentage posts nothing, which spares the UI thread. A first value of 0 is
    // skipped too, as the start has already set the bar to 0.
    if (percent == m_LastPercent) return;
    m_LastPercent = percent;
    Post(generation, [this] { UpdateEnrollProgress(); });
}

// ---- what the tick posts (UI thread, only while its run is current)

void CvnGen5MicBssPage::ShowEnrollWarning(int32_t warning, bool abort) {
    if (abort) ResetEnrollDialog();
    ref<Primitives::Popup> popup = warning == 1   ? NoiseWarningPopup
                                   : warning == 2 ? SpeechWarningPopup
                                   : warning == 3 ? VolumeWarningPopup
                                                  : nullptr;
    if (popup) popup->IsOpen(true);
}

// Enabling the start button under its retry caption is enough for another attempt: the click goes
// through OnStartEnrollButtonClick, which clears the failure and resets the bar.
void CvnGen5MicBssPage::ShowEnrollFailure() {
    if (EnrollStartButton) EnrollStartButton->IsEnabled(true);
    if (EnrollStatusText) EnrollStatusText->Text(Text(L"IDS_ENROLL_UNKNOWN_ERROR2"));
    if (EnrollCancelButton) EnrollCancelButton->Content(Caption(L"IDS_ENROLL_CANCEL"));
    if (EnrollStartButton) EnrollStartButton->Content(Caption(L"IDS_ENROLL_RETRY"));
}

void CvnGen5MicBssPage::ShowFeatureGenerating() {
    if (EnrollStatusText) EnrollStatusText->Text(Text(L"IDS_ENROLL_TSE_FEATURE_GENERATING"));
}

void CvnGen5MicBssPage::UpdateEnrollProgress() {
    if (!EnrollProgressBar) return;
    // The percentage is read when the post runs, not when it was queued, so the bar may show the
    // value of a later tick.
    EnrollProgressBar->Value(m_LastPercent.load());
    // The bar's maximum of 100 holds a larger percentage at 100: the run is done.
    if (EnrollProgressBar->Value() < 100.0) return;
    auto setup = setup_.Get();
    // The run is ended before the verdict is read, so no further tick changes the dialog while the
    // result is put in it.
    m_EnrollTimer.End([&] { WriteState(setup, setup.codes.SpkEnroll_DetectScore_End); });
    m_EnrollStep = 0;
    auto effect = setup.Effect();
    if (!effect) return;
    if (!effect->IsSpkEnrollPassed()) {
        if (EnrollStartButton) EnrollStartButton->IsEnabled(true);
        if (EnrollStatusText) EnrollStatusText->Text(Text(L"IDS_ENROLL_FAILED_HINT"));
        if (EnrollCancelButton) EnrollCancelButton->Content(Caption(L"IDS_ENROLL_CANCEL"));
        if (EnrollStartButton) EnrollStartButton->Content(Caption(L"IDS_ENROLL_RETRY"));
        return;
    }
    if (EnrollStatusText) EnrollStatusText->Text(Text(L"IDS_ENROLL_SUCCESSED_HINT"));
    if (EnrollCancelButton) EnrollCancelButton->Content(Caption(L"IDS_ENROLL_COMPELETE"));
    // A pass alone is not enough: tracking needs a stored profile, so IsSpkEnrolled is asked as
    // well.
    if (m_EnableTrackingOnSuccess && effect->IsSpkEnrolled()) {
        Log(L"%s %d AD->CvnCaptureBssEffect->SpeakerTraceEnable set true",
            L"CvnAudioComponent::CvnGen5MicBssPage::UpdateEnrollProgress", 423);
        m_EnableTrackingOnSuccess = false;
        effect->SpeakerTraceEnable(true);
    }
}

// ---- pause, resume and the end by the user

void CvnGen5MicBssPage::OnKeepEnrollButtonClick(Sender, Routed) {
    LogEntry(L"OnKeepEnrollButtonClick", 432);
    if (VolumeWarningPopup && VolumeWarningPopup->IsOpen()) {
        // The volume warning ends the enrollment.
        VolumeWarningPopup->IsOpen(false);
        OnCancelEnrollButtonClick(nullptr, nullptr);
        return;
    }
    if (SpeechWarningPopup) SpeechWarningPopup->IsOpen(false);
    if (NoiseWarningPopup) NoiseWarningPopup->IsOpen(false);
    EnrollmentSteps::Resume(setup_.Get(), kKeep, {444, 447, 450});
    // A warning that came in while the pop-up was open is dropped. Left in place, it would pause
    // the resumed run again at the next tick.
    m_WarningNumber = 0;
}

// The same button closes the dialog after a success, when its caption has changed. The run has
// ended by then, hence the test for a timer.
void CvnGen5MicBssPage::OnCancelEnrollButtonClick(Sender, Routed) {
    if (SpeakerTrackingDialog) SpeakerTrackingDialog->Hide();
    if (m_EnrollTimer.HasTimer()) m_EnrollTimer.End();
}

// ---- the core's and the window's events (the core's may come on its own thread)

void CvnGen5MicBssPage::OnServiceEvent(String, int32_t command, int32_t) {
    switch (command) {
    case EnrollmentNotification::Score:
        Log(L"%s %d SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore", kService, 478);
        m_ScoreUpdated = true;
        break;
    case EnrollmentNotification::NoiseTooLoud:
        Log(L"%s %d SRV_CMD_NotifyCvnGen5NoiseTooLoudEvent", kService, 482);
        m_WarningNumber = 1;
        break;
    case EnrollmentNotification::SpeechTooQuiet:
        Log(L"%s %d SRV_CMD_NotifyCvnGen5SpeechTooQuietEvent", kService, 486);
        m_WarningNumber = 2;
        break;
    case EnrollmentNotification::Gen6Score:
        Log(L"%s %d SRV_CMD_UpdateCvnGen6MicUniTrackSpkEnrollScore", kService, 490);
        m_Gen6ScoreUpdated = true;
        break;
    case EnrollmentNotification::EnrollFail:
        Log(L"%s %d SRV_CMD_NotifyCvnGen5EnrollFail", kService, 494);
        m_EnrollFailed = true;
        break;
    default:
        break;
    }
}

// The volume check: below 0 dB or muted is warning 3. It also leaves the step at none.
void CvnGen5MicBssPage::OnVolumeEvent(String) {
    LogEntry(L"OnVolumeEvent", 560);
    m_EnrollStep = 0;
    auto device = setup_.Get().device;
    if (!device) return;
    const float db = device->VolumeDB();
    const bool mute = device->Mute();
    Log(L"%s %d db=%f mute=%d", kVolume, 566, static_cast<double>(db), static_cast<int>(mute));
    // For example, -6 dB unmuted and 0 dB muted both set 3, while 0 dB unmuted sets nothing. A
    // good reading does not clear a warning that is already waiting.
    if (db < 0.0f || mute) m_WarningNumber = 3;
}

// ---- the factory, with the class's statics

class CvnGen5MicBssPageFactory final
    : public Platform::Implements<CvnGen5MicBssPageFactory, Platform::Object, Windows::Foundation::IActivationFactory,
                                  __ICvnGen5MicBssPageStatics>,
      public ModuleObject {
public:
    CVN_TYPE("CvnAudioComponent.CvnGen5MicBssPageFactory")
    ref<Platform::Object> ActivateInstance() override { return Platform::make<CvnGen5MicBssPage>(); }
    // Callers can ask this through the activation factory, without having a page instance.
    bool SpeakerTrackingDialogIsOpened() override { return CvnGen5MicBssPage::SpeakerTrackingDialogIsOpened(); }
};

} // namespace CvnAudioComponent

// The string is the name by which the runtime looks up the class, so it has to match the page's
// type name.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnGen5MicBssPage", ::CvnAudioComponent::CvnGen5MicBssPageFactory)
