// The Forte microphone page over the Forte microphone of the microphones scenario: its seven
// switches shown, enabled and set as the effect's flags say, headed by the maker's labels read
// once, and each writing its own member.
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/AttachedServices.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Controls::ToggleSwitch;

const std::string kDevice = "device[Forte Microphone]";
// No trailing dot here, unlike the fixture's kEffect: Member() adds it, and the bare path also
// serves to replace the whole effect and to announce changes on it.
const std::string kForte = kDevice + ".FtCaptureApoEffect";

// The switches in document order, by the names of their members.
struct Feature {
    const char* enable;
    const char* flags; // IsForteMic<flags>Visible, IsForteMic<flags>Support (Howling: IsForte...)
    const char* header;
    const char* name;
};
// A row's index is also the switch's index on the page and its digit in States(), so moving or
// adding a row changes the expected strings and the literal indices in the tests.
const Feature kFeatures[] = {
    {"ForteMicBFEnable", "MicBF", "Forte Beam Forming", "Beam Forming"},
    {"ForteMicAECEnable", "MicAEC", "Forte Echo Cancellation", "Acoustic Echo Cancellation"},
    {"ForteMicFFPEnable", "MicFFP", "Forte Far Field", "Far Field Pickup"},
    {"ForteMicKSSEnable", "MicKSS", "Forte Keystroke", "Keystroke Suppression"},
    {"ForteMicVREnable", "MicVR", "Forte Voice Recognition", "Voice Recognition"},
    {"ForteMicBYPASSEnable", "MicBYPASS", "Forte Bypass", "Bypass All Processing"},
    {"ForteHowlingEnable", "Howling", "Howling Detection", "Mute"},
};
std::string Member(const char* name) {
    return kForte + "." + name;
}
// The first row gives the member IsForteMicBFVisible, the last IsForteHowlingVisible, whose flags
// part carries no "Mic".
std::string VisibleFlag(const Feature& f) {
    return Member((std::string("IsForte") + f.flags + "Visible").c_str());
}
std::string SupportFlag(const Feature& f) {
    return Member((std::string("IsForte") + f.flags + "Support").c_str());
}

class ForteMicPageTest : public MicrophonePageTest {
protected:
    std::string Scenario() const override { return "microphones"; }
    ref<FrameworkElement> Open(const std::string& device = "Forte Microphone") {
        return MicrophonePageTest::Open(L"ForteMicPage", device);
    }
    // Looked up afresh on each call, so after a second Open() it finds the new page's switch.
    // OfType() also returns hidden elements, so an index keeps its switch while others are
    // collapsed; at() throws if there are too few.
    ref<ToggleSwitch> Switch(size_t i) { return OfType("ToggleSwitch").at(i).as<ToggleSwitch>(); }
    std::string Header(size_t i) { return CvnHost::ValueText(Switch(i)->Header()).ToUtf8(); }
    // One digit per switch in the order of kFeatures, hidden and disabled ones included: "1000010"
    // means beam forming and bypass are on.
    std::string States() {
        std::string s;
        for (size_t i = 0; i < 7; ++i)
            s += Switch(i)->IsOn() ? '1' : '0';
        return s;
    }
};

