// The markup's elements and events: each connection id wired to its field and handlers.
#include "Pages/Calibration/CvnPersonalAudioPage.h"

#include "App/Log.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Input/FocusManager.h"
#include "xaml/Media/Animation/Storyboard.h"

namespace CvnAudioComponent {

using namespace CvnPersonalAudioIds;
using Platform::ref;
using Windows::UI::Xaml::DependencyObject;
using Windows::UI::Xaml::FrameworkElement;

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
