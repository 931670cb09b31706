#include "Pages/Calibration/CvnPersonalAudioPage.h"

#include <cmath>
#include <limits>

#include "App/ActivatableClass.h"
#include "App/Log.h"
#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "CvnAudioCore/RAudioCore.h"
#include "CvnAudioCore/WASAPI/RMMPlatform.h"
#include "CvnAudioCore/Win32Api/RServiceConnection.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"
#include "appmodel/ThreadPool.h"
#include "runtime/Clock.h"
#include "runtime/Exception.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Input/FocusManager.h"
#include "xaml/Media/Animation/Storyboard.h"
#include "xaml/Media/VisualTreeHelper.h"

namespace CvnAudioComponent {

using namespace CvnPersonalAudioIds;
using CvnAudioCore::AudioDevice::RAudioDevice;
using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::DependencyObject;
using Windows::UI::Xaml::FocusState;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::Visibility;
using Effect = CvnPersonalAudioPage::Effect;

namespace {

constexpr auto Visible = Visibility::Visible;
constexpr auto Collapsed = Visibility::Collapsed;

void Show(const ref<Windows::UI::Xaml::UIElement>& element, Visibility v) {
    if (element) element->Visibility(v);
}

void FocusOn(const ref<Windows::UI::Xaml::Controls::Control>& control) {
    if (control) control->Focus(FocusState::Programmatic);
}

// A size as a whole number for the log; an unset (NaN) size is 0.
int Whole(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

constexpr const wchar_t* kMonitorName = L"CvnAudioComponent::CvnPersonalAudioPage::MonitorPeakValue";
constexpr const wchar_t* kLoopName = L"CvnAudioComponent::CvnPersonalAudioPage::PeakMonitorLoop";

// One test tone for each tone slider press, one process-wide.
bool m_toneSliderPressed = false;

} // namespace

CvnPersonalAudioPage::CvnPersonalAudioPage() {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CvnPersonalAudioPage 63 ");
    SupportDeviceList(Platform::make<Windows::Foundation::Collections::Vector<ref<RAudioDevice>>>());

    auto service = AC()->Service();
    serviceChanged_ = EventSubscription(service, service->ServiceChanged({this, &CvnPersonalAudioPage::OnServiceEvent}),
                                        &CvnAudioCore::Win32Api::RServiceConnection::ServiceChanged);
    auto navigation = Windows::UI::Core::Preview::SystemNavigationManagerPreview::GetForCurrentView();
    closeRequested_ = EventSubscription(
        navigation, navigation->CloseRequested({this, &CvnPersonalAudioPage::SystemNavigationManager_CloseRequested}),
        &Windows::UI::Core::Preview::SystemNavigationManagerPreview::CloseRequested);
    auto devices = AC()->MMPlatform()->PlaybackDevices();
    devicesChanged_ =
        EventSubscription(devices, devices->VectorChanged({this, &CvnPersonalAudioPage::OnRenderDeviceVectorChanged}),
                          &Windows::Foundation::Collections::IObservableVector<ref<RAudioDevice>>::VectorChanged);
    resuming_ = EventSubscription(service, service->RpcOnResuming({this, &CvnPersonalAudioPage::RpcOnResuming}),
                                  &CvnAudioCore::Win32Api::RServiceConnection::RpcOnResuming);

    InitializeComponent();
    OnRenderDeviceVectorChanged(nullptr, nullptr);
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CvnPersonalAudioPage 86 ");
}

CvnPersonalAudioPage::~CvnPersonalAudioPage() = default;

ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnPersonalAudioPage::GetBindingConnector(int32_t connectionId, ref<Platform::Object> target) {
    return ConnectBindings<CvnPersonalAudioPage_obj1_Bindings>(connectionId, target);
}

// ---- properties

ref<RAudioDevice> CvnPersonalAudioPage::rCurrentAudioDevice() const {
    std::lock_guard lock(shared_);
    return device_;
}

void CvnPersonalAudioPage::rCurrentAudioDevice(ref<RAudioDevice> value) {
    ref<RAudioDevice> old;
    {
        std::lock_guard lock(shared_);
        old = std::exchange(device_, std::move(value));
    }
}

String CvnPersonalAudioPage::SelDeviceName() const {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::SelDeviceName::get 144 ");
    auto device = rCurrentAudioDevice();
    if (!device) return {};
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::SelDeviceName::get 148 ");
    return device->Name();
}

ref<Effect> CvnPersonalAudioPage::CvnSoundCalibrationEffect() const {
    auto device = rCurrentAudioDevice();
    return device ? device->CvnSoundCalibrationEffect() : nullptr;
}

bool CvnPersonalAudioPage::CurrentIsHeadphone() const {
    auto device = rCurrentAudioDevice();
    return device && device->IsHeadphone();
}

bool CvnPersonalAudioPage::Enable() const {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return false;
    bool value = effect->Enable();
    Log(L"%s %d  Enable=%d ", L"CvnAudioComponent::CvnPersonalAudioPage::Enable::get", 1308, static_cast<int>(value));
    return value;
}
int32_t CvnPersonalAudioPage::AllToneGain_L() const {
    auto effect = CvnSoundCalibrationEffect();
    return effect ? effect->AllToneGain_L() : 0;
}
int32_t CvnPersonalAudioPage::AllToneGain_R() const {
    auto effect = CvnSoundCalibrationEffect();
    return effect ? effect->AllToneGain_R() : 0;
}
int32_t CvnPersonalAudioPage::Balance() const {
    auto effect = CvnSoundCalibrationEffect();
    return effect ? effect->Balance() : 0;
}
int32_t CvnPersonalAudioPage::Intensity() const {
    auto effect = CvnSoundCalibrationEffect();
    return effect ? effect->Intensity() : 0;
}

// The write protocol of the calibration values: the core hears that the panel writes, then
// applies the value, and the compensation line follows. A refused value still closes the bracket.
template <class T, class Get, class Set>
void CvnPersonalAudioPage::SetCalibrationValue(T value, Get get, Set set, const wchar_t* logText, const wchar_t* name) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    if (get(*effect) == value) return;
    effect->SetUpdatingFromUi(true);
    try {
        set(*effect, value);
    } catch (...) {
        effect->SetUpdatingFromUi(false);
        throw;
    }
    effect->SetUpdatingFromUi(false);
    Log(logText);
    effect->ApplyCalibration();
    RedrawCompensationLine();
    RaisePropertyChanged(name);
}

void CvnPersonalAudioPage::Enable(bool value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.Enable(); }, [](Effect& e, bool v) { e.Enable(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::Enable::set 1328 ", L"Enable");
}
void CvnPersonalAudioPage::AllToneGain_L(int32_t value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.AllToneGain_L(); }, [](Effect& e, int32_t v) { e.AllToneGain_L(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::AllToneGain_L::set 1498 ", L"AllToneGain_L");
}
void CvnPersonalAudioPage::AllToneGain_R(int32_t value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.AllToneGain_R(); }, [](Effect& e, int32_t v) { e.AllToneGain_R(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::AllToneGain_R::set 1464 ", L"AllToneGain_R");
}
void CvnPersonalAudioPage::Balance(int32_t value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.Balance(); }, [](Effect& e, int32_t v) { e.Balance(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::Balance::set 1292 ", L"Balance");
}
void CvnPersonalAudioPage::Intensity(int32_t value) {
    SetCalibrationValue(
        value, [](Effect& e) { return e.Intensity(); }, [](Effect& e, int32_t v) { e.Intensity(v); },
        L"CvnAudioComponent::CvnPersonalAudioPage::Intensity::set 1259 ", L"Intensity");
}

Windows::Foundation::EventRegistrationToken
CvnPersonalAudioPage::PropertyChanged(Windows::UI::Xaml::Data::PropertyChangedEventHandler handler) {
    return propertyChanged_.add(std::move(handler));
}

void CvnPersonalAudioPage::PropertyChanged(Windows::Foundation::EventRegistrationToken token) {
    propertyChanged_.remove(token);
}

void CvnPersonalAudioPage::RaisePropertyChanged(const String& name) {
    propertyChanged_.raise(ref<Platform::Object>(static_cast<Platform::Object*>(this)),
                           Platform::make<Windows::UI::Xaml::Data::PropertyChangedEventArgs>(name));
}

void* CvnPersonalAudioPage::QueryInterface(const Platform::Guid& iid) noexcept {
    if (iid == Windows::UI::Xaml::Data::INotifyPropertyChanged::IID)
        return static_cast<Windows::UI::Xaml::Data::INotifyPropertyChanged*>(this);
    return PageBase::QueryInterface(iid);
}

// ---- navigation and the flow

void CvnPersonalAudioPage::OnNavigatedTo(const ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::OnNavigatedTo 91 ");
    m_isNavigatedTo = true;
}

void CvnPersonalAudioPage::OnNavigatedFrom(const ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>&) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::OnNavigatedFrom 99 ");
    m_isNavigatedTo = false;
}

void CvnPersonalAudioPage::WriteFlowState(int32_t state) {
    if (auto effect = CvnSoundCalibrationEffect()) effect->FlowState(state);
}

void CvnPersonalAudioPage::ApplyCalibration() {
    if (auto effect = CvnSoundCalibrationEffect()) effect->ApplyCalibration();
}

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
        Show(ScorePanel, Visible);
        Show(ConfirmPanel, Collapsed);
        FocusOn(ScoreFinishBtn);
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
    bool enable = effect->Enable();
    graph->DrawCompensationLine(record, enable, device->IsHeadphone());
}

void CvnPersonalAudioPage::StartTest_Click(ref<Object>, Clicked) {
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
    if (!(effect && effect->IsPlayStateReported())) MonitorPeakValue(true);
    currTone_ = 0;
}

void CvnPersonalAudioPage::Testing_Hear_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::Testing_Hear_Click 754 ");
    if (auto effect = CvnSoundCalibrationEffect()) effect->ConfirmToneHeard();
}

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
    WriteFlowState(Effect::SCS_Finish);
    WriteFlowState(Effect::SCS_Idle);
    ApplyCalibration();
    UpdateBindings();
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
    TestProgressBar->Value(value * 12.5);
    if (TestProgressBar->Value() < 100.0) return;
    Show(TestDoneView, Visible);
    Show(ContinueBtn, Visible);
    Show(ToneStartBtn, Collapsed);
    Show(HearItBtn, Collapsed);
    FocusOn(ContinueBtn);
    MonitorPeakValue(false);
}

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
    Cancel_Click(nullptr, nullptr);
    LetGoOfPeakMonitor();
    HintStartPopup->IsOpen(false);
}

