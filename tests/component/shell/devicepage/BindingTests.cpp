// What the device page shows of its endpoint and what the user's edits write to the core: once,
// converted to the core's types, and never before the first update.
#include <functional>

#include "DevicePageFixture.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/ToggleSwitch.h"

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
        // The nearest Single, then once more the core's value the slider was given back.
        {"@\"Speakers Volume\"",
         0.37,
         static_cast<double>(0.37f),
         {"device[Speakers].Volume = 0.37", "device[Speakers].Volume = 0.37"},
         "device[Speakers].Volume",
         "0.37"},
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
        {"device[Speakers].Volume",
         "0.1",
         "@\"Speakers Volume\"",
         L"Value",
         "0.10000000149011612", // the core's Single, widened
         {"device[Speakers].Volume = 0.1"}},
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

TEST_F(BindingTest, UncheckingABoxWritesFalseOnceAndAnIndeterminateStateWritesFalse) {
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
        // One user action, one write: a click on a checked box unchecks it.
        Simulate::Click(box);
        const std::string written = std::string(c.path) + " = false";
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{written});
        ASSERT_TRUE(box->IsChecked());
        EXPECT_FALSE(box->IsChecked()->Value());
        EXPECT_EQ(CoreText(c.path), "false");

        // The indeterminate state, which only a program can set here, writes false too.
        Core()->SetText(String::FromUtf8(c.path), L"true");
        TakeCoreCalls();
        box->IsChecked(Platform::ref<Platform::IBox<bool>>{});
        Host().Pump();
        EXPECT_EQ(TakeCoreCalls().front(), written);
        EXPECT_EQ(CoreText(c.path), "false");
    }
}

// Whether the page shows an element of type E that shows this text or carries it as its
// accessible name: false when it or a part around it is collapsed.
template <class E> bool ShowsA(const ref<FrameworkElement>& page, const std::string& text) {
    bool shown = false;
    CvnHost::ForEachElement(page, [&](const ref<UIElement>& e, int) {
        if (shown || CvnHost::IsCollapsed(e)) return false;
        if (e.try_as<E>()) {
            auto name = CvnHost::ReadProperty(e, L"AutomationProperties.Name");
            shown =
                CvnHost::ShownText(e).ToUtf8() == text || (name && *name && CvnHost::ValueText(*name).ToUtf8() == text);
        }
        return !shown;
    });
    return shown;
}

// Whether that element itself is visible, whatever the parts around it are.
template <class E> bool VisibleItself(const ref<FrameworkElement>& page, const std::string& text) {
    bool visible = false;
    CvnHost::ForEachElement(page, [&](const ref<UIElement>& e, int) {
        if (e.try_as<E>() && CvnHost::ShownText(e).ToUtf8() == text) visible = !CvnHost::IsCollapsed(e);
        return true;
    });
    return visible;
}

TEST_F(BindingTest, TheEndpointsSectionsFollowOnlyTheFlagsThePageTracks) {
    using Windows::UI::Xaml::Controls::TextBlock;
    using Windows::UI::Xaml::Controls::ToggleSwitch;
    auto added = Core()->AddDevice(LR"({"id": "{sections}", "name": "Sections", "flow": "render",
        "formFactor": "Speakers", "MicBoostSupport": true, "MicBoostAgcVisible": true, "HasAAPath": true,
        "AAPathVector": [{"Name": "Rear Line In"}], "EarProtectionSupport": true,
        "AutoGainControlSupport": true, "VolBalanceVisible": true})");
    auto page = Open(added.ToUtf8());
    struct Case {
        const char* member; // set false by the core, with its notification
        std::function<bool()> shown;
        bool tracked; // hidden at once; the others wait for the next update
    };
    const Case cases[] = {
        {"IsRenderDevice", [&] { return ShowsA<TextBlock>(page, "Main Volume"); }, false},
        // The switch sits in the boost section, which the boost support below collapses.
        {"MicBoostAgcVisible", [&] { return VisibleItself<ToggleSwitch>(page, "Microphone Boost"); }, false},
        {"EarProtectionSupport", [&] { return ShowsA<ToggleSwitch>(page, "Ear Protection"); }, false},
        {"MicBoostSupport", [&] { return ShowsA<TextBlock>(page, "Microphone Boost"); }, true},
        {"HasAAPath", [&] { return ShowsA<TextBlock>(page, "Playback of Inputs"); }, true},
        {"AutoGainControlSupport", [&] { return ShowsA<CheckBox>(page, "Auto Gain Control"); }, true},
        {"VolBalanceVisible", [&] { return ShowsA<Slider>(page, "Sections Balance"); }, true},
    };
    const std::string device = "device[Sections].";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.member);
        ASSERT_TRUE(c.shown());
        Core()->SetText(String::FromUtf8(device + c.member), L"false");
        Host().Pump();
        EXPECT_EQ(c.shown(), !c.tracked);
    }
    // Every tracked member again, by the empty name: the one-time sections still wait.
    Core()->RaisePropertyChanged(L"device[Sections]");
    Host().Pump();
    for (const auto& c : cases)
        EXPECT_EQ(c.shown(), !c.tracked) << c.member << " after the empty name";
    Core()->SuspendService();
    Core()->ResumeService();
    Host().Pump();
    for (const auto& c : cases)
        EXPECT_FALSE(c.shown()) << c.member << " after the next update";
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

TEST_F(BindingTest, TheSwitchesWriteTheirFlagOnceAndFollowTheCore) {
    auto added = Core()->AddDevice(LR"({"id": "{switches}", "name": "Switches", "flow": "capture",
        "formFactor": "Microphone", "MicBoostSupport": true, "MicBoostAgcVisible": true,
        "EarProtectionSupport": true})");
    Open(added.ToUtf8());
    struct Case {
        const char* member;
        const char* header;
    };
    for (const Case c : {Case{"MicBoostAgc", "Microphone Boost"}, Case{"EarProtectionEnable", "Ear Protection"}}) {
        SCOPED_TRACE(c.member);
        const std::string path = std::string("device[Switches].") + c.member;
        auto toggle = [&] {
            ref<Windows::UI::Xaml::Controls::ToggleSwitch> found;
            CvnHost::ForEachElement(Host().Root(), [&](const ref<UIElement>& e, int) {
                auto s = e.try_as<Windows::UI::Xaml::Controls::ToggleSwitch>();
                if (s && CvnHost::ShownText(s).ToUtf8() == c.header) found = s;
                return !found;
            });
            return found;
        }();
        ASSERT_TRUE(toggle);
        Core()->SetText(String::FromUtf8(path), L"false");
        Host().Pump();
        TakeCoreCalls();
        for (bool on : {true, false}) {
            Simulate::Toggle(toggle);
            Host().Pump();
            EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{path + (on ? " = true" : " = false")});
            EXPECT_EQ(CoreText(path), on ? "true" : "false");
        }
        Core()->SetText(String::FromUtf8(path), L"true");
        Host().Pump();
        EXPECT_TRUE(toggle->IsOn()) << "the core's change moves the switch";
        // The moved switch writes the core's value back once, as every two-way control does.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{path + " = true"});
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
