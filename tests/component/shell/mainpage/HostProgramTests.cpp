// The main page as a person sees it through cvn-host: the tree it prints with no input, and a
// script that chooses in the lists and launches by page name.
#include <gtest/gtest.h>

#include "support/HostProgram.h"

namespace {

TEST(MainPageProgramTest, WithNoInputTheDesktopShowsBothDeviceLists) {
    auto r = CvnTest::RunHostProgram("", "");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Frame\n  MainPage\n", 0), 0u) << r.out;
    for (const char* shown :
         {"ListView #PlaybackDevicesPageListView", "TextBlock #DeviceItemName Text=\"Speakers\"",
          "TextBlock #DeviceItemName Text=\"Digital Output\"", "ListView #RecordingDevicesPageListView",
          "TextBlock #DeviceItemName Text=\"Line In\"", "TextBlock #DeviceItemDescription Text=\"Rear Panel\"",
          "TextBlock Text=\"Playback Devices\"", "TextBlock Text=\"Recording Devices\""})
        EXPECT_NE(r.out.find(shown), std::string::npos) << shown;
}

TEST(MainPageProgramTest, AScriptChoosesADeviceAndLaunchesTheSettingsTab) {
    auto r = CvnTest::RunHostProgram("--script in", R"(# the main tab first
expect MainPageListView SelectedIndex 0
select RecordingDevicesPageListView 0
expect core device[Microphone].IsSelected true
expect MainPageListView SelectedIndex -1
pages
toast CvnUWP_JackToast_300
pages
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    auto first = r.out.find("#MainContentFrame: AudioDevicePage device Microphone\n");
    auto second = r.out.find("(window): MainPage \"AudioSettingsPage\"\n#MainContentFrame: AudioSettingsPage\n");
    EXPECT_NE(first, std::string::npos) << r.out;
    EXPECT_NE(second, std::string::npos) << r.out;
    EXPECT_LT(first, second);
}

} // namespace
