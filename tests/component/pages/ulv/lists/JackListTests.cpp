// The Ulv main page's jack lists: every jack with the skin's pictures, the digital overlay and the
// plugged picture, the function boxes both ways, and a container given another jack.
#include <gtest/gtest.h>

#include <algorithm>

#include "UlvListsFixture.h"
#include "xaml/Controls/ItemsControl.h"

namespace CvnUlvListsTest {
namespace {

constexpr const char* kSkin = "ms-appx:///CvnAudioComponent/Assets/ulv_blue/";

class UlvJackListTest : public UlvListsTest {
protected:
    void Start() {
        UlvListsTest::Start();
        TakeCoreCalls();
    }
};

TEST_F(UlvJackListTest, EveryJackIsInItsListWithItsPictureAndItsLabelOrItsFunctionBox) {
    Start();
    EXPECT_EQ(StartCalls().end(), std::find_if(StartCalls().begin(), StartCalls().end(),
                                               [](const std::string& c) {
                                                   return c.find("nCurrentRtskItemSelectedIndex") != std::string::npos;
                                               }))
        << "showing the boxes writes nothing";

    // The optical jack: its overlay with the digital and plugged pictures, over its own picture.
    const std::string digital = "RS5_DigitalJackList[0]";
    EXPECT_TRUE(Visible(digital + "/DigitalOverlay"));
    EXPECT_EQ(Picture(digital + "/DigitalImage"), std::string(kSkin) + "digital_out.png");
    EXPECT_EQ(Picture(digital + "/PluggedImage"), std::string(kSkin) + "digital_in.png");
    EXPECT_EQ(Picture(digital + "/JackImage"), std::string(kSkin) + "digital_in.png");
    EXPECT_EQ(Opacity(digital + "/JackImage"), 1.0);

    struct Jack {
        std::string address;
        const char* picture;
        const char* label; // null: the function box shows instead
        double opacity;    // the picture's; the label's is the jack's own
        double labelOpacity;
    } jacks[] = {
        {"RS5_FrontPanelJackList[0]", "analog_1.png", nullptr, 1.0, 1.0},
        {"RS5_FrontPanelJackList[1]", "analog_3.png", "Front Microphone", 1.0, 1.0},
        {"RS5_BackPanelJackList[0]", "analog_2.png", "Rear Line Out", 0.2, 0.4}, // unplugged
        {"RS5_BackPanelJackList2[0]", "analog_4.png", "Rear Side Speaker Out", 1.0, 1.0},
    };
    for (const Jack& j : jacks) {
        SCOPED_TRACE(j.address);
        EXPECT_EQ(Picture(j.address + "/JackImage"), std::string(kSkin) + j.picture);
        EXPECT_EQ(Opacity(j.address + "/JackImage"), j.opacity);
        EXPECT_EQ(Opacity(j.address + "/JackLabel"), j.labelOpacity);
        EXPECT_EQ(Collapsed(j.address + "/JackLabel"), j.label == nullptr);
        EXPECT_EQ(Collapsed(j.address + "/RetaskComboBox"), j.label != nullptr);
        if (j.label) {
            EXPECT_EQ(Text(j.address + "/JackLabel"), j.label);
            EXPECT_EQ(Read(j.address + "/@" + j.label, L"AutomationProperties.Name"), j.label);
        }
    }
    const std::string retask = "RS5_FrontPanelJackList[0]/RetaskComboBox";
    EXPECT_EQ(Selected(retask), 0);
    EXPECT_EQ(Text(retask + "/@Headphone"), "Headphone");
    EXPECT_EQ(Text(retask + "/@Headset"), "Headset");
    EXPECT_EQ(Read(retask, L"AutomationProperties.Name"), "Device");
    EXPECT_EQ(Read("RS5_FrontPanelJackList[0]/@Front Headphone", L"AutomationProperties.Name"), "Front Headphone");
    EXPECT_EQ(Find<Windows::UI::Xaml::Controls::ItemsControl>("RS5_FrontPanelJackList")->Items()->Size(), 2u)
        << "the 6.3 mm jack is shown on its own";
}

TEST_F(UlvJackListTest, TheOverlayFollowsTheIndexAndUnpluggingHidesOnlyThePluggedPicture) {
    Start();
    const std::string digital = "RS5_DigitalJackList[0]";
    const std::string picture = std::string(kSkin) + "digital_in.png";
    struct Step {
        const char* command;
        bool overlay, plugged;
        double opacity;
    } steps[] = {
        {"core set jack[optical-in].ImageIndex 30", false, true, 1.0},
        {"core set jack[optical-in].ImageIndex 31", true, true, 1.0},
        {"core unplug optical-in", true, false, 0.2},
        {"core changed jack[optical-in]", true, false, 0.2},
        {"core plug optical-in", true, true, 1.0},
    };
    for (const Step& s : steps) {
        Run(s.command);
        SCOPED_TRACE(s.command);
        EXPECT_EQ(Collapsed(digital + "/DigitalOverlay"), !s.overlay);
        EXPECT_EQ(Collapsed(digital + "/PluggedImage"), !s.plugged);
        EXPECT_TRUE(Visible(digital + "/JackImage"));
        EXPECT_EQ(Opacity(digital + "/JackImage"), s.opacity);
        // The pictures stay as first bound, whatever the index.
        EXPECT_EQ(Picture(digital + "/PluggedImage"), picture);
        EXPECT_EQ(Picture(digital + "/JackImage"), picture);
    }
    EXPECT_EQ(TakeCoreCalls().size(), 0u);
}

TEST_F(UlvJackListTest, AChosenFunctionIsWrittenOnceAndTheCoreMovesTheBox) {
    Start();
    const std::string box = "RS5_FrontPanelJackList[0]/RetaskComboBox";
    Run("select " + box + " 1");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jack[jack-35].nCurrentRtskItemSelectedIndex = 1"});
    EXPECT_EQ(CoreText("jack[jack-35].CurrentRtskItem.RtskNameKey"), "\"IDS_RTSK_HEADSET\"");

    // The core's change moves the box, which hands the same position back once.
    Run("core set jack[jack-35].nCurrentRtskItemSelectedIndex 0");
    EXPECT_EQ(Selected(box), 0);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jack[jack-35].nCurrentRtskItemSelectedIndex = 0"});
    Run("core changed jack[jack-35] nCurrentRtskItemSelectedIndex\ncore changed jack[jack-35]");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "an unchanged position writes nothing";

    // Disabled by the core, the box stays in sight; the label of a fixed jack follows its opacity.
    Run("core set jack[jack-35].IsEnabled false");
    EXPECT_FALSE(Enabled(box));
    EXPECT_TRUE(Visible(box));
    Run("core set jack[jack-35].IsEnabled true\ncore set jack[jack-mic].IconOpacity 0.5");
    EXPECT_TRUE(Enabled(box));
    EXPECT_EQ(Opacity("RS5_FrontPanelJackList[1]/JackLabel"), 0.5);

    // Whether a jack can change its function is read once per binding.
    Run("core set jack[jack-mic].IsRtskSupported true");
    EXPECT_TRUE(Collapsed("RS5_FrontPanelJackList[1]/RetaskComboBox"));

    Run("core fail jack[jack-35].nCurrentRtskItemSelectedIndex E_FAIL");
    Run("select " + box + " 1", true);
    EXPECT_NE(TakeErrors().find("0x80004005"), std::string::npos);
    EXPECT_EQ(CoreText("jack[jack-35].nCurrentRtskItemSelectedIndex"), "0");
    Run("core fail jack[jack-35].nCurrentRtskItemSelectedIndex 0");
}

// A list that reuses a jack's item for another jack: it shows the new jack from scratch, no
// longer follows the old one, and its box's fall to no selection is written to the new jack.
TEST_F(UlvJackListTest, AnItemGivenAnotherJackShowsItAndForgetsTheOldOne) {
    Start();
    auto list = Find<Windows::UI::Xaml::Controls::ItemsControl>("RS5_FrontPanelJackList");
    auto retaskable = list->Items()->GetAt(0);
    auto fixed = list->Items()->GetAt(1);
    const std::string item = "RS5_FrontPanelJackList[0]";
    auto root = Find<Windows::UI::Xaml::FrameworkElement>(item + "/@Front Headphone");
    ASSERT_TRUE(root);

    root->DataContext(fixed);
    Host().Pump();
    EXPECT_EQ(Text(item + "/JackLabel"), "Front Microphone");
    EXPECT_EQ(Shown(root, L"AutomationProperties.Name"), "Front Microphone");
    EXPECT_TRUE(Visible(item + "/JackLabel"));
    EXPECT_TRUE(Collapsed(item + "/RetaskComboBox"));
    EXPECT_EQ(Picture(item + "/JackImage"), std::string(kSkin) + "analog_3.png");
    EXPECT_EQ(Selected(item + "/RetaskComboBox"), -1);
    EXPECT_EQ(CallsWith("nCurrentRtskItemSelectedIndex"),
              std::vector<std::string>{"jack[jack-mic].nCurrentRtskItemSelectedIndex = -1"})
        << "a box without choices writes its -1 to the jack it shows";
    EXPECT_EQ(CoreText("jack[jack-mic].nCurrentRtskItemSelectedIndex"), "0") << "which keeps its index";
    EXPECT_EQ(Selected(item + "/RetaskComboBox"), -1) << "and the box, without choices, shows none";

    // The jack it showed before reaches it no more; the one it shows now does.
    Run("core unplug jack-35\ncore set jack[jack-35].IconOpacity 0.3");
    EXPECT_EQ(Opacity(item + "/JackImage"), 1.0);
    EXPECT_EQ(Opacity(item + "/JackLabel"), 1.0);
    Run("core unplug jack-mic");
    EXPECT_EQ(Opacity(item + "/JackImage"), 0.2);
    EXPECT_EQ(Opacity(item + "/JackLabel"), 0.4);

    // Back to a jack with choices: its box shows the core's choice again and writes the next one.
    root->DataContext(retaskable);
    Host().Pump();
    EXPECT_TRUE(Visible(item + "/RetaskComboBox"));
    EXPECT_EQ(Selected(item + "/RetaskComboBox"), 0);
    TakeCoreCalls();
    Run("select " + item + "/RetaskComboBox 1");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"jack[jack-35].nCurrentRtskItemSelectedIndex = 1"});
}

} // namespace
} // namespace CvnUlvListsTest
