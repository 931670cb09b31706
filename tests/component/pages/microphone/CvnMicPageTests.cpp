// The plain microphone page over the headset microphone of the microphones scenario: what it shows
// of the capture effect, what the user's edits write, and what is read only once per visit.
#include <string>
#include <vector>

#include "MicrophonePageFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace MicrophonePageTests {
namespace {

using Windows::UI::Xaml::Visibility;
using Windows::UI::Xaml::Controls::Control;
using Windows::UI::Xaml::Controls::Slider;
using Windows::UI::Xaml::Controls::ToggleSwitch;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;

const std::string kHeadset = "device[Headset Microphone]";
// Ends in a dot, ready for a member name. The device's name contains a space, so scripts that use
// this path have to put it in quotes.
const std::string kCapture = kHeadset + ".CvnCaptureEffect.";

// Controls are found by type and position in the document, so adding or moving one on the page
// shifts the indexes used here. The helpers search anew at each call, which matters in tests that
// open the page twice: a helper called after the second Open reads the new page.
class CvnMicPageTest : public MicrophonePageTest {
protected:
    std::string Scenario() const override { return "microphones"; }
    // The base has to be set up before the core can be written. The skin flag must be in place
    // before a test opens the page, because the page reads it once per visit, and the calls are
    // dropped so that each test starts with an empty record.
    void SetUp() override {
        MicrophonePageTest::SetUp();
        // The alternative edition shows the noise-suppression switch beside the check box.
        SetCore("skin.IsAltMainEdition", "true");
        TakeCoreCalls();
    }
    ref<FrameworkElement> Open(const std::string& device = "Headset Microphone") {
        return MicrophonePageTest::Open(L"CvnMicPage", device);
    }
    // In document order: noise suppression, beam forming, echo cancellation.
    ref<UIElement> Switch(size_t i) { return OfType("ToggleSwitch").at(i); }
    // In document order: noise suppression, far-field pickup, disable effects.
    ref<UIElement> Box(size_t i) { return OfType("CheckBox").at(i); }
    ref<UIElement> GainSlider() { return OfType("Slider").at(0); }

    // What a two-way control shows, as the core writes its value.
    static std::string Value(const ref<UIElement>& e) {
        // The result is comparable with the core's own text: a switch or box gives "true" or
        // "false", and a slider is cut to a whole number, so 10.0 reads "10". A box in the null
        // state reads "false".
        if (auto s = e.try_as<ToggleSwitch>()) return s->IsOn() ? "true" : "false";
        if (auto s = e.try_as<Slider>()) return std::to_string(static_cast<int>(s->Value()));
        auto v = e.as<ToggleButton>()->IsChecked();
        return v && v->Value() ? "true" : "false";
    }
    // Looks at the element's own property only: a control inside a collapsed grid or panel can
    // still answer false, which is why several tests ask about an ancestor instead.
    static bool Collapsed(const ref<UIElement>& e) { return e->Visibility() == Visibility::Collapsed; }
};

TEST_F(CvnMicPageTest, EachControlWritesItsMemberOnceAndFollowsTheCore) {
    SetCore(kHeadset + ".AecNeedsRestart", "false");
    Open();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "opening writes nothing";

    enum Kind { kSwitch, kBox, kSlider };
    struct Case {
        Kind kind;
        size_t index;
        const char* member;
        const char* shown;     // as the scenario has it
        const char* edited;    // what the user's edit writes
        const char* coreValue; // the driver's change afterwards
        size_t writes;         // the one member's writes per change: two controls share noise suppression
    };
    // Rows share one page and run in order. Rows 0 and 3 edit the same member through different
    // controls; the second finds "true" again because the first ends with the core setting it
    // back.
    const Case cases[] = {
        {kSwitch, 0, "CvnNoiseSuppression", "true", "false", "true", 2},
        {kSwitch, 1, "CvnBeamForming", "false", "true", "false", 1},
        {kSwitch, 2, "CvnAcousticEchoCancellation", "false", "true", "false", 1},
        {kBox, 0, "CvnNoiseSuppression", "true", "false", "true", 2},
        {kBox, 1, "CvnFfpEnabled", "true", "false", "true", 1},
        {kBox, 2, "SysFxDisabled", "false", "true", "false", 1},
        {kSlider, 0, "CvnFfpOutputGain", "10", "15", "3", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        auto control = c.kind == kSwitch ? Switch(c.index) : c.kind == kBox ? Box(c.index) : GainSlider();
        ASSERT_TRUE(CvnHost::IsShown(control));
        EXPECT_EQ(Value(control), c.shown);
        const std::string member = kCapture + c.member;

        // The dragged value has to match the edited text of the slider's row, "15".
        if (c.kind == kSlider)
            Simulate::DragSlider(control.as<Slider>(), 15);
        else
            Simulate::Toggle(control);
        Host().Pump();
        // Builds the expected list as that many copies of one call. For noise suppression the
        // edited control writes once, and the other control, moved by the core's announcement,
        // writes the same value again.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>(c.writes, member + " = " + c.edited));
        EXPECT_EQ(CoreText(member), c.edited);

        // Now the core makes the change, and each control bound to the member moves and writes the
        // value back: two calls of "true" for noise suppression, one call of "3" for the gain.
        SetCore(member, c.coreValue);
        EXPECT_EQ(Value(control), c.coreValue);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>(c.writes, member + " = " + c.coreValue))
            << "the control writes the core's own value back";

        // Checked after every row, so no edit may disable another control, whatever the values are
        // at that point.
        for (auto& other : OfType("ToggleSwitch"))
            EXPECT_TRUE(other.as<Control>()->IsEnabled());
        for (auto& other : OfType("CheckBox"))
            EXPECT_TRUE(other.as<Control>()->IsEnabled());
        EXPECT_TRUE(GainSlider().as<Control>()->IsEnabled()) << "far-field pickup off leaves the gain usable";
    }
    EXPECT_EQ(Value(Switch(0)), Value(Box(0))) << "both noise-suppression controls show the one value";
}

TEST_F(CvnMicPageTest, VisibilityFlagsAndTheEchoPicturesFollowTheCore) {
    SetCore(kHeadset + ".AecNeedsRestart", "false");
    Open();
    // Echo cancellation and far-field pickup are hidden together with the panel around them, so
    // the panel is what gets compared.
    auto echoPanel = Ancestor(Switch(2), "StackPanel");
    auto farFieldPanel = Ancestor(Box(1), "StackPanel");
    auto images = OfType("Image");
    ASSERT_EQ(images.size(), 2u);
    struct Case {
        const char* member;
        std::vector<ref<UIElement>> shows;
        bool initially;
    };
    // The last row uses the value and not a visibility flag: the two pictures appear while echo
    // cancellation is on, and start hidden.
    const Case cases[] = {
        {"CvnNoiseSuppressionVisible", {Switch(0), Box(0)}, true},
        {"CvnBeamFormingVisible", {Switch(1)}, true},
        {"CvnAcousticEchoCancellationVisible", {echoPanel}, true},
        {"IsCvnFFPVisible", {farFieldPanel}, true},
        {"CvnAcousticEchoCancellation", images, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        for (bool on : {c.initially, !c.initially, c.initially}) {
            // The first pass writes only if the core does not yet hold the starting value. With
            // CvnBeamFormingVisible, which starts at "true", the first pass writes nothing, the
            // second sets false, and the third finds "false" in the core and sets true again.
            if (on != c.initially || CoreText(kCapture + c.member) != (on ? "true" : "false"))
                SetCore(kCapture + c.member, on ? "true" : "false");
            for (auto& e : c.shows)
                EXPECT_EQ(Collapsed(e), !on) << "with the member " << on;
        }
    }
}

TEST_F(CvnMicPageTest, EditionGridsAndTheUsbFlagAreReadOncePerVisit) {
    // Undoes the flag from SetUp, so that the first visit sees neither edition.
    SetCore("skin.IsAltMainEdition", "false");
    Open();
    auto altGrid = Ancestor(Switch(0), "Grid");
    auto halvorGrid = Ancestor(OfType("Image").at(0), "Grid");
    auto effectsBox = Box(2);
    EXPECT_TRUE(Collapsed(altGrid));
    EXPECT_TRUE(Collapsed(halvorGrid));
    EXPECT_TRUE(CvnHost::IsShown(effectsBox));

    SetCore("skin.IsAltMainEdition", "true");
    SetCore("skin.IsHalvorEdition", "true");
    SetCore(kHeadset + ".IsCvnUSB", "true");
    // The device and its effect are announced as a whole, with no single member named, and even
    // that must not make the page read these flags again.
    Core()->RaisePropertyChanged(String::FromUtf8(kHeadset));
    Core()->RaisePropertyChanged(String::FromUtf8(kCapture.substr(0, kCapture.size() - 1)));
    Host().Pump();
    EXPECT_TRUE(Collapsed(altGrid));
    EXPECT_TRUE(Collapsed(halvorGrid));
    EXPECT_TRUE(CvnHost::IsShown(effectsBox)) << "not until the next visit";

    Open();
    // The elements are looked up again, because the grids held above belong to the first visit.
    EXPECT_FALSE(Collapsed(Ancestor(Switch(0), "Grid")));
    EXPECT_FALSE(Collapsed(Ancestor(OfType("Image").at(0), "Grid")));
    EXPECT_TRUE(Collapsed(Box(2))) << "the maker's USB device keeps its system effects";
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(CvnMicPageTest, WithoutACaptureEffectOnlyTextsAndOneTimeValuesAreSet) {
    // The test depends on this device having no capture effect, so the scenario is checked first.
    ASSERT_EQ(Device("Preset Microphone")->CvnCaptureEffect(), nullptr);
    Open("Preset Microphone");
    EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
    EXPECT_FALSE(Collapsed(Ancestor(Switch(0), "Grid"))) << "the skin's grid";
    EXPECT_EQ(Switch(0).as<ToggleSwitch>()->Header().as<Platform::IBox<String>>()->Value(), L"Noise Suppression");
    EXPECT_EQ(Switch(1).as<ToggleSwitch>()->Header().as<Platform::IBox<String>>()->Value(), L"Beam Forming");
    EXPECT_EQ(CvnHost::ValueText(*CvnHost::ReadProperty(Box(0), L"AutomationProperties.Name")).ToUtf8(),
              "Microphone Noise Suppression");
    EXPECT_EQ(CvnHost::ValueText(*CvnHost::ReadProperty(GainSlider(), L"AutomationProperties.Name")).ToUtf8(),
              "Long Distance Recording");
    EXPECT_EQ(Text("@\"Changes apply when an application next starts recording.\""),
              "Changes apply when an application next starts recording.");
    // The effect's controls keep their markup values.
    EXPECT_TRUE(Collapsed(Switch(0)));
    EXPECT_TRUE(Collapsed(Box(0)));
    EXPECT_TRUE(Collapsed(Ancestor(Switch(2), "StackPanel")));
    // 0 is the slider's own starting value; the headset microphone's effect would have given 10.
    EXPECT_EQ(Value(GainSlider()), "0");
    auto effectsBox = Box(2);
    ASSERT_TRUE(CvnHost::IsShown(effectsBox));
    // The box is shown and reacts to the user even here, so the missing effect, not a disabled
    // control, has to account for the empty record.
    Simulate::Toggle(effectsBox);
    Host().Pump();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << "no effect, nothing written";
}

TEST_F(CvnMicPageTest, AFailingWriteIsReportedAndTheCoresNextAnnouncementPutsTheSliderBack) {
    Open();
    const std::string member = kCapture + "CvnFfpOutputGain";
    Run("core fail \"" + member + "\" E_FAIL");
    Run("set @\"Long Distance Recording\"#2 14", true);
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(CoreText(member), "10") << "the core keeps its value";
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{member + " = 14"});

    // The failure has to be lifted first, since the slider goes back from 14 to 10 and writes 10
    // on the way.
    Run("core fail \"" + member + "\" 0\ncore changed \"" + kCapture.substr(0, kCapture.size() - 1) +
        "\" CvnFfpOutputGain");
    EXPECT_EQ(Value(GainSlider()), "10");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{member + " = 10"}) << "the core's own value, once";
}

TEST_F(CvnMicPageTest, AGainOutsideTheCoresRangeIsRefused) {
    Open();
    const std::string member = kCapture + "CvnFfpOutputGain";
    // These are the nearest whole numbers outside 0 to 20, so they test both ends of the range.
    // Each refusal has to leave the stored 10 untouched.
    for (const char* bad : {"-1", "21"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Core()->SetText(String::FromUtf8(member), String::FromUtf8(bad)), Platform::Exception);
        EXPECT_EQ(CoreText(member), "10");
    }
    auto slider = GainSlider().as<Slider>();
    EXPECT_EQ(slider->Minimum(), 0.0);
    EXPECT_EQ(slider->Maximum(), 20.0) << "the slider covers the core's whole range";
}

TEST_F(CvnMicPageTest, AFailingReadWhileOpeningIsReportedAndTheNextVisitShowsThePage) {
    Run("core fail \"" + kCapture + "CvnBeamForming\" E_FAIL");
    EXPECT_THROW(Open(), Platform::Exception) << "the navigation's update raises";
    // Lets work still waiting after the failed navigation run now, so that its errors are
    // collected here and do not reach the second visit.
    Host().Pump();
    auto reported = CvnTest::TakeReportedErrors();
    for (const auto& r : reported)
        EXPECT_EQ(r.code, E_FAIL);

    // The read has to work again before the page is opened, as the new visit reads every value
    // from the start.
    Run("core fail \"" + kCapture + "CvnBeamForming\" 0");
    Open();
    EXPECT_TRUE(CvnHost::IsShown(Switch(1)));
    EXPECT_EQ(Text("@\"Microphone Effects\""), "Microphone Effects");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace MicrophonePageTests
