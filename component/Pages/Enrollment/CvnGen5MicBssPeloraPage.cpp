/*
 * Drives a three-step voice enrollment inside a dialog and keeps the page's tiles and pop-ups in
 * step with it. Starting a run writes the core's start state and starts a timer whose Tick turns
 * core progress into a percentage and posts the outcome to the UI thread. There
 * UpdateEnrollProgress moves from step 1 to 3 and writes the matching core states. Core
 * notifications set atomic flags that later ticks read. m_EnrollStep is 0 outside a run, and the
 * run's counters and flags must be cleared before StartRun, which timerStart does.
 */
#include "Pages/Enrollment/CvnGen5MicBssPeloraPage.h"

#include <string>

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "Pages/Enrollment/EnrollmentPopups.h"
#include "Pages/Enrollment/EnrollmentSteps.h"
#include "Pages/Enrollment/TargetSpeakerControl.h"
#include "runtime/Box.h"
#include "runtime/Clock.h"
#include "xaml/Media/Animation/Storyboard.h"

namespace CvnAudioComponent {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::UIElement;
using Windows::UI::Xaml::Visibility;
using namespace Windows::UI::Xaml::Controls;

namespace {
constexpr const wchar_t* kService = L"CvnAudioComponent::CvnGen5MicBssPeloraPage::OnServiceEvent";
constexpr const wchar_t* kContinue = L"CvnAudioComponent::CvnGen5MicBssPeloraPage::continueRecordingClick";
constexpr const wchar_t* kSuspending = L"CvnAudioComponent::CvnGen5MicBssPeloraPage::RpcOnSuspending";
constexpr const wchar_t* kResuming = L"CvnAudioComponent::CvnGen5MicBssPeloraPage::RpcOnResuming";
// Shared by the timeout line in Tick and by the tickFailed entry below, so both appear in the log
// under the same name.
constexpr const wchar_t* kTimer = L"CvnAudioComponent::CvnGen5MicBssPeloraPage::timerStart::<lambda_1>::operator ()";
constexpr EnrollmentLogLines kLog{
    .suspending = {kSuspending, 623},
    .suspendingSteps = {627, 632, 637},
    .resuming = {kResuming, 652},
    .resumingSteps = {656, 661, 666},
    .closeRequested = {L"CvnAudioComponent::CvnGen5MicBssPeloraPage::SystemNavigationManager_CloseRequested", 647},
    .tickFailed = {kTimer, 131},
    .gen6Chosen = {L"CvnAudioComponent::CvnGen5MicBssPeloraPage::OnNavigatedTo", 288},
};
// Tolerates a null element, because callers pass named fields that stay null until ConnectElement
// has stored them.
void Show(const ref<UIElement>& element, bool shown) {
    if (element) element->Visibility(shown ? Visibility::Visible : Visibility::Collapsed);
}
// The warnings that dim the dialog, by the pop-up's name.
bool IsWarning(const ref<Platform::Object>& popup) {
    auto element = popup.try_as<FrameworkElement>();
    if (!element) return false;
    // The two literals must equal the names given in the markup. The muted-microphone pop-up is
    // deliberately absent from the list, so it is centred like the others but leaves the dialog
    // undimmed.
    auto name = element->Name();
    return name == String(L"noSpeakingWarningPopup") || name == String(L"noiseWarningPopup");
}
// Looks in the element's own Resources and gives null when the sender is no FrameworkElement or
// has no such key. Both the Loaded and the Unloaded handler come through here, so the storyboard
// that was begun is also the one stopped.
ref<Windows::UI::Xaml::Media::Animation::Storyboard> Flashing(const ref<Platform::Object>& sender) {
    auto element = sender.try_as<FrameworkElement>();
    auto resources = element ? element->Resources() : nullptr;
    if (!resources || !resources->HasKey(String(L"flashingAnimation"))) return nullptr;
    return resources->Lookup(Platform::box(String(L"flashingAnimation")))
        .as<Windows::UI::Xaml::Media::Animation::Storyboard>();
}
} // namespace

CvnGen5MicBssPeloraPage::CvnGen5MicBssPeloraPage()
    : EnrollmentPage(kLog) {
    Log(L"CvnAudioComponent::CvnGen5MicBssPeloraPage::CvnGen5MicBssPeloraPage 245 ");
    // The elements are built before the events are subscribed, so a notification cannot reach the
    // page ahead of its InitializeComponent.
    InitializeComponent();
    SubscribeEnrollmentEvents();
}

// Tears down from the sources of callbacks towards the state they read: first the events, then the
// timer, then the setup that ticks and handlers work with, and the device last.
void CvnGen5MicBssPeloraPage::OnClose() {
    Log(L"CvnAudioComponent::CvnGen5MicBssPeloraPage::~CvnGen5MicBssPeloraPage 259 ");
    ReleaseEnrollmentEvents();
    m_EnrollTimer.CancelTimer();
    setup_.Set({});
    ReleaseDevice();
}

ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnGen5MicBssPeloraPage::GetBindingConnector(int32_t connectionId, ref<Platform::Object> target) {
    // Hands the same connection ids to the bindings object that ConnectElement handles for the
    // page itself. The page's fields and its bindings are therefore wired separately, and a
    // changed id matters to both.
    return ConnectBindings<CvnGen5MicBssPeloraPage_obj1_Bindings>(connectionId, target);
}

// Maps the ids assigned by the markup to fields and handlers. The numbers must match the markup
// exactly: a wrong one either stores an element under the wrong field or falls silently into the
// default case. Three lambdas cover the wiring that several ids share.
void CvnGen5MicBssPeloraPage::ConnectElement(int32_t connectionId, const ref<Platform::Object>& target) {
    auto sizeChanged = [this](const ref<Platform::Object>& t) {
        t.as<FrameworkElement>()->SizeChanged({this, &CvnGen5MicBssPeloraPage::PopupContent_SizeChanged});
    };
    auto flashing = [this](const ref<Platform::Object>& t) {
        auto element = t.as<FrameworkElement>();
        element->Loaded({this, &CvnGen5MicBssPeloraPage::FlashingElement_Loaded});
        element->Unloaded({this, &CvnGen5MicBssPeloraPage::FlashingElement_Unloaded});
    };
    auto openButton = [this](ref<Button>& field, const ref<Platform::Object>& t) {
        // Store has to come first, since the handler is attached through the field and not through
        // the target.
        Store(field, t);
        field->Click({this, &CvnGen5MicBssPeloraPage::OnOpenEnrollDialogButtonClick});
    };
    switch (connectionId) {
    case 1: {
        auto page = target.as<Page>();
        page->Loaded({this, &CvnGen5MicBssPeloraPage::Page_Loaded});
        page->Unloaded({this, &CvnGen5MicBssPeloraPage::Page_Unloaded});
        break;
    }
    case 12:
        openButton(OpenEnrollDialogButton, target);
        break;
    case 15:
        Store(OffModeSwitch, target);
        OffModeSwitch->Toggled({this, &CvnGen5MicBssPeloraPage::OffModeSwitch_Toggled});
        break;
    case 16:
        Store(ModePanel, target);
        break;
    case 18:
        Store(UniModeBtn, target);
        break;
    case 28:
        Store(TargetSpeakerToggleSwitch, target);
        break;
    case 29:
        openButton(UniOpenEnrollDialogButton, target);
        break;
    case 30:
        Store(TseUniModeBtn, target);
        TseUniModeBtn->Tapped({this, &CvnGen5MicBssPeloraPage::OnTargetSpeakerButtonTapped});
        break;
    case 40:
        openButton(TseOpenEnrollDialogButton, target);
        break;
    case 56:
        ConnectEnrollDialog(target);
        break;
    case 57:
        Store(ContentRoot, target);
        ContentRoot->Loaded({this, &CvnGen5MicBssPeloraPage::ContentRoot_Loaded});
        break;
    case 58:
        Store(EnrollTitleText, target);
        break;
    case 60:
        Store(ReadTextPanel, target);
        break;
    case 61:
        Store(ReadTextLine1, target);
        break;
    case 62:
        Store(ReadTextLine2, target);
        break;
    case 63:
        Store(ReadTextLine3, target);
        break;
    case 64:
        Store(EnrollProgressBar, target);
        break;
    case 65:
        Store(EnrollPercentText, target);
        break;
    case 66:
        Store(EnrollStatusText, target);
        break;
    case 67:
        Store(EnrollStartButton, target);
        EnrollStartButton->Click({this, &CvnGen5MicBssPeloraPage::OnStartEnrollButtonClick});
        break;
    case 68:
        Store(EnrollRecordingButton, target);
        // The recording button is both kept as a field and given the flashing handlers, unlike ids
        // 75, 80 and 85, which flash without being stored.
        flashing(target);
        break;
    case 70:
        Store(EnrollRetryButton, target);
        EnrollRetryButton->Click({this, &CvnGen5MicBssPeloraPage::OnRetryEnrollButtonClick});
        break;
    case 71:
        Store(EnrollCancelButton, target);
        EnrollCancelButton->Click({this, &CvnGen5MicBssPeloraPage::OnCancelEnrollButtonClick});
        break;
    case 72:
        Store(PopupOverlay, target);
        break;
    case 73:
        Store(noiseWarningPopup, target);
        // Closed undims the dialog again. The matching dimming does not hang on an Opened event
        // but on SizeChanged of the pop-up's content.
        noiseWarningPopup->Closed({this, &CvnGen5MicBssPeloraPage::WarningPopup_Closed});
        break;
    case 74:
    case 79:
    case 84:
        sizeChanged(target);
        break;
    case 75:
    case 80:
    case 85:
        flashing(target);
        break;
    case 77:
        // Shares its handler with the dialog's own retry button, id 70. That handler also closes
        // the noise pop-up, so this button needs nothing of its own.
        target.as<Button>()->Click({this, &CvnGen5MicBssPeloraPage::OnRetryEnrollButtonClick});
        break;
    case 78:
        Store(noSpeakingWarningPopup, target);
        noSpeakingWarningPopup->Closed({this, &CvnGen5MicBssPeloraPage::WarningPopup_Closed});
        break;
    case 82:
        target.as<Button>()->Click({this, &CvnGen5MicBssPeloraPage::continueRecordingClick});
        break;
    case 83:
        Store(micMutedWarningPopup, target);
        break;
    case 88:
        Store(MuteCheckBox, target);
        MuteCheckBox->Checked({this, &CvnGen5MicBssPeloraPage::MuteCheckBox_Checked});
        MuteCheckBox->Unchecked({this, &CvnGen5MicBssPeloraPage::MuteCheckBox_Unchecked});
        break;
    default:
        break;
    }
}

// An unloaded tile takes its named elements with it.
void CvnGen5MicBssPeloraPage::OnUnloadObject(const ref<Windows::UI::Xaml::DependencyObject>& element) {
    // The null fields carry meaning elsewhere: Page_Loaded tests TargetSpeakerToggleSwitch, and
    // UpdateEnrollProgress tests TseUniModeBtn to decide on focus mode. A stale reference here
    // would make those tests answer for a tile that is gone.
    if (element == UniModeBtn) {
        TargetSpeakerToggleSwitch = nullptr;
        UniOpenEnrollDialogButton = nullptr;
        UniModeBtn = nullptr;
    } else if (element == TseUniModeBtn) {
        TseOpenEnrollDialogButton = nullptr;
        TseUniModeBtn = nullptr;
    }
}

// A parameter that is no device leaves AD empty; without speaker tracking nothing more is chosen.
void CvnGen5MicBssPeloraPage::OnNavigatedTo(const ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    Log(L"CvnAudioComponent::CvnGen5MicBssPeloraPage::OnNavigatedTo 279 ");
    AD(e ? e->Parameter().try_as<CvnAudioCore::AudioDevice::RAudioDevice>() : nullptr);
    if (!ChooseSetup(AD())) return;
    UpdateBindings();
    TakeUriRequest();
}

void CvnGen5MicBssPeloraPage::Page_Loaded(Sender, Routed) {
    if (TargetSpeakerToggleSwitch) {
        Log(L"CvnAudioComponent::CvnGen5MicBssPeloraPage::Page_Loaded 334 ");
        // The final true asks for taps already marked as handled as well. A plain Tapped
        // subscription would miss those that the switch consumes itself.
        TargetSpeakerToggleSwitch->AddHandler(
            UIElement::TappedEvent(),
            Windows::UI::Xaml::Input::TappedEventHandler{this, &CvnGen5MicBssPeloraPage::OnTargetSpeakerButtonTapped},
            true);
    }
    if (ShowContenDialogDelayFromUri) {
        // Cleared before the dialog opens, so that loading the page again does not open it a
        // second time for the same request.
        ShowContenDialogDelayFromUri = false;
        ShowEnrollDialog();
    }
}

void CvnGen5MicBssPeloraPage::Page_Unloaded(Sender, Routed) {
    Log(L"CvnAudioComponent::CvnGen5MicBssPeloraPage::Page_Unloaded 674 ");
    EndRunOnUnload({L"CvnAudioComponent::CvnGen5MicBssPeloraPage::Page_Unloaded", 677});
    HideDialogOnUnload();
}

// ---- the dialog

// A second request while the dialog is open resets its look and opens nothing.
void CvnGen5MicBssPeloraPage::ShowEnrollDialog() {
    // Runs even when the dialog is already open, and therefore also ends a run in progress.
    ResetEnrollDialog();
    if (!DialogFlag::IsOpened() && SpeakerTrackingDialog) SpeakerTrackingDialog->ShowAsync();
}

void CvnGen5MicBssPeloraPage::OnOpenEnrollDialogButtonClick(Sender, Routed) {
    ShowEnrollDialog();
}

void CvnGen5MicBssPeloraPage::OnCancelEnrollButtonClick(Sender, Routed) {
    // After a successful run this same button carries the completion caption. The timer has then
    // already ended, and the handler merely hides the dialog.
    if (m_EnrollTimer.HasTimer()) m_EnrollTimer.End();
    if (SpeakerTrackingDialog) SpeakerTrackingDialog->Hide();
}

// Speaker tracking switched on without a stored profile is turned back; the enrollment opens.
void CvnGen5MicBssPeloraPage::OnTargetSpeakerButtonTapped(Sender sender,
                                                          ref<Windows::UI::Xaml::Input::TappedRoutedEventArgs>) {
    Log(L"CvnAudioComponent::CvnGen5MicBssPeloraPage::OnTargetSpeakerButtonTapped 363 ");
    // The filters run from cheap to specific: a control not switched on, a toggle button that is
    // no RadioButton, a missing effect and an existing profile each leave the user's choice as it
    // is. Only what remains is turned back and sent to enrollment.
    auto kind = TargetSpeakerControl::SwitchedOn(sender);
    if (kind == TargetSpeakerControl::Kind::None) return;
    if (kind == TargetSpeakerControl::Kind::ToggleButton && !sender.try_as<RadioButton>()) return;
    auto effect = setup_.Get().Effect();
    if (!effect || effect->IsSpkEnrolled()) return;
    Log(kind == TargetSpeakerControl::Kind::ToggleSwitch
            ? L"CvnAudioComponent::CvnGen5MicBssPeloraPage::OnTargetSpeakerButtonTapped 370 "
            : L"CvnAudioComponent::CvnGen5MicBssPeloraPage::OnTargetSpeakerButtonTapped 377 ");
    TargetSpeakerControl::TurnBack(sender, kind);
    ShowEnrollDialog();
}

void CvnGen5MicBssPeloraPage::OffModeSwitch_Toggled(Sender, Routed) {
    // Changes the look alone: half opacity while the switch is on, full otherwise. The panel's
    // enabled state is not touched.
    if (ModePanel && OffModeSwitch) ModePanel->Opacity(OffModeSwitch->IsOn() ? 0.5 : 1.0);
}

// ---- the run

void CvnGen5MicBssPeloraPage::ShowStep(int step) {
    static const wchar_t* const kLines[3][3] = {
        {L"IDS_PELORA_ENROLL_READTEXT_1", L"IDS_PELORA_ENROLL_READTEXT_2", L"IDS_PELORA_ENROLL_READTEXT_3"},
        {L"IDS_PELORA_ENROLL_READTEXT_4", L"IDS_PELORA_ENROLL_READTEXT_5", L"IDS_PELORA_ENROLL_READTEXT_6"},
        {L"IDS_PELORA_ENROLL_READTEXT_7", L"IDS_PELORA_ENROLL_READTEXT_8", L"IDS_PELORA_ENROLL_READTEXT_9"}};
    const auto& lines = kLines[step - 1];
    if (ReadTextLine1) ReadTextLine1->Text(Text(lines[0]));
    if (ReadTextLine2) ReadTextLine2->Text(Text(lines[1]));
    if (ReadTextLine3) ReadTextLine3->Text(Text(lines[2]));
    if (EnrollTitleText)
        EnrollTitleText->Text(Text(L"IDS_PELORA_ENROLL_TITLE") + L" (" + std::to_wstring(step).c_str() + L"/3)");
}

// The first step's look; a timer still running is cancelled.
void CvnGen5MicBssPeloraPage::ResetEnrollDialog() {
    // Set before the timer is ended below, so a tick still under way finds no active step and
    // computes 0 percent instead of advancing the old one.
    m_EnrollStep = 0;
    Show(EnrollStartButton, true);
    Show(EnrollRecordingButton, false);
    Show(EnrollRetryButton, false);
    if (EnrollStartButton) EnrollStartButton->IsEnabled(true);
    Show(EnrollCancelButton, true);
    Show(ReadTextPanel, false);
    Show(EnrollStatusText, false);
    if (EnrollProgressBar) EnrollProgressBar->Value(0);
    if (EnrollCancelButton) EnrollCancelButton->Content(Caption(L"IDS_PELORA_ENROLL_CANCEL"));
    ShowStep(1);
    if (m_EnrollTimer.HasTimer()) m_EnrollTimer.End();
}

void CvnGen5MicBssPeloraPage::OnStartEnrollButtonClick(Sender, Routed) {
    auto setup = setup_.Get();
    auto effect = setup.Effect();
    if (!effect) return;
    // Failure flag and step are set here and not in timerStart, so both must be in place before it
    // is called. The first tick then begins at step 1 without a failure left over from the
    // previous run.
    m_EnrollFailed = false;
    m_EnrollStep = 1;
    Show(EnrollStartButton, false);
    Show(EnrollRecordingButton, true);
    Show(ReadTextPanel, true);
    if (EnrollProgressBar) EnrollProgressBar->Value(0);
    if (EnrollPercentText) EnrollPercentText->Text(L"0%");
    // A failing write raises from the click before any timer starts.
    effect->SpkEnrollState(setup.codes.SpkEnroll_Train_Start);
    timerStart();
}

// Clears what the previous run or a late notification may have left, and must do so before
// StartRun: a leftover m_ScoreUpdated, for instance, would make step 3 climb without any
// detection.
void CvnGen5MicBssPeloraPage::timerStart() {
    m_LastPercent = 0;
    m_ScoreUpdated = false;
    m_NoProgressTicks = 0;
    m_NoiseTooLoud = false;
    m_Gen6ScoreUpdated = false;
    m_FeatureGeneratingTicks = 0;
    StartRun();
}

// One timer beat: it works out the step's percentage and posts UI work instead of touching
// elements. The generation goes along with each post, so that work from an ended run is dropped.
// Returning early skips both the progress update and the no-speech count for this beat.
void CvnGen5MicBssPeloraPage::Tick(const EnrollmentSetup& setup, uint64_t generation) {
    if (!TickUnlessFailed(setup)) return;
    // Noise abandons the run: nothing of this tick goes on after it.
    if (m_NoiseTooLoud && !m_ScoreUpdated) {
        m_NoiseTooLoud = false;
        Post(generation, [this] { ShowNoiseWarning(); });
        return;
    }
    auto effect = setup.Effect();
    if (!effect) return;
    // Steps 1 and 2 share one training counter, each covering half of it. With a target of 20,
    // half is 10: a count of 5 shows 50% in step 1, and a count of 15 gives 15 - 10 = 5, again
    // 50%, in step 2. A target below 2 makes half 0, for which EnrollmentPercent returns 0.
    const int32_t half = setup.trainTarget / 2;
    int32_t percent = 0;
    switch (m_EnrollStep.load()) {
    case 3:
        // With the score in, the bar no longer follows the core but climbs ten points a tick, for
        // example 73, 83, 93, 103. Passing 100 is intended, as the UI side caps it.
        percent = m_ScoreUpdated ? m_LastPercent + 10
                                 : EnrollmentPercent(effect->SpkEnrollDetectProgress(), setup.detectTarget);
        break;
    case 1:
        percent = EnrollmentPercent(effect->SpkEnrollTrainProgress(), half);
        break;
    case 2:
        percent = EnrollmentPercent(effect->SpkEnrollTrainProgress() - half, half);
        break;
    default:
        break;
    }
    // In a gen6 run, step 3 may not finish before the second score arrives. The return leaves
    // m_LastPercent as it was, so at 93 each waiting tick computes 103 again, and the first tick
    // after the score posts it.
    if (setup.gen6 && m_EnrollStep == 3 && percent >= 100 && !m_Gen6ScoreUpdated) {
        // The test precedes the increment, so the 102nd waiting tick is the first to see 101 and
        // raise the failure. At 200 ms a tick that is a little over 20 s. The flag is left for a
        // later tick to act on.
        if (m_FeatureGeneratingTicks > 100) {
            Log(L"%s %d Feature Generating 20s timeout", kTimer, 129);
            m_EnrollFailed = true;
        }
        ++m_FeatureGeneratingTicks;
        return;
    }
    // Any change counts as progress, a drop included. That is how the fall from 100 to a low value
    // at the start of a new step restarts the no-speech count.
    if (percent != m_LastPercent) {
        m_NoProgressTicks = 0;
        m_LastPercent = percent;
        // No value is captured: the handler reads m_LastPercent when it runs and so may already
        // show a newer percentage than the one that caused the post.
        Post(generation, [this] { UpdateEnrollProgress(); });
    } else {
        Post(generation, [this] { CheckNoSpeaking(); });
    }
}

// ---- what the tick posts (UI thread, only while its run is current)

void CvnGen5MicBssPeloraPage::ShowEnrollFailure() {
    Show(EnrollRecordingButton, false);
    Show(ReadTextPanel, false);
    Show(EnrollStatusText, true);
    Show(EnrollRetryButton, true);
    if (EnrollStatusText) EnrollStatusText->Text(Text(L"IDS_ENROLL_UNKNOWN_ERROR2"));
    if (EnrollCancelButton) EnrollCancelButton->Content(Caption(L"IDS_ENROLL_CANCEL"));
    // The start button is hidden at this point. ResetEnrollDialog later shows it without setting a
    // caption, so the retry text set here is prepared for that moment.
    if (EnrollStartButton) EnrollStartButton->Content(Caption(L"IDS_ENROLL_RETRY"));
}

void CvnGen5MicBssPeloraPage::ShowNoiseWarning() {
    auto setup = setup_.Get();
    // Ends the run together with the write of the idle state, before the pop-up appears. The
    // dialog keeps its recording look underneath until the retry handler resets it.
    m_EnrollTimer.End([&] { WriteState(setup, setup.codes.SpkEnroll_Idle); });
    if (noiseWarningPopup) noiseWarningPopup->IsOpen(true);
}

void CvnGen5MicBssPeloraPage::UpdateEnrollProgress() {
    if (!EnrollProgressBar) return;
    EnrollProgressBar->Value(m_LastPercent.load());
    // Reads the value back from the bar, which coerces it to its own range: 103 becomes 100 when
    // Maximum is 100. Steps advance through this test alone, so a Maximum below 100 would keep the
    // run from ever leaving step 1.
    if (EnrollProgressBar->Value() >= 100.0) {
        EnrollProgressBar->Value(100);
        auto setup = setup_.Get();
        switch (m_EnrollStep.load()) {
        case 1:
            ShowStep(2);
            m_EnrollStep = 2;
            break;
        case 2:
            WriteState(setup, setup.codes.SpkEnroll_Train_End);
            Sleep(100); // the core's training ends before the detect-score step starts
            WriteState(setup, setup.codes.SpkEnroll_DetectScore_Start);
            ShowStep(3);
            m_EnrollStep = 3;
            break;
        case 3: {
            // The step returns to idle before the timer ends, and the end state is written before
            // IsSpkEnrollPassed is asked for the verdict.
            m_EnrollStep = 0;
            m_EnrollTimer.End([&] { WriteState(setup, setup.codes.SpkEnroll_DetectScore_End); });
            Show(EnrollRecordingButton, false);
            Show(ReadTextPanel, false);
            Show(EnrollStatusText, true);
            auto effect = setup.Effect();
            if (!effect) break;
            if (!effect->IsSpkEnrollPassed()) {
                Show(EnrollRetryButton, true);
                if (EnrollStatusText) EnrollStatusText->Text(Text(L"IDS_PELORA_ENROLL_FAILED_HINT"));
                break;
            }
            Show(EnrollRetryButton, false);
            if (EnrollStatusText) EnrollStatusText->Text(Text(L"IDS_PELORA_ENROLL_SUCCESSED_HINT"));
            if (EnrollCancelButton) EnrollCancelButton->Content(Caption(L"IDS_PELORA_ENROLL_COMPELETE"));
            effect->SpeakerTraceEnable(true);
            // A non-null TseUniModeBtn means that the target-speaker tile is loaded. Only then
            // does a passed enrollment also switch the effect to focus mode.
            if (TseUniModeBtn) effect->IsCvnBssFocusMode(true);
            break;
        }
        default:
            break;
        }
    }
    // Taken from the bar after capping, so the text cannot exceed what the bar shows. When a step
    // has just changed it still reads 100% until the next changed percentage arrives.
    if (EnrollPercentText)
        EnrollPercentText->Text(String(std::to_wstring(static_cast<int>(EnrollProgressBar->Value())) + L"%"));
}

// A hundred ticks without progress (20 s) pause the step and ask the user to go on.
void CvnGen5MicBssPeloraPage::CheckNoSpeaking() {
    // The timer keeps running during the pause, so counting stops while the pop-up is open.
    // Otherwise a user who hesitates would trigger the pause again. Without the pop-up element
    // nothing is counted at all.
    if (noSpeakingWarningPopup && !noSpeakingWarningPopup->IsOpen()) ++m_NoProgressTicks;
    if (m_NoProgressTicks < 100) return;
    m_NoProgressTicks = 0;
    auto setup = setup_.Get();
    const int32_t step = m_EnrollStep;
    // Training and detection have separate pause codes. In the sets built by EnrollmentCodes::Of
    // they are 110 and 210, or 410 and 510 for gen6.
    WriteState(setup,
               step == 1 || step == 2 ? setup.codes.SpkEnroll_Train_Pause : setup.codes.SpkEnroll_DetectScore_Pause);
    if (noSpeakingWarningPopup) noSpeakingWarningPopup->IsOpen(true);
}

// Undoes the pause made by CheckNoSpeaking. The run was never ended, so no timer is started and
// the step and percentage carry on from where they stood.
void CvnGen5MicBssPeloraPage::continueRecordingClick(Sender, Routed) {
    if (noSpeakingWarningPopup) noSpeakingWarningPopup->IsOpen(false);
    m_NoProgressTicks = 0;
    EnrollmentSteps::Resume(setup_.Get(), kContinue, {568, 573, 578});
}

void CvnGen5MicBssPeloraPage::OnRetryEnrollButtonClick(Sender, Routed) {
    // Puts the core back to idle first, then resets the dialog, which also ends a running timer.
    // Nothing is recorded yet: the user must press the start button again.
    WriteState(setup_.Get(), setup_.Get().codes.SpkEnroll_Idle);
    ResetEnrollDialog();
    if (noiseWarningPopup && noiseWarningPopup->IsOpen()) noiseWarningPopup->IsOpen(false);
}

// ---- the pop-ups and the flashing

void CvnGen5MicBssPeloraPage::ContentRoot_Loaded(Sender, Routed) {
    // IsChecked is nullable, and null counts as not muted. This covers a mute that was already on
    // when the dialog appeared, for which no Checked event would follow.
    auto muted = MuteCheckBox ? MuteCheckBox->IsChecked() : nullptr;
    if (muted && muted->Value() && micMutedWarningPopup && !micMutedWarningPopup->IsOpen())
        micMutedWarningPopup->IsOpen(true);
}

void CvnGen5MicBssPeloraPage::MuteCheckBox_Checked(Sender, Routed) {
    // The dialog flag keeps a mute made on the bare page from opening a pop-up that belongs to the
    // dialog.
    if (micMutedWarningPopup && !micMutedWarningPopup->IsOpen() && DialogFlag::IsOpened())
        micMutedWarningPopup->IsOpen(true);
}

void CvnGen5MicBssPeloraPage::MuteCheckBox_Unchecked(Sender, Routed) {
    if (micMutedWarningPopup && micMutedWarningPopup->IsOpen()) micMutedWarningPopup->IsOpen(false);
}

// Opening a pop-up gives its content a size, which brings control here to place it and, for the
// two warnings, to dim the dialog. A later size change centres it again.
void CvnGen5MicBssPeloraPage::PopupContent_SizeChanged(Sender sender, ref<Windows::UI::Xaml::SizeChangedEventArgs>) {
    auto popup = EnrollmentPopups::Centre(sender, ContentRoot);
    if (popup && IsWarning(popup)) EnrollmentPopups::Dim(ContentRoot, PopupOverlay, true);
}

void CvnGen5MicBssPeloraPage::WarningPopup_Closed(Sender sender, Sender) {
    if (IsWarning(sender)) EnrollmentPopups::Dim(ContentRoot, PopupOverlay, false);
}

void CvnGen5MicBssPeloraPage::FlashingElement_Loaded(Sender sender, Routed) {
    if (auto storyboard = Flashing(sender)) storyboard->Begin();
}

void CvnGen5MicBssPeloraPage::FlashingElement_Unloaded(Sender sender, Routed) {
    if (auto storyboard = Flashing(sender)) storyboard->Stop();
}

// ---- the core's and the window's events (the core's may come on its own thread)

void CvnGen5MicBssPeloraPage::OnServiceEvent(String, int32_t command, int32_t) {
    switch (command) {
    case EnrollmentNotification::Score:
        Log(L"%s %d SRV_CMD_UpdateCvnGen5MicUniTrackSpkEnrollScore", kService, 503);
        m_ScoreUpdated = true;
        break;
    case EnrollmentNotification::NoiseTooLoud:
        Log(L"%s %d SRV_CMD_UpdateCvnGen5NoiseLevel", kService, 508);
        m_NoiseTooLoud = true;
        break;
    case EnrollmentNotification::EnrollFail:
        Log(L"%s %d SRV_CMD_NotifyCvnGen5EnrollFail", kService, 513);
        m_EnrollFailed = true;
        break;
    case EnrollmentNotification::Gen6Score:
        Log(L"%s %d SRV_CMD_UpdateCvnGen6MicUniTrackSpkEnrollScore", kService, 518);
        m_Gen6ScoreUpdated = true;
        break;
    default:
        break; // the speech-too-quiet notification included
    }
}

} // namespace CvnAudioComponent

// The name must be the same as the one in the class's CVN_TYPE, because activation by name finds
// the page's factory through this string.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnGen5MicBssPeloraPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnGen5MicBssPeloraPage>)
