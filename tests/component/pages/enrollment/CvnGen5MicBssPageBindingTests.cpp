// What CvnGen5MicBssPage shows of the beam-forming effect and the skin, and what the user's
// edits write back: the panel the AI mode loads, the seven mode buttons, the options, the texts,
// and the change tracking.
#include <string>
#include <vector>

#include "EnrollmentPageFixture.h"
#include "xaml/Controls/Primitives/RangeBase.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace EnrollmentPageTests {
namespace {

using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

class CvnGen5MicBssPageBindingTest : public EnrollmentPageTest {
protected:
    ref<FrameworkElement> Open() { return EnrollmentPageTest::Open(L"CvnGen5MicBssPage", Microphone()); }
    // Whether the element is in the page's tree (FindName would load one loaded on demand).
    bool Loaded(const std::string& name) {
        bool found = false;
        CvnHost::ForEachElement(Host().Root(), [&](const ref<UIElement>& e, int) {
            auto element = e.try_as<FrameworkElement>();
            if (element && element->Name() == String::FromUtf8(name)) found = true;
            return !found;
        });
        return found;
    }
    std::string Checked() {
        std::string on;
        for (const char* b : {"OffModeButton", "HqrUniModeButton", "HqrOmniModeButton", "HqrStereoModeButton",
                              "FocusModeButton", "ConferenceModeButton", "AsrModeButton"})
            if (ShownOf(b, L"IsChecked") == "True") on += (on.empty() ? "" : " ") + std::string(b);
        return on;
    }
};

TEST_F(CvnGen5MicBssPageBindingTest, TheAiModeLoadsOneOfTheTwoPanels) {
    Open();
    EXPECT_TRUE(Loaded("IntMicPanel"));
    EXPECT_FALSE(Loaded("OnlyAinrPanel"));
    EXPECT_TRUE(Visible("@\"Personal Mode\""));
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "showing writes nothing";

    TearDown();
    SetUp();
    SetCore(kEffect + "IsCaptureAinrMode", "true");
    Open();
    EXPECT_FALSE(Loaded("IntMicPanel"));
    EXPECT_TRUE(Loaded("OnlyAinrPanel"));
    EXPECT_EQ(Read("TargetSpeakerToggleSwitch", L"Header"), "Target Speaker Enhancement");
    EXPECT_TRUE(Visible("AinrOnlyOpenEnrollDialogButton"));
    // One-time: a later change of the mode loads nothing.
    SetCore(kEffect + "IsCaptureAinrMode", "false");
    EXPECT_FALSE(Loaded("IntMicPanel"));
}

TEST_F(CvnGen5MicBssPageBindingTest, TheModeButtonsFollowTheCoreAndEachClickWritesOnce) {
    Open();
    EXPECT_EQ(Checked(), "FocusModeButton");
    struct Case {
        const char* button;
        const char* mode;
    };
    const Case cases[] = {{"OffModeButton", "0"},        {"HqrUniModeButton", "20"},    {"HqrOmniModeButton", "19"},
                          {"HqrStereoModeButton", "21"}, {"ConferenceModeButton", "3"}, {"AsrModeButton", "1"},
                          {"FocusModeButton", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ClickNamed(c.button);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "CvnBssMode = " + c.mode});
        EXPECT_EQ(Checked(), c.button);
    }
    SetCore(kEffect + "CvnBssMode", "19");
    EXPECT_EQ(Checked(), "HqrOmniModeButton");
    // The button the core's number checks writes that number back, the same value.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kEffect + "CvnBssMode = 19"});
    SetCore(kEffect + "CvnBssMode", "7");
    EXPECT_EQ(Checked(), "") << "a number of no button checks none";
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnGen5MicBssPageBindingTest, OptionsWriteTheirValueAndSpeakerTrackingSwapsItsImages) {
    Open();
    // A program's 2.7 (a person's drag snaps to the levels) writes 2.
    FindName("OmniAinrLevelSlider").as<Windows::UI::Xaml::Controls::Primitives::RangeBase>()->Value(2.7);
    Run("set UniAinrLevelSlider 3");
    FindName("UniAinrCheckBox").as<ToggleButton>()->IsChecked(nullptr); // indeterminate is off
    Host().Pump();
    Run("check AdvancedPrivacyCheckBox");
    EXPECT_EQ(TakeCoreCalls(),
              // The level shown back as 2 writes its value once more.
              (std::vector<std::string>{kEffect + "CvnBssOmniAinrLevel = 2", kEffect + "CvnBssOmniAinrLevel = 2",
                                        kEffect + "CvnBssUniAinrLevel = 3", kEffect + "UniAinrEnable = false",
                                        kEffect + "AdvancedPrivacyModeEnable = true"}));
    EXPECT_EQ(ShownOf("OmniAinrLevelSlider", L"Value"), "2") << "the core's value read back";

    EXPECT_EQ(ShownOf("FocusModeTrackOffImage", L"Visibility"), "Visible");
    EXPECT_EQ(ShownOf("FocusModeTrackOnImage", L"Visibility"), "Collapsed");
    SetCore(kEffect + "SpeakerTraceEnable", "true");
    EXPECT_EQ(ShownOf("FocusModeTrackOffImage", L"Visibility"), "Collapsed");
    EXPECT_EQ(ShownOf("FocusModeTrackOnImage", L"Visibility"), "Visible");
    EXPECT_EQ(ShownOf("TargetSpeakerCheckBox", L"IsChecked"), "True");
    // Focus mode off disables tracking's check box and the enrollment button.
    SetCore(kEffect + "CvnBssMode", "3");
    EXPECT_EQ(ShownOf("TargetSpeakerCheckBox", L"IsEnabled"), "False");
    EXPECT_EQ(ShownOf("OpenEnrollDialogButton", L"IsEnabled"), "False");
    EXPECT_EQ(ShownOf("OmniAinrCheckBox", L"IsEnabled"), "True");
}

