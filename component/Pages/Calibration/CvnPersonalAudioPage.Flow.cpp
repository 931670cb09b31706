// The hearing test's flow: its pages and panels, the core's notifications of it, the window, the keys and the popup.
#include "Pages/Calibration/CvnPersonalAudioPage.h"

#include <cmath>
#include <limits>

#include "App/Log.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"
#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "CvnAudioCore/RAudioCore.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Media/VisualTreeHelper.h"

namespace CvnAudioComponent {

using namespace CvnPersonalAudioIds;
using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::DependencyObject;
using Windows::UI::Xaml::FocusState;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::Visibility;
using Effect = CvnPersonalAudioPage::Effect;

namespace {

// Moves the hearing test from one page to the next and keeps the panels, the effect's flow state
// and the peak monitor in step. Button handlers write the next state to the effect and then call
// GoToPage, which records the page in currPage_ and shows its panels. The effect answers through
// OnServiceEvent: progress is queued to the dispatcher for OnProgress, while the play state goes
// to the wave of the current page. Restart, cancel and finish each put the effect back in a
// resting or restart state, and unloading the page runs the cancel path before it releases the
// monitor loop.
constexpr auto Visible = Visibility::Visible;
constexpr auto Collapsed = Visibility::Collapsed;

// A null element is skipped, so callers can list panels without checking each one.
void Show(const ref<Windows::UI::Xaml::UIElement>& element, Visibility v) {
    if (element) element->Visibility(v);
}

void FocusOn(const ref<Windows::UI::Xaml::Controls::Control>& control) {
    if (control) control->Focus(FocusState::Programmatic);
}

// A size as a whole number for the log; an unset (NaN) size is 0.
int Whole(double v) {
    // NaN must be caught first: every comparison with it is false, so it would pass both range
    // checks and reach the cast.
    if (std::isnan(v)) return 0;
    // Converting a double outside the range of int is undefined behaviour, so such values are
    // clamped before the cast; 1e12 becomes the largest int.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

} // namespace

void CvnPersonalAudioPage::OnNavigatedTo(const ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::OnNavigatedTo 91 ");
    // PopupContent_SizeChanged reads this flag and closes a popup that is laid out while the page
    // is not the one navigated to.
    m_isNavigatedTo = true;
}

void CvnPersonalAudioPage::OnNavigatedFrom(const ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::OnNavigatedFrom 99 ");
    m_isNavigatedTo = false;
}

// Without an effect the state is dropped silently, so callers that need nothing else from the
// effect can skip the check.
void CvnPersonalAudioPage::WriteFlowState(int32_t state) {
    if (auto effect = CvnSoundCalibrationEffect()) effect->FlowState(state);
}

void CvnPersonalAudioPage::ApplyCalibration() {
    if (auto effect = CvnSoundCalibrationEffect()) effect->ApplyCalibration();
}

// The page is recorded before any panel changes, because OnServiceEvent and the peak monitor read
// currPage_ to pick the wave they drive. A number without a case is still recorded but leaves the
// panels as they are.
void CvnPersonalAudioPage::GoToPage(int32_t page) {
    Log(L"%s %d  ePage=%d ", L"CvnAudioComponent::CvnPersonalAudioPage::GoToPage", 1351, page);
    currPage_ = page;
    switch (page) {
    case ePageStart:
        Show(ResultPanel, Collapsed);
        Show(CustomizeManuallyPanel, Collapsed);
        Show(TestPanel, Collapsed);
        Show(StartPanel, Visible);
        break;
    case ePageLeftEarTest:
    case ePageRightEarTest:
        // Both ears share one test panel, so the ear is set and announced to the bindings before
        // the panel is reset and shown.
        isLeftEar_ = page == ePageLeftEarTest;
        RaisePropertyChanged(L"IsLeftEar");
        ShowTestPanel();
        break;
    case ePageCustomize:
        Show(StartPanel, Collapsed);
        Show(ResultPanel, Collapsed);
        Show(CustomizeManuallyPanel, Visible);
        break;
    case ePageTestResult:
        Show(StartPanel, Collapsed);
        Show(CustomizeManuallyPanel, Collapsed);
        Show(TestPanel, Collapsed);
        Show(ResultPanel, Visible);
        // ScorePanel and ConfirmPanel both belong to the result view; this page and
        // ePageCustomizeConfirm show one and hide the other, so a new page using ResultPanel must
        // set both.
        Show(ScorePanel, Visible);
        Show(ConfirmPanel, Collapsed);
        FocusOn(ScoreFinishBtn);
        // The tone gains are announced again here, since a finished test is what brings new values
        // for the bindings to fetch.
        RaisePropertyChanged(L"AllToneGain_L");
        RaisePropertyChanged(L"AllToneGain_R");
        break;
    case ePageCustomizeConfirm:
        Show(StartPanel, Collapsed);
        Show(ResultPanel, Visible);
        Show(CustomizeManuallyPanel, Collapsed);
        Show(ConfirmPanel, Visible);
        Show(ScorePanel, Collapsed);
        break;
    default:
        break;
    }
}

// Puts the test panel back to the moment before the first tone: progress at zero, the start button
// shown and focused, the hear and continue buttons hidden, the wave still. GoToPage uses it on
// entering an ear's test, and Testing_Restart_Click calls it directly when the same ear starts
// over and neither page nor ear changes.
void CvnPersonalAudioPage::ShowTestPanel() {
    TestProgressBar->Value(0);
    Show(StartPanel, Collapsed);
    Show(ResultPanel, Collapsed);
    Show(CustomizeManuallyPanel, Collapsed);
    Show(TestPanel, Visible);
    Show(TestStepPanel, Visible);
    Show(TestGuideView, Visible);
    Show(ToneStartBtn, Visible);
    Show(HearItBtn, Collapsed);
    Show(TestDoneView, Collapsed);
    Show(ContinueBtn, Collapsed);
    Show(TestActionPanel, Visible);
    FocusOn(ToneStartBtn);
    SetPlayState(TestWave(), false);
}

// Draws nothing when there is no current device or when ScoreGraph does not offer the drawing
// interface, in which case try_as yields null.
void CvnPersonalAudioPage::RedrawScoreLine() {
    auto device = rCurrentAudioDevice();
    auto graph = ScoreGraph.try_as<IToneScoreGraphDrawing>();
    if (!device || !graph) return;
    auto record = device->CvnSoundCalibrationEffect()->ScoreRecord();
    graph->DrawScoreLine(record, device->IsHeadphone());
}

void CvnPersonalAudioPage::RedrawCompensationLine() {
    auto device = rCurrentAudioDevice();
    auto graph = ScoreGraph.try_as<IToneScoreGraphDrawing>();
    if (!device || !graph) return;
    auto effect = device->CvnSoundCalibrationEffect();
    auto record = effect->CompensationRecord();
    // The enabled flag is handed to the graph along with the record, so the line has to be redrawn
    // after a change to either.
    bool enable = effect->Enable();
    graph->DrawCompensationLine(record, enable, device->IsHeadphone());
}

void CvnPersonalAudioPage::StartTest_Click(ref<Object>, Clicked) {
    // Confirm_Finish_Click tests this flag to tell a finish that follows a test from one that
    // follows manual customizing.
    m_isTesting = true;
    StopMediaPlayer();
    GoToPage(ePageLeftEarTest);
}

void CvnPersonalAudioPage::Testing_Start_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Testing_Start_Click 762 ");
    if (!CurrentIsHeadphone())
        WriteFlowState(Effect::SCS_DeviceCheckFailed);
    else
        WriteFlowState(IsLeftEar() ? Effect::SCS_LeftEarTest : Effect::SCS_RightEarTest);
    Show(ToneStartBtn, Collapsed);
    Show(HearItBtn, Visible);
    FocusOn(HearItBtn);
    auto effect = CvnSoundCalibrationEffect();
    // An effect that reports its play state moves the wave through OnServiceEvent, so the meter is
    // polled only when there is no effect or it does not report.
    if (!(effect && effect->IsPlayStateReported())) MonitorPeakValue(true);
    // OnProgress adds one per progress notification, and the peak monitor moves the wave only
    // while the count is below 8, so each start has to count from zero again.
    currTone_ = 0;
}

void CvnPersonalAudioPage::Testing_Hear_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Testing_Hear_Click 754 ");
    if (auto effect = CvnSoundCalibrationEffect()) effect->ConfirmToneHeard();
}

