// The companion applications' images: a press of any pointer on one launches its application's
// URI at once, once per press and at every press, whether or not an application takes it.
#include "PlaybackPageFixture.h"
#include "appmodel/Launcher.h"

namespace PlaybackPageTests {
namespace {

using CompanionAppLaunchTest = PlaybackPageTest;
using Windows::Devices::Input::PointerDeviceType;
using Windows::System::Launcher;

std::vector<std::string> Launched() {
    std::vector<std::string> uris;
    for (auto& uri : Launcher::LaunchedUris())
        uris.push_back(uri->AbsoluteUri().ToUtf8());
    Launcher::ResetState();
    return uris;
}

TEST_F(CompanionAppLaunchTest, EveryPressOnAnImageLaunchesItsApplication) {
    struct Case {
        const char* scenario;
        const wchar_t* page;
        const char* setup; // installs the application
        const char* image;
        const char* uri;
    };
    const Case cases[] = {
        {"pelora", L"PeloraDtsRenderPage", "core set app.HasDTSCustomAppInstalled true", "DtsCustomAppTile",
         "dtspostprocessing.entrylevelgaming:"},
        {"pelora", L"PeloraDtsRenderPage", "core set app.HasDTSHPXv1AppInstalled true", "DtsHpxV1AppTile",
         "dtspostprocessing.hpxv1:"},
        {"pelora", L"PeloraDtsRenderPage", "core set app.HasDTSUltraAppInstalled true", "DtsUltraAppTile",
         "dtspostprocessing.dtsxultra:"},
        {"pelora", L"PeloraDtsRenderPage", "core set app.HasDTSAudioProcessingAppInstalled true",
         "DtsAudioProcessingAppTile", "dtspostprocessing.dtsaudioprocessing:"},
        {"zint", L"PeloraZintRenderPage", "core set app.HasNahimicTonarium3AppInstalled true", "Tonarium3LaunchImage",
         "a-volute.tonarium3:"},
        {"zint", L"PeloraZintRenderPage", "core set app.HasNahimicEcholens3AppInstalled true", "Echolens3LaunchImage",
         "a-volute.echolens3:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        Start(c.scenario);
        Run(c.setup);
        Open(c.page, "Speakers");
        Launched();
        auto image = Find(c.image);
        ASSERT_TRUE(Visible(c.image));

        // On the press, before any release, of a mouse's left or right button, a touch or a pen.
        Simulate::PressPointer(image);
        EXPECT_EQ(Launched(), std::vector<std::string>{c.uri}) << "the left button's press";
        Simulate::ReleasePointer(image);
        EXPECT_EQ(Launched(), std::vector<std::string>{}) << "the release launches nothing";
        Simulate::PressPointer(image, Simulate::MouseButton::Right);
        Simulate::ReleasePointer(image);
        for (auto device : {PointerDeviceType::Touch, PointerDeviceType::Pen}) {
            Simulate::PressPointer(image, device);
            Simulate::ReleasePointer(image);
        }
        // A second press right after the first launches again.
        Simulate::PressPointer(image);
        Simulate::ReleasePointer(image);
        Host().Pump();
        EXPECT_EQ(Launched(), std::vector<std::string>(4, c.uri));
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
        TearDown();
    }
}

} // namespace
} // namespace PlaybackPageTests