void CvnPersonalAudioPage::Popup_Opened(ref<Object>, ref<Object>) {}

void CvnPersonalAudioPage::Popup_Closed(ref<Object>, ref<Object>) {
    Show(PopupMaskPanel, Collapsed);
}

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
        popup->VerticalOffset(RootGrid->ActualHeight() - content->ActualHeight() - RootGrid->Padding().Top -
                              StartTestBtn->ActualHeight() - 10);
        popup->HorizontalOffset(RootGrid->ActualWidth() - content->ActualWidth());
    } else {
        popup->VerticalOffset(RootGrid->ActualHeight() * 0.5 - content->ActualHeight() * 0.5);
        popup->HorizontalOffset(RootGrid->ActualWidth() * 0.5 - content->ActualWidth() * 0.5);
        Show(PopupMaskPanel, Visible);
    }
    Log(L" popup->VerticalOffset=%d popup->VerticalOffset=%d", Whole(popup->HorizontalOffset()),
        Whole(popup->VerticalOffset()));
}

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

// ---- manual customisation and playback

// Only a headphone has the customisation panel: elsewhere page 4 would be empty, without its
// Cancel and Next, so nothing happens.
void CvnPersonalAudioPage::CustomizeManually_Click(ref<Object>, Clicked) {
    if (!CurrentIsHeadphone()) return;
    StopMediaPlayer();
    WriteFlowState(Effect::SCS_Customize);
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Click 606 ");
    ApplyCalibration();
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Click 608 ");
    UpdateBindings();
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Click 612 ");
    GoToPage(ePageCustomize);
    SetPlayState(CustomizeWave(), false);
    auto effect = CvnSoundCalibrationEffect();
    if (!(effect && effect->IsPlayStateReported())) MonitorPeakValue(true);
}

