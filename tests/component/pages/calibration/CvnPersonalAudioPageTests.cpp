// The personal sound calibration page over the core's calibration effect: opening, the hearing
// test as the user steps through it, the core's notifications and reconnection, the window's close
// request, the device choice, the manual customisation with its tone sliders, the peak monitor,
// the bindings and the failures the core reports.
#include <regex>

#include "CvnPersonalAudioPageFixture.h"
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "ElementQuery.h"
#include "runtime/ObjectCensus.h"
#include "support/ReportedErrors.h"
#include "xaml/Application.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/TextBlock.h"

namespace CalibrationPageTests {
namespace {

using Strings = std::vector<std::string>;

TEST_F(CvnPersonalAudioPageTest, OpeningChoosesTheDefaultSupportedDeviceResetsItsFlowAndWritesNothingBack) {
    Open();
    EXPECT_EQ(EffectCalls(), (Strings{"PlayMediaPlayer(false)", "FlowState = 0", "ApplyCalibration()"}))
        << "the first update writes nothing back";
    EXPECT_TRUE(Visible("StartPanel"));
    for (const char* hidden : {"TestPanel", "ResultPanel", "CustomizeManuallyPanel", "NoDeviceView"})
        EXPECT_TRUE(Collapsed(hidden)) << hidden;
    EXPECT_EQ(Text("SelProfile"), "Default");
    EXPECT_EQ(Read("StartVolumeSlider", L"Value"), "50");
    EXPECT_EQ(Read("CustomizeManuallyBtn", L"IsEnabled"), "False") << "not calibrated yet";
    EXPECT_TRUE(Visible("StartPlayBtn"));
    EXPECT_TRUE(Collapsed("StartStopBtn"));

    // The start hint, open because the Speakers were never calibrated, sits above the start
    // button at the right edge: 900 - 80 - 24 (top padding) - 32 - 10, and 960 - 300.
    EXPECT_EQ(Read("HintStartPopup", L"IsOpen"), "True");
    EXPECT_EQ(Read("HintStartPopup", L"VerticalOffset"), "754");
    EXPECT_EQ(Read("HintStartPopup", L"HorizontalOffset"), "660");
    EXPECT_TRUE(Collapsed("PopupMaskPanel")) << "the hint does not dim the page";

    EXPECT_EQ(Text("StartTestBtn"), "Start Test");
    EXPECT_EQ(Read("StartTestBtn", L"AutomationProperties.Name"), "Start Test");
    EXPECT_EQ(Text("RestoreDefaultsBtn"), "Restore defaults");
    EXPECT_EQ(Read("RestoreDefaultsBtn", L"AutomationProperties.Name"), "null") << "a caption and no name";
    EXPECT_EQ(Text("ToneStartBtn"), "Start");
    EXPECT_EQ(Text("HearItBtn"), "I Hear It");
    EXPECT_EQ(Read("TestCloseBtn", L"AutomationProperties.Name"), "Cancel");
}

// Every text of the page, the customisation panel's too, is a text of the string table: none
// shows its key.
TEST_F(CvnPersonalAudioPageTest, NoCaptionOrNameShowsItsKey) {
    Open(true);
    const std::regex key("IDS_[A-Z0-9_]+|[a-z]+(_[a-zA-Z]+){2,}");
    int texts = 0;
    CvnHost::ForEachElement(page_, [&](const ref<Windows::UI::Xaml::UIElement>& e, int) {
        for (const wchar_t* property : {L"Text", L"Content", L"AutomationProperties.Name"}) {
            auto value = CvnHost::ReadProperty(e, property);
            if (!value || !*value) continue;
            auto text = CvnHost::ValueText(*value).ToUtf8();
            if (text.empty()) continue;
            ++texts;
            EXPECT_FALSE(std::regex_match(text, key)) << CvnHost::TypeLabel(*e).ToUtf8() << " shows " << text;
        }
        return true;
    });
    EXPECT_GT(texts, 60);
    EXPECT_EQ(Text("CustomizeCancelBtn"), "Cancel");
    EXPECT_EQ(Text("CustomizeRightEarText"), "Right ear");
}

// One user's way through the test, step by step: what the core is told and what the page shows.
struct Step {
    const char* input;
    std::vector<int> flow; // the flow states written, in order
    Strings shown, hidden; // elements shown to the user, and collapsed
    const char* focus;     // the element that gets the focus, or null
};

class CvnPersonalAudioFlowTest : public CvnPersonalAudioPageTest {
protected:
    void Steps(const std::vector<Step>& steps) {
        for (const auto& s : steps) {
            SCOPED_TRACE(s.input);
            Run(s.input);
            EXPECT_EQ(FlowStates(), s.flow);
            for (const auto& e : s.shown)
                EXPECT_TRUE(Visible(e)) << e << " is not shown";
            for (const auto& e : s.hidden)
                EXPECT_TRUE(Collapsed(e)) << e << " is shown";
            if (s.focus) {
                EXPECT_EQ(Focus(s.focus), "Programmatic");
            }
        }
    }
};

TEST_F(CvnPersonalAudioFlowTest, BothEarsOnTheHeadphonesWithTheCoresRun) {
    Open(true);
    TakeCoreCalls();
    Steps({
        {"click StartTestBtn",
         {},
         {"TestPanel", "ToneStartBtn", "LeftEarTestText", "RemeasureLeftBtn"},
         {"StartPanel", "HearItBtn", "ContinueBtn", "TestDoneView", "RightEarTestText", "RemeasureRightBtn"},
         "ToneStartBtn"},
        {"click ToneStartBtn", {1}, {"HearItBtn"}, {"ToneStartBtn"}, "HearItBtn"},
        // The core plays tone 2 from 1 s to 1.6 s and counts the tones done each second.
        {"wait 1300\nclick HearItBtn", {}, {"HearItBtn"}, {"ContinueBtn"}, nullptr},
        {"wait 7000", {}, {"TestDoneView", "ContinueBtn"}, {"HearItBtn", "ToneStartBtn"}, "ContinueBtn"},
        {"click ContinueBtn",
         {},
         {"TestPanel", "ToneStartBtn", "RightEarTestText", "RemeasureRightBtn"},
         {"LeftEarTestText", "RemeasureLeftBtn", "TestDoneView"},
         "ToneStartBtn"},
        {"click ToneStartBtn\nwait 8100", {2}, {"ContinueBtn"}, {}, "ContinueBtn"},
        {"click ContinueBtn", {4, 6}, {"ResultPanel", "ScorePanel"}, {"TestPanel", "ConfirmPanel"}, "ScoreFinishBtn"},
        {"click ScoreFinishBtn", {8, 0}, {"StartPanel"}, {"ResultPanel"}, nullptr},
    });
    // Only the 250 Hz tone of the left ear was heard.
    EXPECT_EQ(Core("device[Headphones].CvnSoundCalibrationEffect.ScoreRecord"),
              "[40, 40, 90, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40]");
    EXPECT_EQ(Core("device[Headphones].CvnSoundCalibrationEffect.FlowState"), "0");
}

TEST_F(CvnPersonalAudioFlowTest, TheSpeakersTestBothEarsAtOnceAndContinueStraightToTheResult) {
    Open();
    TakeCoreCalls();
    Steps({
        {"click StartTestBtn",
         {},
         {"TestPanel", "ToneStartBtn"},
         {"TestHeadphonePanel", "TestHeadphoneGuidePanel"},
         "ToneStartBtn"},
        {"click ToneStartBtn", {9}, {"HearItBtn"}, {"ToneStartBtn"}, "HearItBtn"},
        {"wait 8100", {}, {"TestDoneView", "ContinueBtn"}, {"HearItBtn"}, "ContinueBtn"},
        {"click ContinueBtn", {4, 6}, {"ResultPanel", "ScorePanel"}, {"TestPanel"}, "ScoreFinishBtn"},
        {"click ConfirmRestartTestBtn",
         {0},
         {"TestPanel", "ToneStartBtn", "LeftEarTestText"},
         {"ResultPanel"},
         "ToneStartBtn"},
        {"click TestCloseBtn", {0}, {"StartPanel"}, {"TestPanel"}, nullptr},
    });
}

TEST_F(CvnPersonalAudioFlowTest, RestartsCancelAndFinishWithAndWithoutATest) {
    Open(true);
    TakeCoreCalls();
    Steps({
        {"click StartTestBtn\nclick ToneStartBtn", {1}, {"HearItBtn"}, {}, nullptr},
        {"click RemeasureLeftBtn", {0}, {"ToneStartBtn", "TestGuideView"}, {"HearItBtn"}, "ToneStartBtn"},
        {"click ToneStartBtn\nwait 8100\nclick ContinueBtn\nclick ToneStartBtn",
         {1, 2},
         {"RightEarTestText"},
         {},
         nullptr},
        {"click RemeasureRightBtn", {3}, {"ToneStartBtn", "RemeasureRightBtn"}, {"HearItBtn"}, "ToneStartBtn"},
        {"click TestCloseBtn", {0}, {"StartPanel"}, {"TestPanel"}, nullptr},
        // Manual customisation outside a test, confirmed, then finished.
        {"click CustomizeManuallyBtn", {5}, {"CustomizeManuallyPanel", "CustomizeLeftPanel"}, {"StartPanel"}, nullptr},
        {"click CustomizeNextBtn",
         {6},
         {"ResultPanel", "ConfirmPanel"},
         {"ScorePanel", "CustomizeManuallyPanel"},
         nullptr},
        {"click ConfirmCancelBtn", {0}, {"StartPanel"}, {"ResultPanel"}, nullptr},
    });

    // Finishing after a test redraws both lines; without one only the compensation.
    auto leftLine = [&] { return Read("ScoreGraph/LeftLine", L"Points"); };
    auto bars = [&] { return Read("ScoreGraph/LeftBarList", L"Visibility"); };
    std::string before = leftLine();
    Run("click CustomizeManuallyBtn\nclick CustomizeNextBtn\nclick ConfirmFinishBtn");
    EXPECT_EQ(FlowStates(), (std::vector<int>{5, 6, 8, 0}));
    EXPECT_EQ(leftLine(), before) << "no test, no new score line";
    Run("core set device[Headphones].CvnSoundCalibrationEffect.Enable false");
    Run("click CustomizeManuallyBtn\nclick CustomizeNextBtn\nclick ConfirmFinishBtn");
    EXPECT_EQ(bars(), "Collapsed") << "the compensation is drawn anew, switched off";
    Run("click StartTestBtn\nclick ToneStartBtn\nwait 8100\nclick ContinueBtn\nclick ToneStartBtn\nwait 8100");
    Run("click ContinueBtn\nclick ScoreFinishBtn");
    EXPECT_NE(leftLine(), before) << "after a test the score line is drawn anew";
}

TEST_F(CvnPersonalAudioPageTest, ProgressFillsTheBarAndAtEightShowsTheEnd) {
    Open();
    Run("click StartTestBtn\nclick ToneStartBtn");
    struct Case {
        int value;
        const char* bar;
        bool done;
    } cases[] = {{1, "12.5", false}, {7, "87.5", false}, {7, "87.5", false}, {8, "100", true}, {12, "100", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        Run(std::string("core notify ") + kProgress + " " + std::to_string(c.value));
        EXPECT_EQ(Read("TestProgressBar", L"Value"), c.bar);
        EXPECT_EQ(Visible("ContinueBtn"), c.done);
        EXPECT_EQ(Visible("TestDoneView"), c.done);
        EXPECT_EQ(Collapsed("HearItBtn"), c.done);
    }
    EXPECT_EQ(Focus("ContinueBtn"), "Programmatic");
}

// The core's notifications come while the page may be without the core's dispatcher: the
// progress then has nowhere to go and is dropped, said in the log.
TEST_F(CvnPersonalAudioPageTest, WithoutTheCoresDispatcherProgressIsLoggedAndDropped) {
    using CvnAudioCore::Common::RUniqueDispatcher;
    Open();
    Run("click StartTestBtn\nclick ToneStartBtn");
    TakeLog();
    auto dispatcher = RUniqueDispatcher::Dispatcher();
    RUniqueDispatcher::Dispatcher(nullptr);
    Run(std::string("core notify ") + kProgress + " 4");
    Host().Pump();
    RUniqueDispatcher::Dispatcher(dispatcher);
    EXPECT_EQ(Read("TestProgressBar", L"Value"), "0");
    EXPECT_EQ(Count(TakeLog(), "progress 4 dropped"), 1);
    Run(std::string("core notify ") + kProgress + " 4");
    EXPECT_EQ(Read("TestProgressBar", L"Value"), "50");
}

TEST_F(CvnPersonalAudioPageTest, PlayStateShowsTheWaveOfTheTestOnlyWhileTesting) {
    Open(true);
    auto notify = [&](int v) { Run(std::string("core notify ") + kPlayState + " " + std::to_string(v)); };
    notify(1);
    EXPECT_FALSE(WaveShown("TestWaveGraph")) << "the start page has no wave";
    Run("click StartTestBtn");
    notify(1);
    EXPECT_TRUE(WaveShown("TestWaveGraph"));
    notify(0);
    EXPECT_FALSE(WaveShown("TestWaveGraph"));
    Run("click TestCloseBtn\nclick CustomizeManuallyBtn");
    notify(1);
    EXPECT_TRUE(WaveShown("CustomizeWaveGraph"));
    EXPECT_FALSE(WaveShown("TestWaveGraph"));
}

TEST_F(CvnPersonalAudioPageTest, ResumingInterruptsOnlyARunningEarTest) {
    Open();
    for (int state : {0, 1, 2, 3, 4, 5, 6, 8, 9, 11}) {
        SCOPED_TRACE(state);
        Run("core set device[Speakers].CvnSoundCalibrationEffect.FlowState " + std::to_string(state));
        TakeCoreCalls();
        Run("core suspend\ncore resume");
        bool interrupted = state == 1 || state == 2 || state == 3 || state == 11;
        EXPECT_EQ(FlowStates(), interrupted ? std::vector<int>{11} : std::vector<int>{});
    }
    EXPECT_TRUE(Visible("StartPanel")) << "nothing else changes";
    TakeLog();
    Run("core remove-device Speakers\ncore suspend\ncore resume");
    EXPECT_EQ(Count(TakeLog(), "RpcOnResuming 1578 currentState=-1"), 1) << "without a device";
}

TEST_F(CvnPersonalAudioPageTest, TheWindowsCloseRequestIdlesTheFlow) {
    Open();
    Run("click StartTestBtn\nclick ToneStartBtn");
    TakeCoreCalls();
    EXPECT_EQ(Run("window close"), "CloseAllowed=True\n");
    EXPECT_EQ(FlowStates(), std::vector<int>{0});
    Run("core remove-device Speakers");
    TakeCoreCalls();
    TakeLog();
    Run("window close");
    EXPECT_EQ(FlowStates(), std::vector<int>{});
    EXPECT_EQ(Count(TakeLog(), "SystemNavigationManager_CloseRequested 110 SCS_Idle"), 1);
}

TEST_F(CvnPersonalAudioPageTest, SpaceBringsTheFocusBackToIHearIt) {
    Open();
    TakeLog();
    Run("key StartVolumeSlider Space");
    EXPECT_EQ(Count(TakeLog(), "Page_KeyDown 1194"), 0) << "I Hear It is not shown";
    Run("click StartTestBtn\nclick ToneStartBtn");
    Run("key TestProgressBar Space");
    EXPECT_EQ(Count(TakeLog(), "Page_KeyDown 1197"), 0) << "it has the focus already";
    Run("focus TestCloseBtn");
    EXPECT_EQ(Focus("HearItBtn"), "Unfocused");
    Run("key TestProgressBar Space");
    EXPECT_EQ(Focus("HearItBtn"), "Programmatic");
}

// ---- device choice

TEST_F(CvnPersonalAudioPageTest, TheDeviceFollowsThePlaybackListAndFallsBackToTheDefault) {
    Open(true);
    EXPECT_EQ(Text("SelProfile"), "Office");
    auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(L"CvnAudioComponent.CvnPersonalAudioPage");
    auto member = [&](const wchar_t* name) { return type->GetMember(name)->GetValue(page_); };
    auto supported = [&] {
        Strings names;
        auto list = member(L"SupportDeviceList")
                        .as<Windows::Foundation::Collections::IVector<ref<CvnAudioCore::AudioDevice::RAudioDevice>>>();
        for (uint32_t i = 0; i < list->Size(); ++i)
            names.push_back(list->GetAt(i)->Name().ToUtf8());
        return names;
    };
    EXPECT_EQ(supported(), (Strings{"Speakers", "Headphones"}));
    EXPECT_EQ(Platform::unbox<int32_t>(member(L"SelDeviceIndex")), 1);
    Run("click StartTestBtn\nclick ToneStartBtn");
    TakeCoreCalls();
    // Another supported device comes and goes: the Headphones stay, mid-test.
    Run(R"(core add-device { "id": "{0.0.0.00000000}.{usb-out}", "name": "USB Speakers", "flow": "render", "formFactor": "Speakers", "IsSupportPSAP": true, "CvnSoundCalibrationEffect": { "IsSupport": true, "ProfileList": ["Default"], "CurProfileId": "Default" } })");
    EXPECT_EQ(supported(), (Strings{"Speakers", "Headphones", "USB Speakers"}));
    Run("core remove-device Speakers");
    EXPECT_EQ(supported(), (Strings{"Headphones", "USB Speakers"}));
    EXPECT_EQ(Platform::unbox<int32_t>(member(L"SelDeviceIndex")), 0) << "the Headphones' new place";
    Run("core remove-device {0.0.0.00000000}.{usb-out}");
    EXPECT_EQ(EffectCalls(), Strings{});
    EXPECT_TRUE(Visible("HearItBtn")) << "the test goes on";

    // The Headphones go: the default (the Speakers) takes over at the start, its flow idle.
    Run(R"(core add-device { "id": "{0.0.0.00000000}.{9b2e4d10-7c3a-4f5e-8d21-0c6a1e5f7b01}", "name": "Speakers", "flow": "render", "formFactor": "Speakers", "IsSupportPSAP": true, "CvnSoundCalibrationEffect": { "IsSupport": true, "MediaPlayerVolume": 50, "ProfileList": ["Default"], "CurProfileId": "Default" } })");
    Run("core set device[Speakers].IsDefaultDevice true\ncore unplug combo");
    // The music stops on the old device and the new; the new one's volume is written back.
    EXPECT_EQ(EffectCalls("Speakers"),
              (Strings{"[Headphones] PlayMediaPlayer(false)", "PlayMediaPlayer(false)", "FlowState = 0",
                       "ApplyCalibration()", "MediaPlayerVolume = 50", "MediaPlayerVolume = 50"}))
        << "no flow state is written to the Headphones";
    EXPECT_TRUE(Visible("StartPanel"));
    EXPECT_EQ(Text("SelProfile"), "Default");

    // None left: the page says so and disables what needs a device.
    Run("core remove-device Speakers");
    EXPECT_TRUE(Visible("NoDeviceView"));
    EXPECT_EQ(Text("NoDeviceText"), "No device that supports Personal Sound is connected.");
    for (const char* gone : {"StartDevicePanel", "ScoreGraph", "StartDeviceView"})
        EXPECT_TRUE(Collapsed(gone)) << gone;
    EXPECT_EQ(Read("ProfileSelector", L"IsEnabled"), "False");
    EXPECT_EQ(Read("StartEnableSwitch", L"IsEnabled"), "False");
    EXPECT_EQ(Read("HintStartPopup", L"IsOpen"), "False");
    EXPECT_EQ(EffectCalls(), Strings{"PlayMediaPlayer(false)"}) << "the music of the device that went";
    Run("key StartTitleText Space\nwindow close\ncore suspend\ncore resume");
    EXPECT_EQ(EffectCalls(), Strings{}) << "without a device nothing reaches the core";
}

TEST_F(CvnPersonalAudioPageTest, WithoutASupportedDefaultTheFirstSupportedDeviceIsChosen) {
    Open(
        true,
        R"(core add-device { "id": "{0.0.0.00000000}.{hdmi}", "name": "HDMI", "flow": "render", "formFactor": "DigitalAudioDisplayDevice" })"
        "\ncore set device[HDMI].IsDefaultDevice true");
    EXPECT_EQ(EffectCalls(), (Strings{"PlayMediaPlayer(false)", "FlowState = 0", "ApplyCalibration()"}));
    EXPECT_EQ(Text("SelProfile"), "Default") << "the Speakers come first";
}

// An endpoint that claims the calibration without the effect to calibrate is not offered.
TEST_F(CvnPersonalAudioPageTest, SupportWithoutTheEffectIsNoSupport) {
    Open(
        false,
        R"(core add-device { "id": "{0.0.0.00000000}.{hdmi}", "name": "HDMI", "flow": "render", "formFactor": "DigitalAudioDisplayDevice", "IsSupportPSAP": true })"
        "\ncore set device[HDMI].IsDefaultDevice true");
    EXPECT_EQ(EffectCalls(), (Strings{"PlayMediaPlayer(false)", "FlowState = 0", "ApplyCalibration()"}))
        << "the Speakers, though the HDMI endpoint is the default";
    EXPECT_EQ(Text("SelProfile"), "Default");
    EXPECT_TRUE(Visible("StartPanel"));

    // The Speakers go: nothing supported is left, and the page says so whole.
    Run("core remove-device Speakers");
    EXPECT_TRUE(Visible("NoDeviceView"));
    EXPECT_EQ(Read("StartEnableSwitch", L"IsEnabled"), "False");
    EXPECT_EQ(Read("HintStartPopup", L"IsOpen"), "False");
    EXPECT_EQ(EffectCalls(), Strings{"PlayMediaPlayer(false)"});
}

// ---- manual customisation

TEST_F(CvnPersonalAudioPageTest, AToneSliderPlaysItsToneWhileItIsHeld) {
    Open(true);
    Run("click CustomizeManuallyBtn");
    TakeCoreCalls();
    struct Case {
        const char* press;
        Strings calls;
    } cases[] = {
        {"press ToneSlider125_L\nrelease ToneSlider125_L", {"PlayTestTone(true, 0, 1)", "PlayTestTone(false, 0, 1)"}},
        {"press ToneSlider8K_R touch\nrelease ToneSlider8K_R",
         {"PlayTestTone(true, 1, 8)", "PlayTestTone(false, 1, 8)"}},
        {"press ToneSlider8K_R right\nrelease ToneSlider8K_R", {}},
        {"press ToneSlider4K_L\ncancel ToneSlider4K_L", {"PlayTestTone(true, 0, 7)", "PlayTestTone(false, 0, 7)"}},
        {"release ToneSlider4K_L", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        Run(c.press);
        EXPECT_EQ(EffectCalls(), c.calls);
    }
}

TEST_F(CvnPersonalAudioPageTest, TheCalibrationValuesWriteInTheirOrderAndAnEqualValueCallsNothing) {
    Open(true);
    TakeCoreCalls();
    Run("set StartAllToneSlider_L 3");
    EXPECT_EQ(EffectCalls(), (Strings{"SetUpdatingFromUi(true)", "AllToneGain_L = 3", "SetUpdatingFromUi(false)",
                                      "ApplyCalibration()"}))
        << "the other slider follows and its equal write calls nothing";
    EXPECT_EQ(Read("ResultAllToneSlider_L", L"Value"), "3");
    Run("toggle StartEnableSwitch");
    EXPECT_EQ(EffectCalls(),
              (Strings{"SetUpdatingFromUi(true)", "Enable = false", "SetUpdatingFromUi(false)", "ApplyCalibration()"}));
    EXPECT_EQ(Read("ResultEnableSwitch", L"IsOn"), "False") << "the paired switch follows";
    EXPECT_EQ(Read("StartAllToneSlider_L", L"IsEnabled"), "False");
    EXPECT_EQ(Read("ResultAllToneSlider_L", L"IsEnabled"), "True");
    // Restore defaults sets the balance, here already 0.
    Run("click RestoreDefaultsBtn");
    EXPECT_EQ(EffectCalls(), Strings{});
}

TEST_F(CvnPersonalAudioPageTest, ToneSlidersWriteTheirGainsStraightIntoTheEffect) {
    Open(true);
    Run("click CustomizeManuallyBtn");
    TakeCoreCalls();
    Run("set ToneSlider2K_R 8\nset ToneSlider500_L -4");
    EXPECT_EQ(EffectCalls(), (Strings{"PlayTestTone(true, 1, 5)", "Freq2KGain_R = 8", "PlayTestTone(false, 1, 5)",
                                      "PlayTestTone(true, 0, 3)", "Freq500Gain_L = -4", "PlayTestTone(false, 0, 3)"}));
    // A gain the core changes moves its slider and is written back once, as it stands.
    Run("core set device[Headphones].CvnSoundCalibrationEffect.Freq125Gain_L 4");
    EXPECT_EQ(Read("ToneSlider125_L", L"Value"), "4");
    EXPECT_EQ(EffectCalls(), Strings{"Freq125Gain_L = 4"});
}

TEST_F(CvnPersonalAudioPageTest, NextAndCancelLeaveTheCustomisationInAndOutOfATest) {
    Open(true);
    Run("click CustomizeManuallyBtn");
    TakeCoreCalls();
    Run("click CustomizeCancelBtn");
    EXPECT_EQ(EffectCalls(), (Strings{"FlowState = 0", "ApplyCalibration()"}));
    EXPECT_TRUE(Visible("StartPanel"));
    Run("click CustomizeManuallyBtn\nclick CustomizeNextBtn");
    EXPECT_EQ(EffectCalls(), (Strings{"PlayMediaPlayer(false)", "FlowState = 5", "ApplyCalibration()", "FlowState = 6",
                                      "ApplyCalibration()"}));
    EXPECT_TRUE(Visible("ConfirmPanel"));

    // Inside a test, both go back to the result without applying anything.
    Run("click ConfirmCancelBtn\nclick StartTestBtn\nclick ToneStartBtn\nwait 8100\nclick ContinueBtn");
    Run("click ToneStartBtn\nwait 8100\nclick ContinueBtn\nclick ScoreCustomizeBtn");
    TakeCoreCalls();
    Run("click CustomizeNextBtn");
    EXPECT_EQ(EffectCalls(), Strings{"FlowState = 6"});
    EXPECT_TRUE(Visible("ScorePanel"));
    Run("click ScoreCustomizeBtn");
    TakeCoreCalls();
    Run("click CustomizeCloseBtn");
    EXPECT_EQ(EffectCalls(), Strings{"FlowState = 6"});
    EXPECT_TRUE(Visible("ScorePanel"));
}

// The Speakers have no customisation panel: page 4 would show nothing and offer no way back.
TEST_F(CvnPersonalAudioPageTest, ManualCustomisationNeedsAHeadphone) {
    Open(false, "core set device[Speakers].CvnSoundCalibrationEffect.IsAlreadyCalibrated true");
    EXPECT_EQ(Read("CustomizeManuallyBtn", L"IsEnabled"), "True");
    TakeCoreCalls();
    Run("click CustomizeManuallyBtn");
    EXPECT_EQ(EffectCalls(), Strings{});
    EXPECT_TRUE(Visible("StartPanel"));
}

// ---- the customisation panel comes and goes with the headphone

TEST_F(CvnPersonalAudioPageTest, TheHeadphonePanelKeepsItsValuesAndTextsWhileUnloaded) {
    Open(true);
    EXPECT_EQ(Read("ToneSlider4K_L", L"Value"), "6");
    Run("core set device[Headphones].IsHeadphone false");
    EXPECT_THROW(Find("ToneSlider4K_L"), std::exception) << "unloaded";
    EXPECT_TRUE(Collapsed("TestHeadphonePanel"));
    Run("core set device[Headphones].CvnSoundCalibrationEffect.Freq4KGain_L -2");
    TakeCoreCalls();
    Run("core set device[Headphones].IsHeadphone true");
    EXPECT_EQ(Read("ToneSlider4K_L", L"Value"), "-2") << "the gain notified meanwhile";
    EXPECT_EQ(Read("ToneSlider8K_L", L"Value"), "6");
    EXPECT_EQ(Text("CustomizeCancelBtn"), "Cancel");
    EXPECT_EQ(Read("CustomizeCancelBtn", L"AutomationProperties.Name"), "Cancel");
    EXPECT_EQ(Text("CustomizeTitleText"), "Customize manually");
    EXPECT_EQ(EffectCalls(), Strings{}) << "kept values are not written back";
    // Its new sliders play again.
    Run("click CustomizeManuallyBtn");
    TakeCoreCalls();
    Run("press ToneSlider1K_R\nrelease ToneSlider1K_R");
    EXPECT_EQ(EffectCalls(), (Strings{"PlayTestTone(true, 1, 4)", "PlayTestTone(false, 1, 4)"}));
}

TEST_F(CvnPersonalAudioPageTest, TheBoundValuesFollowTheCore) {
    Open(true);
    const std::string effect = "core set device[Headphones].CvnSoundCalibrationEffect.";
    struct Level {
        int volume;
        bool one, two, three;
    } levels[] = {{0, false, false, false}, {1, true, false, false}, {32, true, false, false},
                  {33, true, true, false},  {65, true, true, false}, {66, true, true, true}};
    for (const auto& l : levels) {
        SCOPED_TRACE(l.volume);
        Run(effect + "MediaPlayerVolume " + std::to_string(l.volume));
        for (const char* group : {"Start", "Result"}) {
            std::string g(group);
            EXPECT_EQ(Read(g + "VolumeSlider", L"Value"), std::to_string(l.volume));
            EXPECT_EQ(!Collapsed(g + "VolumeLevel1"), l.one);
            EXPECT_EQ(!Collapsed(g + "VolumeLevel2"), l.two);
            EXPECT_EQ(!Collapsed(g + "VolumeLevel3"), l.three);
        }
    }
    Run(effect + "IsPlaying true");
    for (const char* b : {"StartStopBtn", "ResultStopBtn"})
        EXPECT_FALSE(Collapsed(b)) << b;
    for (const char* b : {"StartPlayBtn", "ResultPlayBtn"})
        EXPECT_TRUE(Collapsed(b)) << b;
    Run(effect + "IsAlreadyCalibrated false");
    EXPECT_EQ(Read("HintStartPopup", L"IsOpen"), "True");
    EXPECT_EQ(Read("CustomizeManuallyBtn", L"IsEnabled"), "False");
    Run(effect + "CurProfileId Default");
    EXPECT_EQ(Text("SelProfile"), "Default");
    Run("click StartTestBtn");
    for (const char* e : {"RemeasureLeftBtn", "RemeasureLeftHintText", "LeftEarTestText"})
        EXPECT_FALSE(Collapsed(e)) << e;
    for (const char* e : {"RemeasureRightBtn", "RemeasureRightHintText", "RightEarTestText"})
        EXPECT_TRUE(Collapsed(e)) << e;
    TakeCoreCalls();
    Run(effect + "Intensity 30");
    EXPECT_EQ(EffectCalls(), Strings{}) << "Intensity is shown nowhere";
}

// ---- the peak monitor, a pool thread polling the meter where the core does not report

TEST_F(CvnPersonalAudioPageTest, PeakMonitorThreadFollowsTheMeterOnTheTestsWave) {
    Open();
    Run("click StartTestBtn\nclick ToneStartBtn\nwait 200");
    EXPECT_TRUE(WaveShown("TestWaveGraph")) << "the first tone sounds";
    Run("wait 700");
    EXPECT_FALSE(WaveShown("TestWaveGraph")) << "between two tones";
    Run("wait 500");
    EXPECT_TRUE(WaveShown("TestWaveGraph"));
    auto log = TakeLog();
    EXPECT_EQ(Count(log, "MonitorPeakValue 1513  start"), 1);
    EXPECT_GT(Count(log, "PeakMonitorLoop 1536"), 10);
}

TEST_F(CvnPersonalAudioPageTest, PeakMonitorThreadFollowsTheMeterOnTheCustomisationsWave) {
    Open(true, "core set device[Headphones].CvnSoundCalibrationEffect.IsPlayStateReported false");
    Run("click CustomizeManuallyBtn\nwait 100");
    EXPECT_FALSE(WaveShown("CustomizeWaveGraph"));
    Run("press ToneSlider1K_L\nwait 100");
    EXPECT_TRUE(WaveShown("CustomizeWaveGraph")) << "the held slider's tone sounds";
    EXPECT_FALSE(WaveShown("TestWaveGraph"));
    Run("release ToneSlider1K_L\nwait 100");
    EXPECT_FALSE(WaveShown("CustomizeWaveGraph"));
}

TEST_F(CvnPersonalAudioPageTest, PeakMonitorThreadStopsOnEveryWayOut) {
    Open(true, "core set device[Headphones].CvnSoundCalibrationEffect.IsPlayStateReported false");
    struct Case {
        const char* start;
        const char* stop;
    } cases[] = {
        {"click StartTestBtn\nclick ToneStartBtn", "click RemeasureLeftBtn"},
        {"click ToneStartBtn", "core notify 0x1000027C 8"},
        {"click RemeasureLeftBtn\nclick ToneStartBtn", "click TestCloseBtn"},
        {"click CustomizeManuallyBtn", "click CustomizeNextBtn"},
        {"click ConfirmCustomizeAgainBtn", "click CustomizeCancelBtn"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stop);
        Run(std::string(c.start) + "\nwait 200");
        EXPECT_GT(Count(TakeLog(), "PeakMonitorLoop 1536"), 0) << "running";
        Run(std::string(c.stop) + "\nwait 200");
        TakeLog();
        Run("wait 500");
        EXPECT_EQ(Count(TakeLog(), "PeakMonitorLoop"), 0) << "stopped";
    }
}

// A stop is not left over: the next loop runs until it is stopped itself.
TEST_F(CvnPersonalAudioPageTest, PeakMonitorThreadRestartsAfterAStop) {
    Open();
    Run("click StartTestBtn\nclick ToneStartBtn\nwait 100\nclick RemeasureLeftBtn");
    Run("click ToneStartBtn");
    EXPECT_EQ(Count(TakeLog(), "MonitorPeakValue 1513  start"), 1) << "a start while the loop stops starts nothing";
    Run("wait 200\nclick RemeasureLeftBtn\nwait 200\nclick ToneStartBtn\nwait 500");
    TakeLog();
    Run("wait 500");
    EXPECT_GT(Count(TakeLog(), "PeakMonitorLoop 1536"), 5);
}

TEST_F(CvnPersonalAudioPageTest, PeakMonitorThreadLeavesThePageToBeFreedOnItsOwnThread) {
    if (!Platform::Census::Started()) Platform::Census::Start();
    Open();
    Run("click StartTestBtn\nclick ToneStartBtn\nwait 100");
    page_ = nullptr;
    PageFrame()->Content(nullptr); // the page unloads while the loop sleeps
    Host().Pump();
    Run("wait 200");
    Host().Pump();
    auto alive = Platform::Census::LiveClassNames();
    EXPECT_EQ(std::count(alive.begin(), alive.end(), String(L"CvnAudioComponent.CvnPersonalAudioPage")), 0);
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u);
}

// The page unloads while the loop sleeps: the page goes at once, on the UI thread, before any
// clock moves, and the loop ends without it.
TEST_F(CvnPersonalAudioPageTest, PeakMonitorThreadLetsGoOfThePageWhenItUnloads) {
    if (!Platform::Census::Started()) Platform::Census::Start();
    Open();
    Run("click StartTestBtn\nclick ToneStartBtn\nwait 100");
    page_ = nullptr;
    PageFrame()->Content(nullptr);
    Host().Pump();
    auto alive = Platform::Census::LiveClassNames();
    EXPECT_EQ(std::count(alive.begin(), alive.end(), String(L"CvnAudioComponent.CvnPersonalAudioPage")), 0);
    TakeLog();
    Run("wait 200");
    EXPECT_EQ(Count(TakeLog(), "PeakMonitorLoop"), 0);
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u);
}

// A meter that cannot be read ends the loop: reported then, not when the task goes at exit, and
// the next start monitors again.
TEST_F(CvnPersonalAudioPageTest, PeakMonitorThreadEndsOnAFailedMeterReadAndTheNextStartMonitors) {
    Open();
    Run("click StartTestBtn\nclick ToneStartBtn\nwait 100");
    Run("core fail device[Speakers].Meter 0x80004005\nwait 300");
    auto errors = CvnTest::TakeReportedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, static_cast<HRESULT>(0x80004005));
    EXPECT_EQ(errors[0].where, "thread pool work item");
    TakeLog();
    Run("wait 300");
    EXPECT_EQ(Count(TakeLog(), "PeakMonitorLoop"), 0) << "the loop ended";
    Run("core fail device[Speakers].Meter 0\nclick RemeasureLeftBtn\nclick ToneStartBtn\nwait 300");
    auto log = TakeLog();
    EXPECT_EQ(Count(log, "MonitorPeakValue 1513  start"), 1);
    EXPECT_GT(Count(log, "PeakMonitorLoop 1536"), 3) << "monitoring again";
}

// ---- failures the core reports

TEST_F(CvnPersonalAudioPageTest, ARefusedFlowStateLeavesTheTestWhereItWasAndARetryWorks) {
    Open();
    Run("click StartTestBtn\ncore fail device[Speakers].CvnSoundCalibrationEffect.FlowState 0x80070057");
    Run("click ToneStartBtn", true);
    EXPECT_NE(TakeErrors(), "");
    EXPECT_TRUE(Visible("ToneStartBtn"));
    EXPECT_TRUE(Collapsed("HearItBtn"));
    Run("core fail device[Speakers].CvnSoundCalibrationEffect.FlowState 0\nclick ToneStartBtn");
    EXPECT_TRUE(Visible("HearItBtn"));
    EXPECT_EQ(Core("device[Speakers].CvnSoundCalibrationEffect.FlowState"), "9");

    TakeCoreCalls();
    Run("core fail device[Speakers].CvnSoundCalibrationEffect.ConfirmToneHeard 0x80004005");
    Run("click HearItBtn", true);
    EXPECT_NE(TakeErrors(), "");
    EXPECT_TRUE(Visible("HearItBtn"));
}

TEST_F(CvnPersonalAudioPageTest, ARefusedValueStillClosesTheBracket) {
    Open(true);
    TakeCoreCalls();
    // The core takes an intensity of 0..100 only.
    auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(L"CvnAudioComponent.CvnPersonalAudioPage");
    EXPECT_THROW(type->GetMember(L"Intensity")->SetValue(page_, Platform::box(int32_t(200))),
                 Platform::InvalidArgumentException);
    auto calls = EffectCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "SetUpdatingFromUi(true)");
    EXPECT_EQ(calls.back(), "SetUpdatingFromUi(false)");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "ApplyCalibration()"), 0);

    // A gain the core refuses on a drag is reported; the page goes on.
    Run("click CustomizeManuallyBtn\ncore fail device[Headphones].CvnSoundCalibrationEffect.Freq1KGain_L 0x80070057");
    Run("set ToneSlider1K_L 2", true);
    EXPECT_FALSE(CvnTest::TakeReportedErrors().empty() && TakeErrors().empty());
    Run("core fail device[Headphones].CvnSoundCalibrationEffect.Freq1KGain_L 0\nset ToneSlider2K_L 3");
    EXPECT_EQ(Core("device[Headphones].CvnSoundCalibrationEffect.Freq2KGain_L"), "3");
}

} // namespace
} // namespace CalibrationPageTests
