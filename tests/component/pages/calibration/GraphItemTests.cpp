// The items of the calibration graphs as the framework and the page make them: through the type
// information (no arguments) and through the factory's two constructors.
#include "CalibrationControlFixture.h"
#include "Controls/BandData.h"
#include "Controls/TextData.h"
#include "runtime/Activation.h"
#include "runtime/Box.h"

namespace CalibrationControlTests {
namespace {

using CvnAudioComponent::ITextDataFactory;
using CvnAudioComponent::TextData;
using Windows::UI::Xaml::Thickness;

// Finds the class by name through the application's type information and makes it without
// arguments, as the framework does. The result is a plain Object, so the caller has to cast it to
// the class it expects.
ref<Platform::Object> Activated(const wchar_t* className) {
    return Windows::UI::Xaml::Application::Current()->FindXamlType(className)->ActivateInstance();
}

TEST_F(CalibrationControlTest, TextDataKeepsWhatItWasMadeWith) {
    StartWithoutMainPage("laptop");
    auto factory = Windows::Foundation::GetActivationFactory<ITextDataFactory>(L"CvnAudioComponent.TextData");
    // Each row gives an item and what it should read back. Whatever a constructor isn't given
    // reads as zero or empty, so only the three-argument row expects a height.
    const struct {
        const char* name;
        ref<TextData> item;
        const wchar_t* text;
        Thickness margin;
        double height;
    } cases[] = {
        {"no arguments", Activated(L"CvnAudioComponent.TextData").as<TextData>(), L"", {}, 0},
        {"text and margin", factory->CreateInstance1(L"1K", {238, 0, 0, 0}), L"1K", {238, 0, 0, 0}, 0},
        {"all three", factory->CreateInstance2(L"", {25, 180, 0, 0}, 120), L"", {25, 180, 0, 0}, 120},
        {"null text", factory->CreateInstance1(Platform::String(), {1, 2, 3, 4}), L"", {1, 2, 3, 4}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The reads below go through the item, so a null one has to end the test here.
        ASSERT_TRUE(c.item);
        // A null string and an empty one are the same value to Platform::String, so the null row
        // also expects an empty text.
        EXPECT_EQ(c.item->Text(), c.text);
        EXPECT_EQ(c.item->Margin(), c.margin);
        EXPECT_EQ(c.item->Height(), c.height);
    }
}

TEST_F(CalibrationControlTest, AnActivatedBandDataReadsEmpty) {
    StartWithoutMainPage("laptop");
    // This takes the activation route by class name instead of the type information used by
    // Activated.
    auto band =
        Windows::Foundation::RoActivateInstance(L"CvnAudioComponent.BandData").as<CvnAudioComponent::BandData>();
    ASSERT_TRUE(band);
    EXPECT_EQ(band->BandLabel(), L"");
    EXPECT_EQ(band->BandValue(), 0u);
}

} // namespace
} // namespace CalibrationControlTests