void CvnPersonalAudioPage::CustomizeManually_Cancel_Click(ref<Object>, Clicked) {
    Log(L"%s %d  m_isTesting=%d", L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Cancel_Click", 635,
        static_cast<int>(m_isTesting));
    if (m_isTesting) {
        GoToPage(ePageTestResult);
        WriteFlowState(Effect::SCS_Review);
        MonitorPeakValue(false);
        return;
    }
    GoToPage(ePageStart);
    if (!CvnSoundCalibrationEffect()) return;
    WriteFlowState(Effect::SCS_Idle);
    ApplyCalibration();
    UpdateBindings();
    MonitorPeakValue(false);
}

void CvnPersonalAudioPage::CustomizeManually_Next_Click(ref<Object>, Clicked) {
    Log(L"%s %d  m_isTesting=%d", L"CvnAudioComponent::CvnPersonalAudioPage::CustomizeManually_Next_Click", 678,
        static_cast<int>(m_isTesting));
    if (m_isTesting) {
        GoToPage(ePageTestResult);
        WriteFlowState(Effect::SCS_Review);
        MonitorPeakValue(false);
        return;
    }
    GoToPage(ePageCustomizeConfirm);
    MonitorPeakValue(false);
    WriteFlowState(Effect::SCS_Review);
    ApplyCalibration();
    RaisePropertyChanged(L"Enable");
}

void CvnPersonalAudioPage::HookToneSliders(std::initializer_list<ref<Slider>*> sliders, bool& hooked) {
    for (auto* slider : sliders)
        if (*slider)
            (*slider)->AddHandler(
                Windows::UI::Xaml::UIElement::PointerPressedEvent(),
                Windows::UI::Xaml::Input::PointerEventHandler(this, &CvnPersonalAudioPage::ToneSlider_PointerPressed),
                true);
    hooked = true;
}

void CvnPersonalAudioPage::CustomizePanel_Loaded(ref<Object>, Clicked) {
    constexpr const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::CustomizePanel_Loaded";
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizePanel_Loaded 988 ");
    if (ToneSlider125_L && !m_leftSlidersHooked) {
        Log(L"%s %d  CustomizePanel_L ", kName, 993);
        HookToneSliders({&ToneSlider125_L, &ToneSlider250_L, &ToneSlider500_L, &ToneSlider1K_L, &ToneSlider2K_L,
                         &ToneSlider3K_L, &ToneSlider4K_L, &ToneSlider8K_L},
                        m_leftSlidersHooked);
    }
    if (ToneSlider125_R && !m_rightSlidersHooked) {
        Log(L"%s %d  CustomizePanel_R ", kName, 1008);
        HookToneSliders({&ToneSlider125_R, &ToneSlider250_R, &ToneSlider500_R, &ToneSlider1K_R, &ToneSlider2K_R,
                         &ToneSlider3K_R, &ToneSlider4K_R, &ToneSlider8K_R},
                        m_rightSlidersHooked);
    }
}

void CvnPersonalAudioPage::CustomizePanel_Unloaded(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::CustomizePanel_Unloaded 982 ");
}

namespace {
// A tone slider's Tag: ear × 100 + tone. Another type raises the invalid-cast error.
struct SliderTone {
    int32_t ear, tone;
};
SliderTone ToneOf(const ref<Platform::Object>& sender) {
    int32_t tag = Platform::unbox<int32_t>(sender.as<FrameworkElement>()->Tag());
    int32_t ear = tag / 100;
    return {ear, tag - ear * 100};
}
} // namespace

void CvnPersonalAudioPage::ToneSlider_PointerPressed(ref<Object> sender, Pointed e) {
    if (e->Pointer()->PointerDeviceType() == Windows::Devices::Input::PointerDeviceType::Mouse &&
        !e->GetCurrentPoint(sender.try_as<Windows::UI::Xaml::UIElement>())->Properties()->IsLeftButtonPressed())
        return;
    m_toneSliderPressed = true;
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::ToneSlider_PointerPressed 1114 ");
    e->Handled(true);
    auto [ear, tone] = ToneOf(sender);
    currTone_ = tone - 1;
    effect->PlayTestTone(true, ear - 1, tone);
}

void CvnPersonalAudioPage::ToneSlider_PointerReleased(ref<Object> sender, Pointed e) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::ToneSlider_PointerReleased 1131 ");
    ToneSlider_PointerCaptureLost(std::move(sender), std::move(e));
}

void CvnPersonalAudioPage::ToneSlider_PointerCanceled(ref<Object> sender, Pointed e) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::ToneSlider_PointerCanceled 1172 ");
    ToneSlider_PointerCaptureLost(std::move(sender), std::move(e));
}

void CvnPersonalAudioPage::ToneSlider_PointerCaptureLost(ref<Object> sender, Pointed e) {
    if (!m_toneSliderPressed) return;
    m_toneSliderPressed = false;
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::ToneSlider_PointerCaptureLost 1146 ");
    e->Handled(true);
    auto [ear, tone] = ToneOf(sender);
    effect->PlayTestTone(false, ear - 1, tone);
}

