/*
 * Loads markup from files and strings and checks the objects that come out: their connections to
 * code, names, resources, templates, deferred parts and converted values, and the errors for
 * markup that cannot be used. Most page tests write the markup to one file, load a RecordingPage
 * from it and compare the log its connections leave, since the order of those calls is part of
 * what the loader promises. Tests of single values read a string directly and look at the
 * resulting property. Because the page file is reused, several tests also check that repeated
 * loads share no objects and that changed text is read afresh.
 */
#include <gtest/gtest.h>

#include "XamlTestSupport.h"
#include "xaml/Controls/ContentControl.h"
#include "xaml/Controls/ContentPresenter.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/ListViewBase.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/UserControl.h"
#include "xaml/FrameworkTemplate.h"
#include "xaml/Markup/MarkupLoader.h"
#include "xaml/Markup/XamlBindingHelper.h"
#include "xaml/Media/Animation/Storyboard.h"
#include "xaml/Media/VisualTreeHelper.h"

using namespace CvnTest;
using namespace Windows::UI::Xaml::Controls;
using Windows::UI::Xaml::Markup::XamlMarkupHelper;
using Windows::UI::Xaml::Media::VisualTreeHelper;

namespace {

class MarkupLoaderTest : public XamlTest {
protected:
    // Overwrites the same file on each call, so a second call also tests that the new text is
    // read. The page has connection id 1, and scopes lists the ids that open a binding scope: with
    // the default {1}, each connection in the page's own markup is logged a second time under
    // "bindings1". An empty list leaves just the page's own entries.
    ref<RecordingPage> LoadPage(const std::string& body, std::vector<int32_t> scopes = {1}) {
        WriteFile("Tests/Page.xaml", "<Page " + std::string(kNs) + " x:ConnectionId=\"1\">" + body + "</Page>");
        return make<RecordingPage>(&log, L"ms-appx:///Tests/Page.xaml", std::move(scopes));
    }
    // Gives null for a name the root does not know. The lookup is not always a plain read: asking
    // for an element with x:Load="False" builds it.
    template <class T> ref<T> Find(const ref<FrameworkElement>& root, const wchar_t* name) {
        auto o = root->FindName(name);
        return o ? o.as<T>() : nullptr;
    }
    Log log;
};

// A user control with markup of its own, whose Level the host page's markup sets through the
// application's metadata.
class Gauge : public Implements<Gauge, UserControl, Markup::IComponentConnector> {
public:
    CVN_TYPE("Tests.Gauge")
    explicit Gauge(Log* log)
        : log_(log) {
        // The control loads its markup while it is being constructed, so its own connections are
        // logged before the host page can set a property on it or connect it. The file Gauge.xaml
        // therefore has to exist before a Gauge is made.
        Application::LoadComponent(self(this), make<Windows::Foundation::Uri>(L"ms-appx:///Tests/Gauge.xaml"));
    }
    void Connect(int32_t id, ref<Object> target) override {
        log_->push_back("Gauge.Connect " + std::to_string(id) + " " + Describe(target));
    }
    // Called through the setter that the test registers in the metadata, and logs the value so
    // that its place among the connections can be checked.
    void Level(int32_t v) { log_->push_back("Gauge.Level " + std::to_string(v)); }

private:
    // Borrowed from the test, which has to keep the log alive longer than the control.
    Log* log_;
};

} // namespace

TEST_F(MarkupLoaderTest, ConnectsIdsInDocumentOrderThenBindingScopes) {
    // Ids follow the order of the start tags, so 3 comes before the 4 nested in it and 5 follows
    // both. For each id the page is called first and then its binding scope, which gives ten
    // entries for five ids.
    auto page = LoadPage(R"(
        <Grid x:Name="Root" x:ConnectionId="2">
          <StackPanel x:ConnectionId="3"><Border x:Name="Inner" x:ConnectionId="4"/></StackPanel>
          <ContentControl x:ConnectionId="5"/>
        </Grid>)");
    EXPECT_EQ(log, (Log{"Connect 1 RecordingPage", "bindings1.Connect 1 RecordingPage", "Connect 2 Grid:Root",
                        "bindings1.Connect 2 Grid:Root", "Connect 3 StackPanel", "bindings1.Connect 3 StackPanel",
                        "Connect 4 Border:Inner", "bindings1.Connect 4 Border:Inner", "Connect 5 ContentControl",
                        "bindings1.Connect 5 ContentControl"}));
    auto root = Find<Grid>(page, L"Root");
    ASSERT_TRUE(root);
    EXPECT_EQ(page->Content(), root);
    // The page is the logical parent of its content, so the link has to hold from both ends.
    EXPECT_EQ(root->Parent(), page);
    EXPECT_EQ(Find<Border>(page, L"Inner")->Parent(), root->Children()->GetAt(0));
}