// One handler serves several restart buttons and tells them apart by the sender's name.
// ConfirmRestartTestBtn starts again from the left ear whatever was tested last; the others repeat
// only the current ear. Repeating the left ear goes through idle, while the right ear has a
// restart state of its own.
void CvnPersonalAudioPage::Testing_Restart_Click(ref<Object> sender, Clicked) {
    constexpr const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::Testing_Restart_Click";
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Testing_Restart_Click 791 ");
    StopMediaPlayer();
    auto element = sender.try_as<FrameworkElement>();
    if (element && element->Name() == L"ConfirmRestartTestBtn") {
        Log(L"%s %d  Restart All", kName, 799);
        WriteFlowState(Effect::SCS_Idle);
        GoToPage(ePageLeftEarTest);
    } else if (IsLeftEar()) {
        Log(L"%s %d  Restart Left", kName, 805);
        WriteFlowState(Effect::SCS_Idle);
        ShowTestPanel();
    } else {
        Log(L"%s %d  Restart Right", kName, 811);
        WriteFlowState(Effect::SCS_RestartRightEar);
        ShowTestPanel();
    }
    MonitorPeakValue(false);
}

// The left ear leads on to the right one only with headphones. After the right ear, or on a device
// that is not a headphone, the test ends here: the effect is taken through done and review, the
// calibration is applied and the bindings are refreshed, all before the result page appears.
void CvnPersonalAudioPage::Testing_Continue_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Testing_Continue_Click 821 ");
    if (IsLeftEar() && CurrentIsHeadphone()) {
        GoToPage(ePageRightEarTest);
        return;
    }
    WriteFlowState(Effect::SCS_TestDone);
    WriteFlowState(Effect::SCS_Review);
    ApplyCalibration();
    UpdateBindings();
    GoToPage(ePageTestResult);
}

