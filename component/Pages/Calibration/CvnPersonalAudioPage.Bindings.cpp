#include "Pages/Calibration/CvnPersonalAudioPage.h"
#include "Pages/Calibration/CvnPersonalAudioPageIds.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;
using namespace CvnPersonalAudioIds;

namespace {

constexpr const wchar_t* kReverse = L"ReverseStateConverter";
constexpr const wchar_t* kGreater = L"IntGreaterThanValueConverter";

// A volume slider and its three level marks.
struct VolumeGroup {
    int32_t slider, level1, level2, level3;
};

// A text binding: the element, its property and the text's key.
struct TextRow {
    enum Kind { Text, Name, Caption, CaptionAndName } kind;
    int32_t id;
    const wchar_t* key;
};

void Texts(Rows<CvnPersonalAudioPage>& rows, std::initializer_list<TextRow> texts) {
    for (const auto& t : texts) {
        switch (t.kind) {
        case TextRow::Text:
            rows.staticText(t.id, Targets::Text, t.key);
            break;
        case TextRow::Name:
            rows.staticText(t.id, Targets::AutomationName, t.key);
            break;
        case TextRow::Caption:
            rows.staticText(t.id, Targets::Content, t.key);
            break;
        case TextRow::CaptionAndName:
            rows.staticText(t.id, Targets::Content, t.key);
            rows.staticText(t.id, Targets::AutomationName, t.key);
            break;
        }
    }
}

} // namespace