TEST_F(MarkupLoaderTest, NestedUserControlConnectsToItsOwnMarkupsComponent) {
    WriteFile("Tests/Gauge.xaml",
              "<UserControl " + std::string(kNs) +
                  " x:ConnectionId=\"1\"><Border x:Name=\"Needle\" x:ConnectionId=\"2\"/></UserControl>");
    // Registers the type by name with its base type and a function that makes it. The entry
    // returned is filled in afterwards with the members that markup may set.
    auto gauge = provider->Add(L"Tests.Gauge", L"Windows.UI.Xaml.Controls.UserControl",
                               [this] { return ref<Object>(make<Gauge>(&log)); });
    // The declared type tells the loader to convert the text "3" to an Int32 before calling the
    // setter, which unboxes exactly that type.
    gauge->members[L"Level"] = {"Int32", [](ref<Object> o, ref<Object> v) { o.as<Gauge>()->Level(unbox<int32_t>(v)); }};
    // The prefix local stands for the namespace Tests, so local:Gauge leads to the registered name
    // "Tests.Gauge". Width needs no entry of its own in the metadata.
    auto page = LoadPage(R"(<StackPanel xmlns:local="using:Tests">
                              <local:Gauge x:Name="G" x:ConnectionId="7" Level="3" Width="20"/></StackPanel>)",
                         {});
    // The first two entries come from the constructor, when the gauge has no name yet. Then the
    // page's markup sets Level, and the page's connections come last, by which time the gauge is
    // called G. With no scopes listed there are no binding entries.
    EXPECT_EQ(log, (Log{"Gauge.Connect 1 Gauge", "Gauge.Connect 2 Border:Needle", "Gauge.Level 3",
                        "Connect 1 RecordingPage", "Connect 7 Gauge:G"}));
    auto g = Find<Gauge>(page, L"G");
    EXPECT_EQ(g->Width(), 20);
    EXPECT_FALSE(page->FindName(L"Needle")); // the control's names are its own
    EXPECT_TRUE(g->FindName(L"Needle"));
}

TEST_F(MarkupLoaderTest, DeferredElementIsRealisedByFindNameAndUnloadedAgain) {
    auto page = LoadPage(R"(
        <StackPanel x:Name="Panel">
          <Border x:Name="First"/>
          <Grid x:Name="Lazy" x:Load="False" x:ConnectionId="2"><Border x:Name="InLazy" x:ConnectionId="3"/></Grid>
          <Border x:Name="Last"/>
        </StackPanel>)");
    auto panel = Find<StackPanel>(page, L"Panel");
    // Lazy is left out of the panel, which holds First and Last.
    EXPECT_EQ(panel->Children()->Size(), 2u);
    // The name of something inside a deferred element is unknown until that element is built, and
    // asking for it does not build it.
    EXPECT_FALSE(page->FindName(L"InLazy"));
    log.clear();

    const Log connects{"Connect 2 Grid:Lazy", "bindings1.Connect 2 Grid:Lazy", "Connect 3 Border:InLazy",
                       "bindings1.Connect 3 Border:InLazy"};
    // Looking up the deferred element's own name builds it with its content, and the connections
    // for ids 2 and 3 are made during this call.
    auto lazy = Find<Grid>(page, L"Lazy");
    ASSERT_TRUE(lazy);
    EXPECT_EQ(log, connects);
    EXPECT_EQ(panel->Children()->GetAt(1), lazy); // back at its place
    EXPECT_EQ(Find<Grid>(page, L"Lazy"), lazy);   // realised once
    // The second lookup returned the existing grid, so the log still holds the four entries of the
    // first one.
    EXPECT_EQ(log.size(), connects.size());

    // Takes the element out of the panel and forgets the names inside it, which returns the page
    // to the state before the first lookup.
    XamlMarkupHelper::UnloadObject(lazy);
    EXPECT_EQ(panel->Children()->Size(), 2u);
    EXPECT_FALSE(page->FindName(L"InLazy"));
    log.clear();
    auto again = Find<Grid>(page, L"Lazy");
    // lazy still holds the old grid, so the new one cannot have the same address and the
    // comparison really shows a second object.
    EXPECT_NE(again, lazy);
    EXPECT_EQ(log, connects);
    // First was never marked with x:Load, so there is nothing to build it from again and unloading
    // it is refused.
    EXPECT_THROW(XamlMarkupHelper::UnloadObject(Find<Border>(page, L"First")), InvalidArgumentException);
}

