#pragma once
// The Ulv edition as a user starts it: UlvMainPage in the window over the "ulv" scenario, its
// device list, tabs, volume and jack panels and the frame that shows the chosen tab's page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "support/PageFrameFixture.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/ListViewBase.h"

namespace CvnUlvMainPageTest {

using Platform::ref;

class UlvMainPageTest : public CvnTest::PageFrameFixture {
protected:
    // The host over the scenario, the core changed by the host commands in setup before the
    // panel starts, then the main page. The core's calls of the start are kept for StartCalls.
    void Start(const std::string& setup = "", const std::string& scenario = "ulv") {
        MakeHost(scenario);
        if (!setup.empty()) Run(setup);
        TakeCoreCalls();
        ASSERT_EQ(Host().Start(), S_OK);
        startCalls_ = TakeCoreCalls();
    }
    const std::vector<std::string>& StartCalls() const { return startCalls_; }

    ref<Windows::UI::Xaml::Controls::ListView> Devices() {
        return Find<Windows::UI::Xaml::Controls::ListView>("RS5_DeviceListView");
    }
    ref<Windows::UI::Xaml::Controls::ListView> Tabs() {
        return Find<Windows::UI::Xaml::Controls::ListView>("RS5_TabListView");
    }
    // What the content frame shows: the page's class and the device it was given
    // ("UlvRenderPage Headphones"), or "(no page)".
    std::string ShownPage() {
        auto frame = Find<Windows::UI::Xaml::Controls::Frame>("RS5_ContentFrame");
        auto page = frame->Content();
        if (!page) return "(no page)";
        std::string shown = CvnHost::TypeLabel(*page).ToUtf8();
        if (auto device = frame->CurrentParameter().try_as<CvnAudioCore::AudioDevice::RAudioDeviceBase>())
            shown += " " + device->Name().ToUtf8();
        return shown;
    }
    // The calls since the last call that contain part.
    std::vector<std::string> CallsWith(const std::string& part) {
        std::vector<std::string> calls;
        for (auto& call : TakeCoreCalls())
            if (call.find(part) != std::string::npos) calls.push_back(call);
        return calls;
    }

private:
    std::vector<std::string> startCalls_;
};

} // namespace CvnUlvMainPageTest