void CvnPersonalAudioPage_obj1_Bindings::Declare(Rows& rows) {
    auto page = rows.root();

    auto isHeadphone = page / CVN_MEMBER(rCurrentAudioDevice) / CVN_MEMBER(IsHeadphone);
    rows.oneWay(kTestHeadphonePanel, Targets::Visibility, isHeadphone);
    rows.oneWay(kTestHeadphoneGuidePanel, Targets::Visibility, isHeadphone);
    rows.load(kCustomizeLeftPanel, L"CustomizeLeftPanel", isHeadphone, Mode::OneWay);

    auto effect = page / CVN_MEMBER(CvnSoundCalibrationEffect);
    const WriteBack::Int32TowardZero toInt32;
    rows.twoWay(kToneSlider8K_R, Targets::Value, effect / CVN_MEMBER(Freq8KGain_R), toInt32);
    rows.twoWay(kToneSlider4K_R, Targets::Value, effect / CVN_MEMBER(Freq4KGain_R), toInt32);
    rows.twoWay(kToneSlider3K_R, Targets::Value, effect / CVN_MEMBER(Freq3KGain_R), toInt32);
    rows.twoWay(kToneSlider2K_R, Targets::Value, effect / CVN_MEMBER(Freq2KGain_R), toInt32);
    rows.twoWay(kToneSlider1K_R, Targets::Value, effect / CVN_MEMBER(Freq1KGain_R), toInt32);
    rows.twoWay(kToneSlider500_R, Targets::Value, effect / CVN_MEMBER(Freq500Gain_R), toInt32);
    rows.twoWay(kToneSlider250_R, Targets::Value, effect / CVN_MEMBER(Freq250Gain_R), toInt32);
    rows.twoWay(kToneSlider125_R, Targets::Value, effect / CVN_MEMBER(Freq125Gain_R), toInt32);
    rows.twoWay(kToneSlider8K_L, Targets::Value, effect / CVN_MEMBER(Freq8KGain_L), toInt32);
    rows.twoWay(kToneSlider4K_L, Targets::Value, effect / CVN_MEMBER(Freq4KGain_L), toInt32);
    rows.twoWay(kToneSlider3K_L, Targets::Value, effect / CVN_MEMBER(Freq3KGain_L), toInt32);
    rows.twoWay(kToneSlider2K_L, Targets::Value, effect / CVN_MEMBER(Freq2KGain_L), toInt32);
    rows.twoWay(kToneSlider1K_L, Targets::Value, effect / CVN_MEMBER(Freq1KGain_L), toInt32);
    rows.twoWay(kToneSlider500_L, Targets::Value, effect / CVN_MEMBER(Freq500Gain_L), toInt32);
    rows.twoWay(kToneSlider250_L, Targets::Value, effect / CVN_MEMBER(Freq250Gain_L), toInt32);
    rows.twoWay(kToneSlider125_L, Targets::Value, effect / CVN_MEMBER(Freq125Gain_L), toInt32);

    auto volume = effect / CVN_MEMBER(MediaPlayerVolume);
    for (const auto& group :
         {VolumeGroup{kResultVolumeSlider, kResultVolumeLevel1, kResultVolumeLevel2, kResultVolumeLevel3},
          VolumeGroup{kStartVolumeSlider, kStartVolumeLevel1, kStartVolumeLevel2, kStartVolumeLevel3}}) {
        rows.twoWay(group.slider, Targets::Value, volume, toInt32);
        rows.oneWay(group.level1, Targets::Visibility, volume, Converter{kGreater, L"0"});
        rows.oneWay(group.level2, Targets::Visibility, volume, Converter{kGreater, L"32"});
        rows.oneWay(group.level3, Targets::Visibility, volume, Converter{kGreater, L"65"});
    }

    auto playing = effect / CVN_MEMBER(IsPlaying);
    rows.oneWay(kResultStopBtn, Targets::Visibility, playing);
    rows.oneWay(kStartStopBtn, Targets::Visibility, playing);
    rows.oneWay(kResultPlayBtn, Targets::Visibility, playing, Converter{kReverse});
    rows.oneWay(kStartPlayBtn, Targets::Visibility, playing, Converter{kReverse});

    auto calibrated = effect / CVN_MEMBER(IsAlreadyCalibrated);
    rows.oneWay(kHintStartPopup, Targets::IsOpen, calibrated, Converter{kReverse});
    rows.oneWay(kCustomizeManuallyBtn, Targets::IsEnabled, calibrated);

    rows.oneWay(kSelProfile, Targets::Text, effect / CVN_MEMBER(CurProfileId));

    auto enable = page / CVN_MEMBER(Enable);
    rows.twoWay(kResultEnableSwitch, Targets::IsOn, enable);
    rows.oneWay(kStartAllToneSlider_L, Targets::IsEnabled, enable);
    rows.oneWay(kStartAllToneSlider_R, Targets::IsEnabled, enable);
    rows.twoWay(kStartEnableSwitch, Targets::IsOn, enable);

    auto left = page / CVN_MEMBER(AllToneGain_L);
    rows.twoWay(kResultAllToneSlider_L, Targets::Value, left, toInt32);
    rows.twoWay(kStartAllToneSlider_L, Targets::Value, left, toInt32);
    auto right = page / CVN_MEMBER(AllToneGain_R);
    rows.twoWay(kResultAllToneSlider_R, Targets::Value, right, toInt32);
    rows.twoWay(kStartAllToneSlider_R, Targets::Value, right, toInt32);

    auto leftEar = page / CVN_MEMBER(IsLeftEar);
    rows.oneWay(kRemeasureLeftBtn, Targets::Visibility, leftEar);
    rows.oneWay(kRemeasureLeftHintText, Targets::Visibility, leftEar);
    rows.oneWay(kLeftEarTestText, Targets::Visibility, leftEar);
    rows.oneWay(kRemeasureRightBtn, Targets::Visibility, leftEar, Converter{kReverse});
    rows.oneWay(kRemeasureRightHintText, Targets::Visibility, leftEar, Converter{kReverse});
    rows.oneWay(kRightEarTestText, Targets::Visibility, leftEar, Converter{kReverse});

    auto hasDevice = page / CVN_MEMBER(CurrentAudioDeviceExist);
    rows.oneWay(kStartDevicePanel, Targets::Visibility, hasDevice);
    rows.oneWay(kScoreGraph, Targets::Visibility, hasDevice);
    rows.oneWay(kStartDeviceView, Targets::Visibility, hasDevice);
    rows.oneWay(kProfileSelector, Targets::IsEnabled, hasDevice);
    rows.oneWay(kStartEnableSwitch, Targets::IsEnabled, hasDevice);
    rows.oneWay(kNoDeviceView, Targets::Visibility, hasDevice, Converter{kReverse});

    constexpr auto Text = TextRow::Text, Name = TextRow::Name, Caption = TextRow::Caption,
                   Both = TextRow::CaptionAndName;
    constexpr const wchar_t* kCancel = L"IDS_MICCAL_CANCEL";
    Texts(rows, {
                    {Name, kCustomizeCloseBtn, kCancel},
                    {Both, kCustomizeCancelBtn, kCancel},
                    {Both, kCustomizeNextBtn, L"IDS_MICCAL_NEXT"},
                    {Text, kCustomizeDescText1, L"IDS_PSAP_TEST_MANUALLY_SETTING_DESC_1"},
                    {Text, kCustomizeDescText2, L"IDS_PSAP_TEST_MANUALLY_SETTING_DESC_2"},
                    {Text, kCustomizeDescText3, L"IDS_PSAP_TEST_MANUALLY_SETTING_DESC_3"},
                    {Text, kCustomizeRightEarText, L"customize_left_Right_ear"},
                    {Text, kCustomizeLeftEarText, L"customize_left_left_ear"},
                    {Text, kCustomizeTitleText, L"IDS_PSAP_TEST_MANUALLY_SETTING"},

                    {Name, kResultCloseBtn, kCancel},
                    {Both, kScoreCustomizeBtn, L"IDS_PSAP_TEST_TO_MANUALLY_SETTING"},
                    {Both, kConfirmRestartTestBtn, L"IDS_PSAP_RESTART"},
                    {Both, kScoreFinishBtn, L"IDS_MICCAL_FINISH"},
                    {Both, kConfirmCancelBtn, kCancel},
                    {Both, kConfirmCustomizeAgainBtn, L"IDS_PSAP_RESTART"},
                    {Both, kConfirmFinishBtn, L"IDS_MICCAL_FINISH"},
                    {Text, kConfirmDescText1, L"IDS_PSAP_TEST_CONFIRM_DESC_1"},
                    {Text, kConfirmDescText2, L"IDS_PSAP_TEST_CONFIRM_DESC_2"},

                    {Text, kResultTitleText, L"IDS_PSAP_TITLE"},
                    {Name, kResultEnableSwitch, L"IDS_PSAP_TITLE"},
                    {Text, kResultTestSoundText, L"IDS_TORVBC_TEST"},
                    {Name, kResultVolumeSlider, L"IDS_MIXER_VOLUME"},
                    {Name, kResultPlayBtn, L"IDS_HRTF_PLAY"},
                    {Name, kResultStopBtn, L"IDS_HRTF_STOP"},
                    {Text, kResultAllToneText, L"IDS_PSAP_ALLTONE"},
                    {Text, kResultAllToneLeftText, L"IDS_BALANCE_VOL_L"},
                    {Text, kResultAllToneRightText, L"IDS_BALANCE_VOL_R"},
                    {Name, kResultAllToneSlider_L, L"IDS_BALANCE_VOL_L"},
                    {Name, kResultAllToneSlider_R, L"IDS_BALANCE_VOL_R"},
                    {Text, kResultCustomizeText, L"IDS_PSAP_TEST_MANUALLY_SETTING"},

                    {Name, kTestCloseBtn, kCancel},
                    {Both, kContinueBtn, L"test_left_ear_continue"},
                    {Both, kRemeasureLeftBtn, L"IDS_PSAP_REMEASURE_LEFT"},
                    {Both, kRemeasureRightBtn, L"IDS_PSAP_REMEASURE_RIGHT"},
                    {Both, kToneStartBtn, L"test_left_ear_start"},
                    {Both, kHearItBtn, L"test_get_I_hear_it"},
                    {Text, kTestDoneText, L"test_get_done"},
                    {Text, kRemeasureLeftHintText, L"IDS_PSAP_REMEASURE_LEFT_OR_CONTINUE"},
                    {Text, kRemeasureRightHintText, L"IDS_PSAP_REMEASURE_RIGHT_OR_CONTINUE"},
                    {Text, kTestProcessText1, L"IDS_PSAP_TEST_PROCESS_DESC_1"},
                    {Text, kTestProcessText2, L"IDS_PSAP_TEST_PROCESS_DESC_2"},
                    {Text, kTestVolumeHintText, L"IDS_PSAP_TEST_VOLUME_HINT"},
                    {Text, kFlashWarningText, L"IDS_PSAP_FLASH_WARNING"},
                    {Text, kLeftEarTestText, L"IDS_PSAP_LEFT_EAR_TEST"},
                    {Text, kRightEarTestText, L"IDS_PSAP_RIGHT_EAR_TEST"},

                    {Caption, kRestoreDefaultsBtn, L"IDS_RESTORE_DEFAULTS"},
                    {Both, kCustomizeManuallyBtn, L"IDS_PSAP_TEST_MANUALLY_SETTING"},
                    {Both, kStartTestBtn, L"IDS_FORTE_MICCAL_STARTTEST"},
                    {Text, kStartTestSoundText, L"IDS_TORVBC_TEST"},
                    {Name, kStartVolumeSlider, L"IDS_MIXER_VOLUME"},
                    {Name, kStartPlayBtn, L"IDS_HRTF_PLAY"},
                    {Name, kStartStopBtn, L"IDS_HRTF_STOP"},
                    {Text, kStartAllToneText, L"IDS_PSAP_ALLTONE"},
                    {Text, kStartAllToneLeftText, L"IDS_BALANCE_VOL_L"},
                    {Text, kStartAllToneRightText, L"IDS_BALANCE_VOL_R"},
                    {Name, kStartAllToneSlider_L, L"IDS_BALANCE_VOL_L"},
                    {Name, kStartAllToneSlider_R, L"IDS_BALANCE_VOL_R"},
                    {Text, kProfileTitleText, L"IDS_PSAP_USER_PROFILE"},
                    {Name, kProfileSelector, L"IDS_PSAP_USER_PROFILE"},
                    {Text, kStartTitleText, L"IDS_PSAP_TITLE"},
                    {Name, kStartEnableSwitch, L"IDS_PSAP_TITLE"},
                    {Text, kNoDeviceText, L"IDS_PSAP_DEVICE_NOT_PLUG"},
                    {Text, kHintStartText, L"IDS_PSAP_START_HINT"},

                    {Name, kAddProfileCloseBtn, kCancel},
                    {Text, kAddProfileTitleText, L"add_new_profile_title"},
                    {Text, kAddProfileNameText, L"add_new_profile_profile_name"},
                    {Name, kNewProfileText, L"add_new_profile_profile_name"},
                    {Text, kAddProfileWarningText, L"IDS_DUPLICATE_PROFILE_NAME"},
                    {Both, kAddProfileCancelBtn, kCancel},
                    {Both, kAddProfileBtn, L"add_new_profile_add"},

                    {Name, kEditProfileCloseBtn, kCancel},
                    {Text, kEditProfileTitleText, L"edit_profile_title"},
                    {Text, kEditProfileNameText, L"add_new_profile_profile_name"},
                    {Name, kChangeProfileText, L"add_new_profile_profile_name"},
                    {Text, kEditProfileWarningText, L"IDS_DUPLICATE_PROFILE_NAME"},
                    {Both, kEditProfileCancelBtn, kCancel},
                    {Both, kDeleteProfileBtn, L"delete_profile_title"},
                    {Both, kSaveProfileBtn, L"IDS_EAX_EDITOR_SAVE"},
                });

    rows.deferred(
        kCustomizeLeftPanel,
        {kCustomizeCloseBtn,    kCustomizeCancelBtn,    kCustomizeNextBtn, kCustomizeDescText1, kCustomizeDescText2,
         kCustomizeDescText3,   kCustomizeRightEarText, kToneSlider8K_R,   kToneSlider4K_R,     kToneSlider3K_R,
         kToneSlider2K_R,       kToneSlider1K_R,        kToneSlider500_R,  kToneSlider250_R,    kToneSlider125_R,
         kCustomizeLeftEarText, kToneSlider8K_L,        kToneSlider4K_L,   kToneSlider3K_L,     kToneSlider2K_L,
         kToneSlider1K_L,       kToneSlider500_L,       kToneSlider250_L,  kToneSlider125_L,    kCustomizeTitleText});
}

} // namespace CvnAudioComponent
