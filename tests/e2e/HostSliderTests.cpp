// The volume and balance sliders dragged in cvn-host as a person drags them: the values a person
// aims for are reached, each edit writes once and at most once more with the core's echo.
#include <gtest/gtest.h>

#include <string>

#include "support/HostProgram.h"

namespace {

using CvnTest::RunHostProgram;

struct Sliders {
    const char* where;
    const char* scenario;
    const char* open; // the commands that show the page
    const char* balance;
    const char* balancePath;
    const char* volume;
    const char* volumePath;
};

const Sliders kSliders[] = {
    {"the device page", "", "click @\"Speakers\"", "@\"Speakers Balance\"", "device[Speakers].VolBalance",
     "@\"Speakers Volume\"", "device[Speakers].Volume"},
    {"a path of the device page", "", "click @\"Speakers\"", "@\"Front Mic Balance\"",
     "device[Speakers].AAPathVector[1].VolBalance", "@\"Rear Line In Volume\"",
     "device[Speakers].AAPathVector[0].Volume"},
    {"the OEM main page", "--scenario ulv", "", "RS5_BalanceSlider", "device[Speakers].VolBalance",
     "RS5_MainVolumeSlider", "device[Speakers].Volume"},
};

TEST(HostSliderTest, ABalanceDraggedBetweenWholeStepsWritesTheValueTowardZero) {
    for (const auto& s : kSliders) {
        SCOPED_TRACE(s.where);
        std::string script = std::string(s.open) + "\ncore calls\n";
        for (const char* drag : {"12.7", "-12.7", "99.9", "-0.4"})
            script += std::string("set ") + s.balance + " " + drag + "\ncore calls\nget " + s.balance + " Value\n";
        auto r = RunHostProgram(s.scenario, script);
        EXPECT_EQ(r.status, 0) << r.err;
        auto start = r.out.find(std::string(s.balancePath) + " = 12\n");
        ASSERT_NE(start, std::string::npos) << r.out;
        // Each write, then the core's whole value given back to the slider and written once more.
        const std::string w = s.balancePath;
        std::string expected;
        for (const char* written : {"12", "-12", "99", "0"})
            expected += w + " = " + written + "\n" + w + " = " + written + "\n" + written + "\n";
        EXPECT_EQ(r.out.substr(start), expected);
    }
}

TEST(HostSliderTest, AVolumeDraggedToATenthWritesThatSingleAndTheSliderShowsIt) {
    for (const auto& s : kSliders) {
        SCOPED_TRACE(s.where);
        auto r = RunHostProgram(s.scenario, std::string(s.open) + "\ncore calls\nset " + s.volume +
                                                " 0.1\ncore calls\ncore get " + s.volumePath + "\nget " + s.volume +
                                                " Value\n");
        EXPECT_EQ(r.status, 0) << r.err;
        const std::string w = std::string(s.volumePath) + " = 0.1\n";
        auto start = r.out.find(w);
        ASSERT_NE(start, std::string::npos) << r.out;
        // The write, the echo of the core's Single, and no third.
        EXPECT_EQ(r.out.substr(start, 2 * w.size() + 4), w + w + "0.1\n");
        auto shown = r.out.substr(start + 2 * w.size() + 4);
        EXPECT_EQ(static_cast<float>(std::stod(shown)), 0.1f) << "the slider shows the core's Single: " << shown;
    }
}

} // namespace
