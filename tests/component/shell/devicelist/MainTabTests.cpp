// The device list tab inside the whole panel: the main page's first tab shows it, and a row's
// device button opens that endpoint's page in the main page's content frame and selects the
// endpoint in the main page's own list, as a person sees it through cvn-host's commands.
#include <gtest/gtest.h>

#include <string>

#include "DeviceListFixture.h"

namespace {

using CvnDeviceListTest::DeviceListTest;
using CvnTest::Lines;

// The content frame's line of "pages".
std::string ContentFrameLine(const std::string& pages) {
    for (const auto& line : Lines(pages))
        if (line.rfind("#MainContentFrame:", 0) == 0) return line;
    return "(no content frame)";
}

TEST_F(DeviceListTest, ADeviceButtonOpensItsEndpointsPageInTheMainPage) {
    struct Case {
        const char* row;       // the device button's address
        const char* shownLine; // the content frame afterwards
        const char* list;      // the main page's list that holds the endpoint
        const char* index;
    };
    const Case cases[] = {
        {"PlaybackDeviceList[1]/DeviceButton", "#MainContentFrame: AudioDevicePage device Headphones",
         "PlaybackDevicesPageListView", "1"},
        {"RecordingDeviceList[1]/DeviceButton", "#MainContentFrame: AudioDevicePage device Line In",
         "RecordingDevicesPageListView", "1"},
        {"PlaybackDeviceList[0]/DeviceButton", "#MainContentFrame: AudioDevicePage device Speakers",
         "PlaybackDevicesPageListView", "0"},
    };
    StartHost();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        Run("select MainPageListView 0");
        ASSERT_EQ(ContentFrameLine(Run("pages")), "#MainContentFrame: AudioMainPage");
        Run(std::string("click ") + c.row);
        EXPECT_EQ(ContentFrameLine(Run("pages")), c.shownLine);
        EXPECT_EQ(Read(c.list, L"SelectedIndex"), c.index);
        EXPECT_EQ(Read("MainPageListView", L"SelectedIndex"), "-1");
    }
}

} // namespace
