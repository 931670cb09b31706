// The Ulv main page's device tiles: the chosen device's pressed look in the skin's colours, the
// default check boxes both ways, and the names a tile follows.
#include <gtest/gtest.h>

#include "UlvListsFixture.h"
#include "xaml/Controls/CheckBox.h"

namespace CvnUlvListsTest {
namespace {

constexpr const char* kAssets = "ms-appx:///CvnAudioComponent/Assets/";

class UlvDeviceTileTest : public UlvListsTest {
protected:
    static std::string Tile(int index) { return "RS5_DeviceListView[" + std::to_string(index) + "]"; }

    // The tile shows one look: the chosen one (pressed picture, selected name, selection mark)
    // or the normal one, never parts of both.
    void ExpectLook(int index, bool chosen) {
        SCOPED_TRACE(Tile(index) + (chosen ? " chosen" : " not chosen"));
        for (const char* part : {"DevicePressedImage", "SelectedDeviceNameText", "SelectionGrid"})
            EXPECT_EQ(Collapsed(Tile(index) + "/" + part), !chosen) << part;
        for (const char* part : {"DeviceNormalImage", "DeviceNameText"})
            EXPECT_EQ(Collapsed(Tile(index) + "/" + part), chosen) << part;
    }
};

TEST_F(UlvDeviceTileTest, OnlyTheChosenDevicesTileShowsThePressedLookInTheSkinsColours) {
    Start();
    for (const std::string& call : StartCalls())
        EXPECT_EQ(call.find("IsDefault"), std::string::npos) << "showing the boxes writes nothing: " << call;
    struct Expected {
        const char* name;
        const char* normal;  // under Assets/ulv: the plain scheme
        const char* pressed; // under Assets/ulv_blue: the scenario's scheme
    } tiles[] = {
        {"Speakers", "speaker icon_default_over.png", "speaker icon_down.png"},
        {"Headphones", "HDaudio_default_over.png", "HDaudio_down.png"},
        {"Microphone Array", "mic icon_default_over.png", "mic icon_down.png"},
        {"External Microphone", "mic icon_default_over.png", "mic icon_down.png"},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tiles[i].name);
        EXPECT_EQ(Picture(Tile(i) + "/DeviceNormalImage"), std::string(kAssets) + "ulv/" + tiles[i].normal);
        EXPECT_EQ(Picture(Tile(i) + "/DevicePressedImage"), std::string(kAssets) + "ulv_blue/" + tiles[i].pressed);
        EXPECT_EQ(Text(Tile(i) + "/DeviceNameText"), tiles[i].name);
        EXPECT_EQ(Text(Tile(i) + "/SelectedDeviceNameText"), tiles[i].name);
        ExpectLook(i, i == 0);
    }
    EXPECT_EQ(Read(Tile(0) + "/DefaultDeviceCheckBox", L"AutomationProperties.Name"), "Set Default Device");
    EXPECT_EQ(Read(Tile(0) + "/DefaultCommunicationDeviceCheckBox", L"AutomationProperties.Name"),
              "Set Default Communication Device");

    // Choosing another device swaps both tiles' looks.
    Run("select RS5_DeviceListView 1");
    ExpectLook(0, false);
    ExpectLook(1, true);
    ExpectLook(2, false);
    EXPECT_EQ(CallsWith("IsSelected"), (std::vector<std::string>{"device[Speakers].IsSelected = false",
                                                                 "device[Headphones].IsSelected = true"}));
}

TEST_F(UlvDeviceTileTest, ADefaultBoxWritesItsDeviceOnceAndEveryBoxFollowsTheCore) {
    Start();
    EXPECT_EQ(Checked(Tile(0) + "/DefaultDeviceCheckBox"), "True");
    EXPECT_EQ(Checked(Tile(1) + "/DefaultDeviceCheckBox"), "False");
    TakeCoreCalls();

    // The core moves the default away from the speakers; their box follows and hands the core
    // back the value it gave.
    Run("check RS5_DeviceListView[1]/DefaultDeviceCheckBox");
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{"device[Headphones].IsDefaultDevice = true",
                                                         "device[Speakers].IsDefaultDevice = false"}));
    EXPECT_EQ(Checked(Tile(0) + "/DefaultDeviceCheckBox"), "False");
    EXPECT_EQ(Checked(Tile(1) + "/DefaultDeviceCheckBox"), "True");
    EXPECT_EQ(CoreText("device[Headphones].IsDefaultDevice"), "true");
    EXPECT_EQ(CoreText("device[Speakers].IsDefaultDevice"), "false");

    // An undecided box counts as cleared; the core keeps its default and the box shows it again.
    Find<Windows::UI::Xaml::Controls::CheckBox>(Tile(0) + "/DefaultCommunicationDeviceCheckBox")->IsChecked(nullptr);
    Host().Pump();
    EXPECT_EQ(CallsWith("IsDefaultCommunicationDevice"),
              (std::vector<std::string>{"device[Speakers].IsDefaultCommunicationDevice = false",
                                        "device[Speakers].IsDefaultCommunicationDevice = true"}));
    EXPECT_EQ(Checked(Tile(0) + "/DefaultCommunicationDeviceCheckBox"), "True");

    // The core's own move of a default reaches the boxes of both devices.
    Run("core set \"device[External Microphone].IsDefaultDevice\" true");
    EXPECT_EQ(Checked(Tile(2) + "/DefaultDeviceCheckBox"), "False");
    EXPECT_EQ(Checked(Tile(3) + "/DefaultDeviceCheckBox"), "True");
    EXPECT_EQ(CoreText("device[Microphone Array].IsDefaultDevice"), "false");
}

TEST_F(UlvDeviceTileTest, ANewNameReachesTheTilesAccessibleNameButNotItsTexts) {
    Start();
    Run("core set device[Headphones].Name Phones");
    EXPECT_EQ(Read(Tile(1) + "/@Phones", L"AutomationProperties.Name"), "Phones");
    EXPECT_EQ(Text(Tile(1) + "/DeviceNameText"), "Headphones") << "the texts keep the name first bound";
    EXPECT_EQ(Text(Tile(1) + "/SelectedDeviceNameText"), "Headphones");
    // Chosen now, the tile shows its other look with the same old text.
    Run("select RS5_DeviceListView 1");
    ExpectLook(1, true);
    EXPECT_EQ(Text(Tile(1) + "/SelectedDeviceNameText"), "Headphones");
}

} // namespace
} // namespace CvnUlvListsTest