TEST_F(ForteMicPageTest, EachSwitchIsShownAndEnabledAsItsFlagsSay) {
    Open();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";
    EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
    EXPECT_EQ(States(), "1000000");
    for (size_t i = 0; i < 7; ++i) {
        const auto& f = kFeatures[i];
        SCOPED_TRACE(f.enable);
        EXPECT_EQ(Header(i), f.header);
        EXPECT_EQ(Windows::UI::Xaml::Automation::AutomationProperties::GetName(Switch(i)).ToUtf8(), f.name);
        // An unsupported switch stays shown, disabled.
        EXPECT_EQ(Switch(i)->IsEnabled(), i != 3);
        struct Flags {
            bool visible, support;
        };
        // The first two pairs set the flags against each other, so a page that mixed up visibility
        // and support would fail. The last pair leaves the switch shown and enabled, which the
        // loop over all the switches below relies on.
        for (auto [visible, support] : {Flags{true, false}, Flags{false, true}, Flags{true, true}}) {
            SetCore(VisibleFlag(f), visible ? "true" : "false");
            SetCore(SupportFlag(f), support ? "true" : "false");
            EXPECT_EQ(CvnHost::IsShown(Switch(i)), visible) << visible << support;
            EXPECT_EQ(Switch(i)->IsEnabled(), support) << visible << support;
        }
        for (size_t other = 0; other < 7; ++other)
            EXPECT_TRUE(CvnHost::IsShown(Switch(other))) << "one switch's flags moved switch " << other;
    }
    // The 42 flag changes above (7 switches, 3 pairs, 2 flags) are the driver's and are not
    // listed; an entry here would be a write by the page.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(ForteMicPageTest, EachSwitchWritesOnlyItsOwnMemberOnce) {
    // The scenario leaves keystroke suppression unsupported and its switch disabled, so support is
    // set before the loop toggles it.
    SetCore(SupportFlag(kFeatures[3]), "true");
    Open();
    for (size_t i = 0; i < 7; ++i) {
        const auto& f = kFeatures[i];
        SCOPED_TRACE(f.enable);
        bool was = Switch(i)->IsOn();
        Simulate::Toggle(Switch(i));
        Host().Pump();
        // Comparing the whole list also catches a second write, such as the switch answering the
        // core's announcement. In the first round it covers the opening too, since nothing has
        // been taken since SetUp().
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{Member(f.enable) + " = " + (was ? "false" : "true")});
        EXPECT_EQ(CoreText(Member(f.enable)), was ? "false" : "true");
    }
    // Each switch was flipped once from the opening "1000000", so beam forming is now off and the
    // other six are on.
    EXPECT_EQ(States(), "0111111");
}

TEST_F(ForteMicPageTest, ANamedChangeReadsItsFlagAloneAndAnEmptyNameAllFlagsButNoLabel) {
    Open();
    // A failed write leaves the switch off while the core keeps beam forming on; only a read of
    // that flag brings the switch back.
    Run("core fail \"" + Member("ForteMicBFEnable") + "\" E_FAIL");
    Run("toggle @\"Forte Beam Forming\"", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos) << "the host reports the failure";
    EXPECT_EQ(CoreText(Member("ForteMicBFEnable")), "true") << "the core keeps its value";
    Run("core fail \"" + Member("ForteMicBFEnable") + "\" 0");
    // The label changes in the core after the page has read it; the Header(0) check near the end
    // shows that even an empty name does not fetch it.
    SetCore(kForte + ".ForteMicLabels.BFLabel", "Renamed");
    TakeCoreCalls();

    // The command announces a change without altering a value, so the switches show which flags
    // the page read. Beam forming gives it away: off on the page, still true in the core.
    Run("core changed \"" + kForte + "\" ForteMicAECEnable");
    EXPECT_EQ(States(), "0000000") << "another flag's name re-read beam forming";
    Run("core changed \"" + kForte + "\" IsSupport");
    EXPECT_EQ(States(), "0000000");
    Run("core changed \"" + kForte + "\" ForteMicBFEnable");
    EXPECT_EQ(States(), "1000000");

    TakeCoreCalls();             // the switch wrote back what it read
    Simulate::Toggle(Switch(5)); // the bypass, written once
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{Member("ForteMicBYPASSEnable") + " = true"});
    // Bypass is on in both places by now. The refused write turns only its switch off, so States()
    // gives "1000000" while the core still holds true, and the empty name has to bring the sixth
    // digit back.
    Run("core fail \"" + Member("ForteMicBYPASSEnable") + "\" E_FAIL");
    Run("toggle @\"Forte Bypass\"", true);
    TakeErrors();
    Run("core fail \"" + Member("ForteMicBYPASSEnable") + "\" 0");
    EXPECT_EQ(States(), "1000000");
    Run("core changed \"" + kForte + "\"");
    EXPECT_EQ(States(), "1000010") << "an empty name re-reads every flag";
    EXPECT_EQ(Header(0), "Forte Beam Forming") << "the labels are read once";
    TakeCoreCalls();
}

