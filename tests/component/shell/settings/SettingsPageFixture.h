#pragma once
// The settings tabs on their own: the host started without a main page, a bare frame as the
// window's content, navigated to a page by class name as the main page's content frame does.
#include <string>

#include "ElementQuery.h"
#include "support/HostFixture.h"
#include "xaml/Controls/Frame.h"

namespace CvnShellTest {

class SettingsPageTest : public CvnTest::HostFixture {
protected:
    void TearDown() override {
        frame_ = nullptr; // the pages go while the UI thread is still there
        CvnTest::HostFixture::TearDown();
    }

    // The core's values the page reads on navigation, as "core set" lines, go before Show.
    void Start(const std::string& scenario = "") {
        StartHost(scenario, {CvnHost::StartActivation::Kind::None, ""});
        TakeCoreCalls();
    }

    // Navigates the frame to "CvnAudioComponent." + page and runs the layout pass.
    void Show(const wchar_t* page) {
        if (!frame_) {
            frame_ = Platform::make<Windows::UI::Xaml::Controls::Frame>();
            Host().Window()->Content(frame_);
        }
        frame_->Navigate(
            {Platform::String(L"CvnAudioComponent.") + page, Windows::UI::Xaml::Interop::TypeKind::Custom});
        Host().Pump();
    }

    Platform::ref<Platform::Object> ShownPage() const { return frame_->Content(); }
    static std::string TagOf(const Platform::ref<Platform::Object>& page) {
        return Platform::unbox<Platform::String>(page.as<Windows::UI::Xaml::FrameworkElement>()->Tag()).ToUtf8();
    }

    template <class T = Windows::UI::Xaml::UIElement> Platform::ref<T> Find(const std::string& address) {
        return CvnHost::FindElement(Host().Root(), address).as<T>();
    }
    // What the element shows, as the tree prints it.
    std::string Text(const std::string& address) { return CvnHost::ShownText(Find(address)).ToUtf8(); }
    bool Collapsed(const std::string& address) { return CvnHost::IsCollapsed(Find(address)); }

private:
    Platform::ref<Windows::UI::Xaml::Controls::Frame> frame_;
};

} // namespace CvnShellTest
