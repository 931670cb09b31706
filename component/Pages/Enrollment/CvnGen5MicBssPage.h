#pragma once
// The voice-enrollment microphone page: the beam-forming modes with their options, speaker
// tracking, and the enrollment dialog in which the core trains and scores a voice profile while
// the page follows it on a 200 ms timer. It sets no Tag, and its bindings run their one full
// update when the page is loading.
#include <atomic>

#include "Pages/Enrollment/EnrollmentCodes.h"
#include "Pages/Enrollment/EnrollmentPage.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/EventSubscription.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Image.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Documents/TextElements.h"
#include "xaml/Input/InputEventArgs.h"

namespace CvnAudioComponent {

class CvnGen5MicBssPage;

struct __ICvnGen5MicBssPageStatics : virtual Platform::Object {
    static constexpr std::string_view TypeNameLiteral = "CvnAudioComponent.__ICvnGen5MicBssPageStatics";
    static constexpr Platform::Guid IID = Platform::ParseGuid("{6C0D4B8E-2F13-4A7B-9E55-1B3C8D2A7F40}");

    virtual bool SpeakerTrackingDialogIsOpened() = 0;
};

class CvnGen5MicBssPage final : public EnrollmentPage<CvnGen5MicBssPage> {
public:
    CVN_TYPE("CvnAudioComponent.CvnGen5MicBssPage")
    CvnGen5MicBssPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void OnUnloadObject(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) override;
    void OnClose() override;

private:
    using Effect = CvnAudioCore::AudioDevice::ApoEffect::RCvnCaptureBssApoEffect;

    // The device's beam-forming effect, null without a device or effect.
    Platform::ref<Effect> CaptureEffect() const;

    void Page_Loaded(Sender sender, Routed e);
    void Page_Unloaded(Sender sender, Routed e);
    void WarningPopup_Closed(Sender sender, Sender e);
    void PopupContent_SizeChanged(Sender sender, Platform::ref<Windows::UI::Xaml::SizeChangedEventArgs> e);
    void UserGuideLink_Click(Platform::ref<Windows::UI::Xaml::Documents::Hyperlink> sender,
                             Platform::ref<Windows::UI::Xaml::Documents::HyperlinkClickEventArgs> e);
    void UserGuideCloseButton_Click(Sender sender, Routed e);

    // The enrollment.
    void OnOpenEnrollDialogButtonClick(Sender sender, Routed e);
    void OnTargetSpeakerButtonTapped(Sender sender, Platform::ref<Windows::UI::Xaml::Input::TappedRoutedEventArgs> e);
    void OnStartEnrollButtonClick(Sender sender, Routed e);
    void OnCancelEnrollButtonClick(Sender sender, Routed e);
    void OnKeepEnrollButtonClick(Sender sender, Routed e);
    void ShowDialog();
    void ResetEnrollDialog();
    void timerStart();
    void Tick(const EnrollmentSetup& setup, uint64_t generation) override;
    // The tick's steps; false ends the tick.
    bool TickWarning(const EnrollmentSetup& setup, uint64_t generation);
    void TickProgress(const EnrollmentSetup& setup, uint64_t generation);
    void ShowEnrollWarning(int32_t warning, bool abort);
    void ShowEnrollFailure() override;
    void ShowFeatureGenerating();
    void UpdateEnrollProgress();

    // The core's and the window's events.
    void OnServiceEvent(Platform::String text, int32_t command, int32_t value) override;
    void OnVolumeEvent(Platform::String endpointId);

    // Named elements.
    Platform::ref<Windows::UI::Xaml::Controls::StackPanel> OnlyAinrPanel, IntMicPanel;
    Platform::ref<Windows::UI::Xaml::Controls::Grid> ContentRoot, PopupOverlay;
    Platform::ref<Windows::UI::Xaml::Controls::Primitives::Popup> NoiseWarningPopup, SpeechWarningPopup,
        VolumeWarningPopup, UserGuidePopup;
    Platform::ref<Windows::UI::Xaml::Controls::Button> EnrollStartButton, EnrollCancelButton;
    Platform::ref<Windows::UI::Xaml::Controls::ProgressBar> EnrollProgressBar;
    Platform::ref<Windows::UI::Xaml::Controls::TextBlock> EnrollStatusText;
    Platform::ref<Windows::UI::Xaml::Controls::Button> VolumeWarningKeepButton, SpeechWarningKeepButton,
        NoiseWarningKeepButton;
    Platform::ref<Windows::UI::Xaml::Controls::RadioButton> HqrUniModeButton, HqrOmniModeButton, HqrStereoModeButton;
    Platform::ref<Windows::UI::Xaml::Controls::RadioButton> FocusModeButton, ConferenceModeButton, AsrModeButton;
    Platform::ref<Windows::UI::Xaml::Controls::TextBlock> OmniAinrLowText, UniAinrLowText;
    Platform::ref<Windows::UI::Xaml::Controls::CheckBox> TargetSpeakerCheckBox;
    Platform::ref<Windows::UI::Xaml::Controls::Button> OpenEnrollDialogButton, AinrOnlyOpenEnrollDialogButton;
    Platform::ref<Windows::UI::Xaml::Controls::Image> FocusModeAltTrackOffImage, FocusModeAltTrackOnImage,
        FocusModeTrackOffImage, FocusModeTrackOnImage;
    Platform::ref<Windows::UI::Xaml::Controls::ToggleSwitch> TargetSpeakerToggleSwitch;

    EventSubscription m_VolumeEventToken;

    // The enrollment's own members; those the tick and the core's events share are atomic.
    std::atomic<int32_t> m_Progress{0};
    std::atomic<int32_t> m_LastPercent{0};
    std::atomic<int32_t> m_WarningNumber{0};
    std::atomic<bool> m_ScoreUpdated{false};
    std::atomic<bool> m_Gen6ScoreUpdated{false};
    std::atomic<int32_t> m_FeatureGeneratingTicks{0};
    bool m_EnableTrackingOnSuccess = false;
};

class CvnGen5MicBssPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnGen5MicBssPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnGen5MicBssPage_obj1_BindingsTracking")
};

// The page's bindings: the panels loaded by the AI mode, the beam-forming effect's values, the
// skin's layout and icons, and the texts.
class CvnGen5MicBssPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnGen5MicBssPage_obj1_Bindings, CvnGen5MicBssPage,
                                           CvnGen5MicBssPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