void CvnPersonalAudioPage::PlaySound_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::PlaySound_Click 1047 ");
    if (auto effect = CvnSoundCalibrationEffect()) effect->PlayMediaPlayer(true);
}

void CvnPersonalAudioPage::StopSound_Click(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::StopSound_Click 1058 ");
    if (auto effect = CvnSoundCalibrationEffect()) effect->PlayMediaPlayer(false);
}

void CvnPersonalAudioPage::StopMediaPlayer() {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::StopMediaPlayer 1069 ");
    if (auto effect = CvnSoundCalibrationEffect()) effect->PlayMediaPlayer(false);
}

void CvnPersonalAudioPage::RestoreDefaults_Click(ref<Object>, Clicked) {
    Balance(0);
}

// A start while the loop still runs, stopping included, starts nothing; a stop while idle does
// nothing. The loop holds the page until it ends or the page unloads.
void CvnPersonalAudioPage::MonitorPeakValue(bool start) {
    Log(L"%s %d  start=%d IsPeakMonitoring=%d ", kMonitorName, 1509, static_cast<int>(start),
        static_cast<int>(monitor_.load() != Monitor::Idle));
    if (!start) {
        auto running = Monitor::Running;
        if (monitor_.compare_exchange_strong(running, Monitor::Stopping)) Log(L"%s %d  end ", kMonitorName, 1551);
        return;
    }
    auto idle = Monitor::Idle;
    if (!monitor_.compare_exchange_strong(idle, Monitor::Running)) return;
    Log(L"%s %d  start ", kMonitorName, 1513);
    auto hold = std::make_shared<MonitorHold>();
    hold->page = ref<CvnPersonalAudioPage>(this);
    monitorHold_ = hold;
    monitorTask_ = Windows::System::Threading::ThreadPool::RunAsync(Windows::System::Threading::WorkItemHandler(
        [hold](ref<Windows::Foundation::IAsyncAction>) { PeakMonitorLoop(hold); }));
}

// Each pass runs with the page held under the hold's lock; the sleep between passes holds nothing.
// A failed pass (a meter that cannot be read) is reported at once and ends the loop as a stop does.
void CvnPersonalAudioPage::PeakMonitorLoop(const std::shared_ptr<MonitorHold>& hold) {
    ref<CvnPersonalAudioPage> last; // let go after the lock: its final release goes to the UI thread
    for (bool first = true;; first = false) {
        {
            std::lock_guard lock(hold->lock);
            auto* page = hold->page.get();
            if (!page) return; // the page unloaded and let go of the loop
            auto logStop = [page](int line) {
                Log(L"%s %d  cancelMonitorPeak = %d ", kLoopName, line,
                    static_cast<int>(page->monitor_.load() == Monitor::Stopping));
            };
            if (first) logStop(1522);
            logStop(1526);
            bool end = page->monitor_.load() != Monitor::Running;
            if (!end) {
                try {
                    page->PeakMonitorPass();
                } catch (...) {
                    Platform::ReportUnhandledException(std::current_exception(), "thread pool work item");
                    end = true;
                }
            }
            if (end) {
                page->EndPeakMonitor();
                last = std::move(hold->page);
                break;
            }
        }
        ::Sleep(50);
    }
}

void CvnPersonalAudioPage::PeakMonitorPass() {
    auto device = rCurrentAudioDevice();
    float meter = device ? device->Meter() : 0.0f;
    int32_t ch = IsLeftEar() ? 0 : 1;
    int32_t tone = currTone_;
    Log(L"%s %d currTone=%d ch=%d meter=%f ", kLoopName, 1536, tone, ch, static_cast<double>(meter));
    if (tone < 8) {
        int32_t page = currPage_;
        if (page == ePageLeftEarTest || page == ePageRightEarTest)
            SetPlayState(TestWave(), meter > 0.0001f);
        else if (page == ePageCustomize)
            SetPlayState(CustomizeWave(), meter > 0.0001f);
    }
}

// Switched off before the state goes idle, so a loop started next is not overridden.
void CvnPersonalAudioPage::EndPeakMonitor() {
    SetPlayState(TestWave(), false);
    monitor_ = Monitor::Idle;
}

// On the UI thread, when the page unloads: a loop still running (waited for if it is in a pass)
// lets go of the page here, and the next start begins a new one.
void CvnPersonalAudioPage::LetGoOfPeakMonitor() {
    auto hold = std::move(monitorHold_);
    if (!hold) return;
    ref<CvnPersonalAudioPage> page;
    {
        std::lock_guard lock(hold->lock);
        page = std::move(hold->page);
    }
    if (page) EndPeakMonitor();
}

CvnPersonalAudioPage::WaveGraph CvnPersonalAudioPage::TestWave() const {
    std::lock_guard lock(shared_);
    return testWave_;
}

CvnPersonalAudioPage::WaveGraph CvnPersonalAudioPage::CustomizeWave() const {
    std::lock_guard lock(shared_);
    return customizeWave_;
}

// A graph whose window has gone (its dispatcher shut down) has nothing left to show.
void CvnPersonalAudioPage::SetPlayState(const WaveGraph& graph, bool playing) {
    if (!graph) return;
    try {
        graph->SetPlayState(playing);
    } catch (const Platform::ObjectDisposedException&) {
    }
}

// ---- device choice

void CvnPersonalAudioPage::OnRenderDeviceVectorChanged(
    ref<Windows::Foundation::Collections::IObservableVector<ref<RAudioDevice>>>,
    ref<Windows::Foundation::Collections::IVectorChangedEventArgs>) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::OnRenderDeviceVectorChanged 116 ");
    auto list = SupportDeviceList();
    list->Clear();
    auto current = rCurrentAudioDevice();
    bool found = false;
    auto devices = AC()->MMPlatform()->PlaybackDevices();
    for (uint32_t i = 0; i < devices->Size(); ++i) {
        auto device = devices->GetAt(i);
        // Support without the effect to calibrate is none.
        if (!device->IsSupportPSAP() || !device->CvnSoundCalibrationEffect()) continue;
        if (current && device == current) {
            found = true;
            SelDeviceIndexStore_ = static_cast<int32_t>(list->Size());
        }
        list->Append(device);
    }
    if (found) {
        RaisePropertyChanged(L"SelDeviceIndex");
        return;
    }
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::OnRenderDeviceVectorChanged 149 ");
    MonitorPeakValue(false);
    ChangeCurrentDevice();
}