// Also stops the peak monitor, so that leaving the page (which cancels) leaves no loop behind.
void CvnPersonalAudioPage::Cancel_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Cancel_Click 844 ");
    m_isTesting = false;
    StopMediaPlayer();
    GoToPage(ePageStart);
    // State, calibration and bindings are touched only with an effect present, but the panels
    // above and the monitor stop below are handled either way.
    if (CvnSoundCalibrationEffect()) {
        WriteFlowState(Effect::SCS_Idle);
        ApplyCalibration();
        UpdateBindings();
    }
    MonitorPeakValue(false);
}

void CvnPersonalAudioPage::Confirm_Finish_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Confirm_Finish_Click 866 ");
    StopMediaPlayer();
    // The finish state is written before idle, so the effect is told of the completed run before
    // it returns to rest.
    WriteFlowState(Effect::SCS_Finish);
    WriteFlowState(Effect::SCS_Idle);
    ApplyCalibration();
    UpdateBindings();
    // Only a test produces new scores, so the score line is redrawn just after one; the
    // compensation line is redrawn on every finish. Both read their records from the effect, hence
    // after ApplyCalibration.
    if (m_isTesting) {
        m_isTesting = false;
        RedrawScoreLine();
    }
    RedrawCompensationLine();
    GoToPage(ePageStart);
}

void CvnPersonalAudioPage::CloseProfilePopup_Click(ref<Object>, Clicked) {
    AddProfilePopup->IsOpen(false);
    EditProfilePopup->IsOpen(false);
}

// ---- the core's notifications, the window and the keys

void CvnPersonalAudioPage::OnServiceEvent(String, int32_t command, int32_t value) {
    constexpr const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::OnServiceEvent";
    if (command == Effect::SRV_CMD_NotifyCvnSoundCalibrationFlowProgressRate) {
        Log(L"%s %d  SRV_CMD_NotifyCvnSoundCalibrationFlowProgressRate", kName, 895);
        auto dispatcher = CvnAudioCore::Common::RUniqueDispatcher::Dispatcher();
        if (!dispatcher) {
            Log(L"%s %d  no dispatcher, progress %d dropped", kName, 895, value);
            return;
        }
        // The queued handler may run after this call has returned, so it captures a counted
        // reference that keeps the page alive until then.
        ref<CvnPersonalAudioPage> self(this);
        dispatcher->RunAsync(Windows::UI::Core::CoreDispatcherPriority::Normal,
                             Windows::UI::Core::DispatchedHandler([self, value] { self->OnProgress(value); }));
    } else if (command == Effect::SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState) {
        int32_t page = currPage_;
        if (page == ePageLeftEarTest || page == ePageRightEarTest)
            SetPlayState(TestWave(), value != 0);
        else if (page == ePageCustomize)
            SetPlayState(CustomizeWave(), value != 0);
        Log(L"%s %d  currPage=%d SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState nIndex=%d", kName, 945, page, value);
    }
}

void CvnPersonalAudioPage::OnProgress(int32_t value) {
    ++currTone_;
    // Eight steps fill the bar: a value of 7 gives 87.5 and returns below, 8 gives 100 and goes on
    // to the done view, where only continuing is offered and the monitor is no longer needed.
    TestProgressBar->Value(value * 12.5);
    if (TestProgressBar->Value() < 100.0) return;
    Show(TestDoneView, Visible);
    Show(ContinueBtn, Visible);
    Show(ToneStartBtn, Collapsed);
    Show(HearItBtn, Collapsed);
    FocusOn(ContinueBtn);
    MonitorPeakValue(false);
}

// A test that was under way when the app was suspended is marked as interrupted; other states are
// left alone. The -1 only shows in the log that there was no effect to ask.
void CvnPersonalAudioPage::RpcOnResuming() {
    int32_t state = -1;
    auto effect = CvnSoundCalibrationEffect();
    if (effect) state = effect->FlowState();
    Log(L"%s %d currentState=%d", L"CvnAudioComponent::CvnPersonalAudioPage::RpcOnResuming", 1578, state);
    if (state == Effect::SCS_LeftEarTest || state == Effect::SCS_RightEarTest || state == Effect::SCS_RestartRightEar ||
        state == Effect::SCS_Interrupted)
        effect->FlowState(Effect::SCS_Interrupted);
}

