// The main page as it is made: the dictionaries it merges, the title bar it draws and the system
// title bar's metrics it hands to the core.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "MainPageFixture.h"
#include "appmodel/ApplicationView.h"
#include "appmodel/CoreApplication.h"
#include "appmodel/Package.h"
#include "xaml/Application.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Media/Brush.h"

namespace CvnMainPageTest {
namespace {

using Windows::ApplicationModel::Core::CoreApplication;
using Windows::UI::ViewManagement::ApplicationView;
using Windows::UI::ViewManagement::ApplicationViewTitleBar;

// Writes all three flags and not just those in the list, so that a flag from the case before is
// switched off. For IsHalvorEdition alone the text sets the two Pelora flags to false and the
// Halvor flag to true.
std::string SkinFlags(const std::vector<const char*>& on) {
    std::string setup;
    for (const char* flag : {"IsPeloraEdition", "IsPeloraZintEdition", "IsHalvorEdition"}) {
        // The string_view makes this a comparison of text; two const char* would be compared by
        // address.
        bool set = std::find(on.begin(), on.end(), std::string_view(flag)) != on.end();
        setup += std::string("core set skin.") + flag + (set ? " true\n" : " false\n");
    }
    return setup;
}

// Gives the sources in merge order, which matters because a dictionary merged later wins when a
// key is looked up.
std::vector<std::string> MergedDictionaries() {
    std::vector<std::string> sources;
    auto merged = Windows::UI::Xaml::Application::Current()->Resources()->MergedDictionaries();
    for (auto& d : merged->GetMany())
        sources.push_back(d->Source() ? d->Source()->AbsoluteUri().ToUtf8() : "(no source)");
    return sources;
}

constexpr const char* kPackage = "ms-appx:///CvnAudioComponent/";

// The host is started once and each case makes a new main page. Comparing the whole list therefore
// also shows that the dictionaries of the page before do not pile up.
TEST_F(MainPageTest, TheGeneralDictionaryThenTheFirstSkinDictionaryWhoseFlagIsSet) {
    Start("", "");
    struct Case {
        std::vector<const char*> flags;
        const char* skinDictionary; // null: none
        const char* titleBar;       // the title bar's colour the dictionaries give
    };
    // The last two cases set two flags at once and so fix the order: either Pelora flag wins over
    // Halvor.
    const Case cases[] = {
        {{}, nullptr, "#FFE6E6E6"},
        {{"IsPeloraEdition"}, "PeloraDictionary.xaml", "#FF1B2A3A"},
        {{"IsPeloraZintEdition"}, "PeloraDictionaryZint.xaml", "#FF202020"},
        {{"IsHalvorEdition"}, "HalvorDictionary.xaml", "#FF3A0F12"},
        {{"IsPeloraEdition", "IsHalvorEdition"}, "PeloraDictionary.xaml", "#FF1B2A3A"},
        {{"IsPeloraZintEdition", "IsHalvorEdition"}, "PeloraDictionaryZint.xaml", "#FF202020"},
    };
    for (const auto& c : cases) {
        // The flags are written before the forced show, because the new page merges its
        // dictionaries while it is being made.
        Run(SkinFlags(c.flags) + "show \"\" force");
        std::vector<std::string> expected{std::string(kPackage) + "AppDictionary.xaml",
                                          std::string(kPackage) + "GeneralDictionary_Winui2.xaml"};
        if (c.skinDictionary) expected.push_back(std::string(kPackage) + c.skinDictionary);
        EXPECT_EQ(MergedDictionaries(), expected) << testing::PrintToString(c.flags);
        // The list shows only what was merged. The colour of the title bar shows that the page's
        // resources really resolve through it.
        auto brush = Find<Windows::UI::Xaml::Controls::Grid>("AppTitleBar")
                         ->Background()
                         .as<Windows::UI::Xaml::Media::SolidColorBrush>();
        EXPECT_EQ(Windows::UI::ToString(brush->Color()).ToUtf8(), c.titleBar) << testing::PrintToString(c.flags);
    }
}

// IsStandardEdition2 is true in both cases, so the difference in the result comes from
// IsStandardEdition alone.
TEST_F(MainPageTest, TheFirstStandardEditionLeavesTheTitleBarToTheSystem) {
    Start("", "");
    auto titleBar = CoreApplication::GetCurrentView()->TitleBar();
    struct Case {
        bool firstStandardEdition;
        bool pageDrawsTheTitleBar;
    };
    for (auto c : {Case{true, false}, Case{false, true}}) {
        Run(std::string("core set skin.IsStandardEdition ") + (c.firstStandardEdition ? "true" : "false") +
            "\ncore set skin.IsStandardEdition2 true\nshow \"\" force");
        EXPECT_TRUE(titleBar->ExtendViewIntoTitleBar());
        auto own = Find("AppTitleBar");
        // The window holds the page's own element as title bar only in the second case. The view
        // is extended into the title bar in both.
        EXPECT_EQ(Host().Window()->TitleBar() == own, c.pageDrawsTheTitleBar) << c.firstStandardEdition;
        // Either way the page follows the system title bar's metrics.
        TakeCoreCalls();
        // The heights differ, so the second case cannot pass on a value left over from the first.
        std::string height = c.firstStandardEdition ? "40" : "44";
        Run("titlebar " + height + " 150");
        EXPECT_EQ(TakeCoreCalls(),
                  (std::vector<std::string>{"app.TitleBarHeight = " + height, "app.TitleBarRightMaskWidth = 150"}));
    }
}

// Checks both halves of the path: the metrics are written to the core, and the panels take their
// size from the core's values.
TEST_F(MainPageTest, TitleBarMetricsGoToTheCoreAndTheBoundPanelsFollow) {
    Start("", "");
    Run("titlebar 40 150");
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{"app.TitleBarHeight = 40", "app.TitleBarRightMaskWidth = 150"}));
    EXPECT_EQ(Read("TitleBarHeightPanel", L"Height"), "40");
    EXPECT_EQ(Read("TitleBarMask", L"Width"), "150");
    // A new display scale: the height is written again, the panels follow what the core holds.
    Run("titlebar 48 150");
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{"app.TitleBarHeight = 48", "app.TitleBarRightMaskWidth = 150"}));
    EXPECT_EQ(Read("TitleBarHeightPanel", L"Height"), "48");
    // Here the core's value changes without any title bar event. The mask follows to 92 and the
    // height stays at 48, so the panels are bound to the core and not set by the metrics handler.
    Run("core set app.TitleBarRightMaskWidth 92");
    EXPECT_EQ(Read("TitleBarMask", L"Width"), "92");
    EXPECT_EQ(Read("TitleBarHeightPanel", L"Height"), "48");
}

// A replaced page that stayed registered would keep writing to the core. The test looks for this
// in the number of handlers and in the calls made.
TEST_F(MainPageTest, APageThatIsReplacedStopsFollowingTheTitleBar) {
    Start("", "");
    auto titleBar = CoreApplication::GetCurrentView()->TitleBar();
    size_t handlers = titleBar->LayoutMetricsChangedHandlerCount();
    Run("show \"\" force"); // a new main page in place of the first
    EXPECT_EQ(titleBar->LayoutMetricsChangedHandlerCount(), handlers);
    TakeCoreCalls();
    Run("titlebar 36 140");
    // Exactly one pair of writes: with two pages listening there would be four entries.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{"app.TitleBarHeight = 36", "app.TitleBarRightMaskWidth = 140"}));
}

// The package with MainPage.xaml requesting another theme, in a folder of the test's own.
class ThemedPackage {
public:
    // Copies the whole package and changes one attribute in the copy, so the shared package stays
    // as it is for other tests.
    explicit ThemedPackage(const std::string& requestedTheme) {
        namespace fs = std::filesystem;
        dir_ = fs::temp_directory_path() / ("cvn-mainpage-theme-" + std::to_string(::getpid()) + "-" +
                                            (requestedTheme.empty() ? "none" : requestedTheme));
        // A folder left by an aborted run with the same process id has to go first, since the copy
        // fails on files that already exist.
        fs::remove_all(dir_);
        fs::copy(CVN_PACKAGE_DIR, dir_, fs::copy_options::recursive);
        auto markup = dir_ / "CvnAudioComponent" / "MainPage.xaml";
        std::stringstream text;
        // The file is read completely, and its stream closed, before the same path is truncated
        // and written below.
        text << std::ifstream(markup).rdbuf();
        std::string xaml = text.str();
        const std::string light = "RequestedTheme=\"Light\"";
        auto at = xaml.find(light);
        // ASSERT cannot be used in a constructor. If the attribute is missing, the replace below
        // throws std::out_of_range, so no case runs with unchanged markup.
        EXPECT_NE(at, std::string::npos);
        // For an empty theme the attribute is removed altogether; "Light" puts back the same text.
        xaml.replace(at, light.size(),
                     requestedTheme.empty() ? std::string() : "RequestedTheme=\"" + requestedTheme + "\"");
        std::ofstream(markup, std::ios::trunc) << xaml;
    }
    ~ThemedPackage() { std::filesystem::remove_all(dir_); }
    std::string Path() const { return dir_.string(); }

private:
    std::filesystem::path dir_;
};

// Each case needs a host of its own, because the package path must be in place before the host
// starts.
TEST_F(MainPageTest, OnlyADarkPageSetsTheCaptionButtonColours) {
    using Part = ApplicationViewTitleBar::Part;
    using Colours = std::vector<std::pair<Part, std::string>>;
    const Colours dark{{Part::ButtonBackground, "#FF292929"},        {Part::ButtonHoverBackground, "#FF606060"},
                       {Part::ButtonHoverForeground, "#FFFFFFFF"},   {Part::ButtonPressedBackground, "#FFA0A0A0"},
                       {Part::ButtonPressedForeground, "#FFFFFFFF"}, {Part::ButtonInactiveBackground, "#FF292929"}};
    struct Case {
        std::string requestedTheme; // empty: the markup requests none
        Colours colours;
    };
    for (const auto& c : {Case{"Dark", dark}, Case{"Light", {}}, Case{"", {}}}) {
        // Declared first in the pass so that the folder outlives the host that reads from it.
        ThemedPackage package(c.requestedTheme);
        MakeHost();
        Windows::ApplicationModel::Package::SetInstalledPath(package.Path());
        ASSERT_EQ(Host().Start(), S_OK);
        ASSERT_EQ(Run("pages").substr(0, 19), "(window): MainPage\n");
        Colours set;
        auto bar = ApplicationView::GetForCurrentView()->TitleBar();
        // Goes through every part and not just the six in the table, so a colour set on another
        // part fails the comparison too.
        for (size_t p = 0; p < static_cast<size_t>(Part::Count); ++p)
            if (auto colour = bar->Peek(static_cast<Part>(p)))
                set.emplace_back(static_cast<Part>(p), Windows::UI::ToString(*colour).ToUtf8());
        // Both lists are sorted because the table's order need not be that of the enumeration.
        std::sort(set.begin(), set.end());
        Colours expected = c.colours;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(set, expected) << "RequestedTheme=" << c.requestedTheme;
        TearDown();
        // The path is put back before the package goes out of scope and deletes its folder.
        Windows::ApplicationModel::Package::SetInstalledPath(CVN_PACKAGE_DIR);
    }
}

} // namespace
} // namespace CvnMainPageTest
