#pragma once
// The device list tab over the core stand-in. On its own, the host starts without a main page and
// a bare frame shows the tab, navigated by class name as the main page's content frame does it;
// the end-to-end tests start the whole panel instead.
#include <gtest/gtest.h>

#include <string>

#include "support/PageFrameFixture.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace CvnDeviceListTest {

class DeviceListTest : public CvnTest::PageFrameFixture {
protected:
    // The tab alone in a bare frame, over the scenario; the core's journal starts empty.
    void ShowAlone(const std::string& scenario = "") {
        StartWithoutMainPage(scenario);
        NavigateTo(L"AudioMainPage");
        TakeCoreCalls();
    }

    // "True", "False" or "null".
    std::string Checked(const std::string& address) {
        auto state = Find<Windows::UI::Xaml::Controls::Primitives::ToggleButton>(address)->IsChecked();
        return state ? (state->Value() ? "True" : "False") : "null";
    }
    std::string Core(const std::string& path) { return CvnTest::Lines(Run("core get \"" + path + "\"")).at(0); }

    // An element of the index-th row of a list ("PlaybackDeviceList" or "RecordingDeviceList").
    static std::string InRow(const std::string& list, int index, const std::string& element) {
        return list + "[" + std::to_string(index) + "]/" + element;
    }

    Platform::ref<Windows::UI::Xaml::Controls::Frame> Frame() const { return PageFrame(); }
};

} // namespace CvnDeviceListTest
