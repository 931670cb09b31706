#pragma once
// The whole panel over the core stand-in, as a user starts it: the main page in the window, its
// lists, tabs and content frame, read as a person reads them.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "support/PageFrameFixture.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/ListViewBase.h"

namespace CvnMainPageTest {

using Platform::ref;

class MainPageTest : public CvnTest::PageFrameFixture {
protected:
    // The host over the scenario, the core changed by the host commands in setup before the
    // panel starts, then the start activation.
    void Start(const std::string& scenario, const std::string& setup, CvnHost::StartActivation start = {}) {
        MakeHost(scenario);
        if (!setup.empty()) Run(setup);
        ASSERT_EQ(Host().Start(start), S_OK);
        TakeCoreCalls();
    }
    // Starts with a page-name request, as a protocol activation passes it.
    void StartWithRequest(const std::string& scenario, const std::string& setup, const std::string& request) {
        Start(scenario, setup, {CvnHost::StartActivation::Kind::Protocol, request});
    }

    ref<Windows::UI::Xaml::Controls::Frame> ContentFrame() {
        return Find<Windows::UI::Xaml::Controls::Frame>("MainContentFrame");
    }
    // What the content frame shows: the page's class, and the device it shows if any
    // ("AudioDevicePage Microphone").
    std::string Shown() {
        auto frame = ContentFrame();
        auto page = frame->Content();
        if (!page) return "(no page)";
        std::string shown = CvnHost::TypeLabel(*page).ToUtf8();
        if (auto device = frame->CurrentParameter().try_as<CvnAudioCore::AudioDevice::RAudioDeviceBase>())
            shown += " " + device->Name().ToUtf8();
        return shown;
    }
    // The selected index of the main tab, playback, recording and settings lists.
    std::array<int32_t, 4> Selection() {
        std::array<int32_t, 4> s{};
        const char* lists[] = {"MainPageListView", "PlaybackDevicesPageListView", "RecordingDevicesPageListView",
                               "SettingsPageListView"};
        for (size_t i = 0; i < 4; ++i)
            s[i] = Find<Windows::UI::Xaml::Controls::ListView>(lists[i])->SelectedIndex();
        return s;
    }
    // The panel's calls that mark endpoints as selected, since the last call.
    std::vector<std::string> SelectionMarks() {
        std::vector<std::string> marks;
        for (auto& call : TakeCoreCalls())
            if (call.find(".IsSelected = ") != std::string::npos) marks.push_back(call);
        return marks;
    }
};

// Every page the content frame navigates to, by class, as it happens.
class NavigationRecord {
public:
    explicit NavigationRecord(const ref<Windows::UI::Xaml::Controls::Frame>& frame)
        : frame_(frame) {
        token_ =
            frame->Navigated([this](ref<Platform::Object>, ref<Windows::UI::Xaml::Navigation::NavigationEventArgs> e) {
                pages_.push_back(e->SourcePageType().Name.ToUtf8().substr(sizeof("CvnAudioComponent.") - 1));
            });
    }
    ~NavigationRecord() { frame_->Navigated(token_); }
    NavigationRecord(const NavigationRecord&) = delete;
    NavigationRecord& operator=(const NavigationRecord&) = delete;
    std::vector<std::string> Take() { return std::exchange(pages_, {}); }

private:
    ref<Windows::UI::Xaml::Controls::Frame> frame_;
    Windows::Foundation::EventRegistrationToken token_;
    std::vector<std::string> pages_;
};

} // namespace CvnMainPageTest
