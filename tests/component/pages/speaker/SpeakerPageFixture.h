#pragma once
// A speaker page in a bare frame of the host's window over the core's scenario: the panel started
// without a main page, the frame navigated as the device page navigates its frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "support/PageFrameFixture.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace SpeakerPageTests {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::FrameworkElement;

class SpeakerPageTest : public CvnTest::PageFrameFixture {
protected:
    // The host over the scenario with an empty frame; the core's journal starts empty.
    void Start(const std::string& scenario = "") {
        StartWithoutMainPage(scenario);
        BareFrame();
        Host().Pump();
        TakeCoreCalls();
    }

    // A new page of the class for the endpoint (none for an empty name), after the layout pass.
    ref<FrameworkElement> Open(const wchar_t* page, const std::string& device = "Speakers") {
        return NavigateTo(page, device.empty() ? nullptr : ref<Platform::Object>(Device(device)));
    }

    // The driver's change, and what follows on the UI thread.
    void CoreSet(const std::string& path, const std::string& value) {
        Core()->SetText(String::FromUtf8(path), String::FromUtf8(value));
        Host().Pump();
    }
    static std::string CoreText(const std::string& path) { return Core()->GetText(String::FromUtf8(path)).ToUtf8(); }

    // The state a toggle button shows: "True", "False" or "null".
    std::string Checked(const std::string& address) {
        auto state = Find<Windows::UI::Xaml::Controls::Primitives::ToggleButton>(address)->IsChecked();
        return state ? (state->Value() ? "True" : "False") : "null";
    }
    // Whether a person sees the element: "shown" or "hidden".
    std::string Seen(const std::string& address) { return Visible(address) ? "shown" : "hidden"; }
};

// The core's paths of the desktop's speakers.
inline const std::string kSpeakers = "device[Speakers].";
inline const std::string kConfigure = kSpeakers + "SpeakerConfigure.";
inline const std::string kRoom = kConfigure + "RoomSetting.";

} // namespace SpeakerPageTests
