#pragma once
// The calibration page in a bare frame of the host's window over the "laptop" scenario: the
// Speakers (never calibrated, the panel watches the meter) and, once the headset jack is plugged
// and they are made the default, the Headphones (calibrated in "Office", the core reports the
// tones' play state).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CvnAudioCore/Testing/RCoreControl.h"
#include "support/PageFrameFixture.h"

namespace CalibrationPageTests {

using Platform::ref;
using Platform::String;

class CvnPersonalAudioPageTest : public CvnTest::PageFrameFixture {
protected:
    static constexpr const char* kProgress = "0x1000027C";
    static constexpr const char* kPlayState = "0x1000027E";

    // The page leaves the window first, so that a peak monitor it started ends with its host.
    void TearDown() override {
        if (page_) {
            page_ = nullptr;
            Host().Window()->Content(nullptr);
            Host().Pump();
            Run("wait 200");
        }
        PageFrameFixture::TearDown();
    }

    // The page on the Speakers; with headphones, on the plugged-in Headphones made the default.
    void Open(bool headphones = false, const std::string& before = "") {
        StartWithoutMainPage("laptop");
        BareFrame();
        if (headphones) Run("core plug combo\n" + HeadphonesDefault());
        if (!before.empty()) Run(before);
        TakeCoreCalls();
        TakeLog();
        page_ = NavigateTo(L"CvnPersonalAudioPage");
    }
    static std::string HeadphonesDefault() { return "core set device[Headphones].IsDefaultDevice true"; }

    // The calls on the calibration effects since the last look, without their effect's path
    // ("FlowState = 1"; another device's calls keep their device: "[Speakers] FlowState = 0").
    std::vector<std::string> EffectCalls(const std::string& device = "") {
        std::vector<std::string> calls;
        for (auto& line : TakeCoreCalls()) {
            const std::string effect = "].CvnSoundCalibrationEffect.";
            auto at = line.find(effect);
            if (!line.starts_with("device[") || at == std::string::npos) continue;
            std::string name = line.substr(7, at - 7);
            std::string call = line.substr(at + effect.size());
            calls.push_back(device.empty() || name == device ? call : "[" + name + "] " + call);
        }
        return calls;
    }
    // Only the flow states written, in order.
    std::vector<int> FlowStates() {
        std::vector<int> states;
        for (auto& call : EffectCalls())
            if (call.starts_with("FlowState = ")) states.push_back(std::stoi(call.substr(12)));
        return states;
    }

    static std::string Core(const std::string& path) {
        return CvnAudioCore::Testing::RCoreControl::Get()->GetText(String::FromUtf8(path)).ToUtf8();
    }
    // Log lines that contain the text.
    static int Count(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != l.npos; }));
    }

    bool WaveShown(const std::string& graph) { return Read(graph + "/WaveList", L"Opacity") == "1"; }
    std::string Focus(const std::string& address) { return Read(address, L"FocusState"); }

    ref<Windows::UI::Xaml::FrameworkElement> page_;
};

} // namespace CalibrationPageTests
