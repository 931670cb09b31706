// Two-way bindings: the user's edits written back to the model, their conversions, the gate on
// the first update and the echo that ends.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "TestPageFixture.h"
#include "TestBindingsPage.h"
#include "XamlBindingInfo/BindingConversions.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Input/InputSimulation.h"

using namespace CvnBindingTest;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;
using Windows::UI::Xaml::Controls::CheckBox;
using Windows::UI::Xaml::Controls::RadioButton;
using Windows::UI::Xaml::Controls::Slider;

namespace {

using WriteBackTest = TestPageTest;

TEST_F(WriteBackTest, AnEditBeforeTheFirstUpdateWritesNothing) {
    Find<Slider>(page, L"E5")->Value(0.7);
    Find<CheckBox>(page, L"E7")->IsChecked(true);
    EXPECT_TRUE(model->writes.empty());
    page->UpdateBindings();
    EXPECT_EQ(Find<Slider>(page, L"E5")->Value(), 0.5);
    EXPECT_TRUE(model->writes.empty());
}

TEST_F(WriteBackTest, ASliderWritesTheNearestSingleAndTheEchoEnds) {
    Show(page);
    auto slider = Find<Slider>(page, L"E5");
    Simulate::DragSlider(slider, 0.1);
    EXPECT_EQ(model->Volume(), static_cast<float>(0.1));
    // The model's notification puts its Single back into the slider, which writes that value
    // once more; the model does not change, raises nothing, and the exchange ends.
    EXPECT_EQ(slider->Value(), static_cast<double>(static_cast<float>(0.1)));
    EXPECT_EQ(model->writes["Volume"], 2);
    Pump();
    EXPECT_EQ(model->writes["Volume"], 2);
}

TEST_F(WriteBackTest, AnIndeterminateCheckBoxWritesFalse) {
    Show(page);
    auto box = Find<CheckBox>(page, L"E7");
    Simulate::Click(box); // unchecked → checked
    EXPECT_TRUE(model->Mute());
    Simulate::Click(box); // checked → indeterminate
    EXPECT_FALSE(model->Mute());
    ASSERT_TRUE(box->IsChecked()) << "the model's false did not come back";
    EXPECT_FALSE(box->IsChecked()->Value());
}

TEST_F(WriteBackTest, IsEnabledIsWrittenBack) {
    Show(page);
    auto box = Find<CheckBox>(page, L"E10");
    EXPECT_TRUE(box->IsEnabled());
    box->IsEnabled(false);
    EXPECT_FALSE(model->Enabled());
    model->Enabled(true);
    EXPECT_TRUE(box->IsEnabled());
}

TEST_F(WriteBackTest, ARadioButtonUncheckedByItsGroupWritesNothing) {
    Show(page);
    auto one = Find<RadioButton>(page, L"E11");
    auto two = Find<RadioButton>(page, L"E12");
    EXPECT_TRUE(one->IsChecked()->Value());
    EXPECT_FALSE(two->IsChecked()->Value());

    Simulate::Check(two);
    EXPECT_EQ(model->Mode(), 2) << "the first button's unchecking overwrote the mode";
    EXPECT_FALSE(one->IsChecked()->Value());
    EXPECT_TRUE(two->IsChecked()->Value());

    model->Mode(1);
    EXPECT_TRUE(one->IsChecked()->Value());
    EXPECT_FALSE(two->IsChecked()->Value());
    EXPECT_EQ(model->Mode(), 1);

    // What the converter was asked for: the property's type on the way in, the member's back.
    EXPECT_EQ(intEqual->targets.front(), L"Platform.IBox`1<Boolean>");
    EXPECT_NE(std::find(intEqual->targets.begin(), intEqual->targets.end(), String(L"Platform.Int32")),
              intEqual->targets.end());
}

TEST_F(WriteBackTest, AReleasedPageIsFreedAndLaterCallbacksDoNothing) {
    page->UpdateBindings();
    auto slider = Find<Slider>(page, L"E5"); // outlives the page, as an element may
    window->Content(nullptr);
    page = nullptr;
    EXPECT_EQ(TestBindingsPage::alive, 0) << "the model or an element keeps the page alive";

    model->Name(L"after");
    EXPECT_EQ(model->Listeners(), 0u) << "the handler of a freed page stays registered";
    slider->Value(0.9);
    EXPECT_EQ(model->writes["Volume"], 0);
}

TEST(WriteBackConversion, DoubleToInt32TruncatesSaturatesAndSkipsNaN) {
    using XamlBindingInfo::FromTarget;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double in;
        std::optional<int32_t> out;
    };
    for (auto c : {Case{12.7, 12},
                   {-12.7, -12},
                   {0.99, 0},
                   {-0.99, 0},
                   {3e9, INT32_MAX},
                   {-3e9, INT32_MIN},
                   {2147483647.5, INT32_MAX},
                   {nan, std::nullopt}})
        EXPECT_EQ(FromTarget<int32_t>(c.in), c.out) << c.in;
    EXPECT_EQ(FromTarget<float>(0.1), 0.1f);
    EXPECT_EQ(FromTarget<bool>(ref<Platform::IBox<bool>>()), false);
    EXPECT_EQ(FromTarget<bool>(Platform::box(true).as<Platform::IBox<bool>>()), true);
}

} // namespace