TEST_F(MarkupLoaderTest, DeferredItemOfAnItemsControlComesBackAtItsPlaceAndLeavesNothingBehind) {
    auto page = LoadPage(R"(
        <ListView x:Name="Tabs">
          <ListViewItem x:Name="First"/>
          <ListViewItem x:Name="Lazy" x:Load="False" x:ConnectionId="2"/>
          <ListViewItem x:Name="Last"/>
        </ListView>)");
    auto items = Find<ListView>(page, L"Tabs")->Items();
    auto last = ref<Platform::Object>(Find<ListViewItem>(page, L"Last"));
    // The deferred item is missing from the collection and leaves no empty slot, so Last stands at
    // index 1 for now.
    EXPECT_EQ(items->GetMany(), (std::vector<ref<Platform::Object>>{Find<ListViewItem>(page, L"First"), last}));
    // Building the item moves Last from index 1 to 2. After the unload below Last is at 1 again,
    // which shows that no placeholder stays behind.
    auto lazy = Find<ListViewItem>(page, L"Lazy");
    ASSERT_TRUE(lazy);
    EXPECT_EQ(items->Size(), 3u);
    EXPECT_EQ(items->GetAt(1), ref<Platform::Object>(lazy));
    XamlMarkupHelper::UnloadObject(lazy);
    EXPECT_EQ(items->Size(), 2u);
    EXPECT_EQ(items->GetAt(1), last);
}

TEST_F(MarkupLoaderTest, DataTemplateMakesEachInstanceAnewWithItsConnections) {
    // The scope is 10, the id of the template's root, so the bindings of each instance start at
    // its Border and the page's own id 1 gets no binding entry.
    auto page = LoadPage(R"(<Page.Resources>
          <DataTemplate x:Key="Item"><Border x:ConnectionId="10"><ContentControl x:Name="Label" x:ConnectionId="11"/></Border></DataTemplate>
        </Page.Resources>)",
                         {10});
    // Drops what loading the page itself logged. The template's ids are connected when an instance
    // is made, not when the page is read.
    log.clear();
    auto t = page->Resources()->Lookup(L"Item").as<DataTemplate>();
    auto a = t->LoadContent().as<Border>();
    auto b = t->LoadContent().as<Border>();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // One instance leaves four entries, two ids with two calls each, so two instances must leave
    // the same four twice in a row.
    const Log one{"Connect 10 Border", "bindings10.Connect 10 Border", "Connect 11 ContentControl:Label",
                  "bindings10.Connect 11 ContentControl:Label"};
    Log twice = one;
    twice.insert(twice.end(), one.begin(), one.end());
    EXPECT_EQ(log, twice);
    // Names belong to the instance they were made in, so both can have a Label without a clash.
    EXPECT_NE(a->FindName(L"Label"), b->FindName(L"Label"));
    EXPECT_EQ(a->FindName(L"Label"), a->Child());
}

// Later instances of a template are made from what the first one looked up: they must still come
// out alike, with objects and resources of their own, and a first use that failed keeps nothing.
TEST_F(MarkupLoaderTest, LaterTemplateInstancesMatchTheFirstWithObjectsAndResourcesOfTheirOwn) {
    auto page = LoadPage(R"(<Page.Resources>
          <DataTemplate x:Key="Item">
            <Border x:Name="Box" Width="12" Background="Red" Grid.Row="1" Tag="{StaticResource Caption}">
              <StackPanel><ContentControl x:Name="Label">hello</ContentControl><Border Width="3"/></StackPanel>
            </Border>
          </DataTemplate>
        </Page.Resources>)",
                         {});
    auto t = page->Resources()->Lookup(L"Item").as<DataTemplate>();
    // The resource is looked up when an instance is made, so the page loads without it and the
    // first use fails. That failure must not spoil the uses that follow.
    EXPECT_THROW(t->LoadContent(), Platform::Exception); // no "Caption" yet
    page->Resources()->Insert(box(String(L"Caption")), box(String(L"first")));
    auto a = t->LoadContent().as<Border>();
    // Replaces the value under the same key. The first instance keeps "first" because it took its
    // value when it was made, while the next one has to look the key up again and not reuse the
    // earlier result.
    page->Resources()->Insert(box(String(L"Caption")), box(String(L"second")));
    auto b = t->LoadContent().as<Border>();
    ASSERT_TRUE(a && b);
    EXPECT_EQ(unbox<String>(a->Tag()), L"first");
    EXPECT_EQ(unbox<String>(b->Tag()), L"second");
    // Checks the same things on both instances, so that any difference between the way a first and
    // a later instance are made shows up: plain values, the attached Grid.Row, the brush, the
    // children in order and the text content.
    for (auto& e : {a, b}) {
        EXPECT_EQ(e->Name(), L"Box");
        EXPECT_EQ(e->Width(), 12);
        EXPECT_EQ(unbox<int32_t>(e->GetValue(Grid::RowProperty())), 1);
        EXPECT_EQ(e->Background().as<Media::SolidColorBrush>()->Color(), (Windows::UI::Color{0xFF, 0xFF, 0, 0}));
        auto panel = e->Child().as<StackPanel>();
        ASSERT_TRUE(panel);
        ASSERT_EQ(panel->Children()->Size(), 2u);
        auto label = e->FindName(L"Label").as<ContentControl>();
        EXPECT_EQ(label, panel->Children()->GetAt(0));
        EXPECT_EQ(unbox<String>(label->Content()), L"hello");
        EXPECT_EQ(panel->Children()->GetAt(1).as<Border>()->Width(), 3);
    }
    EXPECT_NE(a->Background(), b->Background()); // a brush can change: each element has its own
    EXPECT_NE(a->FindName(L"Label"), b->FindName(L"Label"));
}

