// The page as it is made: the skin's dictionary and caption buttons, the title bar it draws and
// the system title bar's metrics it hands to the core, and the one layout it loads.
#include "UlvMainPageFixture.h"
#include "appmodel/ApplicationView.h"
#include "appmodel/CoreApplication.h"
#include "xaml/Application.h"
#include "xaml/Controls/Grid.h"

namespace CvnUlvMainPageTest {
namespace {

using Windows::ApplicationModel::Core::CoreApplication;
using Windows::UI::ViewManagement::ApplicationView;
using Part = Windows::UI::ViewManagement::ApplicationViewTitleBar::Part;

// Returns the sources in merge order, since a later merged dictionary wins a lookup over an
// earlier one. An entry without a source still takes its place in the list, so a dictionary nobody
// expected makes an exact comparison fail.
std::vector<std::string> MergedDictionaries() {
    std::vector<std::string> sources;
    for (auto& d : Windows::UI::Xaml::Application::Current()->Resources()->MergedDictionaries()->GetMany())
        sources.push_back(d->Source() ? d->Source()->AbsoluteUri().ToUtf8() : "(no source)");
    return sources;
}

// Collects just the parts for which Peek has a colour. A part that the page sets beyond the
// expected ones therefore shows up as an extra pair and fails the comparison with Buttons, as does
// one it leaves unset.
std::vector<std::pair<Part, std::string>> CaptionButtonColours() {
    std::vector<std::pair<Part, std::string>> set;
    auto bar = ApplicationView::GetForCurrentView()->TitleBar();
    for (size_t p = 0; p < static_cast<size_t>(Part::Count); ++p)
        if (auto colour = bar->Peek(static_cast<Part>(p)))
            set.emplace_back(static_cast<Part>(p), Windows::UI::ToString(*colour).ToUtf8());
    std::sort(set.begin(), set.end());
    return set;
}

// The expected counterpart of CaptionButtonColours. The normal and the inactive background share
// the argument, while the hover and pressed colours are the same for every skin. Parts not named
// here are expected to be unset.
std::vector<std::pair<Part, std::string>> Buttons(const char* background) {
    std::vector<std::pair<Part, std::string>> colours{
        {Part::ButtonBackground, background},         {Part::ButtonHoverBackground, "#FF600000"},
        {Part::ButtonHoverForeground, "#FFFFFFFF"},   {Part::ButtonInactiveBackground, background},
        {Part::ButtonPressedBackground, "#FFA00000"}, {Part::ButtonPressedForeground, "#FFFFFFFF"}};
    // Sorted like the collected list, so the order in which the parts are written above does not
    // matter.
    std::sort(colours.begin(), colours.end());
    return colours;
}

// The row with both flags on tells the two rules apart: blue wins the dictionary, yet the buttons
// take the background #FFEFEFEF that goes with gray.
TEST_F(UlvMainPageTest, TheBlueFlagChoosesTheDictionaryFirstAndTheGrayFlagAloneTheCaptionButtons) {
    Start();
    constexpr const char* kPackage = "ms-appx:///CvnAudioComponent/";
    struct Case {
        bool blue, gray;
        const char* dictionary;
        const char* titleBar; // the dictionary's skin colour
        const char* buttons;  // the caption buttons' background
    };
    const Case cases[] = {
        {true, false, "UlvDictionaryBlue.xaml", "#FF1E6EDC", "#FF292929"},
        {false, true, "UlvDictionaryGray.xaml", "#FF808080", "#FFEFEFEF"},
        {true, true, "UlvDictionaryBlue.xaml", "#FF1E6EDC", "#FFEFEFEF"},
        {false, false, "UlvDictionary.xaml", "#FFC81E28", "#FF292929"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("blue ") + (c.blue ? "on" : "off") + ", gray " + (c.gray ? "on" : "off"));
        // Both flags are written in every row, so none is inherited from the row before, and the
        // page is made anew only after they are set.
        Run(std::string("core set skin.IsBlueSkin ") + (c.blue ? "true" : "false") + "\ncore set skin.IsGraySkin " +
            (c.gray ? "true" : "false") + "\nshow \"\" force");
        // The exact list also proves that the skin dictionary of the page before is gone: a
        // leftover would be a fourth entry.
        EXPECT_EQ(MergedDictionaries(),
                  (std::vector<std::string>{std::string(kPackage) + "AppDictionary.xaml",
                                            std::string(kPackage) + "GeneralDictionary_Winui2.xaml",
                                            std::string(kPackage) + c.dictionary}));
        // Shows that the merged dictionary is really in use, as this colour differs from one skin
        // dictionary to the next.
        EXPECT_EQ(Read("TitleBarAreaGrid", L"Background"), c.titleBar);
        EXPECT_EQ(CaptionButtonColours(), Buttons(c.buttons));
        EXPECT_TRUE(CoreApplication::GetCurrentView()->TitleBar()->ExtendViewIntoTitleBar());
        // Compares identity: the window must hold the drag grid of the page just made, not that of
        // the page it replaced.
        EXPECT_EQ(Host().Window()->TitleBar(), Find("TitleBarDragGrid"));
    }
}

// Both insets are passed in every row, 60 and 120, and the flow direction picks one: "0" gives
// 120, "1" gives 60. The third row goes back to "0" to show that the choice is made afresh for
// each change of the metrics.
TEST_F(UlvMainPageTest, TitleBarMetricsGoToTheCoreWithTheInsetOnTheCaptionButtonsSide) {
    Start();
    auto titleBar = CoreApplication::GetCurrentView()->TitleBar();
    struct Case {
        const char* flowDirection;
        double height;
        const char* mask; // the inset on the side of the caption buttons
    };
    const Case cases[] = {{"0", 40, "120"}, {"1", 44, "60"}, {"0", 36, "120"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("FlowDirection ") + c.flowDirection);
        Run(std::string("core set app.FlowDirection ") + c.flowDirection);
        // Drops what was recorded so far, so that the comparison below sees just the calls caused
        // by the new metrics.
        TakeCoreCalls();
        titleBar->SetLayoutMetrics(c.height, 60, 120);
        // The cast gives "40", where std::to_string of the double would give "40.000000". The
        // heights in the table must therefore be whole numbers.
        std::string height = std::to_string(static_cast<int>(c.height));
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{"app.TitleBarHeight = " + height,
                                                             std::string("app.TitleBarRightMaskWidth = ") + c.mask}));
        EXPECT_EQ(Read("TitleBarAreaGrid", L"Height"), height);
        EXPECT_EQ(Read("TitleBarRightMaskGrid", L"Width"), c.mask);
    }
}

