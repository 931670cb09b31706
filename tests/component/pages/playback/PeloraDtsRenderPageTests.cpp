// The Pelora DTS page: each application's picture and tile follow its installed flag while the
// page is open, and the sound-effects box swaps its two areas once the core has the new value.
#include "PlaybackPageFixture.h"
#include "support/HostProgram.h"
#include "xaml/Controls/CheckBox.h"

namespace PlaybackPageTests {
namespace {

using PeloraDtsRenderPageTest = PlaybackPageTest;

// Core path of the flag behind the effects box. It serves both as the address for CoreSet and
// "core fail" and as the start of the expected journal entry, so kSysFx + " = false" matches a
// write of false only while path and journal use the same spelling.
const std::string kSysFx = "device[Speakers].CvnRenderEffect.SysFxDisabled";

// Takes the scenario as it stands, so the expected rows depend on its installed flags: two
// applications on, two off. The empty journal at the end shows that filling the box from the core
// does not come back as a write.
TEST_F(PeloraDtsRenderPageTest, OpensWithTheInstalledApplicationsAndWritesNothing) {
    Start("pelora");
    Open(L"PeloraDtsRenderPage", "Speakers");
    ExpectShown({{"EffectTitle", L"Text", "Sound Effects"},
                 {"DisableEffectsCheckBox", L"Content", "Disable all sound effects"},
                 {"DisableEffectsCheckBox", L"IsChecked", "False"},
                 {"EffectsOnArea", nullptr, "shown"},
                 {"EffectsOffArea", nullptr, "hidden"},
                 {"DtsCustomAppImage", nullptr, "shown"},
                 {"DtsCustomAppTile", nullptr, "shown"},
                 {"DtsHpxV1AppImage", nullptr, "hidden"},
                 {"DtsHpxV1AppTile", nullptr, "hidden"},
                 {"DtsUltraAppImage", nullptr, "shown"},
                 {"DtsUltraAppTile", nullptr, "shown"},
                 {"DtsAudioProcessingAppImage", nullptr, "hidden"},
                 {"DtsAudioProcessingAppTile", nullptr, "hidden"}});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

// Shows that the flags are followed live: the page is opened once with all four off, and each is
// then switched on without navigating again.
TEST_F(PeloraDtsRenderPageTest, EachApplicationsTwoImagesFollowItsFlagWhileThePageIsOpen) {
    struct Case {
        const char* flag;
        const char* image;
        const char* tile;
    };
    const Case cases[] = {
        {"HasDTSCustomAppInstalled", "DtsCustomAppImage", "DtsCustomAppTile"},
        {"HasDTSHPXv1AppInstalled", "DtsHpxV1AppImage", "DtsHpxV1AppTile"},
        {"HasDTSUltraAppInstalled", "DtsUltraAppImage", "DtsUltraAppTile"},
        {"HasDTSAudioProcessingAppInstalled", "DtsAudioProcessingAppImage", "DtsAudioProcessingAppTile"},
    };
    Start("pelora");
    // The scenario already has two of the applications installed, so all four flags are cleared
    // before the page opens. Otherwise the first "hidden" check of those two would fail.
    for (const auto& c : cases)
        CoreSet(std::string("app.") + c.flag, "false");
    Open(L"PeloraDtsRenderPage", "Speakers");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        ExpectShown({{c.image, nullptr, "hidden"}, {c.tile, nullptr, "hidden"}});
        CoreSet(std::string("app.") + c.flag, "true");
        ExpectShown({{c.image, nullptr, "shown"}, {c.tile, nullptr, "shown"}});
        // Both pointers go into the same array, so comparing them picks the entries after the
        // current one. Flags switched on in earlier rounds stay on: in the second round the first
        // application is already shown, and just the third and fourth must still be hidden.
        for (const auto& other : cases)
            if (&other != &c && &other > &c)
                ExpectShown({{other.image, nullptr, "hidden"}, {other.tile, nullptr, "hidden"}});
    }
    // The loop covers the change from hidden to shown; this covers the way back, on one
    // application.
    CoreSet("app.HasDTSUltraAppInstalled", "false");
    ExpectShown({{"DtsUltraAppImage", nullptr, "hidden"}, {"DtsUltraAppTile", nullptr, "hidden"}});
    // The title, the box and the areas stay whatever is installed.
    ExpectShown({{"EffectTitle", nullptr, "shown"},
                 {"DisableEffectsCheckBox", nullptr, "shown"},
                 {"EffectsOnArea", nullptr, "shown"}});
}

// Starts with the flag at true, so that unchecking the box is a real change and the page's first
// update has to show the off area.
TEST_F(PeloraDtsRenderPageTest, TheEffectsBoxWritesOnceAndTheAreasSwapWhenTheCoreHasTheValue) {
    Start("pelora");
    CoreSet(kSysFx, "true");
    Open(L"PeloraDtsRenderPage", "Speakers");
    ExpectShown({{"DisableEffectsCheckBox", L"IsChecked", "True"},
                 {"EffectsOffArea", nullptr, "shown"},
                 {"EffectsOnArea", nullptr, "hidden"}});
    // Empties the journal, so that the next comparison sees just what the uncheck caused.
    TakeCoreCalls();

    Run("uncheck DisableEffectsCheckBox");
    // The whole journal is compared with a single entry, so a second write, for instance one
    // caused by the core's notification coming back to the box, fails here.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kSysFx + " = false"});
    ExpectShown({{"EffectsOffArea", nullptr, "hidden"}, {"EffectsOnArea", nullptr, "shown"}});

    // A write the core refuses leaves the areas as the core has them.
    Run("core fail \"" + kSysFx + "\" 0x80004005");
    Run("check DisableEffectsCheckBox", true);
    // 0x80004005 is E_FAIL, the code given to "core fail" above; finding it in the error text
    // shows that the core's own code gets through.
    EXPECT_NE(TakeErrors().find("80004005"), std::string::npos);
    // The value is still the false written by the uncheck above, and the areas follow that value
    // and not the click.
    EXPECT_EQ(CoreText(kSysFx), "false");
    ExpectShown({{"EffectsOffArea", nullptr, "hidden"}, {"EffectsOnArea", nullptr, "shown"}});

    // So does a box the platform leaves undetermined: it writes false.
    Run("core fail \"" + kSysFx + "\" 0");
    TakeCoreCalls();
    // A null reference is the third state of the nullable IsChecked. It is set on the control
    // itself, and the pump after it lets the page react before the journal is read.
    Find<Windows::UI::Xaml::Controls::CheckBox>("DisableEffectsCheckBox")->IsChecked(nullptr);
    Host().Pump();
    // The core already holds false at this point, so the entry also shows that a write is made and
    // recorded even when it changes nothing.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kSysFx + " = false"});
}

// The installed flags belong to the application and not to an endpoint, so the tile shows without
// one. The two areas depend on the endpoint's effect, and with none to read neither is shown,
// whereas with an endpoint one of the two is.
TEST_F(PeloraDtsRenderPageTest, WithoutAnEndpointTheApplicationsStillShowAndTheBoxWritesNothing) {
    Start("pelora");
    NavigateTo(L"PeloraDtsRenderPage", nullptr);
    ExpectShown({{"DtsUltraAppTile", nullptr, "shown"},
                 {"EffectsOnArea", nullptr, "hidden"},
                 {"EffectsOffArea", nullptr, "hidden"},
                 {"EffectTitle", L"Text", "Sound Effects"}});
    Run("check DisableEffectsCheckBox");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

// Runs the host as a program with the script as its input, so the page is reached through the
// device list and not through the fixture. The first tile is started by press and release, the
// second by a touch press with no release in the script.
TEST(PeloraDtsRenderPageHost, APersonStartsTheDtsUltraApplicationFromThePeloraSpeakers) {
    auto r = CvnTest::RunHostProgram("--scenario pelora --script in", R"(select PlaybackDevicesPageListView 0
expect DtsUltraAppTile Visibility Visible
press DtsUltraAppTile
release DtsUltraAppTile
press DtsCustomAppTile touch
launches
)");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    // Both launches are searched for as one string, so they must be listed in this order with
    // nothing between them.
    EXPECT_NE(r.out.find("dtspostprocessing.dtsxultra:\ndtspostprocessing.entrylevelgaming:\n"), std::string::npos)
        << r.out;
}

} // namespace
} // namespace PlaybackPageTests
