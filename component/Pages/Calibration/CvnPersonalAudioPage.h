#pragma once
// The personal sound calibration: a hearing test per ear over eight tones, manual customisation
// of the compensation, and profiles. The page chooses its own device among the playback devices
// that support the calibration, follows the core's progress and play-state notifications, and
// announces its own properties' changes. It sets no Tag.
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "Controls/SoundWaveGraphInterface.h"
#include "Controls/ToneScoreGraphInterface.h"
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "Pages/StoredProperty.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/DevicePageProperties.h"
#include "XamlBindingInfo/EventSubscription.h"
#include "XamlBindingInfo/PageBase.h"
#include "appmodel/SystemNavigationManagerPreview.h"
#include "runtime/Event.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/Primitives/FlyoutBase.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/INotifyPropertyChanged.h"
#include "xaml/Input/InputEventArgs.h"

namespace CvnAudioComponent {

class CvnPersonalAudioPage final : public PageBase<CvnPersonalAudioPage>,
                                   public AudioCoreProperty,
                                   public Windows::UI::Xaml::Data::INotifyPropertyChanged {
public:
    CVN_TYPE("CvnAudioComponent.CvnPersonalAudioPage")
    using RAudioDevice = CvnAudioCore::AudioDevice::RAudioDevice;
    using Effect = CvnAudioCore::AudioDevice::ApoEffect::RCvnRenderApoSoundCalibrationEffect;
    using DeviceList = Platform::ref<Windows::Foundation::Collections::IObservableVector<Platform::ref<RAudioDevice>>>;

    // The steps of the flow, as GoToPage shows them.
    enum ePage : int32_t {
        ePageStart = 0,
        ePageReserved1 = 1,
        ePageLeftEarTest = 2,
        ePageRightEarTest = 3,
        ePageCustomize = 4,
        ePageReserved5 = 5,
        ePageTestResult = 6,
        ePageCustomizeConfirm = 7,
    };

    CvnPersonalAudioPage();
    ~CvnPersonalAudioPage() override;

    // True while the left ear is tested; read by the peak monitor too.
    bool IsLeftEar() const noexcept { return isLeftEar_.load(); }
    // The position of rCurrentAudioDevice in SupportDeviceList, -1 for none.
    CVN_STORED_READONLY_PROPERTY(int32_t, SelDeviceIndex, -1)
    // The playback devices that support the calibration, in the core's order.
    CVN_STORED_PROPERTY(DeviceList, SupportDeviceList, nullptr)
    // The device being calibrated, or null. Readable from any thread: the peak monitor reads it.
    Platform::ref<RAudioDevice> rCurrentAudioDevice() const;
    void rCurrentAudioDevice(Platform::ref<RAudioDevice> value);

    bool CurrentAudioDeviceExist() const { return rCurrentAudioDevice() != nullptr; }
    // The current device's name, empty without one. Logs every read.
    Platform::String SelDeviceName() const;
    // The current device's calibration effect, null without a device.
    Platform::ref<Effect> CvnSoundCalibrationEffect() const;

    // The calibration values of the effect: false or 0 without a current device. A write without
    // one, or of the value the effect has, does nothing; otherwise the effect applies it and the
    // compensation line is drawn anew.
    bool Enable() const;
    void Enable(bool value);
    int32_t AllToneGain_L() const;
    void AllToneGain_L(int32_t value);
    int32_t AllToneGain_R() const;
    void AllToneGain_R(int32_t value);
    int32_t Balance() const;
    void Balance(int32_t value);
    int32_t Intensity() const;
    void Intensity(int32_t value);

    // The first element below parent, depth first, whose Name is name; a child that carries the
    // name wins over a match deeper in its own subtree. Null when there is none.
    static Platform::ref<Windows::UI::Xaml::FrameworkElement>
    FindChild(const Platform::ref<Windows::UI::Xaml::DependencyObject>& parent, const Platform::String& name);

    Windows::Foundation::EventRegistrationToken
    PropertyChanged(Windows::UI::Xaml::Data::PropertyChangedEventHandler handler) override;
    void PropertyChanged(Windows::Foundation::EventRegistrationToken token) override;

    void* QueryInterface(const Platform::Guid& iid) noexcept override;

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void OnNavigatedFrom(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnUnloadObject(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) override;

    // Announces a change of one of the page's properties, the page being the sender.
    void RaisePropertyChanged(const Platform::String& name);

private:
    using Object = Platform::Object;
    using Clicked = Platform::ref<Windows::UI::Xaml::RoutedEventArgs>;
    using Pointed = Platform::ref<Windows::UI::Xaml::Input::PointerRoutedEventArgs>;
    using Button = Windows::UI::Xaml::Controls::Button;
    using Slider = Windows::UI::Xaml::Controls::Slider;
    using Popup = Windows::UI::Xaml::Controls::Primitives::Popup;
    using Element = Platform::ref<Windows::UI::Xaml::FrameworkElement>;
    using WaveGraph = Platform::ref<__ISoundWaveGraphPublicNonVirtuals>;

    // The flow.
    void GoToPage(int32_t page);
    // Leaving the manual customisation of a test run: back to its result, under review.
    void BackToTestResult();
    void ShowTestPanel();
    void RedrawScoreLine();
    void RedrawCompensationLine();
    void WriteFlowState(int32_t state);
    void ApplyCalibration();
    bool CurrentIsHeadphone() const;
    void StartTest_Click(Platform::ref<Object> sender, Clicked e);
    void Testing_Start_Click(Platform::ref<Object> sender, Clicked e);
    void Testing_Hear_Click(Platform::ref<Object> sender, Clicked e);
    void Testing_Restart_Click(Platform::ref<Object> sender, Clicked e);
    void Testing_Continue_Click(Platform::ref<Object> sender, Clicked e);
    void Cancel_Click(Platform::ref<Object> sender, Clicked e);
    void Confirm_Finish_Click(Platform::ref<Object> sender, Clicked e);
    void CloseProfilePopup_Click(Platform::ref<Object> sender, Clicked e);
    void OnServiceEvent(Platform::String text, int32_t command, int32_t value);
    void OnProgress(int32_t value);
    void RpcOnResuming();
    void SystemNavigationManager_CloseRequested(
        Platform::ref<Object> sender,
        Platform::ref<Windows::UI::Core::Preview::SystemNavigationCloseRequestedPreviewEventArgs> e);
    void Page_KeyDown(Platform::ref<Object> sender, Platform::ref<Windows::UI::Xaml::Input::KeyRoutedEventArgs> e);
    void Page_UnLoaded(Platform::ref<Object> sender, Clicked e);
    void Popup_Opened(Platform::ref<Object> sender, Platform::ref<Object> e);
    void Popup_Closed(Platform::ref<Object> sender, Platform::ref<Object> e);
    void PopupContent_SizeChanged(Platform::ref<Object> sender,
                                  Platform::ref<Windows::UI::Xaml::SizeChangedEventArgs> e);

    // Manual customisation, tone sliders and playback.
    void CustomizeManually_Click(Platform::ref<Object> sender, Clicked e);
    void CustomizeManually_Cancel_Click(Platform::ref<Object> sender, Clicked e);
    void CustomizeManually_Next_Click(Platform::ref<Object> sender, Clicked e);
    void CustomizePanel_Loaded(Platform::ref<Object> sender, Clicked e);
    void CustomizePanel_Unloaded(Platform::ref<Object> sender, Clicked e);
    void ToneSlider_PointerPressed(Platform::ref<Object> sender, Pointed e);
    void ToneSlider_PointerReleased(Platform::ref<Object> sender, Pointed e);
    void ToneSlider_PointerCanceled(Platform::ref<Object> sender, Pointed e);
    void ToneSlider_PointerCaptureLost(Platform::ref<Object> sender, Pointed e);
    void PlaySound_Click(Platform::ref<Object> sender, Clicked e);
    void StopSound_Click(Platform::ref<Object> sender, Clicked e);
    void StopMediaPlayer();
    void RestoreDefaults_Click(Platform::ref<Object> sender, Clicked e);
    void MonitorPeakValue(bool start);
    struct MonitorHold;
    static void PeakMonitorLoop(const std::shared_ptr<MonitorHold>& hold);
    void PeakMonitorPass();
    void EndPeakMonitor();
    void LetGoOfPeakMonitor();
    template <class T, class Get, class Set>
    void SetCalibrationValue(T value, Get get, Set set, const wchar_t* logText, const wchar_t* name);

    // Device choice.
    void OnRenderDeviceVectorChanged(
        Platform::ref<Windows::Foundation::Collections::IObservableVector<Platform::ref<RAudioDevice>>> sender,
        Platform::ref<Windows::Foundation::Collections::IVectorChangedEventArgs> e);
    void ChangeCurrentDevice();

    // Profiles.
    void InitProfileList();
    void AddProfileMenuItem(const Platform::String& name);
    std::vector<Platform::ref<Windows::UI::Xaml::Controls::MenuFlyoutItem>> ProfileEntries() const;
    void ProfileItem_Click(Platform::ref<Object> sender, Clicked e);
    void EditProfile_Click(Platform::ref<Object> sender, Clicked e);
    void EditBtn_PointerMoved(Platform::ref<Object> sender, Pointed e);
    void ProfileItemPanel_PointerMoved(Platform::ref<Object> sender, Pointed e);
    void ProfileName_TextChanged(Platform::ref<Object> sender,
                                 Platform::ref<Windows::UI::Xaml::Controls::TextChangedEventArgs> e);
    void AddProfile_Click(Platform::ref<Object> sender, Clicked e);
    void SaveProfile_Click(Platform::ref<Object> sender, Clicked e);
    void DeleteProfile_Click(Platform::ref<Object> sender, Clicked e);
    void CancelProfile_Click(Platform::ref<Object> sender, Clicked e);
    void SelProfile_Loaded(Platform::ref<Object> sender, Clicked e);

    // The wave graphs, read by the core's and the pool's threads as well.
    WaveGraph TestWave() const;
    WaveGraph CustomizeWave() const;
    static void SetPlayState(const WaveGraph& graph, bool playing);
    void HookToneSliders(std::initializer_list<Platform::ref<Slider>*> sliders, bool& hooked);

    std::atomic<int32_t> currPage_{0};
    std::atomic<int32_t> currTone_{0};
    std::atomic<bool> isLeftEar_{false};
    bool m_isTesting = false;
    bool m_isNavigatedTo = false;
    bool m_leftSlidersHooked = false, m_rightSlidersHooked = false;
    bool m_isSelProfileLoaded = false;

    // The peak monitor: one state, so that a stop is never left over for the next loop.
    enum class Monitor : int32_t { Idle, Running, Stopping };
    std::atomic<Monitor> monitor_{Monitor::Idle};
    // The running loop reaches the page only through its hold, under the hold's lock. The UI
    // thread empties it when the page unloads: the page is let go there, and the loop ends
    // without touching it again.
    struct MonitorHold {
        std::mutex lock;
        Platform::ref<CvnPersonalAudioPage> page;
    };
    std::shared_ptr<MonitorHold> monitorHold_;
    Platform::ref<Windows::Foundation::IAsyncAction> monitorTask_;

    // The device and the two wave graphs, which other threads read.
    mutable std::mutex shared_;
    Platform::ref<RAudioDevice> device_;
    WaveGraph testWave_, customizeWave_;

    Platform::Event<Windows::UI::Xaml::Data::PropertyChangedEventHandler> propertyChanged_;
    EventSubscription serviceChanged_, closeRequested_, devicesChanged_, resuming_;

    Platform::ref<Windows::UI::Xaml::Controls::Grid> RootGrid;
    Element StartPanel, TestPanel, ResultPanel, CustomizeManuallyPanel, PopupMaskPanel, CustomizeLeftPanel;
    Element ScorePanel, ConfirmPanel, TestStepPanel, TestActionPanel, TestGuideView, TestDoneView;
    Element ResultIcon1, ResultIcon2, StartIcon1, StartIcon2, NoDeviceView, HintStartContent;
    Platform::ref<Popup> HintStartPopup, AddProfilePopup, EditProfilePopup;
    Platform::ref<Windows::UI::Xaml::Controls::ProgressBar> TestProgressBar;
    Platform::ref<Button> ToneStartBtn, HearItBtn, ContinueBtn, RemeasureLeftBtn, RemeasureRightBtn, TestCloseBtn;
    Platform::ref<Button> ResultCloseBtn, ScoreCustomizeBtn, ConfirmRestartTestBtn, ScoreFinishBtn, ConfirmCancelBtn,
        ConfirmCustomizeAgainBtn, ConfirmFinishBtn, ResultPlayBtn, ResultStopBtn;
    Platform::ref<Button> RestoreDefaultsBtn, CustomizeManuallyBtn, StartTestBtn, StartPlayBtn, StartStopBtn,
        ProfileSelector;
    Platform::ref<Button> CustomizeCloseBtn, CustomizeCancelBtn, CustomizeNextBtn;
    Platform::ref<Button> AddProfileCloseBtn, AddProfileCancelBtn, AddProfileBtn;
    Platform::ref<Button> EditProfileCloseBtn, EditProfileCancelBtn, DeleteProfileBtn, SaveProfileBtn;
    Platform::ref<Windows::UI::Xaml::Controls::TextBox> NewProfileText, ChangeProfileText;
    Platform::ref<Windows::UI::Xaml::Controls::TextBlock> SelProfile, AddProfileWarningText, EditProfileWarningText;
    Platform::ref<Windows::UI::Xaml::Controls::ToggleSwitch> ResultEnableSwitch, StartEnableSwitch;
    Platform::ref<Slider> ResultAllToneSlider_L, ResultAllToneSlider_R, StartVolumeSlider, StartAllToneSlider_L,
        StartAllToneSlider_R;
    Platform::ref<Windows::UI::Xaml::Controls::MenuFlyout> ProfileMenuFlyout;
    Platform::ref<Windows::UI::Xaml::UIElement> ScoreGraph;
    Platform::ref<Slider> ToneSlider8K_R, ToneSlider4K_R, ToneSlider3K_R, ToneSlider2K_R, ToneSlider1K_R,
        ToneSlider500_R, ToneSlider250_R, ToneSlider125_R;
    Platform::ref<Slider> ToneSlider8K_L, ToneSlider4K_L, ToneSlider3K_L, ToneSlider2K_L, ToneSlider1K_L,
        ToneSlider500_L, ToneSlider250_L, ToneSlider125_L;
};

// The gains, volume, play state, calibration state and profile of the effect; the page's switch,
// all-tone gains, ear and device; the headphone-only customisation panel; and every text.
class CvnPersonalAudioPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnPersonalAudioPage_obj1_Bindings, CvnPersonalAudioPage> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