void CvnPersonalAudioPage::ChangeCurrentDevice() {
    constexpr const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice";
    Log(L"%s %d SelIdx=%d", kName, 449, -1);
    StopMediaPlayer();
    int32_t index = -1;
    ref<RAudioDevice> chosen;
    auto list = SupportDeviceList();
    for (uint32_t i = 0; i < list->Size(); ++i)
        if (list->GetAt(i)->IsDefaultDevice()) {
            index = static_cast<int32_t>(i);
            chosen = list->GetAt(i);
            Log(L"%s %d use default device SelIdx=%d", kName, 465, index);
            break;
        }
    if (!chosen && list->Size() > 0) {
        index = 0;
        chosen = list->GetAt(0);
    }
    if (chosen == rCurrentAudioDevice()) return;

    Log(L"%s %d  Device Changed ", kName, 485);
    SelDeviceIndexStore_ = index;
    rCurrentAudioDevice(chosen);
    StopMediaPlayer();
    GoToPage(ePageStart);
    if (chosen) {
        InitProfileList();
        SelProfile->Text(CvnSoundCalibrationEffect()->CurProfileId());
        WriteFlowState(Effect::SCS_Idle);
        ApplyCalibration();
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice 516 ");
        UpdateBindings();
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice 521 ");
        RedrawScoreLine();
        RedrawCompensationLine();
    } else {
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice 499 ");
        UpdateBindings();
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::ChangeCurrentDevice 501 ");
        HintStartPopup->IsOpen(false);
    }
}

// ---- profiles: the menu, its entries and the two dialogs

namespace {
using Windows::UI::Xaml::Controls::MenuFlyoutItem;
constexpr const wchar_t* kDefaultProfile = L"Default";

// The add entry is told by its name: the entries made in code have none, so a profile named like
// the add entry's Tag is selected like any other.
bool IsAddEntry(const ref<Windows::UI::Xaml::Controls::MenuFlyoutItemBase>& item) {
    return item && item->Name() == L"AddProfileItem";
}

String TagText(const ref<FrameworkElement>& element) {
    return element ? Platform::unbox<String>(element->Tag()) : String();
}
} // namespace

// The profile entries of the menu, in order; the add entry after them is not one.
std::vector<ref<Windows::UI::Xaml::Controls::MenuFlyoutItem>> CvnPersonalAudioPage::ProfileEntries() const {
    std::vector<ref<MenuFlyoutItem>> entries;
    auto items = ProfileMenuFlyout->Items();
    for (uint32_t i = 0; i < items->Size(); ++i) {
        auto item = items->GetAt(i);
        if (IsAddEntry(item)) continue;
        if (auto entry = item.try_as<MenuFlyoutItem>()) entries.push_back(entry);
    }
    return entries;
}

void CvnPersonalAudioPage::InitProfileList() {
    constexpr const wchar_t* kName = L"CvnAudioComponent::CvnPersonalAudioPage::InitProfileList";
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::InitProfileList 162 ");
    auto profiles = effect->ProfileList();
    uint32_t n = profiles ? profiles->Size() : 0;
    auto items = ProfileMenuFlyout->Items();
    for (uint32_t i = items->Size(); i-- > 0;)
        if (!IsAddEntry(items->GetAt(i))) items->RemoveAt(i);
    Log(L"%s %d profileCount=%d", kName, 171, static_cast<int>(n));
    for (uint32_t i = 0; i < n; ++i)
        AddProfileMenuItem(profiles->GetAt(i));
}

// "Default" is never renamed or deleted: its style has no edit button.
void CvnPersonalAudioPage::AddProfileMenuItem(const String& name) {
    auto item = Platform::make<MenuFlyoutItem>();
    item->Text(name);
    item->Tag(Platform::box(name));
    bool isDefault = name == kDefaultProfile;
    item->Style(Resources()
                    ->Lookup(Platform::box(String(isDefault ? L"MenuFlyoutItemStyleBase" : L"MenuFlyoutItemStyle1")))
                    .as<Windows::UI::Xaml::Style>());
    item->Click({this, &CvnPersonalAudioPage::ProfileItem_Click});
    item->ApplyTemplate();
    if (!isDefault)
        if (auto edit = FindChild(item, L"EditBtn")) edit->Tag(Platform::box(name));
    auto items = ProfileMenuFlyout->Items();
    uint32_t at = items->Size();
    for (uint32_t i = 0; i < items->Size(); ++i)
        if (IsAddEntry(items->GetAt(i))) {
            at = i;
            break;
        }
    items->InsertAt(at, item);
}

void CvnPersonalAudioPage::ProfileItem_Click(ref<Object> sender, Clicked) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    auto item = sender.as<MenuFlyoutItem>();
    if (!IsAddEntry(item)) {
        effect->CurProfileId(item->Text());
        UpdateBindings();
        RedrawScoreLine();
        RedrawCompensationLine();
        return;
    }
    ProfileMenuFlyout->Hide();
    AddProfilePopup->IsOpen(true);
    NewProfileText->Text(L"Profile" + std::to_wstring(ProfileEntries().size()));
}