TEST_F(CvnGen5MicBssPageBindingTest, TheChangesFollowedAreTheOneWayValuesOnly) {
    Open();
    const std::string effect = kEffect.substr(0, kEffect.size() - 1);
    // The driver changes values without a word, then names them (or none).
    Core()->RaiseOnCoreThread(false);
    SetCore(kEffect + "IsUniModeSupported", "false"); // one-time: its notification changes nothing
    EXPECT_TRUE(Visible("FocusModeButton"));
    SetCore(kEffect + "IsStudioHQVisible", "false");
    EXPECT_FALSE(Visible("HighQualityRecordingPanel"));
    Core()->RaisePropertyChanged(String::FromUtf8(effect));
    Host().Pump();
    EXPECT_TRUE(Visible("FocusModeButton")) << "an empty name re-reads the one-way values only";
    // The skin's layout and icons are read once.
    EXPECT_TRUE(Collapsed("EnrollAltLayoutPanel") || !Visible("EnrollAltLayoutPanel"));
    EXPECT_EQ(ShownOf("FocusModeAltIcon", L"Visibility"), "Collapsed");
    EXPECT_EQ(ShownOf("FocusModeIcon", L"Visibility"), "Visible");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnGen5MicBssPageBindingTest, TheSkinChoosesTheDialogsLayoutAndTheModeIcons) {
    SetCore("skin.IsEnrollAltLayout", "true");
    SetCore("skin.IsAltModeIconSet", "true");
    Open();
    EXPECT_EQ(ShownOf("EnrollAltLayoutPanel", L"Visibility"), "Visible");
    EXPECT_EQ(ShownOf("EnrollDefaultLayoutPanel", L"Visibility"), "Collapsed");
    for (const char* alt : {"HqrStereoModeAltIcon", "HqrOmniModeAltIcon", "HqrUniModeAltIcon", "AsrModeAltIcon",
                            "ConferenceModeAltIcon", "FocusModeAltIcon"})
        EXPECT_EQ(ShownOf(alt, L"Visibility"), "Visible") << alt;
    for (const char* plain : {"HqrStereoModeIcon", "HqrOmniModeIcon", "HqrUniModeIcon", "AsrModeIcon",
                              "ConferenceModeIcon", "FocusModeIcon"})
        EXPECT_EQ(ShownOf(plain, L"Visibility"), "Collapsed") << plain;
}

TEST_F(CvnGen5MicBssPageBindingTest, WithoutADeviceOrEffectNothingIsShownOrWritten) {
    EnrollmentPageTest::Open(L"CvnGen5MicBssPage", nullptr);
    EXPECT_FALSE(Loaded("IntMicPanel"));
    EXPECT_FALSE(Loaded("OnlyAinrPanel"));
    EXPECT_EQ(Read("MicEffectTitleText", L"Text"), "Microphone Effects");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace EnrollmentPageTests
