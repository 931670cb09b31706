// What the device page shows of its endpoint and what the user's edits write to the core: once,
// converted to the core's types, and never before the first update.
#include "DevicePageFixture.h"
#include "xaml/Controls/CheckBox.h"

namespace DevicePageTests {
namespace {

using Windows::UI::Xaml::Controls::CheckBox;
using Windows::UI::Xaml::Controls::Slider;
using BindingTest = DevicePageTest;

TEST_F(BindingTest, OpeningAPageWritesNothingToTheCore) {
    for (const char* device : {"Speakers", "Headphones", "Digital Output", "Microphone", "Line In"}) {
        Open(device);
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{}) << device;
    }
}

TEST_F(BindingTest, ADragWritesTheCoresTypeOnceAndTheEchoEndsTheExchange) {
    struct Case {
        const char* slider;
        double drag, step; // where the user lets go, and the step the slider takes
        std::vector<std::string> calls;
        const char* path;
        const char* value; // the core's afterwards
    };
    const Case cases[] = {
        {"@\"Speakers Volume\"", 0.25, 0.25, {"device[Speakers].Volume = 0.25"}, "device[Speakers].Volume", "0.25"},
        // The nearest volume step, which a Single holds exactly.
        {"@\"Speakers Volume\"",
         0.37,
         379.0 / 1024,
         {"device[Speakers].Volume = 0.370117"},
         "device[Speakers].Volume",
         "0.370117"},
        {"@\"Speakers Balance\"",
         -40,
         -40,
         {"device[Speakers].VolBalance = -40"},
         "device[Speakers].VolBalance",
         "-40"},
        {"@\"Rear Line In Volume\"",
         0.75,
         0.75,
         {"device[Speakers].AAPathVector[0].Volume = 0.75"},
         "device[Speakers].AAPathVector[0].Volume",
         "0.75"},
        {"@\"Front Mic Balance\"",
         12,
         12,
         {"device[Speakers].AAPathVector[1].VolBalance = 12"},
         "device[Speakers].AAPathVector[1].VolBalance",
         "12"},
    };
    Open("Speakers");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.slider) + " to " + std::to_string(c.drag));
        auto slider = Find<Slider>(c.slider);
        Simulate::DragSlider(slider, c.drag);
        Host().Pump();
        EXPECT_EQ(TakeCoreCalls(), c.calls);
        EXPECT_EQ(CoreText(c.path), c.value);
        EXPECT_EQ(slider->Value(), c.step) << "the core's echo changes nothing";
    }
}

TEST_F(BindingTest, TheCoresChangesMoveTheControls) {
    struct Case {
        const char* path;
        const char* value;
        const char* element;
        const wchar_t* property;
        const char* shown;
        // A control whose value the change moved writes that value back once.
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"device[Speakers].Volume", "0.1", "@\"Speakers Volume\"", L"Value", "0.1", {"device[Speakers].Volume = 0.1"}},
        {"device[Speakers].Mute", "true", "@\"Mute Speakers\"", L"IsChecked", "True", {"device[Speakers].Mute = true"}},
        {"device[Speakers].VolBalance",
         "-25",
         "@\"Speakers Balance\"",
         L"Value",
         "-25",
         {"device[Speakers].VolBalance = -25"}},
        {"device[Speakers].AAPathVector[0].Mute",
         "false",
         "@\"Mute Rear Line In\"",
         L"IsChecked",
         "False",
         {"device[Speakers].AAPathVector[0].Mute = false"}},
        {"device[Speakers].AAPathVector[1].Volume",
         "0.5",
         "@\"Front Mic Volume\"",
         L"Value",
         "0.5",
         {}}, // unchanged: nothing moves
        // A new name renames the controls at once; a path's caption waits for its next binding.
        {"device[Speakers].AAPathVector[0].Name", "Line", "@\"Line Volume\"", L"Value", "0.5", {}},
        {"device[Speakers].AAPathVector[0].Name", "Line", "@\"Rear Line In\"", L"Text", "Rear Line In", {}},
        {"device[Speakers].Name", "Loudspeakers", "@\"Loudspeakers Balance\"", L"Value", "-25", {}},
    };
    Open("Speakers");
    auto volume = Find<Slider>("@\"Speakers Volume\"");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " = " + c.value);
        Core()->SetText(String::FromUtf8(c.path), String::FromUtf8(c.value));
        Host().Pump();
        EXPECT_EQ(Shown(Find(c.element), c.property), c.shown);
        EXPECT_EQ(TakeCoreCalls(), c.calls);
    }
    EXPECT_EQ(volume->Value(), static_cast<double>(0.1f)) << "the core's Single, widened";
}

TEST_F(BindingTest, AnIndeterminateCheckBoxWritesFalse) {
    struct Case {
        const char* device;
        const char* path;
        const char* box;
    };
    const Case cases[] = {
        {"Speakers", "device[Speakers].Mute", "@\"Mute Speakers\""},
        {"Microphone", "device[Microphone].AutoGainControl", "@\"Auto Gain Control\""},
        {"Speakers", "device[Speakers].AAPathVector[0].Mute", "@\"Mute Rear Line In\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        Open(c.device);
        Core()->SetText(String::FromUtf8(c.path), L"true");
        auto box = Find<CheckBox>(c.box);
        ASSERT_TRUE(box->IsChecked() && box->IsChecked()->Value());
        TakeCoreCalls();
        Simulate::Click(box); // checked → indeterminate
        // The core's false then replaces the indeterminate state, and is written once more.
        const std::string written = std::string(c.path) + " = false";
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{written, written}));
        ASSERT_TRUE(box->IsChecked()) << "the core's false comes back";
        EXPECT_FALSE(box->IsChecked()->Value());
    }
}

TEST_F(BindingTest, TheSecondStandardEditionShowsTheRecordingCaption) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        Core()->SetText(L"skin.IsStandardEdition2", flag ? L"true" : L"false");
        Open("Microphone");
        std::string tree = Run("tree");
        EXPECT_EQ(tree.find("Text=\"Recording Volume\"") != std::string::npos, flag) << tree;
        EXPECT_EQ(tree.find("Text=\"Main Volume\"") != std::string::npos, !flag) << tree;
        // A playback endpoint's caption does not depend on it.
        Open("Speakers");
        EXPECT_NE(Run("tree").find("Text=\"Main Volume\""), std::string::npos);
    }
}

} // namespace
} // namespace DevicePageTests
