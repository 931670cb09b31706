// A user's edit that the core refuses, through the real program: the failure is reported with its
// code, the core keeps its value, and the page shows the core's value again at its next change.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/HostProgram.h"

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

TEST(UserEditFailureTest, ARefusedEditIsReportedAndThePageComesBackToTheCoresValue) {
    struct Case {
        const char* what;
        std::string setup;   // lines before the failure is injected
        std::string member;  // the core member that fails
        std::string edit;    // the user's edit
        std::string written; // the one write the edit attempts
        std::string element; // the element showing the member, and its property ("" when none)
        std::string shown;   // what it shows once the core announces its value again
        std::string kept;    // the core's value, unchanged
    };
    const Case cases[] = {
        {"a slider drag", "select PlaybackDevicesPageListView 0", "device[Speakers].Volume",
         "set @\"Speakers Volume\" 0.25", "device[Speakers].Volume = 0.25", "@\"Speakers Volume\" Value",
         "0.6000000238418579", "0.6"}, // the slider holds the core's Single, widened
        {"a check box", "", "device[Speakers].Mute", "click PlaybackDeviceList[0]/MuteCheckBox",
         "device[Speakers].Mute = true", "PlaybackDeviceList[0]/MuteCheckBox IsChecked", "False", "False"},
        {"a radio pair", "core set driver.AudioOffloadDeviceVisible true", "driver.AudioOffloadDevice",
         "click AudioOffloadHeadphone", "driver.AudioOffloadDevice = 1", "AudioOffloadHeadphone IsChecked", "False",
         "0"},
        {"a selector", "", "device[Headphones].IsSelected", "select PlaybackDevicesPageListView 1",
         "device[Headphones].IsSelected = true", "", "", "False"},
        {"restore defaults", "", "core.RestoreDefaults", "click RestoreDefaultButton", "core.RestoreDefaults()", "", "",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string script =
            c.setup + "\ncore calls\ncore fail " + c.member + " E_FAIL\n" + c.edit + "\ncore calls\nquit-marker\n";
        // The failing command is followed by reads of the core and, with the failure cleared, of the
        // element after the core announces the member again.
        const auto dot = c.member.rfind('.');
        std::string after;
        if (!c.kept.empty()) after += "core get " + c.member + "\n";
        after += "core fail " + c.member + " 0\n";
        if (!c.element.empty())
            after += "core changed " + c.member.substr(0, dot) + " " + c.member.substr(dot + 1) + "\nget " + c.element +
                     "\ncore calls\n";
        script.replace(script.find("quit-marker\n"), std::string("quit-marker\n").size(), after);

        auto r = CvnTest::RunHostProgram("", script);
        EXPECT_EQ(r.status, 1) << "a failed command fails the run";
        EXPECT_NE(r.err.find("error: 0x80004005"), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("error:"), r.err.rfind("error:")) << "reported once: " << r.err;

        auto out = LinesOf(r.out);
        // The journal after the edit: the one write it attempted, nothing else.
        auto edit = std::find(out.begin(), out.end(), c.written);
        ASSERT_NE(edit, out.end()) << r.out;
        size_t next = static_cast<size_t>(edit - out.begin()) + 1;
        if (!c.kept.empty()) {
            ASSERT_LT(next, out.size()) << r.out;
            EXPECT_EQ(out[next], c.kept) << "the core keeps its value";
            ++next;
        }
        if (!c.element.empty()) {
            ASSERT_LT(next, out.size()) << r.out;
            EXPECT_EQ(out[next], c.shown) << "the element shows the core's value again";
            // What the page writes on the core's announcement is at most the core's own value back.
            for (size_t i = next + 1; i < out.size(); ++i)
                EXPECT_EQ(out[i].rfind(c.member + " = ", 0), 0u) << "nothing else written: " << out[i];
        } else {
            EXPECT_EQ(next, out.size()) << "nothing else written: " << r.out;
        }
    }
}

} // namespace