TEST_F(MarkupLoaderTest, NextLoadsOfAFileBuildElementsAndResourcesOfTheirOwn) {
    auto first = LoadPage(R"(<Page.Resources><SolidColorBrush x:Key="Accent" Color="#FF0000FF"/></Page.Resources>
        <StackPanel x:Name="Panel">
          <Border x:Name="Box" x:ConnectionId="2" Width="12" Background="#FF102030" BorderBrush="{StaticResource Accent}"/>
          <Grid x:Name="Lazy" x:Load="False" x:ConnectionId="3"/>
        </StackPanel>)");
    Log firstLog = log;
    log.clear();
    // Loads the file a second time without writing it, and with the same scope, so the log has to
    // repeat that of the first page entry for entry.
    auto second = make<RecordingPage>(&log, L"ms-appx:///Tests/Page.xaml", std::vector<int32_t>{1});
    EXPECT_EQ(log, firstLog);
    auto a = Find<Border>(first, L"Box"), b = Find<Border>(second, L"Box");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // StaticResource has to find the Accent of the page being loaded. A brush kept from the first
    // load would fail this comparison for the second page.
    for (auto& [page, box] : {std::pair{first, a}, std::pair{second, b}}) {
        EXPECT_EQ(box->Width(), 12);
        EXPECT_EQ(box->BorderBrush(), page->Resources()->Lookup(L"Accent")) << "each page's own resource";
    }
    EXPECT_NE(a->BorderBrush(), b->BorderBrush());
    auto brushOf = [](const ref<Border>& e) { return e->Background().as<Media::SolidColorBrush>(); };
    EXPECT_NE(brushOf(a), brushOf(b));
    // Changes the brush of the first box in place. The second still has the colour from the
    // markup, so neither the brush nor the parsed value behind it is shared.
    brushOf(a)->Color(Windows::UI::Color{0xFF, 0, 0, 0});
    EXPECT_EQ(brushOf(b)->Color(), (Windows::UI::Color{0xFF, 0x10, 0x20, 0x30}));
    // Building the deferred grid in the first page must not touch the second, whose panel still
    // has one child until its own lookup builds another grid.
    auto lazy = Find<Grid>(first, L"Lazy");
    ASSERT_TRUE(lazy);
    EXPECT_EQ(Find<StackPanel>(second, L"Panel")->Children()->Size(), 1u) << "realised in the first page only";
    EXPECT_NE(Find<Grid>(second, L"Lazy"), lazy);
}

