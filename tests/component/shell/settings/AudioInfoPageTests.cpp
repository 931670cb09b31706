// The information tab: the scenario's versions with their labels, read once per visit.
#include <gtest/gtest.h>

#include "SettingsPageFixture.h"
#include "support/ReportedErrors.h"

namespace {

using AudioInfoPageTest = CvnShellTest::SettingsPageTest;

TEST_F(AudioInfoPageTest, ShowsTheVersionsOfTheScenario) {
    Start();
    Show(L"AudioInfoPage");
    EXPECT_EQ(TagOf(ShownPage()), "CvnAudioComponent::AudioInfoPage::AudioInfoPage");
    for (const char* label : {"Information", "UI Version", "Driver Version"})
        EXPECT_EQ(Text("@\"" + std::string(label) + "\""), label);
    EXPECT_EQ(Text("UiVersion"), "1.0.312.0");
    EXPECT_EQ(Text("DriverVersion"), "6.0.9549.1");
    EXPECT_TRUE(Visible("UiVersion"));
    EXPECT_TRUE(Visible("DriverVersion"));
    EXPECT_TRUE(TakeCoreCalls().empty()) << "the page only reads";
}

TEST_F(AudioInfoPageTest, ReadsTheVersionsAgainOnEachVisitOnly) {
    Start();
    Show(L"AudioInfoPage");
    Run("core set app.UiVersionText 2.0.1.0\ncore set driver.DriverVersionText 6.0.9600.1\n"
        "core set driver.IsInfoItemVisible false\ncore changed app\ncore changed driver\ncore changed core");
    EXPECT_EQ(Text("UiVersion"), "1.0.312.0") << "nothing is followed between visits";
    EXPECT_EQ(Text("DriverVersion"), "6.0.9549.1");
    EXPECT_FALSE(Collapsed("VersionsPanel"));

    Show(L"AudioInfoPage");
    EXPECT_EQ(Text("UiVersion"), "2.0.1.0");
    // The driver's information flag hides the user-interface version row; the driver version still shows.
    EXPECT_TRUE(Collapsed("VersionsPanel"));
    EXPECT_FALSE(Visible("UiVersion"));
    EXPECT_TRUE(Visible("DriverVersion"));
    EXPECT_TRUE(Visible("@\"Driver Version\""));
    EXPECT_EQ(Text("DriverVersion"), "6.0.9600.1");
}

TEST_F(AudioInfoPageTest, AFailingReadStopsTheUpdateThereUntilTheNextVisit) {
    Start();
    Run("core set driver.IsInfoItemVisible false\ncore fail driver.DriverVersionText E_FAIL");
    EXPECT_THROW(Show(L"AudioInfoPage"), Platform::Exception) << "the navigation's update raises";
    // The page's first layout tries the update once more, and fails the same way.
    Host().Pump();
    auto reported = CvnTest::TakeReportedErrors();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].code, E_FAIL);
    EXPECT_TRUE(Collapsed("VersionsPanel")) << "set before the failing read";
    EXPECT_EQ(Text("DriverVersion"), "");
    EXPECT_EQ(Text("UiVersion"), "") << "read after it";
    EXPECT_EQ(Run("tree").find("Information"), std::string::npos) << "the labels come last";

    Run("core fail driver.DriverVersionText 0");
    Show(L"AudioInfoPage");
    EXPECT_EQ(Text("DriverVersion"), "6.0.9549.1");
    EXPECT_EQ(Text("UiVersion"), "1.0.312.0");
    EXPECT_EQ(Text("@\"Information\""), "Information");
}

} // namespace
