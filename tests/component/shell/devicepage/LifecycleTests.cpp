// The device page's own handlers: the boost buttons, the service's resume while the page is
// shown, and a navigation parameter that is no endpoint.
#include "DevicePageFixture.h"
#include "runtime/Box.h"
#include "support/ReportedErrors.h"

namespace DevicePageTests {
namespace {

using LifecycleTest = DevicePageTest;

TEST_F(LifecycleTest, TheBoostButtonsStepTheBoostAndItsTextFollows) {
    Open("Microphone"); // boost 1 of 3
    struct Step {
        const char* button;
        const char* call;
        const char* boost;
    };
    // The page asks for the step; the core keeps the boost in its range.
    const Step steps[] = {{"ButtonMicBoostUp", "device[Microphone].StepMicBoost(1)", "2"},
                          {"ButtonMicBoostUp", "device[Microphone].StepMicBoost(1)", "3"},
                          {"ButtonMicBoostUp", "device[Microphone].StepMicBoost(1)", "3"},
                          {"ButtonMicBoostDown", "device[Microphone].StepMicBoost(-1)", "2"}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.button);
        Simulate::Click(Find(s.button));
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{s.call});
        EXPECT_EQ(CoreText("device[Microphone].MicBoostNum"), s.boost);
        EXPECT_EQ("\"" + Shown(Find("@\"Microphone Boost\"#2"), L"Text") + "\"",
                  CoreText("device[Microphone].MicBoostStr"));
    }
}

TEST_F(LifecycleTest, TheServicesResumeRefreshesTheShownPageOnly) {
    auto speakers = Open("Speakers");
    auto earProtection = [](const ref<FrameworkElement>& page) {
        return Showing(page, "Ear Protection") ? "shown" : "collapsed";
    };
    // A value only the first update reads waits for the next one.
    Core()->SetText(L"device[Speakers].EarProtectionSupport", L"true");
    Host().Pump();
    EXPECT_STREQ(earProtection(speakers), "collapsed");
    Core()->SuspendService();
    Core()->ResumeService();
    Host().Pump();
    EXPECT_STREQ(earProtection(speakers), "shown");

    // Navigated from, the page no longer listens; the page shown now does.
    auto headphones = Open("Headphones");
    EXPECT_STREQ(earProtection(headphones), "shown");
    Core()->SetText(L"device[Speakers].EarProtectionSupport", L"false");
    Core()->SetText(L"device[Headphones].EarProtectionSupport", L"false");
    Core()->SuspendService();
    Core()->ResumeService();
    Host().Pump();
    EXPECT_STREQ(earProtection(speakers), "shown");
    EXPECT_STREQ(earProtection(headphones), "collapsed");

    // A page that is gone leaves nothing behind to answer the event.
    speakers = nullptr;
    headphones = nullptr;
    Open("Microphone");
    Core()->SuspendService();
    Core()->ResumeService();
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(LifecycleTest, AResumeRaisedOnTheCoresThreadRefreshesThePageOnTheUiThread) {
    auto speakers = Open("Speakers");
    Core()->SetText(L"device[Speakers].EarProtectionSupport", L"true");
    Host().Pump();
    Core()->RaiseOnCoreThread(true);
    Core()->SuspendService();
    Core()->ResumeService();
    Core()->WaitForCoreThread();
    Core()->RaiseOnCoreThread(false);
    EXPECT_FALSE(Showing(speakers, "Ear Protection")) << "the update waits for the UI thread";
    Host().Pump();
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u) << "nothing touched the page off the UI thread";
    EXPECT_TRUE(Showing(speakers, "Ear Protection"));
}

TEST_F(LifecycleTest, AParameterThatIsNoEndpointLeavesThePageEmpty) {
    const ref<Platform::Object> parameters[] = {nullptr, Platform::box(String(L"Speakers")),
                                                CvnAudioCore::RAudioCore::Instance()->Skin()};
    for (const auto& parameter : parameters) {
        SCOPED_TRACE(parameter ? CvnHost::TypeLabel(*parameter).ToUtf8() : "null");
        auto page = Open(parameter);
        EXPECT_EQ(AllFrames(page, nullptr), std::vector<std::string>(kFrames.size()));
        EXPECT_FALSE(Showing(page, "Auto Gain Control"));
        // What is left to move writes nowhere.
        ref<Windows::UI::Xaml::Controls::Slider> volume;
        CvnHost::ForEachElement(page, [&](const ref<UIElement>& e, int) {
            if (!volume) volume = e.try_as<Windows::UI::Xaml::Controls::Slider>();
            return !volume;
        });
        ASSERT_TRUE(volume);
        Simulate::DragSlider(volume, 0.5);
        Simulate::Click(FindIn(page, "@Mute"));
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    }
}

} // namespace
} // namespace DevicePageTests