TEST_F(MarkupLoaderTest, AFileWrittenAgainOrAChangedMetadataIsReadAgain) {
    // The markup of the gauge has no connections. It has to be there because the control loads it
    // in its constructor.
    WriteFile("Tests/Gauge.xaml", "<UserControl " + std::string(kNs) + "/>");
    provider->Add(L"Tests.Gauge", L"Windows.UI.Xaml.Controls.UserControl",
                  [this] { return ref<Object>(make<Gauge>(&log)); });
    auto gaugePage = R"(<StackPanel xmlns:local="using:Tests"><local:Gauge x:Name="G"/></StackPanel>)";
    EXPECT_TRUE(Find<Gauge>(LoadPage(gaugePage), L"G"));
    // The two texts differ in a single digit, so a check of the file's length alone would miss the
    // change and give 5 again.
    EXPECT_EQ(Find<Border>(LoadPage(R"(<Border x:Name="B" Width="5"/>)"), L"B")->Width(), 5);
    EXPECT_EQ(Find<Border>(LoadPage(R"(<Border x:Name="B" Width="7"/>)"), L"B")->Width(), 7) << "same length";
    // Goes back to the earlier text after other pages were loaded from the same path, so what
    // counts is the file's present content.
    EXPECT_TRUE(Find<Gauge>(LoadPage(gaugePage), L"G"));
    // The same markup loaded a moment ago. With no provider left its type is unknown, so a type
    // found earlier through a provider must not be used again, and the error has to name it.
    app->ClearMetadataProviders();
    try {
        LoadPage(gaugePage);
        ADD_FAILURE() << "a type no provider holds was found";
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(e.HResult(), Markup::Details::E_XAML_PARSE_FAILED);
        EXPECT_TRUE(e.Message().Contains(L"Tests.Gauge")) << e.Message().ToUtf8();
    }
}

TEST_F(MarkupLoaderTest, StyleTemplatePartsConnectToTheDefiningPage) {
    // The style is defined in the page's resources and used by two controls, so the part with id
    // 20 belongs to markup of the page although it ends up inside another control.
    auto page = LoadPage(R"(<Page.Resources>
          <Style x:Key="Fancy" TargetType="ContentControl">
            <Setter Property="Width" Value="40"/>
            <Setter Property="Template"><Setter.Value>
              <ControlTemplate TargetType="ContentControl">
                <Border x:Name="Chrome" x:ConnectionId="20" BorderThickness="2"><ContentPresenter Content="{TemplateBinding Content}"/></Border>
              </ControlTemplate>
            </Setter.Value></Setter>
          </Style>
        </Page.Resources>
        <StackPanel>
          <ContentControl x:Name="Host" Style="{StaticResource Fancy}"><Grid x:Name="Body"/></ContentControl>
          <ContentControl x:Name="Narrow" Style="{StaticResource Fancy}" Width="10"/>
        </StackPanel>)",
                         {});
    auto host = Find<ContentControl>(page, L"Host");
    auto body = Find<Grid>(page, L"Body");
    EXPECT_EQ(host->Width(), 40);
    EXPECT_EQ(Find<ContentControl>(page, L"Narrow")->Width(), 10); // a local value beats the style
    // Before any template is applied, body already has the control as its logical parent, because
    // it was given as its content.
    EXPECT_EQ(body->Parent(), host);
    // Clears the entries from loading the page, so that what follows comes from applying the
    // template.
    log.clear();

    ASSERT_TRUE(host->ApplyTemplate());
    // Id 20 is connected when the template is built, and to the page that defines the style. Since
    // no scope is listed there is one entry and no binding call.
    EXPECT_EQ(log, (Log{"Connect 20 Border:Chrome"}));
    auto chrome = VisualTreeHelper::GetChild(host, 0).as<Border>();
    EXPECT_EQ(chrome->Name(), L"Chrome");
    EXPECT_EQ(chrome->Parent(), host);
    // The visual tree now runs from host through chrome and presenter to body, while the logical
    // parent of body is still host. Visual and logical parent differ here, and both have to be
    // kept.
    auto presenter = VisualTreeHelper::GetChild(chrome, 0).as<ContentPresenter>();
    EXPECT_EQ(VisualTreeHelper::GetChild(presenter, 0), body);
    EXPECT_EQ(VisualTreeHelper::GetParent(body), presenter);
    EXPECT_EQ(body->Parent(), host);

    auto other = make<Grid>(); // the presenter follows the control's content
    // The content changes after the template was applied. The presenter has to swap its visual
    // child, and the old content must lose its parent so that it can be used elsewhere.
    host->Content(other);
    EXPECT_EQ(VisualTreeHelper::GetChild(presenter, 0), other);
    EXPECT_FALSE(body->Parent());
}

