#pragma once
// The settings tabs on their own: the host started without a main page, a bare frame as the
// window's content, navigated to a page by class name as the main page's content frame does.
#include <string>

#include "support/PageFrameFixture.h"

namespace CvnShellTest {

class SettingsPageTest : public CvnTest::PageFrameFixture {
protected:
    // The core's values the page reads on navigation, as "core set" lines, go before Show.
    void Start(const std::string& scenario = "") { StartWithoutMainPage(scenario); }

    // Navigates the frame to "CvnAudioComponent." + page and runs the layout pass.
    void Show(const wchar_t* page) { NavigateTo(page); }

    Platform::ref<Platform::Object> ShownPage() const { return PageFrame()->Content(); }
    static std::string TagOf(const Platform::ref<Platform::Object>& page) {
        return Platform::unbox<Platform::String>(page.as<Windows::UI::Xaml::FrameworkElement>()->Tag()).ToUtf8();
    }
};

} // namespace CvnShellTest