TEST_F(ForteMicPageTest, AReplacedEffectIsFollowedAndTheOldOneIsNoLongerHeard) {
    Open();
    // Holding the first effect lets the test change it after the device has been given another
    // one.
    auto old =
        Core()->GetValue(String::FromUtf8(kForte)).as<CvnAudioCore::AudioDevice::ApoEffect::RFtCaptureApoEffect>();
    // Voice recognition is on and beam forming visible, while nothing is said of echo
    // cancellation's visibility, which is why Switch(1) is expected to be hidden.
    Core()->AddDevice(LR"({"id": "{0.0.1.00000000}.{forte-2}", "name": "Second Forte", "flow": "capture",
        "formFactor": "Microphone", "FtCaptureApoEffect": {"IsSupport": true, "ForteMicVREnable": true,
        "IsForteMicBFVisible": true, "ForteMicLabels": {"BFLabel": "Other Beam Forming"}}})");
    Host().Pump();
    // The open page's device now shares the second device's effect, so a later change made through
    // the "Second Forte" path must reach this page.
    Core()->SetValue(String::FromUtf8(kForte), Core()->GetValue(L"device[Second Forte].FtCaptureApoEffect"));
    Host().Pump();
    EXPECT_EQ(States(), "0000100");
    EXPECT_FALSE(CvnHost::IsShown(Switch(1))) << "the new effect's flags";
    EXPECT_EQ(Header(0), "Forte Beam Forming") << "the headers keep their first texts";

    // If the page still listened to the old effect, the second digit would turn on and give
    // "0100100" here instead of "0000100".
    old->ForteMicAECEnable(true);
    Host().Pump();
    EXPECT_EQ(States(), "0000100");
    Core()->SetText(L"device[Second Forte].FtCaptureApoEffect.ForteMicAECEnable", L"true");
    Host().Pump();
    EXPECT_EQ(States(), "0100100");
    TakeCoreCalls();
}

TEST_F(ForteMicPageTest, WithoutLabelsOrWithoutTheEffectThePageKeepsItsMarkup) {
    // This has to come before Open(), because the labels are read while the page opens.
    Core()->SetValue(String::FromUtf8(kForte + ".ForteMicLabels"), nullptr);
    Open();
    // The first six are the headers the page has without labels. The last is the same as in
    // kFeatures, so that header reads alike with or without them.
    const char* markup[] = {"BF", "AEC", "FFP", "KSS", "VR", "BYPASS", "Howling Detection"};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(Header(i), markup[i]);
    EXPECT_EQ(Windows::UI::Xaml::Automation::AutomationProperties::GetName(Switch(6)), L"Mute");
    EXPECT_EQ(States(), "1000000") << "the flags are shown all the same";

    // An endpoint without the effect: the fixed texts only, and a toggle writes nothing.
    Open("Headset Microphone");
    EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
    EXPECT_EQ(Header(6), "Howling Detection");
    EXPECT_EQ(States(), "0000000");
    TakeCoreCalls();
    // Beam forming is the switch that would write first in the other tests; with no effect behind
    // it, moving it must leave the call list empty.
    Simulate::Toggle(Switch(0));
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(ForteMicPageTest, AFailingLabelReadWhileOpeningIsReportedAndTheNextVisitShowsEverything) {
    // The failure is set on a label that opening reads, so here it strikes a read, not a write as
    // in the tests above.
    Run("core fail \"" + kForte + ".ForteMicLabels.AECLabel\" E_FAIL");
    EXPECT_THROW(Open(), Platform::Exception) << "the navigation's update raises";
    Host().Pump();
    // The loop also passes when nothing was reported; it only demands that whatever was reported
    // carries the injected code.
    for (const auto& r : CvnTest::TakeReportedErrors())
        EXPECT_EQ(r.code, E_FAIL);

    Run("core fail \"" + kForte + ".ForteMicLabels.AECLabel\" 0");
    Open();
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(Header(i), kFeatures[i].header);
    EXPECT_EQ(States(), "1000000");
    // Nothing has been taken since SetUp(), so this covers the failed visit as well as the good
    // one.
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace MicrophonePageTests