TEST_F(UlvMainPageTest, APageThatIsReplacedStopsFollowingTheTitleBar) {
    Start();
    auto titleBar = CoreApplication::GetCurrentView()->TitleBar();
    // Taken as a baseline with one page shown, so the test does not depend on how many handlers a
    // single page needs.
    size_t handlers = titleBar->LayoutMetricsChangedHandlerCount();
    Run("show \"\" force\nshow \"\" force");
    EXPECT_EQ(titleBar->LayoutMetricsChangedHandlerCount(), handlers);
    TakeCoreCalls();
    titleBar->SetLayoutMetrics(38, 0, 140);
    // Exactly one pair of calls: a replaced page that still listened would write the metrics a
    // second time.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{"app.TitleBarHeight = 38", "app.TitleBarRightMaskWidth = 140"}));
}

TEST_F(UlvMainPageTest, OnlyTheCurrentLayoutIsLoadedAndItStaysTheSameAcrossUpdates) {
    Start();
    // The references are kept to compare identity later; a layout loaded again would have new
    // elements under the same names.
    auto grid = Find("RS5_Grid");
    auto devices = Devices();
    for (const char* name : {"nonRS5_Grid", "nonRS5_DeviceListView", "LayoutScaleTransform"})
        EXPECT_THROW(Find(name), std::exception) << name;
    // Every device chosen runs a full update; none loads a layout again.
    for (int32_t i : {1, 2, 0}) {
        // Start leaves device 0 chosen, so the order 1, 2, 0 makes every step a real change of
        // selection.
        Run("select RS5_DeviceListView " + std::to_string(i));
        EXPECT_EQ(Find("RS5_Grid"), grid);
        EXPECT_EQ(Devices(), devices);
    }
    // Asked again because the updates in between could have loaded the other layout too.
    EXPECT_THROW(Find("nonRS5_Grid"), std::exception);
    // The tab faces take their minimum width from the other layout's list, which is not there.
    EXPECT_EQ(Read("RS5_SpeakerConfigTabHeader", L"MinWidth"), "96");
}

} // namespace
} // namespace CvnUlvMainPageTest