TEST_F(MarkupLoaderTest, BadOrMissingMarkupFailsWithFileAndLineAndLeavesNothing) {
    struct Case {
        const char* what;
        std::string body; // the page's content, from line 2
        HRESULT code;
        // The line number between colons, as it follows the file name in the message.
        const char* where;
    };
    const Case cases[] = {
        {"not well-formed", "\n<Grid>\n<Border></Grid>", Markup::Details::E_XAML_PARSE_FAILED, ":3:"},
        {"unknown type", "\n<Grid>\n<Nonsense/></Grid>", Markup::Details::E_XAML_PARSE_FAILED, ":3:"},
        {"unknown member", "\n<Grid Colour=\"Red\"/>", Markup::Details::E_XAML_PARSE_FAILED, ":2:"},
        {"bad number", "\n<Grid>\n\n<Border Width=\"wide\"/></Grid>", E_INVALIDARG, ":4:"},
        {"bad enumeration", "\n<Border Visibility=\"Hidden\"/>", E_INVALIDARG, ":2:"},
        {"missing resource", "\n<Border Style=\"{StaticResource Nope}\"/>", Markup::Details::E_XAML_PARSE_FAILED,
         ":2:"},
        {"two contents", "\n<Border><Grid/><Grid/></Border>", Markup::Details::E_XAML_PARSE_FAILED, ":2:"},
    };
    for (auto& c : cases) {
        // The Late grid follows the faulty part, so finding it or its connection would mean that
        // something of a failed load was kept.
        WriteFile("Tests/Bad.xaml", "<Page " + std::string(kNs) + " x:ConnectionId=\"1\"><StackPanel>" + c.body +
                                        "<Grid x:Name=\"Late\" x:ConnectionId=\"9\"/></StackPanel></Page>");
        // The page is made without a file so that the load can fail outside its constructor and
        // the page can still be inspected afterwards.
        auto page = make<RecordingPage>(&log, nullptr);
        try {
            Application::LoadComponent(page, make<Windows::Foundation::Uri>(L"ms-appx:///Tests/Bad.xaml"));
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const Platform::Exception& e) {
            EXPECT_EQ(e.HResult(), c.code) << c.what;
            auto message = e.Message().ToUtf8();
            EXPECT_NE(message.find(std::string("ms-appx:///Tests/Bad.xaml") + c.where), std::string::npos)
                << c.what << ": " << message;
        }
        // A failed load leaves the page without content, names or connections. Even id 1 of the
        // page itself, which stands before the error, must not have been connected.
        EXPECT_FALSE(page->Content()) << c.what;
        EXPECT_FALSE(page->FindName(L"Late")) << c.what;
        EXPECT_TRUE(log.empty()) << c.what;
    }
    try {
        // Here the page loads from within its constructor, so the exception comes out of make and
        // there is no page to look at.
        make<RecordingPage>(&log, L"ms-appx:///Tests/Absent.xaml");
        ADD_FAILURE() << "a missing file loaded";
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(e.HResult(), HRESULT_FILE_NOT_FOUND);
        EXPECT_TRUE(e.Message().Contains(L"ms-appx:///Tests/Absent.xaml"));
    }
}

