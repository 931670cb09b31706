#pragma once
// The host's window read as a person reads it: its elements by host address, their texts and
// properties. For a page on its own, the host starts without a main page and a bare frame as the
// window's content is navigated by class name, as the main page's content frame does it.
#include <string>

#include "CvnAudioCore/CvnAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "ElementQuery.h"
#include "runtime/Activation.h"
#include "support/HostFixture.h"
#include "xaml/Application.h"
#include "xaml/Controls/Frame.h"

namespace CvnTest {

class PageFrameFixture : public HostFixture {
protected:
    static Platform::ref<CvnAudioCore::Testing::RCoreControl> Core() {
        return CvnAudioCore::Testing::RCoreControl::Get();
    }

    // An endpoint of the core by name.
    static Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> Device(const std::string& name) {
        auto devices = CvnAudioCore::RAudioCore::Instance()->MMPlatform()->AudioDevices();
        for (uint32_t i = 0; i < devices->Size(); ++i)
            if (devices->GetAt(i)->Name() == Platform::String::FromUtf8(name)) return devices->GetAt(i);
        ADD_FAILURE() << "no endpoint " << name;
        return nullptr;
    }

    void TearDown() override {
        frame_ = nullptr; // the pages go while the UI thread is still there
        HostFixture::TearDown();
    }

    // The host over the scenario with no page in its window; the core's journal starts empty.
    // The component's converters that App adds to the application's resources with its dictionary
    // are there, as they are for every page of the panel.
    void StartWithoutMainPage(const std::string& scenario = "") {
        StartHost(scenario, {CvnHost::StartActivation::Kind::None, ""});
        auto resources = Windows::UI::Xaml::Application::Current()->Resources();
        for (auto [key, converter] :
             {std::pair{L"JackImageConverter", L"CvnAudioComponent.RJackImageConverter"},
              std::pair{L"RtskItemImageConverter", L"CvnAudioComponent.RRtskItemImageConverter"}})
            resources->Insert(Platform::box(key), Windows::Foundation::RoActivateInstance(converter));
        TakeCoreCalls();
    }

    // The frame, null until BareFrame or NavigateTo makes it.
    const Platform::ref<Windows::UI::Xaml::Controls::Frame>& PageFrame() const { return frame_; }
    // The frame, made the window's content on first use.
    const Platform::ref<Windows::UI::Xaml::Controls::Frame>& BareFrame() {
        if (!frame_) {
            frame_ = Platform::make<Windows::UI::Xaml::Controls::Frame>();
            Host().Window()->Content(frame_);
        }
        return frame_;
    }

    // Navigates the frame to "CvnAudioComponent." + page with the parameter, runs the layout pass
    // and returns the page shown.
    Platform::ref<Windows::UI::Xaml::FrameworkElement>
    NavigateTo(const wchar_t* page, const Platform::ref<Platform::Object>& parameter = {}) {
        const auto& frame = BareFrame();
        frame->Navigate({Platform::String(L"CvnAudioComponent.") + page, Windows::UI::Xaml::Interop::TypeKind::Custom},
                        parameter);
        Host().Pump();
        return frame->Content().as<Windows::UI::Xaml::FrameworkElement>();
    }

    // An element of the window by a host address (@"Speakers Volume", PlaybackDeviceList[1]/Mute, ...).
    template <class T = Windows::UI::Xaml::UIElement> Platform::ref<T> Find(const std::string& address) {
        return CvnHost::FindElement(Host().Root(), address).as<T>();
    }
    // A property of an element as the host's tree shows it; "(none)" when it has no such property.
    static std::string Shown(const Platform::ref<Windows::UI::Xaml::UIElement>& element, const wchar_t* property) {
        auto value = CvnHost::ReadProperty(element, property);
        return value ? CvnHost::ValueText(*value).ToUtf8() : "(none)";
    }
    std::string Read(const std::string& address, const wchar_t* property) { return Shown(Find(address), property); }
    // What the element shows, as the tree prints it.
    std::string Text(const std::string& address) { return CvnHost::ShownText(Find(address)).ToUtf8(); }
    bool Collapsed(const std::string& address) { return CvnHost::IsCollapsed(Find(address)); }
    // Shown to a person: neither it nor anything around it collapsed.
    bool Visible(const std::string& address) { return CvnHost::IsShown(Find(address)); }

private:
    Platform::ref<Windows::UI::Xaml::Controls::Frame> frame_;
};

} // namespace CvnTest
