#pragma once
// The device page in a bare frame of the host's window, over the core's desktop: the panel
// started without a main page, the frame navigated as the main page navigates its content frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "support/PageFrameFixture.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Input/InputSimulation.h"

namespace DevicePageTests {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::UIElement;
using Windows::UI::Xaml::Visibility;
using Windows::UI::Xaml::Controls::Frame;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;

// The frames of the device page in markup order.
inline const std::vector<const wchar_t*> kFrames{L"ImpedanceFrame", L"ContentFrame1", L"ContentFrame2",
                                                 L"ContentFrame3",  L"ContentFrame4", L"ContentFrame5"};

class DevicePageTest : public CvnTest::PageFrameFixture {
protected:
    void SetUp() override {
        StartWithoutMainPage();
        BareFrame();
        Host().Pump();
        TakeCoreCalls(); // the start-up's
    }

    static ref<CvnAudioCore::Testing::RCoreControl> Core() { return CvnAudioCore::Testing::RCoreControl::Get(); }

    // An endpoint of the core by name or endpoint id.
    static ref<CvnAudioCore::AudioDevice::RAudioDevice> Device(const std::string& key) {
        auto devices = CvnAudioCore::RAudioCore::Instance()->MMPlatform()->AudioDevices();
        String k = String::FromUtf8(key);
        for (uint32_t i = 0; i < devices->Size(); ++i) {
            auto d = devices->GetAt(i);
            if (d->Name() == k || d->sEndpointId() == k) return d;
        }
        ADD_FAILURE() << "no endpoint " << key;
        return nullptr;
    }

    // Navigates the frame to a new device page with the parameter and runs the layout pass.
    ref<FrameworkElement> Open(const ref<Platform::Object>& parameter) {
        return NavigateTo(L"AudioDevicePage", parameter);
    }
    ref<FrameworkElement> Open(const std::string& device) { return Open(Device(device)); }

    static ref<UIElement> FindIn(const ref<FrameworkElement>& page, const std::string& address) {
        return CvnHost::FindElement(page, address);
    }

    // Whether the page shows the element that shows this text (its Text, Content or Header):
    // false when it is collapsed or sits in a collapsed part, or is not there at all.
    static bool Showing(const ref<FrameworkElement>& page, const std::string& text) {
        bool shown = false;
        CvnHost::ForEachElement(page, [&](const ref<UIElement>& e, int) {
            if (CvnHost::IsCollapsed(e)) return false;
            if (CvnHost::ShownText(e).ToUtf8() == text) shown = true;
            return !shown;
        });
        return shown;
    }

    // The core's value as text.
    static std::string CoreText(const std::string& path) { return Core()->GetText(String::FromUtf8(path)).ToUtf8(); }

    // What a frame of the page shows: "" when collapsed and empty, else its page's class, marked
    // when it was given anything but the device or its AD is another.
    static std::string Shows(const ref<FrameworkElement>& page, const wchar_t* name,
                             const ref<Platform::Object>& device) {
        auto frame = page->FindName(name).as<Frame>();
        auto content = frame->Content();
        if (frame->Visibility() == Visibility::Collapsed)
            return content ? "collapsed " + CvnHost::TypeLabel(*content).ToUtf8() : "";
        if (!content) return "visible, no page";
        std::string label = CvnHost::TypeLabel(*content).ToUtf8();
        if (frame->CurrentParameter().get() != device.get()) label += " (another parameter)";
        auto ad = CvnHost::ReadProperty(content, L"AD");
        if (!ad || ad->get() != device.get()) label += " (another AD)";
        return label;
    }
    static std::vector<std::string> AllFrames(const ref<FrameworkElement>& page, const ref<Platform::Object>& device) {
        std::vector<std::string> shown;
        for (auto* name : kFrames)
            shown.push_back(Shows(page, name, device));
        return shown;
    }

    const ref<Frame>& frame{PageFrame()};
};

} // namespace DevicePageTests