TEST_F(MarkupLoaderTest, LiteralValuesConvertToThePropertysType) {
    // Splits the text at its first space and puts the namespaces in there, so "Border Width=..."
    // becomes "<Border", the namespaces and then the attributes. The texts in the table therefore
    // leave out the opening bracket and need at least one attribute.
    auto load = [](const std::string& element) {
        return Markup::XamlReader::Load(String::FromUtf8("<" + element.substr(0, element.find(' ')) + " " + kNs +
                                                         element.substr(element.find(' '))))
            .as<DependencyObject>();
    };
    struct Case {
        const char* element;
        ref<DependencyProperty> dp;
        ref<Object> expected;
    };
    // The value of Width="Auto". NaN is not equal to itself under the usual comparison, so this
    // case passes because ValuesEqual treats two of them as equal.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Two numbers for a margin mean left and right, then top and bottom, so "1,2" becomes 1, 2, 1,
    // 2. Commas and spaces both separate, and spaces around the list are ignored. One number for a
    // corner radius goes to four corners, and "2*" for a column is a share of 2 and not a length.
    const Case cases[] = {
        {"Border Width=\"12.5\"/>", FrameworkElement::WidthProperty(), box(12.5)},
        {"Border Width=\"Auto\"/>", FrameworkElement::WidthProperty(), box(nan)},
        {"Border Margin=\"1,2\"/>", FrameworkElement::MarginProperty(), box(Thickness{1, 2, 1, 2})},
        {"Border Margin=\" 1 2 3 4 \"/>", FrameworkElement::MarginProperty(), box(Thickness{1, 2, 3, 4})},
        {"Border Visibility=\"Collapsed\"/>", UIElement::VisibilityProperty(), box(Visibility::Collapsed)},
        {"Border FlowDirection=\"RightToLeft\"/>", FrameworkElement::FlowDirectionProperty(),
         box(FlowDirection::RightToLeft)},
        {"Border Grid.Row=\"2\"/>", Grid::RowProperty(), box(int32_t{2})},
        {"Border Canvas.Left=\"-3\"/>", Canvas::LeftProperty(), box(-3.0)},
        {"Border Tag=\"hello\"/>", FrameworkElement::TagProperty(), box(String(L"hello"))},
        {"Border CornerRadius=\"4\"/>", Border::CornerRadiusProperty(), box(CornerRadius{4, 4, 4, 4})},
        {"ColumnDefinition Width=\"2*\"/>", ColumnDefinition::WidthProperty(), box(GridLength{2, GridUnitType::Star})},
        {"ColumnDefinition Width=\"Auto\"/>", ColumnDefinition::WidthProperty(),
         box(GridLength{1, GridUnitType::Auto})},
        {"ColumnDefinition Width=\"100\"/>", ColumnDefinition::WidthProperty(),
         box(GridLength{100, GridUnitType::Pixel})},
        {"StackPanel Orientation=\"Horizontal\"/>", StackPanel::OrientationProperty(), box(Orientation::Horizontal)},
        {"Border AutomationProperties.Name=\"Volume\"/>", nullptr, nullptr},
    };
    for (auto& c : cases) {
        auto o = load(c.element);
        // The entry without a property checks only that the markup loads without an exception.
        if (!c.dp) continue;
        EXPECT_TRUE(ValuesEqual(o->GetValue(c.dp), c.expected))
            << c.element << " gave " << DisplayText(o->GetValue(c.dp));
    }
    struct Colour {
        const char* text;
        Windows::UI::Color expected;
    };
    // Six digits leave out the alpha, which becomes FF. Four digits are alpha, red, green and blue
    // with each digit doubled, so #8ABC gives 88, AA, BB, CC.
    for (auto [text, expected] :
         {Colour{"#FF102030", {0xFF, 0x10, 0x20, 0x30}}, Colour{"#102030", {0xFF, 0x10, 0x20, 0x30}},
          Colour{"#8ABC", {0x88, 0xAA, 0xBB, 0xCC}}, Colour{"Red", {0xFF, 0xFF, 0, 0}}}) {
        auto b = load(std::string("Border Background=\"") + text + "\"/>").as<Border>();
        EXPECT_EQ(b->Background().as<Media::SolidColorBrush>()->Color(), expected) << text;
    }
    // Simple values can be resources themselves and come out boxed in their own type. The string
    // keeps the spaces at both ends, as the last check shows.
    auto page = LoadPage(R"(<Page.Resources>
          <x:Int32 x:Key="N">42</x:Int32><x:Double x:Key="D">0.5</x:Double><x:Boolean x:Key="B">True</x:Boolean>
          <x:String x:Key="S"> two words </x:String>
        </Page.Resources>)",
                         {});
    auto res = page->Resources();
    EXPECT_EQ(unbox<int32_t>(res->Lookup(L"N")), 42);
    EXPECT_EQ(unbox<double>(res->Lookup(L"D")), 0.5);
    EXPECT_TRUE(unbox<bool>(res->Lookup(L"B")));
    EXPECT_EQ(unbox<String>(res->Lookup(L"S")), L" two words ");
}

TEST_F(MarkupLoaderTest, EveryNamedColourOfThePlatformIsAccepted) {
    struct Colour {
        const char* name;
        Windows::UI::Color expected;
    };
    // Names are matched without regard to case, so "crimson" and "Crimson" give one colour.
    // Transparent is white with an alpha of zero, not black.
    for (auto [name, expected] : {
             Colour{"BlueViolet", {0xFF, 0x8A, 0x2B, 0xE2}},
             Colour{"DarkBlue", {0xFF, 0x00, 0x00, 0x8B}},
             Colour{"DarkGreen", {0xFF, 0x00, 0x64, 0x00}},
             Colour{"IndianRed", {0xFF, 0xCD, 0x5C, 0x5C}},
             Colour{"Crimson", {0xFF, 0xDC, 0x14, 0x3C}},
             Colour{"YellowGreen", {0xFF, 0x9A, 0xCD, 0x32}},
             Colour{"AliceBlue", {0xFF, 0xF0, 0xF8, 0xFF}},
             Colour{"LightGoldenrodYellow", {0xFF, 0xFA, 0xFA, 0xD2}},
             Colour{"Transparent", {0x00, 0xFF, 0xFF, 0xFF}},
             Colour{"crimson", {0xFF, 0xDC, 0x14, 0x3C}},
         }) {
        auto b =
            Markup::XamlReader::Load(String::FromUtf8(std::string("<Border ") + kNs + " Background=\"" + name + "\"/>"))
                .as<Border>();
        EXPECT_EQ(b->Background().as<Media::SolidColorBrush>()->Color(), expected) << name;
    }
    // A name has to match in full: another spelling, an extra letter and a space in the middle are
    // each refused and do not fall back to a near match.
    for (const char* name : {"Grey", "BlueViolett", "Dark Blue"})
        EXPECT_THROW(Markup::XamlReader::Load(
                         String::FromUtf8(std::string("<Border ") + kNs + " Background=\"" + name + "\"/>")),
                     Platform::Exception)
            << name;
}

