// The Lumet Dolby page: its switch follows the render effect's Dolby flag without writing it back,
// writes it once per toggle, moves to a new render effect, and keeps its texts without an endpoint.
#include "PlaybackPageFixture.h"
#include "support/HostProgram.h"

namespace PlaybackPageTests {
namespace {

using LumetDolbyRenderPageTest = PlaybackPageTest;

// Unlike a prefix, this is the full path of one member, so a log line is this text plus " = true"
// or " = false".
const std::string kDax = "device[Lumet Speakers].CvnRenderEffect.LumetDolbyDax2";

TEST_F(LumetDolbyRenderPageTest, TheSwitchOpensAsTheCoreHasItAndWritesOncePerToggle) {
    Start("vendors");
    // The scenario itself has the flag off, as the host test below expects, so a switch that opens
    // on must have read the core.
    CoreSet(kDax, "true");
    TakeCoreCalls();
    Open(L"LumetDolbyRenderPage", "Lumet Speakers");
    ExpectShown({{"DolbySwitch", L"IsOn", "True"},
                 {"EffectTitle", L"Text", "Sound Effects"},
                 {"DolbyNotice", nullptr, "shown"}});
    EXPECT_NE(Read("DolbyNotice", L"Text").find("Dolby"), std::string::npos);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing back";

    Simulate::Toggle(Find("DolbySwitch"));
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kDax + " = false"});
    EXPECT_EQ(CoreText(kDax), "false");
    Simulate::Toggle(Find("DolbySwitch"));
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{kDax + " = true"});

    // The driver's change shows, and the core keeps it.
    CoreSet(kDax, "false");
    EXPECT_EQ(Read("DolbySwitch", L"IsOn"), "False");
    // Had the switch written its earlier True back, the core would no longer hold false here.
    EXPECT_EQ(CoreText(kDax), "false");
}

TEST_F(LumetDolbyRenderPageTest, ANewRenderEffectMovesTheSwitchToIt) {
    Start("vendors");
    Open(L"LumetDolbyRenderPage", "Lumet Speakers");
    // Holding the old effect lets the test still change it once the device has another.
    auto old = Device("Lumet Speakers")->CvnRenderEffect();
    // Both devices now share one effect object, the Speakers' own. A change made through the
    // Speakers' path therefore reaches the Lumet page.
    Core()->SetValue(L"device[Lumet Speakers].CvnRenderEffect", Core()->GetValue(L"device[Speakers].CvnRenderEffect"));
    CoreSet("device[Speakers].CvnRenderEffect.LumetDolbyDax2", "true");
    EXPECT_EQ(Read("DolbySwitch", L"IsOn"), "True");
    old->LumetDolbyDax2(false); // the old object is followed no more
    old->LumetDolbyDax2(true);
    // Ends on false, the opposite of what the switch shows, so a page still listening to the old
    // object would be caught below.
    old->LumetDolbyDax2(false);
    Host().Pump();
    EXPECT_EQ(Read("DolbySwitch", L"IsOn"), "True");
    TakeCoreCalls();
    Simulate::Toggle(Find("DolbySwitch"));
    Host().Pump();
    // The write is logged under the Speakers' path, which shows that the toggle reached the new
    // object and not the old one.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"device[Speakers].CvnRenderEffect.LumetDolbyDax2 = false"});
}

TEST_F(LumetDolbyRenderPageTest, WithoutAnEndpointTheTextsShowAndTheSwitchWritesNothing) {
    Start("vendors");
    NavigateTo(L"LumetDolbyRenderPage", nullptr);
    ExpectShown({{"EffectTitle", L"Text", "Sound Effects"}, {"DolbySwitch", L"IsOn", "False"}});
    EXPECT_NE(Read("DolbyNotice", L"Text").find("Dolby"), std::string::npos);
    // The switch can still be toggled, but there is no effect to receive the value.
    Simulate::Toggle(Find("DolbySwitch"));
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST(LumetDolbyRenderPageHost, APersonTurnsTheLumetSpeakersDolbyOn) {
    // Choosing row 3 of the device list, instead of navigating directly, also tests the way from
    // the list to the page. The final "core calls" prints the log that the last check searches.
    auto r = CvnTest::RunHostProgram("--scenario vendors --script in", R"(select PlaybackDevicesPageListView 3
expect DolbySwitch IsOn False
toggle DolbySwitch
expect core "device[Lumet Speakers].CvnRenderEffect.LumetDolbyDax2" true
core calls
)");
    EXPECT_EQ(r.status, 0) << r.err << r.out;
    EXPECT_NE(r.out.find(kDax + " = true"), std::string::npos) << r.out;
}

} // namespace
} // namespace PlaybackPageTests