void CvnPersonalAudioPage::EditProfile_Click(ref<Object> sender, Clicked) {
    if (!CvnSoundCalibrationEffect()) return;
    auto edit = sender.as<Button>();
    String name = TagText(edit);
    ProfileMenuFlyout->Hide();
    EditProfilePopup->Tag(Platform::box(name));
    EditProfilePopup->IsOpen(true);
    Windows::UI::Xaml::VisualStateManager::GoToState(edit, L"Normal", true);
    for (auto& entry : ProfileEntries())
        if (TagText(entry) == name) ChangeProfileText->Text(entry->Text());
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::EditProfile_Click 274 ");
}

namespace {
// The entry whose template holds the element: its root panel's visual parent.
ref<Windows::UI::Xaml::Controls::Control> EntryOf(const ref<Platform::Object>& part) {
    auto element = part.try_as<FrameworkElement>();
    auto root = element ? element->Parent() : nullptr;
    auto parent = root ? Windows::UI::Xaml::Media::VisualTreeHelper::GetParent(root) : nullptr;
    return parent.try_as<Windows::UI::Xaml::Controls::Control>();
}
} // namespace

// On the edit button the entry loses its hover highlight; elsewhere on it the entry has it.
void CvnPersonalAudioPage::EditBtn_PointerMoved(ref<Object> sender, Pointed) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::EditBtn_PointerMoved 583 ");
    if (auto entry = EntryOf(sender)) Windows::UI::Xaml::VisualStateManager::GoToState(entry, L"Normal", true);
}

void CvnPersonalAudioPage::ProfileItemPanel_PointerMoved(ref<Object> sender, Pointed) {
    if (auto entry = EntryOf(sender)) Windows::UI::Xaml::VisualStateManager::GoToState(entry, L"PointerOver", true);
}

// A name is refused only when an entry already carries exactly that text.
void CvnPersonalAudioPage::ProfileName_TextChanged(ref<Object> sender,
                                                   ref<Windows::UI::Xaml::Controls::TextChangedEventArgs>) {
    auto box = sender.as<Windows::UI::Xaml::Controls::TextBox>();
    bool editing = box->Name() == L"ChangeProfileText";
    auto button = editing ? SaveProfileBtn : AddProfileBtn;
    auto warning = editing ? EditProfileWarningText : AddProfileWarningText;
    String text = box->Text();
    bool duplicate = false;
    for (auto& entry : ProfileEntries())
        duplicate = duplicate || entry->Text() == text;
    button->IsEnabled(!duplicate);
    warning->Opacity(duplicate ? 1.0 : 0.0);
}

void CvnPersonalAudioPage::AddProfile_Click(ref<Object>, Clicked) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    String name = NewProfileText->Text();
    effect->AddProfile(name);
    AddProfileMenuItem(name);
    AddProfilePopup->IsOpen(false);
    effect->CurProfileId(name);
    UpdateBindings();
    RedrawScoreLine();
    RedrawCompensationLine();
}

void CvnPersonalAudioPage::SaveProfile_Click(ref<Object>, Clicked) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    String old = TagText(EditProfilePopup);
    for (auto& entry : ProfileEntries()) {
        if (TagText(entry) != old) continue;
        String name = ChangeProfileText->Text();
        effect->RenameProfile(old, name);
        entry->Text(name);
        entry->Tag(Platform::box(name));
        if (auto edit = FindChild(entry, L"EditBtn")) edit->Tag(Platform::box(name));
        break;
    }
    EditProfilePopup->IsOpen(false);
}

void CvnPersonalAudioPage::DeleteProfile_Click(ref<Object>, Clicked) {
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::DeleteProfile_Click 353 ");
    String name = TagText(EditProfilePopup);
    bool wasCurrent = false;
    auto items = ProfileMenuFlyout->Items();
    for (uint32_t i = 0; i < items->Size(); ++i) {
        auto entry = items->GetAt(i).try_as<MenuFlyoutItem>();
        if (IsAddEntry(items->GetAt(i)) || !entry || TagText(entry) != name) continue;
        wasCurrent = effect->CurProfileId() == name;
        effect->DeleteProfile(name);
        items->RemoveAt(i);
        break;
    }
    EditProfilePopup->IsOpen(false);
    if (wasCurrent) {
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::DeleteProfile_Click 355 ");
        UpdateBindings();
        RedrawScoreLine();
        RedrawCompensationLine();
        Log(L"CvnAudioComponent::CvnPersonalAudioPage::DeleteProfile_Click 359 ");
    }
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::DeleteProfile_Click 363 ");
}

void CvnPersonalAudioPage::CancelProfile_Click(ref<Object>, Clicked) {
    for (auto& popup : {EditProfilePopup, AddProfilePopup})
        if (popup->IsOpen()) popup->IsOpen(false);
}

void CvnPersonalAudioPage::SelProfile_Loaded(ref<Object>, Clicked) {
    Log(L"CvnAudioComponent::CvnPersonalAudioPage::SelProfile_Loaded 960 ");
    auto effect = CvnSoundCalibrationEffect();
    if (!effect) return;
    if (!effect->IsAlreadyCalibrated() && effect->FlowState() == Effect::SCS_Idle) HintStartPopup->IsOpen(true);
    if (m_isSelProfileLoaded) return;
    UpdateBindings();
    m_isSelProfileLoaded = true;
}

// ---- the markup's elements and events