TEST_F(MarkupLoaderTest, AKeyTimeOfAWholeNumberCountsDays) {
    using Media::Animation::DiscreteObjectKeyFrame;
    // Durations count units of 100 nanoseconds, ten million to the second. A plain "1" is one day,
    // 86400 seconds or 864000000000 units, while "0:1:0" is one minute, 600000000 units.
    const std::pair<const char*, int64_t> cases[] = {
        {"0", 0}, {"1", 864000000000}, {"0:0:0.5", 5000000}, {"0:1:0", 600000000}};
    for (auto [text, ticks] : cases) {
        auto frame = Markup::XamlReader::Load(String::FromUtf8(std::string("<DiscreteObjectKeyFrame ") + kNs +
                                                               " KeyTime=\"" + text + "\"/>"))
                         .as<DiscreteObjectKeyFrame>();
        EXPECT_EQ(frame->KeyTime().TimeSpan.Duration, ticks) << text;
    }
    // Without colons only a whole, unsigned number of days is taken, so the fraction, the minus
    // sign and the exponent are refused. The last text has nothing but digits, but that many days
    // come to about 8.6e22 units, far beyond what 64 bits hold.
    for (const char* text : {"0.5", "-1", "1e3", "99999999999"})
        EXPECT_THROW(Markup::XamlReader::Load(String::FromUtf8(std::string("<DiscreteObjectKeyFrame ") + kNs +
                                                               " KeyTime=\"" + text + "\"/>")),
                     Platform::Exception)
            << text;
}

TEST_F(MarkupLoaderTest, AResourceGivenOnlyAnXNameIsKeyedByIt) {
    // Flash has a name and no key, while the string has both, so the two ways of finding a key can
    // be told apart.
    auto page = LoadPage(R"(<Page.Resources>
          <Storyboard x:Name="Flash"/><x:String x:Key="S" x:Name="Other">text</x:String>
        </Page.Resources>)",
                         {});
    auto res = page->Resources();
    ASSERT_TRUE(res->HasKey(L"Flash"));
    EXPECT_TRUE(res->Lookup(L"Flash").try_as<Media::Animation::Storyboard>());
    EXPECT_EQ(unbox<String>(res->Lookup(L"S")), L"text"); // x:Key wins over x:Name
    // With an explicit key present, the name does not become a second key for the same resource.
    EXPECT_FALSE(res->HasKey(L"Other"));
}

TEST_F(MarkupLoaderTest, HostileMarkupFailsCleanly) {
    std::string deep;
    // 400 levels of nesting in otherwise well-formed markup, so the depth is the one thing left to
    // refuse. The loader has to stop with an exception before the depth exhausts the stack.
    for (int i = 0; i < 400; ++i)
        deep += "<Border>";
    for (int i = 0; i < 400; ++i)
        deep += "</Border>";
    // The other texts include an element without the namespace declarations and a number too large
    // for a double. Each has to end in the platform's own exception type.
    for (const std::string& text : {std::string("<Grid ") + kNs + ">" + deep + "</Grid>", std::string("<Grid/>"),
                                    std::string("<Grid ") + kNs + " Width=\"1e999999\"/>", std::string("")}) {
        EXPECT_THROW(Markup::XamlReader::Load(String::FromUtf8(text)), Platform::Exception) << text.substr(0, 40);
    }
    // A dictionary whose source is its own file. Loading it would ask for the same file again
    // without end, so the loader has to notice the loop and throw.
    WriteFile("Tests/Self.xaml",
              std::string("<ResourceDictionary ") + kNs + " Source=\"ms-appx:///Tests/Self.xaml\"/>");
    auto d = make<ResourceDictionary>();
    EXPECT_THROW(d->Source(make<Windows::Foundation::Uri>(L"ms-appx:///Tests/Self.xaml")), Platform::Exception);
}
