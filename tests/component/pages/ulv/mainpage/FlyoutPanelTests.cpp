// The settings that the buttons' flyouts hold, reached as a person reaches them: open the flyout,
// then use what it shows by its name.
#include "UlvMainPageFixture.h"

namespace CvnUlvMainPageTest {
namespace {

TEST_F(UlvMainPageTest, TheFlyoutPanelsAreReachedByNameOnceTheirButtonOpensThem) {
    Start();
    struct Case {
        const char* button;
        const char* edit;
        const char* element;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"AdvancedSettingsButton",
         "check SeparateInputsRadioButton",
         "RadioButton #SeparateInputsRadioButton",
         {"driver.CaptureMultiStreamEnable = true"}},
        {"RS5_ConnectorSettingsButton",
         "uncheck RS5_FrontPanelJackDetectCheckBox",
         "CheckBox #RS5_FrontPanelJackDetectCheckBox",
         {"jackinfo.FrontPanelJackDetectEnable = false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Closed, the flyout's content is nowhere a person sees.
        EXPECT_EQ(Run(c.edit, true), "");
        EXPECT_NE(TakeErrors().find("no element named"), std::string::npos);
        EXPECT_EQ(Run("tree").find(c.element), std::string::npos);

        Run(std::string("click ") + c.button + "\nidle");
        // The tree shows the flyout after the window.
        std::string tree = Run("tree");
        auto window = tree.find("RS5_DeviceListView"), flyout = tree.find(c.element);
        ASSERT_NE(flyout, std::string::npos) << tree;
        EXPECT_LT(window, flyout);
        TakeCoreCalls();
        Run(c.edit);
        EXPECT_EQ(TakeCoreCalls(), c.calls);
        EXPECT_EQ(TakeErrors(), "");
    }
}

} // namespace
} // namespace CvnUlvMainPageTest
