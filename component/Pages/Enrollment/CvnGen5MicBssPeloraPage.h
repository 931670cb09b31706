#pragma once
// The Pelora voice-enrollment microphone page: the beam-forming mode tiles with the single
// presenter tile in its plain or target-speaker form, the effect-off switch, and the enrollment
// dialog in which the user reads three groups of lines while the page follows the core on a
// 200 ms timer. It sets no Tag.
#include <atomic>

#include "Pages/Enrollment/EnrollmentCodes.h"
#include "Pages/Enrollment/EnrollmentPage.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Input/InputEventArgs.h"

namespace CvnAudioComponent {

class CvnGen5MicBssPeloraPage final : public EnrollmentPage<CvnGen5MicBssPeloraPage> {
public:
    CVN_TYPE("CvnAudioComponent.CvnGen5MicBssPeloraPage")
    CvnGen5MicBssPeloraPage();

    Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
    GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) override;

protected:
    void ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) override;
    void OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;
    void OnUnloadObject(const Platform::ref<Windows::UI::Xaml::DependencyObject>& element) override;
    void OnClose() override;

private:
    void Page_Loaded(Sender sender, Routed e);
    void Page_Unloaded(Sender sender, Routed e);
    void ShowEnrollDialog();
    void OnOpenEnrollDialogButtonClick(Sender sender, Routed e);
    void OnCancelEnrollButtonClick(Sender sender, Routed e);
    void OnTargetSpeakerButtonTapped(Sender sender, Platform::ref<Windows::UI::Xaml::Input::TappedRoutedEventArgs> e);
    void OffModeSwitch_Toggled(Sender sender, Routed e);

    // The three-step run.
    void ResetEnrollDialog();
    void ShowStep(int step);
    void OnStartEnrollButtonClick(Sender sender, Routed e);
    void timerStart();
    void Tick(const EnrollmentSetup& setup, uint64_t generation) override;
    void ShowEnrollFailure() override;
    void ShowNoiseWarning();
    void UpdateEnrollProgress();
    void CheckNoSpeaking();
    void continueRecordingClick(Sender sender, Routed e);
    void OnRetryEnrollButtonClick(Sender sender, Routed e);

    // The pop-ups and the flashing.
    void ContentRoot_Loaded(Sender sender, Routed e);
    void MuteCheckBox_Checked(Sender sender, Routed e);
    void MuteCheckBox_Unchecked(Sender sender, Routed e);
    void PopupContent_SizeChanged(Sender sender, Platform::ref<Windows::UI::Xaml::SizeChangedEventArgs> e);
    void WarningPopup_Closed(Sender sender, Sender e);
    void FlashingElement_Loaded(Sender sender, Routed e);
    void FlashingElement_Unloaded(Sender sender, Routed e);

    // The core's notifications.
    void OnServiceEvent(Platform::String text, int32_t command, int32_t value) override;

    // Named elements.
    Platform::ref<Windows::UI::Xaml::Controls::Grid> ContentRoot, PopupOverlay;
    Platform::ref<Windows::UI::Xaml::Controls::Primitives::Popup> micMutedWarningPopup, noSpeakingWarningPopup,
        noiseWarningPopup;
    Platform::ref<Windows::UI::Xaml::Controls::Button> EnrollStartButton, EnrollCancelButton, EnrollRecordingButton,
        EnrollRetryButton;
    Platform::ref<Windows::UI::Xaml::Controls::StackPanel> ReadTextPanel, ModePanel;
    Platform::ref<Windows::UI::Xaml::Controls::TextBlock> ReadTextLine1, ReadTextLine2, ReadTextLine3, EnrollTitleText,
        EnrollStatusText, EnrollPercentText;
    Platform::ref<Windows::UI::Xaml::Controls::ProgressBar> EnrollProgressBar;
    Platform::ref<Windows::UI::Xaml::Controls::CheckBox> MuteCheckBox;
    Platform::ref<Windows::UI::Xaml::Controls::ToggleSwitch> OffModeSwitch, TargetSpeakerToggleSwitch;
    Platform::ref<Windows::UI::Xaml::Controls::RadioButton> UniModeBtn, TseUniModeBtn;
    Platform::ref<Windows::UI::Xaml::Controls::Button> OpenEnrollDialogButton, UniOpenEnrollDialogButton,
        TseOpenEnrollDialogButton;

    // The run's own members; those the tick and the core's events share are atomic.
    std::atomic<int32_t> m_LastPercent{0};
    std::atomic<int32_t> m_NoProgressTicks{0};
    std::atomic<int32_t> m_FeatureGeneratingTicks{0};
    std::atomic<bool> m_ScoreUpdated{false};
    std::atomic<bool> m_NoiseTooLoud{false};
    std::atomic<bool> m_Gen6ScoreUpdated{false};
};

class CvnGen5MicBssPeloraPage_obj1_BindingsTracking final
    : public Platform::Implements<CvnGen5MicBssPeloraPage_obj1_BindingsTracking,
                                  XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnAudioComponent.CvnGen5MicBssPeloraPage_obj1_BindingsTracking")
};

// The page's bindings: the beam-forming effect's modes, tiles and levels, the device's mute, and
// the texts.
class CvnGen5MicBssPeloraPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<CvnGen5MicBssPeloraPage_obj1_Bindings, CvnGen5MicBssPeloraPage,
                                           CvnGen5MicBssPeloraPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnAudioComponent
