// What every playback page and the equaliser share: the constructor's Tag, an endpoint of their
// own per page object, a null parameter that leaves the markup as it is, and a parameter of
// another type refused with the invalid-cast error out of the navigation.
#include "PlaybackPageFixture.h"
#include "runtime/Box.h"
#include "runtime/Exception.h"

namespace PlaybackPageTests {
namespace {

using PlaybackShellTest = PlaybackPageTest;

// Class names without their namespace, from which the test also builds the expected Tag. A page
// added to the component gets the shared checks by being listed here.
const wchar_t* const kPages[] = {L"CvnRenderPage",       L"PeloraZintRenderPage", L"PeloraDtsRenderPage",
                                 L"DtsConnectPage",      L"BrillaneRenderPage",   L"Gen4SpeakerNNPage",
                                 L"KemoraGen4SpkNNPage", L"ClearvalePage",        L"DtsRenderPage",
                                 L"DolbyWrcPage",        L"LumetDolbyRenderPage"};

// Gives null both when the property cannot be read and when it holds nothing. An expected null
// therefore means something only beside a check that finds a real endpoint, as the tests below
// make.
ref<Platform::Object> AdOf(const ref<Platform::Object>& element) {
    auto ad = CvnHost::ReadProperty(element, L"AD");
    return ad ? *ad : nullptr;
}

TEST_F(PlaybackShellTest, EveryPageNamesItselfAndKeepsItsOwnEndpoint) {
    Start();
    auto speakers = Device("Speakers");
    auto headphones = Device("Headphones");
    for (const wchar_t* name : kPages) {
        const std::string page = String(name).ToUtf8();
        SCOPED_TRACE(page);
        auto first = NavigateTo(name, speakers);
        EXPECT_EQ(Platform::unbox<String>(first->Tag()).ToUtf8(), "CvnAudioComponent::" + page + "::" + page);
        auto second = NavigateTo(name, headphones);
        EXPECT_NE(first.get(), second.get()) << "a new page object per navigation";
        // Checked after the second navigation on purpose: if the pages shared one endpoint, the
        // first would by now report the headphones.
        EXPECT_EQ(AdOf(first).get(), speakers.get());
        EXPECT_EQ(AdOf(second).get(), headphones.get());

        auto none = NavigateTo(name, nullptr);
        EXPECT_FALSE(AdOf(none));

        // A boxed number is a valid object but no endpoint. The cast error has to travel through
        // the navigation to the caller.
        EXPECT_THROW(NavigateTo(name, Platform::box(int32_t{5})), Platform::InvalidCastException);
        // The call above threw and returned no page, so the page is taken from the frame.
        EXPECT_FALSE(AdOf(PageFrame()->Content())) << "the refused parameter is no endpoint of the page";
    }
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(PlaybackShellTest, TheEqualizerNamesItselfAndTakesItsEndpointFromItsHost) {
    Start();
    // Created through the type information, as markup would do it, and not placed in the frame;
    // its endpoint comes from a member set by its host and not from a navigation parameter.
    auto control = Windows::UI::Xaml::Application::Current()
                       ->FindXamlType(L"CvnAudioComponent.EqualizerControl")
                       ->ActivateInstance()
                       .as<FrameworkElement>();
    EXPECT_EQ(Platform::unbox<String>(control->Tag()), L"CvnAudioComponent::EqualizerControl::EqualizerControl");
    EXPECT_FALSE(AdOf(control));
    SetMember(control, L"AD", Device("Speakers"));
    // Compares object identity, so it relies on Device giving the same object each time it is
    // asked for a name.
    EXPECT_EQ(AdOf(control).get(), Device("Speakers").get());
}

// The values are those of the markup: sliders at 0 and -1 for a list with nothing selected. They
// would change if the page filled its elements without an endpoint.
TEST_F(PlaybackShellTest, WithoutAnEndpointThePageKeepsItsMarkup) {
    Start();
    NavigateTo(L"CvnRenderPage", nullptr);
    ExpectShown({{"EffectPanel", L"Visibility", "Collapsed"},
                 {"EffectTitle", L"Text", "Sound Effects"}, // a static text is still set
                 {"PitchSlider", L"Value", "0"},
                 {"EqPresetComboBox", L"SelectedIndex", "-1"},
                 {"EqSlider4", L"Value", "0"}});
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace PlaybackPageTests