void CvnPersonalAudioPage::SystemNavigationManager_CloseRequested(
    ref<Object>, ref<Windows::UI::Core::Preview::SystemNavigationCloseRequestedPreviewEventArgs>) {
    WriteFlowState(Effect::SCS_Idle);
    Log(L"%s %d SCS_Idle", L"CvnAudioComponent::CvnPersonalAudioPage::SystemNavigationManager_CloseRequested", 110);
}

// Space moves the focus to the hear button while that button is on screen and unfocused. If it
// already has the focus, nothing is done here and the key is left to the button itself.
void CvnPersonalAudioPage::Page_KeyDown(ref<Object>, ref<Windows::UI::Xaml::Input::KeyRoutedEventArgs> e) {
    if (!e || e->Key() != Windows::System::VirtualKey::Space) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Page_KeyDown 1190 ");
    if (!HearItBtn || HearItBtn->Visibility() != Visible) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Page_KeyDown 1194 ");
    if (HearItBtn->FocusState() != FocusState::Unfocused) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Page_KeyDown 1197 ");
    FocusOn(HearItBtn);
}

void CvnPersonalAudioPage::Page_UnLoaded(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Page_UnLoaded 1207 ");
    // Cancelling only asks the loop to stop, and it may be asleep between passes still holding the
    // page, so the release that follows takes the page back from it. Neither argument is used by
    // Cancel_Click, so null will do.
    Cancel_Click(nullptr, nullptr);
    LetGoOfPeakMonitor();
    HintStartPopup->IsOpen(false);
}

void CvnPersonalAudioPage::Popup_Opened(ref<Object>, ref<Object>) {}

void CvnPersonalAudioPage::Popup_Closed(ref<Object>, ref<Object>) {
    Show(PopupMaskPanel, Collapsed);
}

// Placement waits for this event because the offsets depend on the actual size of the content,
// which is known only after layout.
void CvnPersonalAudioPage::PopupContent_SizeChanged(ref<Object> sender, ref<Windows::UI::Xaml::SizeChangedEventArgs>) {
    auto content = sender.try_as<FrameworkElement>();
    auto popup = content ? content->Parent().try_as<Popup>() : nullptr;
    if (!popup) return;
    if (!m_isNavigatedTo) {
        popup->IsOpen(false);
        return;
    }
    Log(L" h=%d w=%d rh=%d rw=%d", Whole(content->Height()), Whole(content->Width()), Whole(RootGrid->Height()),
        Whole(RootGrid->Width()));
    if (popup->Name() == L"HintStartPopup") {
        // The hint sits at the right edge, above the start button. With a grid 800 high, content
        // 200, top padding 20 and a button of 40, the offset is 800 - 200 - 20 - 40 - 10 = 530.
        popup->VerticalOffset(RootGrid->ActualHeight() - content->ActualHeight() - RootGrid->Padding().Top -
                              StartTestBtn->ActualHeight() - 10);
        popup->HorizontalOffset(RootGrid->ActualWidth() - content->ActualWidth());
    } else {
        // Other popups are centred: a grid 800 high and content 200 give 400 - 100 = 300. They
        // also get the mask behind them, which the hint does not; Popup_Closed hides it again.
        popup->VerticalOffset(RootGrid->ActualHeight() * 0.5 - content->ActualHeight() * 0.5);
        popup->HorizontalOffset(RootGrid->ActualWidth() * 0.5 - content->ActualWidth() * 0.5);
        Show(PopupMaskPanel, Visible);
    }
    Log(L" popup->VerticalOffset=%d popup->VerticalOffset=%d", Whole(popup->HorizontalOffset()),
        Whole(popup->VerticalOffset()));
}

// Searches the visual tree below the parent, which is itself not tested, and returns null when
// nothing matches. A child that matches wins over a match inside its own subtree, and earlier
// siblings win over later ones. Template parts are found only once the template has been applied.
ref<FrameworkElement> CvnPersonalAudioPage::FindChild(const ref<DependencyObject>& parent, const String& name) {
    using Windows::UI::Xaml::Media::VisualTreeHelper;
    if (!parent) return nullptr;
    int32_t n = VisualTreeHelper::GetChildrenCount(parent);
    for (int32_t i = 0; i < n; ++i) {
        auto child = VisualTreeHelper::GetChild(parent, i);
        auto below = FindChild(child, name);
        auto element = child.try_as<FrameworkElement>();
        if (element && element->Name() == name) return element;
        if (below) return below;
    }
    return nullptr;
}

} // namespace CvnAudioComponent
