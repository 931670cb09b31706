#pragma once
// A playback page in a bare frame of the host's window over the core's scenario: the panel
// started without a main page, the frame navigated as the device page navigates its frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "support/PageFrameFixture.h"
#include "xaml/Application.h"
#include "xaml/Input/InputSimulation.h"

namespace PlaybackPageTests {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::UIElement;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;

class PlaybackPageTest : public CvnTest::PageFrameFixture {
protected:
    // The host over the scenario with an empty frame; the core's journal starts empty.
    void Start(const std::string& scenario = "") {
        StartWithoutMainPage(scenario);
        BareFrame();
        Host().Pump();
        TakeCoreCalls();
    }

    // A new page of the class with the endpoint as its parameter, after the layout pass.
    ref<FrameworkElement> Open(const wchar_t* page, const std::string& device) {
        return NavigateTo(page, Device(device));
    }

    // The driver's change, and what follows on the UI thread.
    void CoreSet(const std::string& path, const std::string& value) {
        Core()->SetText(String::FromUtf8(path), String::FromUtf8(value));
        Host().Pump();
    }
    static std::string CoreText(const std::string& path) { return Core()->GetText(String::FromUtf8(path)).ToUtf8(); }

    // What elements show, row by row: a property as the host's tree prints it, or without one
    // whether the element is shown (it and every part around it visible).
    struct Shows {
        const char* element;
        const wchar_t* property;
        const char* shown;
    };
    void ExpectShown(const std::vector<Shows>& rows) {
        for (const auto& r : rows) {
            SCOPED_TRACE(std::string(r.element) + (r.property ? " " + String(r.property).ToUtf8() : ""));
            if (r.property)
                EXPECT_EQ(Read(r.element, r.property), r.shown);
            else
                EXPECT_EQ(CvnHost::IsShown(Find(r.element)) ? "shown" : "hidden", std::string(r.shown));
        }
    }

    // A member of a component's object set as the framework sets it, through the type information.
    static void SetMember(const ref<Platform::Object>& object, const wchar_t* member,
                          const ref<Platform::Object>& value) {
        auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(object->GetRuntimeClassName());
        ASSERT_TRUE(type);
        type->GetMember(member)->SetValue(object, value);
    }
};

} // namespace PlaybackPageTests
