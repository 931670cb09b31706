// Addresses by text on the built-in desktop, where one text is shown by a caption and by the
// control a person would use: cvn-host as a person runs it.
#include <gtest/gtest.h>

#include <string>

#include "support/HostFixture.h"
#include "support/HostProgram.h"

namespace {

using CvnTest::Lines;
using CvnTest::RunHostProgram;

TEST(HostDesktopAddressTest, ATextShownByACaptionAndAControlNamesTheControlThatTakesTheCommand) {
    // "Speakers" is the caption beside the main tab's volume slider, then the device list's tile.
    auto r = RunHostProgram("", "click @\"Speakers\"\npages\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("#MainContentFrame: AudioDevicePage device Speakers\n"), std::string::npos) << r.out;
}

TEST(HostDesktopAddressTest, ACommandThatCannotApplySaysWhatItFoundAndWhatNearItWould) {
    struct Case {
        const char* command;
        const char* error;         // the whole line
        const char* scenario = ""; // the desktop
    };
    const Case cases[] = {
        {"get @\"Speakers\" IsChecked",
         // The audio-offload choice, collapsed on the desktop, is named so that it can be read.
         "error: @\"Speakers\" is a TextBlock, which has no property IsChecked; the RadioButton "
         "#AudioOffloadSpeaker that shows it is not shown (tree --all shows it)"},
        {"check @\"Microphone\"",
         "error: @\"Microphone\" is a TextBlock, not a toggle button; did you mean @\"Mute Microphone\" (CheckBox "
         "#MuteCheckBox)?"},
        {"toggle @\"Headphones Volume\"",
         "error: @\"Headphones Volume\" is a Slider, not a toggle switch or a toggle button; did you mean @\"Mute "
         "Headphones\" (CheckBox #MuteCheckBox)?"},
        {"set RestoreAllText 3",
         "error: RestoreAllText is a TextBlock: set takes a slider or a text box"}, // nothing near it takes it
        // The laptop's microphone has no boost switch to show: the caption is all a person sees.
        {"select RecordingDevicesPageListView 0\ntoggle @\"Microphone Boost\"",
         "error: @\"Microphone Boost\" is a TextBlock, not a toggle switch or a toggle button; the ToggleSwitch that "
         "shows it is not shown (tree --all shows it)",
         "--scenario laptop"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto r = RunHostProgram(c.scenario, std::string(c.command) + "\ncore calls\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(Lines(r.err), std::vector<std::string>{c.error});
        for (auto& call : Lines(r.out)) // the selection of the device is all that was written
            EXPECT_TRUE(call.find(" = ") == std::string::npos || call == "device[Microphone Array].IsSelected = true")
                << call;
    }
}

TEST(HostDesktopAddressTest, ABooleanReadsTheSameOnAnElementAndInTheCore) {
    auto r = RunHostProgram("", "get PlaybackDeviceList/MuteCheckBox IsChecked\ncore get device[Speakers].Mute\n"
                                "check PlaybackDeviceList/MuteCheckBox\n"
                                "get PlaybackDeviceList/MuteCheckBox IsChecked\ncore get device[Speakers].Mute\n"
                                "expect core device[Speakers].Mute True\nexpect core device[Speakers].Mute true\n"
                                "expect PlaybackDeviceList/MuteCheckBox IsChecked true\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"False", "False", "True", "True"}));
}

} // namespace
