#pragma once
// A jack, format or power page in a bare frame of the host's window, over the core's desktop: the
// panel started without a main page, the frame navigated as the settings tabs and the device page
// navigate theirs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "support/PageFrameFixture.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace JackPageTests {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::FrameworkElement;

class JackPageTest : public CvnTest::PageFrameFixture {
protected:
    // The core's values the page reads on opening, as "core set" lines, go between Start and Open.
    void Start(const std::string& scenario = "") {
        StartWithoutMainPage(scenario);
        BareFrame();
        Host().Pump();
        TakeCoreCalls(); // the start-up's
    }

    // A new page of the class (for the endpoint, when one is named), after its first layout pass.
    ref<FrameworkElement> Open(const wchar_t* page, const std::string& device = "") {
        return NavigateTo(page, device.empty() ? nullptr : ref<Platform::Object>(Device(device)));
    }

    static std::string CoreText(const std::string& path) { return Core()->GetText(String::FromUtf8(path)).ToUtf8(); }

    // The position a combo box or list shows.
    int32_t Selected(const std::string& address) {
        return Find<Windows::UI::Xaml::Controls::Primitives::Selector>(address)->SelectedIndex();
    }
    double Opacity(const std::string& address) { return Find(address)->Opacity(); }

    // The state a toggle button shows: "True", "False" or "null".
    std::string Checked(const std::string& address) {
        auto state = Find<Windows::UI::Xaml::Controls::Primitives::ToggleButton>(address)->IsChecked();
        return state ? (state->Value() ? "True" : "False") : "null";
    }
};

} // namespace JackPageTests
