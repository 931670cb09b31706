// The two tabs inside the whole panel: the main page's settings list opens them in its content
// frame, as a person goes through them with cvn-host's commands.
#include <gtest/gtest.h>

#include <string>

#include "support/HostFixture.h"

namespace {

using CvnTest::Lines;

class SettingsTabsTest : public CvnTest::HostFixture {
protected:
    // The frames' lines of "pages" below the window's.
    std::string Frames() {
        std::string frames;
        for (const auto& line : Lines(Run("pages")))
            if (line.rfind("(window)", 0) != 0) frames += line + "\n";
        return frames;
    }
};

TEST_F(SettingsTabsTest, TheSettingsTabsOpenTheAdvancedSettingsAndInformationPages) {
    StartHost(); // desktop: the advanced settings, power and information tabs, in that order
    TakeCoreCalls();
    Run("select SettingsPageListView 0");
    EXPECT_EQ(Frames(), "#MainContentFrame: AudioSettingsPage\n#JackFrame: JackConfigurePage\n");
    Run("check @\"Multi-stream Mode\"");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"driver.CombinedMultiStreamEnable = true"});

    Run("select SettingsPageListView 2");
    EXPECT_EQ(Frames(), "#MainContentFrame: AudioInfoPage\n");
    Run("expect UiVersion Text 1.0.312.0\nexpect DriverVersion Text 6.0.9549.1");

    // Back on the advanced settings, a new page shows what the driver now holds.
    Run("core set driver.DriverVersionText 6.0.9600.1\nselect SettingsPageListView 0");
    EXPECT_EQ(Frames(), "#MainContentFrame: AudioSettingsPage\n#JackFrame: JackConfigurePage\n");
    Run("expect @\"Multi-stream Mode\" IsChecked True\nexpect @\"Classic Mode\" IsChecked False");
    Run("select SettingsPageListView 2\nexpect DriverVersion Text 6.0.9600.1");
}

TEST_F(SettingsTabsTest, TheJackNotificationOpensTheAdvancedSettingsOfTheSulmarEdition) {
    MakeHost();
    Run("core set skin.IsSulmarEdition true\ncore set system.IsDeskTop false");
    ASSERT_EQ(Host().Start({CvnHost::StartActivation::Kind::Toast, "CvnUWP_JackToast_300"}), S_OK);
    EXPECT_EQ(Frames(), "#MainContentFrame: AudioSettingsPage\n#JackFrame: SulmarJackConfigurePage\n");
}

} // namespace
