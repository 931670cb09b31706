// The DTS and Dolby playback pages: the DTS heading set by the first update at Loading, with or
// without an endpoint, and the Dolby page's markup as it stands, neither touching the core.
#include "PlaybackPageFixture.h"
#include "support/HostProgram.h"

namespace PlaybackPageTests {
namespace {

using DtsRenderPageTest = PlaybackPageTest;

TEST_F(DtsRenderPageTest, TheHeadingIsSetAtLoadingWithOrWithoutAnEndpoint) {
    Start("laptop");
    for (const bool withDevice : {true, false}) {
        SCOPED_TRACE(withDevice ? "with the speakers" : "without an endpoint");
        PageFrame()->Navigate({L"CvnAudioComponent.DtsRenderPage", Windows::UI::Xaml::Interop::TypeKind::Custom},
                              withDevice ? ref<Platform::Object>(Device("Speakers")) : nullptr);
        EXPECT_EQ(Read("DtsTitle", L"Text"), "null") << "the navigation itself updates nothing";
        Host().Pump();
        EXPECT_EQ(Read("DtsTitle", L"Text"), "DTS Sound Effects");
    }
    // No change of the core reaches the static text.
    CoreSet("device[Speakers].SupportCvnSoundEffect", "false");
    Run("core changed device[Speakers]");
    EXPECT_EQ(Read("DtsTitle", L"Text"), "DTS Sound Effects");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(DtsRenderPageTest, TheDolbyPageShowsItsMarkupWithAnyEndpointOrNone) {
    Start("vendors");
    for (const char* device : {"Dolby Speakers", "Speakers", ""}) {
        SCOPED_TRACE(device);
        if (*device)
            Open(L"DolbyWrcPage", device);
        else
            NavigateTo(L"DolbyWrcPage", nullptr);
        ExpectShown({{"DolbyTitle", L"Text", "Dolby Audio"}, {"DolbyNotice", nullptr, "shown"}});
    }
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST(DtsRenderPageHost, TheLaptopsSpeakersAndTheDolbySpeakersReachTheirPages) {
    auto dts = CvnTest::RunHostProgram("--scenario laptop --script in", R"(select PlaybackDevicesPageListView 0
expect DtsTitle Text "DTS Sound Effects"
)");
    EXPECT_EQ(dts.status, 0) << dts.err << dts.out;
    auto dolby = CvnTest::RunHostProgram("--scenario vendors --script in", R"(select PlaybackDevicesPageListView 2
expect DolbyTitle Text "Dolby Audio"
)");
    EXPECT_EQ(dolby.status, 0) << dolby.err << dolby.out;
}

} // namespace
} // namespace PlaybackPageTests