void CvnPersonalAudioPage::ConnectElement(int32_t connectionId, const ref<Platform::Object>& target) {
    using Windows::UI::Xaml::Controls::TextBox;
    auto click = [&](ref<Button>& field, void (CvnPersonalAudioPage::*handler)(ref<Object>, Clicked)) {
        Store(field, target);
        field->Click({this, handler});
    };
    auto element = [&](Element& field) { Store(field, target); };
    auto popup = [&](ref<Popup>& field) {
        Store(field, target);
        field->Opened({this, &CvnPersonalAudioPage::Popup_Opened});
        field->Closed({this, &CvnPersonalAudioPage::Popup_Closed});
    };
    auto popupContent = [&](Element* field) {
        auto content = target.as<FrameworkElement>();
        if (field) *field = content;
        content->SizeChanged({this, &CvnPersonalAudioPage::PopupContent_SizeChanged});
    };
    auto toneSlider = [&](ref<Slider>& field) {
        Store(field, target);
        field->PointerReleased({this, &CvnPersonalAudioPage::ToneSlider_PointerReleased});
        field->PointerCaptureLost({this, &CvnPersonalAudioPage::ToneSlider_PointerCaptureLost});
        field->PointerCanceled({this, &CvnPersonalAudioPage::ToneSlider_PointerCanceled});
    };
    auto wave = [&](WaveGraph& field) {
        auto graph = target.as<__ISoundWaveGraphPublicNonVirtuals>();
        std::lock_guard lock(shared_);
        field = std::move(graph);
    };
    auto profileName = [&](ref<TextBox>& field) {
        Store(field, target);
        field->TextChanged({this, &CvnPersonalAudioPage::ProfileName_TextChanged});
    };
    using P = CvnPersonalAudioPage;
    switch (connectionId) {
    case kPage: {
        auto page = target.as<Windows::UI::Xaml::Controls::Page>();
        page->PreviewKeyDown({this, &P::Page_KeyDown});
        page->Unloaded({this, &P::Page_UnLoaded});
        break;
    }
    case kProfileItemPanel:
        target.as<Windows::UI::Xaml::UIElement>()->PointerMoved({this, &P::ProfileItemPanel_PointerMoved});
        break;
    case kEditBtn: {
        auto edit = target.as<Button>();
        edit->Click({this, &P::EditProfile_Click});
        edit->PointerMoved({this, &P::EditBtn_PointerMoved});
        break;
    }
    case kAddProfileItem:
        target.as<Windows::UI::Xaml::Controls::MenuFlyoutItem>()->Click({this, &P::ProfileItem_Click});
        break;
    case kRootGrid:
        Store(RootGrid, target);
        break;
    case kStartPanel:
        element(StartPanel);
        break;
    case kStartEnableSwitch:
        Store(StartEnableSwitch, target);
        break;
    case kProfileSelector:
        Store(ProfileSelector, target);
        break;
    case kProfileMenuFlyout:
        Store(ProfileMenuFlyout, target);
        break;
    case kSelProfile:
        Store(SelProfile, target);
        SelProfile->Loaded({this, &P::SelProfile_Loaded});
        break;
    case kScoreGraph:
        Store(ScoreGraph, target);
        break;
    case kRestoreDefaultsBtn:
        click(RestoreDefaultsBtn, &P::RestoreDefaults_Click);
        break;
    case kCustomizeManuallyBtn:
        click(CustomizeManuallyBtn, &P::CustomizeManually_Click);
        break;
    case kStartTestBtn:
        click(StartTestBtn, &P::StartTest_Click);
        break;
    case kStartIcon1:
        element(StartIcon1);
        break;
    case kStartVolumeSlider:
        Store(StartVolumeSlider, target);
        break;
    case kStartPlayBtn:
        click(StartPlayBtn, &P::PlaySound_Click);
        break;
    case kStartStopBtn:
        click(StartStopBtn, &P::StopSound_Click);
        break;
    case kStartIcon2:
        element(StartIcon2);
        break;
    case kStartAllToneSlider_L:
        Store(StartAllToneSlider_L, target);
        break;
    case kStartAllToneSlider_R:
        Store(StartAllToneSlider_R, target);
        break;
    case kNoDeviceView:
        element(NoDeviceView);
        break;
    case kHintStartPopup:
        popup(HintStartPopup);
        break;
    case kHintStartContent:
        popupContent(&HintStartContent);
        break;
    case kTestPanel:
        element(TestPanel);
        break;
    case kTestCloseBtn:
        click(TestCloseBtn, &P::Cancel_Click);
        break;
    case kTestStepPanel:
        element(TestStepPanel);
        break;
    case kTestGuideView:
        element(TestGuideView);
        break;
    case kTestWaveGraph:
        wave(testWave_);
        break;
    case kTestProgressBar:
        Store(TestProgressBar, target);
        break;
    case kTestDoneView:
        element(TestDoneView);
        break;
    case kTestActionPanel:
        element(TestActionPanel);
        break;
    case kToneStartBtn:
        click(ToneStartBtn, &P::Testing_Start_Click);
        break;
    case kHearItBtn:
        click(HearItBtn, &P::Testing_Hear_Click);
        break;
    case kRemeasureLeftBtn:
        click(RemeasureLeftBtn, &P::Testing_Restart_Click);
        break;
    case kRemeasureRightBtn:
        click(RemeasureRightBtn, &P::Testing_Restart_Click);
        break;
    case kContinueBtn:
        click(ContinueBtn, &P::Testing_Continue_Click);
        break;
    case kResultPanel:
        element(ResultPanel);
        break;
    case kResultCloseBtn:
        click(ResultCloseBtn, &P::Cancel_Click);
        break;
    case kResultEnableSwitch:
        Store(ResultEnableSwitch, target);
        break;
    case kScorePanel:
        element(ScorePanel);
        break;
    case kResultIcon1:
        element(ResultIcon1);
        break;
    case kScoreCustomizeBtn:
        click(ScoreCustomizeBtn, &P::CustomizeManually_Click);
        break;
    case kConfirmRestartTestBtn:
        click(ConfirmRestartTestBtn, &P::Testing_Restart_Click);
        break;
    case kScoreFinishBtn:
        click(ScoreFinishBtn, &P::Confirm_Finish_Click);
        break;
    case kConfirmPanel:
        element(ConfirmPanel);
        break;
    case kResultIcon2:
        element(ResultIcon2);
        break;
    case kConfirmCancelBtn:
        click(ConfirmCancelBtn, &P::Cancel_Click);
        break;
    case kConfirmCustomizeAgainBtn:
        click(ConfirmCustomizeAgainBtn, &P::CustomizeManually_Click);
        break;
    case kConfirmFinishBtn:
        click(ConfirmFinishBtn, &P::Confirm_Finish_Click);
        break;
    case kResultPlayBtn:
        click(ResultPlayBtn, &P::PlaySound_Click);
        break;
    case kResultStopBtn:
        click(ResultStopBtn, &P::StopSound_Click);
        break;
    case kResultAllToneSlider_L:
        Store(ResultAllToneSlider_L, target);
        break;
    case kResultAllToneSlider_R:
        Store(ResultAllToneSlider_R, target);
        break;
    case kCustomizeManuallyPanel:
        element(CustomizeManuallyPanel);
        break;
    case kCustomizeLeftPanel: {
        element(CustomizeLeftPanel);
        CustomizeLeftPanel->Loaded({this, &P::CustomizePanel_Loaded});
        CustomizeLeftPanel->Unloaded({this, &P::CustomizePanel_Unloaded});
        break;
    }
    case kCustomizeCloseBtn:
        click(CustomizeCloseBtn, &P::CustomizeManually_Cancel_Click);
        break;
    case kCustomizeCancelBtn:
        click(CustomizeCancelBtn, &P::CustomizeManually_Cancel_Click);
        break;
    case kCustomizeNextBtn:
        click(CustomizeNextBtn, &P::CustomizeManually_Next_Click);
        break;
    case kCustomizeWaveGraph:
        wave(customizeWave_);
        break;
    case kToneSlider8K_R:
        toneSlider(ToneSlider8K_R);
        break;
    case kToneSlider4K_R:
        toneSlider(ToneSlider4K_R);
        break;
    case kToneSlider3K_R:
        toneSlider(ToneSlider3K_R);
        break;
    case kToneSlider2K_R:
        toneSlider(ToneSlider2K_R);
        break;
    case kToneSlider1K_R:
        toneSlider(ToneSlider1K_R);
        break;
    case kToneSlider500_R:
        toneSlider(ToneSlider500_R);
        break;
    case kToneSlider250_R:
        toneSlider(ToneSlider250_R);
        break;
    case kToneSlider125_R:
        toneSlider(ToneSlider125_R);
        break;
    case kToneSlider8K_L:
        toneSlider(ToneSlider8K_L);
        break;
    case kToneSlider4K_L:
        toneSlider(ToneSlider4K_L);
        break;
    case kToneSlider3K_L:
        toneSlider(ToneSlider3K_L);
        break;
    case kToneSlider2K_L:
        toneSlider(ToneSlider2K_L);
        break;
    case kToneSlider1K_L:
        toneSlider(ToneSlider1K_L);
        break;
    case kToneSlider500_L:
        toneSlider(ToneSlider500_L);
        break;
    case kToneSlider250_L:
        toneSlider(ToneSlider250_L);
        break;
    case kToneSlider125_L:
        toneSlider(ToneSlider125_L);
        break;
    case kPopupMaskPanel:
        element(PopupMaskPanel);
        break;
    case kAddProfilePopup:
        popup(AddProfilePopup);
        break;
    case kAddProfileContent:
        popupContent(nullptr);
        break;
    case kAddProfileCloseBtn:
        click(AddProfileCloseBtn, &P::CloseProfilePopup_Click);
        break;
    case kNewProfileText:
        profileName(NewProfileText);
        break;
    case kAddProfileWarningText:
        Store(AddProfileWarningText, target);
        break;
    case kAddProfileCancelBtn:
        click(AddProfileCancelBtn, &P::CancelProfile_Click);
        break;
    case kAddProfileBtn:
        click(AddProfileBtn, &P::AddProfile_Click);
        break;
    case kEditProfilePopup:
        popup(EditProfilePopup);
        break;
    case kEditProfileContent:
        popupContent(nullptr);
        break;
    case kEditProfileCloseBtn:
        click(EditProfileCloseBtn, &P::CloseProfilePopup_Click);
        break;
    case kChangeProfileText:
        profileName(ChangeProfileText);
        break;
    case kEditProfileWarningText:
        Store(EditProfileWarningText, target);
        break;
    case kEditProfileCancelBtn:
        click(EditProfileCancelBtn, &P::CancelProfile_Click);
        break;
    case kDeleteProfileBtn:
        click(DeleteProfileBtn, &P::DeleteProfile_Click);
        break;
    case kSaveProfileBtn:
        click(SaveProfileBtn, &P::SaveProfile_Click);
        break;
    default:
        break;
    }
}

