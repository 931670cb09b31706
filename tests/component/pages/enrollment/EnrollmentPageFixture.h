#pragma once
// An enrollment page in a bare frame of the host's window over the "Microphone Array" of a scenario,
// on the driven clock: time moves only when a test advances it, and every 200 ms the page's
// timer ticks. The core's own counting is off (rate 0), so a test moves the enrollment's counters
// and raises its notifications itself, as the driver would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnCaptureBssApoEffect.h"
#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "runtime/Clock.h"
#include "support/PageFrameFixture.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Input/InputSimulation.h"

namespace EnrollmentPageTests {

using Platform::ref;
using Platform::String;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::UIElement;
using Windows::UI::Xaml::Controls::ContentDialog;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;
using Effect = CvnAudioCore::AudioDevice::ApoEffect::RCvnCaptureBssApoEffect;

inline const std::string kDevice = "device[Microphone Array]";
inline const std::string kEffect = kDevice + ".CvnCaptureBssEffect.";

class EnrollmentPageTest : public CvnTest::PageFrameFixture {
protected:
    void SetUp() override {
        Platform::Clock::UseDrivenTime();
        StartWithoutMainPage(Scenario());
        SetCore(kEffect + "SpkEnrollRate", "0");
        BareFrame();
        Host().Pump();
        TakeCoreCalls();
        TakeLog();
    }
    void TearDown() override {
        PageFrameFixture::TearDown();
        Platform::Clock::UseRealTime();
    }

    // The core's scenario: the laptop unless a test says otherwise (both hold a "Microphone Array").
    virtual std::string Scenario() const { return "laptop"; }

    static ref<CvnAudioCore::Testing::RCoreControl> Core() { return CvnAudioCore::Testing::RCoreControl::Get(); }
    static ref<CvnAudioCore::AudioDevice::RAudioDevice> Microphone() {
        return CvnAudioCore::RAudioCore::Instance()->MMPlatform()->RecordingDevices()->GetAt(0);
    }

    // The page for the array microphone (or another parameter), after its first layout pass.
    ref<FrameworkElement> Open(const wchar_t* page, const ref<Platform::Object>& parameter) {
        return NavigateTo(page, parameter);
    }

    // The driver changes a member; the page has seen it when this returns.
    void SetCore(const std::string& path, const std::string& value) {
        Core()->SetText(String::FromUtf8(path), String::FromUtf8(value));
        Host().Pump();
    }
    static std::string CoreText(const std::string& path) { return Core()->GetText(String::FromUtf8(path)).ToUtf8(); }
    // The core raises a service notification.
    void Notify(int32_t command) {
        Core()->RaiseServiceChanged(String(), command, 0);
        Host().Pump();
    }

    // Time goes on by ms; the ticks that fall due run, then what they posted.
    void Advance(int64_t ms) {
        Platform::Clock::AdvanceMilliseconds(ms);
        Host().Pump();
    }
    void Ticks(int n) { Advance(200 * int64_t{n}); }
    // Whether anything waits on the clock (a timer of the page or the core).
    static bool TimerPending() { return Platform::Clock::NextDue().has_value(); }

    // The SpkEnrollState values the panel wrote since the last call.
    std::vector<int> StateWrites() {
        std::vector<int> states;
        const std::string prefix = kEffect + "SpkEnrollState = ";
        for (auto& call : TakeCoreCalls())
            if (call.rfind(prefix, 0) == 0) states.push_back(std::stoi(call.substr(prefix.size())));
        return states;
    }
    // The log lines of one function of the page, without its qualified name.
    std::vector<std::string> LogOf(const std::string& qualified, const std::vector<std::string>& log) {
        std::vector<std::string> lines;
        for (auto& line : log)
            if (line.rfind(qualified + " ", 0) == 0) lines.push_back(line.substr(qualified.size() + 1));
        return lines;
    }

    void Click(const std::string& address) {
        Simulate::Click(Find(address));
        Host().Pump();
    }
    static ref<ContentDialog> OpenDialog() { return ContentDialog::OpenDialog(); }
    bool PopupOpen(const std::string& name) {
        return FindName(name).as<Windows::UI::Xaml::Controls::Primitives::Popup>()->IsOpen();
    }
    void ClickNamed(const std::string& name) {
        Simulate::Click(FindName(name));
        Host().Pump();
    }
    // A named element of the page shown, open dialog included, live or not.
    ref<UIElement> FindName(const std::string& name) {
        auto page = PageFrame()->Content().as<FrameworkElement>();
        return page->FindName(String::FromUtf8(name)).as<UIElement>();
    }
    std::string ShownOf(const std::string& name, const wchar_t* property) { return Shown(FindName(name), property); }
};

} // namespace EnrollmentPageTests
