// The element properties rows reach beyond controls (popups, runs, shapes, transforms, layout),
// an x:Load condition through a converter, a function binding, a mode group and one-text item
// templates.
#include <gtest/gtest.h>

#include <functional>

#include "TestHostedControl.h"
#include "TestRowsPageFixture.h"
#include "runtime/Collections.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/ItemsControl.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Documents/TextElements.h"
#include "xaml/Input/InputSimulation.h"
#include "xaml/Media/Transforms.h"
#include "xaml/Shapes/Shapes.h"

using namespace CvnBindingTest;
using Windows::UI::Xaml::Thickness;
using Windows::UI::Xaml::UIElement;
using Windows::UI::Xaml::Controls::TextBlock;
using Windows::UI::Xaml::Controls::Primitives::Popup;
using Windows::UI::Xaml::Controls::Primitives::ToggleButton;
using Windows::UI::Xaml::Media::PointCollection;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;

namespace {

bool Checked(const ref<ToggleButton>& b) {
    return Platform::unbox_or<bool>(b->IsChecked(), false);
}

TEST_F(RowsPageTest, EachElementPropertyShowsItsSourceAndAPopupWritesBackItsClosing) {
    auto outline = make<PointCollection>(std::vector<Windows::Foundation::Point>{{0, 0}, {10, 5}});
    model->SetSpacingSilently({1, 2, 3, 4});
    model->SetSizeSilently(120);
    model->SetScaleSilently(0.5f);
    model->SetOutlineSilently(outline);
    model->SetOpenSilently(true);
    Show(page);

    auto tip = Named<Popup>(L"Tip");
    auto border = Named<Windows::UI::Xaml::Controls::Border>(L"Spaced");
    auto grid = Named<Windows::UI::Xaml::Controls::Grid>(L"Framed");
    auto zoom = Named<Windows::UI::Xaml::Media::ScaleTransform>(L"Zoom");
    EXPECT_EQ(Named<TextBlock>(L"Greeting")->Text(), L"Hello first") << "the run's text is not shown";
    EXPECT_EQ(border->Margin(), (Thickness{1, 2, 3, 4}));
    EXPECT_EQ(border->MinWidth(), 120.0);
    EXPECT_EQ(Named<Windows::UI::Xaml::Shapes::Polyline>(L"Curve")->Points(), outline);
    EXPECT_EQ(grid->BorderThickness(), (Thickness{1, 2, 3, 4}));
    EXPECT_EQ(zoom->ScaleX(), 0.5);
    EXPECT_EQ(zoom->ScaleY(), 0.5);
    EXPECT_TRUE(tip->IsOpen());
    EXPECT_TRUE(tip->Child().as<UIElement>()->IsInLiveTree()) << "an open popup's content is not shown";
    EXPECT_TRUE(model->writes.empty()) << "the first update wrote back";

    // Every one follows its source.
    auto other = make<PointCollection>();
    struct {
        const char* what;
        std::function<void()> change;
        std::function<bool()> shown;
    } cases[] = {
        {"Name", [&] { model->Name(L"second"); },
         [&] { return Named<TextBlock>(L"Greeting")->Text() == L"Hello second"; }},
        {"Spacing",
         [&] {
             model->Spacing({5, 5, 5, 5});
         },
         [&] {
             return border->Margin() == Thickness{5, 5, 5, 5} && grid->BorderThickness() == Thickness{5, 5, 5, 5};
         }},
        {"Size", [&] { model->Size(80); }, [&] { return border->MinWidth() == 80.0; }},
        {"Outline", [&] { model->Outline(other); },
         [&] { return Named<Windows::UI::Xaml::Shapes::Polyline>(L"Curve")->Points() == other; }},
        {"Scale", [&] { model->Scale(2.0f); }, [&] { return zoom->ScaleX() == 2.0 && zoom->ScaleY() == 2.0; }},
    };
    for (auto& c : cases) {
        c.change();
        EXPECT_TRUE(c.shown()) << c.what;
    }

    // The popup closed by the page (a close button's handler) is written back once.
    tip->IsOpen(false);
    EXPECT_FALSE(model->Open());
    EXPECT_EQ(model->writes["Open"], 1);
    model->Open(true);
    EXPECT_TRUE(tip->IsOpen());
}

TEST_F(RowsPageTest, AConvertedConditionLoadsOnFalseUnloadsAndLoadsAgainWithItsValues) {
    page->UpdateBindings();
    ASSERT_TRUE(page->Spare) << "false through the reversing converter did not load it";
    EXPECT_EQ(reverse->targets.back(), L"Platform.Boolean");
    EXPECT_EQ(Find<TextBlock>(page->Spare, L"SpareText")->Text(), L"first");
    EXPECT_EQ(page->SpareHosted->Model(), model);

    Platform::weak<TestHostedControl> oldHosted(page->SpareHosted);
    model->ShowDetails(true);
    EXPECT_FALSE(page->Spare);
    Pump();
    EXPECT_FALSE(oldHosted.lock()) << "the bindings keep the unloaded element alive";

    model->Name(L"while away");
    model->ShowDetails(false);
    ASSERT_TRUE(page->Spare);
    EXPECT_EQ(Find<TextBlock>(page->Spare, L"SpareText")->Text(), L"while away");
    EXPECT_EQ(page->SpareHosted->Model(), model)
        << "the new control did not get the value its one-time setter row gave the old one";
}

TEST_F(RowsPageTest, AConvertedConditionMustAnswerABoolean) {
    reverse->answer = ReverseConverter::Answer::Null;
    EXPECT_THROW(page->UpdateBindings(), Platform::NullReferenceException);
    reverse->answer = ReverseConverter::Answer::Number;
    EXPECT_THROW(page->UpdateBindings(), Platform::InvalidCastException);
    EXPECT_FALSE(page->Spare);
    reverse->answer = ReverseConverter::Answer::Reverse;
    page->UpdateBindings();
    EXPECT_TRUE(page->Spare);
}

// The function a failing pass asked for does not run in the next, unrelated change.
TEST_F(RowsPageTest, AFailedPassLeavesNoWorkBehindForTheNextOne) {
    page->UpdateBindings();
    reverse->answer = ReverseConverter::Answer::Number; // the load condition after the function fails
    EXPECT_THROW(page->UpdateBindings(), Platform::InvalidCastException);
    reverse->answer = ReverseConverter::Answer::Reverse;
    int before = page->summaries;
    model->Note(L"note"); // asks nothing of the function
    EXPECT_EQ(page->summaries, before) << "work left by the failed pass ran in this one";
}

TEST_F(RowsPageTest, AFunctionRunsOnceAtTheEndOfAPassHoweverManyAskForIt) {
    page->UpdateBindings();
    EXPECT_EQ(page->summaries, 1) << "asked for by the full update and by its argument";
    auto text = Named<TextBlock>(L"SummaryText");
    auto named = Named<Windows::UI::Xaml::Controls::Border>(L"SummaryName");
    EXPECT_EQ(text->Text(), L"first 1");
    EXPECT_EQ(Windows::UI::Xaml::Automation::AutomationProperties::GetName(named), L"first 1");

    struct {
        const char* what;
        std::function<void()> change;
        int runs;
        const wchar_t* shown;
    } cases[] = {
        {"an empty name asks through both its names", [&] { model->Raise(L""); }, 1, L"first 1"},
        {"a name it is asked by", [&] { model->Name(L"second"); }, 1, L"second 1"},
        {"its other name", [&] { model->Mode(2); }, 1, L"second 2"},
        {"a name it is not asked by", [&] { model->Note(L"note"); }, 0, L"second 2"},
        {"a full update", [&] { page->UpdateBindings(); }, 1, L"second 2"},
        {"no model: called with null", [&] { page->Model(nullptr), page->UpdateBindings(); }, 1, L"none"},
    };
    for (auto& c : cases) {
        int before = page->summaries;
        c.change();
        EXPECT_EQ(page->summaries - before, c.runs) << c.what;
        EXPECT_EQ(text->Text(), c.shown) << c.what;
    }
    model->Name(L"gone");
    EXPECT_EQ(text->Text(), L"none") << "the function still follows the model the page let go";
}

TEST_F(RowsPageTest, AModeGroupChecksTheButtonOfItsValueAndWritesAChoiceOnce) {
    Show(page);
    ref<ToggleButton> radios[] = {Named<ToggleButton>(L"Radio0"), Named<ToggleButton>(L"Radio1"),
                                  Named<ToggleButton>(L"Radio2")};
    ref<ToggleButton> toggles[] = {Named<ToggleButton>(L"Toggle0"), Named<ToggleButton>(L"Toggle1"),
                                   Named<ToggleButton>(L"Toggle2")};
    for (int32_t value : {0, 1, 2, 7}) {
        model->Mode(value);
        for (int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(Checked(radios[i]), i == value) << "radio " << i << " for " << value;
            EXPECT_EQ(Checked(toggles[i]), i == value) << "toggle " << i << " for " << value;
        }
    }

    struct {
        int32_t from, chosen;
    } choices[] = {{0, 1}, {1, 2}, {2, 0}, {7, 1}};
    for (auto c : choices) {
        model->Mode(c.from);
        int writes = model->writes["Mode"];
        Simulate::Click(radios[c.chosen]);
        EXPECT_EQ(model->Mode(), c.chosen) << "from " << c.from;
        EXPECT_EQ(model->writes["Mode"] - writes, 1) << "from " << c.from << ": the unchecked partner wrote";
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(Checked(toggles[i]), i == c.chosen) << "toggle " << i;
    }

    int writes = model->writes["Mode"];
    Simulate::Click(toggles[0]);
    EXPECT_EQ(model->writes["Mode"], writes) << "a one-way button wrote";
    EXPECT_EQ(model->Mode(), 1);
}

TEST_F(RowsPageTest, OneTextTemplatesShowTheItemsTextOnce) {
    auto children = make<Windows::Foundation::Collections::Vector<ref<TestModel>>>();
    for (auto [name, key] : {std::pair{L"a", L"IDS_A"}, std::pair{L"b", L"IDS_B"}}) {
        auto item = Model(name);
        item->SetNoteSilently(key);
        children->Append(item);
    }
    model->SetChildrenSilently(children);
    Show(page);

    auto textAt = [](const ref<Windows::UI::Xaml::Controls::ItemsControl>& list, int index) {
        auto container = list->ContainerFromIndex(index).as<UIElement>();
        return container->VisualChild(0).as<TextBlock>()->Text();
    };
    auto names = Named<Windows::UI::Xaml::Controls::ItemsControl>(L"Names");
    auto keys = Named<Windows::UI::Xaml::Controls::ItemsControl>(L"Keys");
    EXPECT_EQ(textAt(names, 0), L"a");
    EXPECT_EQ(textAt(names, 1), L"b");
    EXPECT_EQ(textAt(keys, 0), L"text of IDS_A");
    EXPECT_EQ(textAt(keys, 1), L"text of IDS_B");
    ASSERT_EQ(keyText->calls.size(), 2u);
    EXPECT_EQ(keyText->calls[0].targetType, L"Platform.String");
    EXPECT_FALSE(keyText->calls[0].hasParameter);

    auto a = children->GetAt(0);
    a->Name(L"renamed");
    a->Note(L"IDS_OTHER");
    EXPECT_EQ(textAt(names, 0), L"a") << "a one-time text followed its item";
    EXPECT_EQ(textAt(keys, 0), L"text of IDS_A");
    EXPECT_EQ(a->Listeners(), 0u) << "a one-text template listens to its item";
}

} // namespace