// The customisation panel goes with its elements; when it comes back, its new sliders are hooked
// up again.
void CvnPersonalAudioPage::OnUnloadObject(const ref<DependencyObject>& element) {
    if (!CustomizeLeftPanel || element != ref<DependencyObject>(CustomizeLeftPanel)) return;
    for (auto* button : {&CustomizeCloseBtn, &CustomizeCancelBtn, &CustomizeNextBtn})
        *button = nullptr;
    for (auto* slider :
         {&ToneSlider8K_R, &ToneSlider4K_R, &ToneSlider3K_R, &ToneSlider2K_R, &ToneSlider1K_R, &ToneSlider500_R,
          &ToneSlider250_R, &ToneSlider125_R, &ToneSlider8K_L, &ToneSlider4K_L, &ToneSlider3K_L, &ToneSlider2K_L,
          &ToneSlider1K_L, &ToneSlider500_L, &ToneSlider250_L, &ToneSlider125_L})
        *slider = nullptr;
    WaveGraph graph;
    {
        std::lock_guard lock(shared_);
        graph = std::exchange(customizeWave_, nullptr);
    }
    CustomizeLeftPanel = nullptr;
    m_leftSlidersHooked = false;
    m_rightSlidersHooked = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnPersonalAudioPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnPersonalAudioPage>)
