#pragma once
// The device list tab over the core stand-in. On its own, the host starts without a main page and
// a bare frame shows the tab, navigated by class name as the main page's content frame does it;
// the end-to-end tests start the whole panel instead.
#include <gtest/gtest.h>

#include <string>

#include "ElementQuery.h"
#include "support/HostFixture.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace CvnDeviceListTest {

class DeviceListTest : public CvnTest::HostFixture {
protected:
    void TearDown() override {
        frame_ = nullptr; // the page goes while the UI thread is still there
        CvnTest::HostFixture::TearDown();
    }

    // The tab alone in a bare frame, over the scenario; the core's journal starts empty.
    void ShowAlone(const std::string& scenario = "") {
        StartHost(scenario, {CvnHost::StartActivation::Kind::None, ""});
        frame_ = Platform::make<Windows::UI::Xaml::Controls::Frame>();
        Host().Window()->Content(frame_);
        frame_->Navigate({L"CvnAudioComponent.AudioMainPage", Windows::UI::Xaml::Interop::TypeKind::Custom});
        Host().Pump();
        TakeCoreCalls();
    }

    template <class T = Windows::UI::Xaml::UIElement> Platform::ref<T> Find(const std::string& address) {
        return CvnHost::FindElement(Host().Root(), address).as<T>();
    }
    // A property of an element as a person reads it.
    std::string Read(const std::string& address, const wchar_t* property) {
        auto value = CvnHost::ReadProperty(Find(address), property);
        return value ? CvnHost::ValueText(*value).ToUtf8() : "(none)";
    }
    std::string Text(const std::string& address) { return CvnHost::ShownText(Find(address)).ToUtf8(); }
    bool Collapsed(const std::string& address) { return CvnHost::IsCollapsed(Find(address)); }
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

    Platform::ref<Windows::UI::Xaml::Controls::Frame> Frame() const { return frame_; }

private:
    Platform::ref<Windows::UI::Xaml::Controls::Frame> frame_;
};

} // namespace CvnDeviceListTest
