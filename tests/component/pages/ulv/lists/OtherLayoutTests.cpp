// The copies of the list templates in the layout this build does not load, realised by name: the
// device tiles follow a new name in their texts too, and a jack's label is its function in force.
#include <gtest/gtest.h>

#include "UlvListsFixture.h"

namespace CvnUlvListsTest {
namespace {

class UlvOtherLayoutTest : public UlvListsTest {
protected:
    void Start() {
        UlvListsTest::Start();
        ASSERT_TRUE(Find<Windows::UI::Xaml::FrameworkElement>("RootGrid")->FindName(L"nonRS5_Grid"));
        Host().Pump();
        TakeCoreCalls();
    }
};

TEST_F(UlvOtherLayoutTest, ItsTilesFollowANewNameInTheirTexts) {
    Start();
    const std::string tile = "nonRS5_DeviceListView[1]";
    EXPECT_EQ(Text(tile + "/DeviceNameText"), "Headphones");
    Run("core set device[Headphones].Name Phones");
    EXPECT_EQ(Text(tile + "/DeviceNameText"), "Phones");
    EXPECT_EQ(Text(tile + "/SelectedDeviceNameText"), "Phones");
    EXPECT_EQ(Text("RS5_DeviceListView[1]/DeviceNameText"), "Headphones") << "the shown layout's tile keeps it";
}

TEST_F(UlvOtherLayoutTest, ItsJackLabelIsTheFunctionInForceAndAJackWithoutOneKeepsItsEmpty) {
    Start();
    const std::string retaskable = "nonRS5_FrontPanelJackList[0]";
    EXPECT_EQ(Text(retaskable + "/JackLabel"), "Headphone");
    EXPECT_EQ(Read(retaskable + "/@Headphone#1", L"AutomationProperties.Name"), "Headphone");
    // A fixed jack has no function in force: its label stays as the markup made it.
    EXPECT_EQ(Text("nonRS5_FrontPanelJackList[1]/JackLabel"), "");
    EXPECT_TRUE(Visible("nonRS5_FrontPanelJackList[1]/JackLabel"));

    // The choice goes to the core once; the shown layout's box follows and hands it back once.
    Run("select " + retaskable + "/RetaskComboBox 1");
    EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{"jack[jack-35].nCurrentRtskItemSelectedIndex = 1",
                                                         "jack[jack-35].nCurrentRtskItemSelectedIndex = 1"}));
    EXPECT_EQ(Selected("RS5_FrontPanelJackList[0]/RetaskComboBox"), 1);
    EXPECT_EQ(Text(retaskable + "/JackLabel"), "Headphone") << "the label is read once per binding";
}

} // namespace
} // namespace CvnUlvListsTest
