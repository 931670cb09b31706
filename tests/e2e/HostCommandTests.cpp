// cvn-host's commands on a tree of the framework's own controls: what tree shows, how addresses
// find elements, and user input through them.
#include <gtest/gtest.h>

#include <algorithm>

#include "ElementQuery.h"
#include "support/HostFixture.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Primitives/FlyoutBase.h"
#include "xaml/Controls/Image.h"
#include "xaml/Markup/MarkupLoader.h"
#include "xaml/Media/Animation/Storyboard.h"
#include "appmodel/SystemNavigationManagerPreview.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace {

using CvnTest::Lines;

constexpr const char* kMarkup = R"(
<StackPanel xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
            xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml">
  <TextBlock x:Name="Title" Text="Volume"/>
  <Button x:Name="MuteButton" Content="Mute"/>
  <Border x:Name="Speakers">
    <StackPanel>
      <Button Content="Mute" AutomationProperties.Name="Mute speakers"/>
      <ToggleSwitch x:Name="Eq" IsOn="True" Header="Equalizer"/>
    </StackPanel>
  </Border>
  <Slider x:Name="Vol" Minimum="0" Maximum="100" Value="30"/>
  <CheckBox x:Name="Loud" Content="Loudness"/>
  <TextBox x:Name="Label" Text="old"/>
  <TextBlock x:Name="Help">Read the <Hyperlink x:Name="Guide" NavigateUri="https://example.com/guide">guide</Hyperlink></TextBlock>
  <StackPanel x:Name="Hidden" Visibility="Collapsed">
    <Button Content="Secret"/>
  </StackPanel>
  <Button Content="Mute all" IsEnabled="False" ToolTipService.ToolTip="Mutes every device"/>
  <Image x:Name="Icon" Source="ms-appx:///CvnAudioComponent/Assets/MainTabIcon24x24/18speakers.png"/>
  <Frame x:Name="Pane"/>
  <ContentDialog x:Name="Ask" Title="Rename?" CloseButtonText="OK"><TextBlock Text="Inside"/></ContentDialog>
</StackPanel>)";

class HostCommandTest : public CvnTest::HostFixture {
protected:
    void SetUp() override {
        MakeHost("unsupported");
        auto root = Windows::UI::Xaml::Markup::XamlReader::Load(Platform::String::FromUtf8(kMarkup));
        Host().Window()->Content(root.as<Windows::UI::Xaml::UIElement>());
        Host().Pump(); // the layout pass: the tree is loaded and takes input
    }
};

TEST_F(HostCommandTest, TreeShowsWhatAPersonSees) {
    std::string tree = Run("tree");
    for (const char* line : {"TextBlock #Title Text=\"Volume\"", "Button #MuteButton Content=\"Mute\"",
                             "ToggleSwitch #Eq Header=\"Equalizer\" IsOn=True", "Slider #Vol Value=30 (0..100)",
                             "CheckBox #Loud Content=\"Loudness\" IsChecked=False",
                             "Button Content=\"Mute\" AutomationProperties.Name=\"Mute speakers\"",
                             "Button Content=\"Mute all\" IsEnabled=False ToolTip=\"Mutes every device\""})
        EXPECT_NE(tree.find(line), std::string::npos) << line << "\nin\n" << tree;
    EXPECT_NE(tree.find("Image #Icon Source=ms-appx:///CvnAudioComponent/Assets/MainTabIcon24x24/18speakers.png 24x24"),
              std::string::npos)
        << tree;
    EXPECT_EQ(tree.find("Hidden"), std::string::npos) << "collapsed parts are left out";

    // A picture held as pixels shows the colour of its middle pixel, not premultiplied.
    auto bitmap = Platform::make<Windows::UI::Xaml::Media::Imaging::WriteableBitmap>(3, 3);
    uint8_t* middle = bitmap->PixelBuffer()->Data() + (1 * 3 + 1) * 4;
    middle[0] = 0x40, middle[1] = 0x20, middle[2] = 0x10, middle[3] = 0x80; // B G R A, premultiplied
    CvnHost::FindElement(Host().Root(), "Icon").as<Windows::UI::Xaml::Controls::Image>()->Source(bitmap);
    EXPECT_EQ(Lines(Run("tree Icon")).front(), "Image #Icon Source=WriteableBitmap 3x3 pixel=#80204080");
    EXPECT_EQ(tree.find("Secret"), std::string::npos);

    std::string all = Run("tree --all");
    EXPECT_NE(all.find("StackPanel #Hidden Visibility=Collapsed"), std::string::npos) << all;
    EXPECT_NE(all.find("Secret"), std::string::npos);
    EXPECT_EQ(Lines(Run("tree Speakers")).front(), "Border #Speakers");
}

TEST_F(HostCommandTest, AddressesFindElementsByNameTextOrderAndScope) {
    struct Case {
        const char* address;
        const char* line; // the element's tree line
    };
    const Case cases[] = {
        {"Title", "TextBlock #Title Text=\"Volume\""},
        {"@Volume", "TextBlock #Title Text=\"Volume\""},
        {"@Mute", "Button #MuteButton Content=\"Mute\""},
        {"@Mute#2", "Button Content=\"Mute\" AutomationProperties.Name=\"Mute speakers\""},
        {"@\"Mute speakers\"", "Button Content=\"Mute\" AutomationProperties.Name=\"Mute speakers\""},
        {"Speakers/@Mute", "Button Content=\"Mute\" AutomationProperties.Name=\"Mute speakers\""},
        {"@\"Mute all\"", "Button Content=\"Mute all\" IsEnabled=False ToolTip=\"Mutes every device\""},
        {"Hidden", "StackPanel #Hidden"}, // by name even when collapsed
    };
    for (const auto& c : cases)
        EXPECT_EQ(Lines(Run(std::string("tree --all ") + c.address)).front().rfind(c.line, 0), 0u)
            << c.address << " found " << Lines(Run(std::string("tree --all ") + c.address)).front();

    const char* misses[] = {"NoSuchName", "@Secret" /* text only where a person sees it */,
                            "@Mute#4",    "Speakers/Title",
                            "Title[0]",   "@\"unclosed",
                            "a//b"};
    for (const char* address : misses) {
        Run(std::string("get ") + address + " Visibility", true);
        EXPECT_EQ(TakeErrors().rfind("error: ", 0), 0u) << address;
    }
}

TEST_F(HostCommandTest, InputGoesThroughTheControlsAsAUserWould) {
    Run("toggle Eq\ncheck Loud\nset Vol 55.4\nset Label \"new text\"\nclick MuteButton");
    EXPECT_EQ(Run("get Eq IsOn"), "False\n");
    EXPECT_EQ(Run("get Loud IsChecked"), "True\n");
    EXPECT_EQ(Run("get Label Text"), "new text\n");
    Run("expect Vol Value 55\nexpect Loud IsChecked True"); // the slider keeps to its steps
    Run("uncheck Loud\nexpect Loud IsChecked False");

    // What a user cannot do is refused, and the script goes on.
    Run("click @\"Mute all\"", true);
    EXPECT_NE(TakeErrors().find("error: "), std::string::npos);
    Run("set Title 3", true);
    EXPECT_NE(TakeErrors().find("set takes a slider or a text box"), std::string::npos);
    Run("expect Eq IsOn True", true);
    EXPECT_NE(TakeErrors().find("Eq IsOn is \"False\", expected \"True\""), std::string::npos);
    Run("get Title NoSuchProperty", true);
    EXPECT_NE(TakeErrors().find("has no property NoSuchProperty"), std::string::npos);
}

// Captions beside the controls they name, as the pages lay them out.
constexpr const char* kCaptionedMarkup = R"(
<StackPanel xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
            xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml">
  <TextBlock x:Name="LoudCaption" Text="Loudness"/>
  <CheckBox x:Name="Loud" Content="Loudness"/>
  <TextBlock x:Name="BoostCaption" Text="Boost"/>
  <ToggleSwitch x:Name="Boost" AutomationProperties.Name="Boost"/>
  <StackPanel>
    <TextBlock x:Name="LevelCaption" Text="Level"/>
    <Slider x:Name="Level" Minimum="0" Maximum="10"/>
  </StackPanel>
</StackPanel>)";

TEST_F(HostCommandTest, ATextShownByACaptionAndAControlNamesTheOneThatTakesTheCommand) {
    auto root = Windows::UI::Xaml::Markup::XamlReader::Load(Platform::String::FromUtf8(kCaptionedMarkup));
    Host().Window()->Content(root.as<Windows::UI::Xaml::UIElement>());
    Host().Pump();

    Run("check @Loudness\ntoggle @Boost");
    EXPECT_EQ(Run("get Loud IsChecked\nget Boost IsOn\nget @Loudness IsChecked"), "True\nTrue\nTrue\n");
    EXPECT_EQ(Run("get @Loudness#1 Text"), "Loudness\n") << "#N counts every element showing the text";

    // What cannot take the command is named, with the control beside it by an address that finds it.
    struct Case {
        const char* command;
        const char* error;
    };
    const Case cases[] = {
        {"get @Loudness#1 IsChecked",
         "error: @Loudness#1 is a TextBlock, which has no property IsChecked; did you mean @\"Loudness\" (CheckBox "
         "#Loud)?"},
        {"set @Level 4",
         "error: @Level is a TextBlock: set takes a slider or a text box; did you mean Level (Slider #Level)?"},
    };
    for (const auto& c : cases) {
        Run(c.command, true);
        EXPECT_EQ(TakeErrors(), std::string(c.error) + "\n") << c.command;
    }
    EXPECT_EQ(Run("get Level Value"), "0\n");
}

TEST_F(HostCommandTest, ADialogInTheMarkupIsShownAndTakesInputOnlyWhileOpen) {
    EXPECT_EQ(Run("tree").find("Ask"), std::string::npos);
    EXPECT_NE(Run("tree --all").find("ContentDialog #Ask (not shown) Title=\"Rename?\""), std::string::npos);
    Run("get @Inside Text", true);
    EXPECT_NE(TakeErrors().find("no element showing Inside"), std::string::npos);

    CvnHost::FindElement(Host().Root(), "Ask").as<Windows::UI::Xaml::Controls::ContentDialog>()->ShowAsync();
    Host().Pump();
    EXPECT_NE(Run("tree").find("ContentDialog #Ask Title=\"Rename?\"\n    TextBlock Text=\"Inside\""),
              std::string::npos);
    EXPECT_EQ(Run("get @Inside Text"), "Inside\n");
    EXPECT_NE(Run("dialog").find("Title=\"Rename?\""), std::string::npos);
    Run("click MuteButton", true);
    EXPECT_NE(TakeErrors().find("is outside the open ContentDialog \"Ask\""), std::string::npos);
    Run("dialog close\nclick MuteButton");
    EXPECT_EQ(Run("tree").find("Ask"), std::string::npos);
}

TEST_F(HostCommandTest, NavigateShowsAComponentPageInAFrameForAnEndpointOrNone) {
    std::string id = Lines(Run("core get device[Speakers].sEndpointId")).front();
    if (id.size() > 1 && id.front() == '"') id = id.substr(1, id.size() - 2);
    Run("navigate Pane DtsRenderPage Speakers");
    EXPECT_EQ(Lines(Run("pages")).back(), "#Pane: DtsRenderPage device Speakers");
    Run("navigate Pane DolbyWrcPage " + id); // by the endpoint's id
    EXPECT_EQ(Lines(Run("pages")).back(), "#Pane: DolbyWrcPage device Speakers");
    Run("navigate Pane DtsRenderPage");
    EXPECT_EQ(Lines(Run("pages")).back(), "#Pane: DtsRenderPage");

    struct Miss {
        const char* line;
        const char* error;
    };
    const Miss misses[] = {
        {"navigate Pane NoSuchPage", "no XAML type \"CvnAudioComponent.NoSuchPage\""},
        {"navigate Pane DtsRenderPage Nowhere", "no endpoint has the id or name \"Nowhere\""},
        {"navigate Title DtsRenderPage", "Title is a TextBlock, not a frame"},
        {"navigate Pane", "navigate needs a PAGE"},
    };
    for (const auto& m : misses) {
        Run(m.line, true);
        EXPECT_NE(TakeErrors().find(m.error), std::string::npos) << m.line;
    }
    EXPECT_EQ(Lines(Run("pages")).back(), "#Pane: DtsRenderPage") << "a failed navigation leaves the page";
}

TEST_F(HostCommandTest, PointerCommandsPressWithTheButtonOrDeviceNamed) {
    struct Case {
        const char* lines;
        const char* checked; // the check box afterwards
    };
    const Case cases[] = {
        {"press Loud\nrelease Loud", "True"},
        {"press Loud right\nrelease Loud", "False"}, // the right button does not click
        {"press Loud touch\nmove Loud\nrelease Loud", "True"},
        {"press Loud pen\nrelease Loud", "True"},
        {"press Loud\ncancel Loud\nrelease Loud", "False"}, // the press was cancelled
        {"press Loud\nrelease Vol", "False"},               // released elsewhere
    };
    for (const auto& c : cases) {
        Run("uncheck Loud");
        Run(c.lines);
        EXPECT_EQ(Run("get Loud IsChecked"), std::string(c.checked) + "\n") << c.lines;
    }
    Run("press Loud sideways", true);
    EXPECT_NE(TakeErrors().find("press NAME [mouse|right|touch|pen]"), std::string::npos);
}

TEST_F(HostCommandTest, TypingKeepsTheFocusUntilLeaveAndAHyperlinkClicksByName) {
    Run("focus Label\ntype Label \"a b\"");
    EXPECT_EQ(Run("get Label Text"), "olda b\n");
    EXPECT_EQ(Run("get Label FocusState"), "Keyboard\n");
    Run("leave Label");
    EXPECT_EQ(Run("get Label FocusState"), "Unfocused\n");
    Run("type Title x", true);
    EXPECT_NE(TakeErrors().find("Title is a TextBlock, not a text box"), std::string::npos);

    Run("click Guide");
    EXPECT_EQ(Run("launches"), "https://example.com/guide\n");
    Run("click Help/Guide"); // in the text block that shows it
    EXPECT_EQ(Lines(Run("launches")).size(), 2u);
    for (const char* miss : {"click @guide", "click Speakers/Guide"}) { // text is no address of a link
        Run(miss, true);
        EXPECT_NE(TakeErrors().find("error: no element"), std::string::npos) << miss;
    }
}

TEST_F(HostCommandTest, ThePathsGeometryAndAStoryboardsStateReadAsText) {
    auto root = Windows::UI::Xaml::Markup::XamlReader::Load(Platform::String::FromUtf8(R"(
<StackPanel xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
            xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml">
  <Path x:Name="Curve" Data="M 0,0 L 10,5"/>
  <Path x:Name="Shape" Data="F1 M 1,2 C 3,4 5,6 7,8 Q 1,1 2,2 Z"/>
  <Border x:Name="Blink">
    <Border.Resources><Storyboard x:Key="Flash"/></Border.Resources>
  </Border>
</StackPanel>)"));
    Host().Window()->Content(root.as<Windows::UI::Xaml::UIElement>());
    Host().Pump();
    EXPECT_EQ(Lines(Run("tree Curve")).front(), "Path #Curve Data=\"M 0,0 L 10,5\"");
    EXPECT_EQ(Lines(Run("tree Shape")).front(), "Path #Shape Data=\"F1 M 1,2 C 3,4 5,6 7,8 Q 1,1 2,2 Z\"");
    EXPECT_EQ(Run("get Blink Resources[Flash]"), "Stopped\n");
    CvnHost::FindElement(Host().Root(), "Blink")
        .as<Windows::UI::Xaml::FrameworkElement>()
        ->Resources()
        ->Lookup(Platform::box(Platform::String(L"Flash")))
        .as<Windows::UI::Xaml::Media::Animation::Storyboard>()
        ->Begin();
    EXPECT_EQ(Run("get Blink Resources[Flash]"), "Active\n");
    Run("get Blink Resources[Nothing]", true);
    EXPECT_NE(TakeErrors().find("has no property Resources[Nothing]"), std::string::npos);
}

TEST_F(HostCommandTest, WindowShowsTheThemeAndTitleBarAndACloseRequestAsksTheHandlers) {
    Run("titlebar 40 120 60");
    std::string window = Run("window");
    EXPECT_NE(window.find("Theme=Light\n"), std::string::npos) << window;
    EXPECT_NE(window.find("TitleBarHeight=40 SystemOverlayLeftInset=60 SystemOverlayRightInset=120\n"),
              std::string::npos)
        << window;
    EXPECT_EQ(Run("window close"), "CloseAllowed=True\n");
    auto token = Windows::UI::Core::Preview::SystemNavigationManagerPreview::GetForCurrentView()->CloseRequested(
        [](auto, auto e) { e->Handled(true); });
    EXPECT_EQ(Run("window close"), "CloseAllowed=False\n");
    Windows::UI::Core::Preview::SystemNavigationManagerPreview::GetForCurrentView()->CloseRequested(token);
    EXPECT_NE(Run("tree").find("TextBlock #Title"), std::string::npos) << "the window stays";
}

TEST_F(HostCommandTest, WordsKeepQuotesAndCommentsEndTheLine) {
    auto words = CvnHost::SplitWords(R"(set  @"Mute all"#2  "a b" plain # comment "x")");
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[1].raw, R"(@"Mute all"#2)");
    EXPECT_EQ(words[1].text, "@Mute all#2");
    EXPECT_EQ(words[2].text, "a b");
    EXPECT_EQ(words[3].text, "plain");
    EXPECT_TRUE(CvnHost::SplitWords("   # only a comment").empty());
    EXPECT_THROW(CvnHost::SplitWords("say \"unclosed"), CvnHost::CommandError);
}

TEST_F(HostCommandTest, JsonWrittenWithoutBlanksKeepsItsQuotes) {
    Run(R"(core add-device {"id":"{0.0.0.00000000}.{usb}","name":"USB","flow":"render","formFactor":"Speakers","Volume":0.5})");
    EXPECT_EQ(Run("core get device[USB].Volume"), "0.5\n");
}

// The lines a person types from the focus on, over markup of their own: a text box, a link, a
// menu opened from its button and chosen in, a path and a storyboard.
TEST_F(HostCommandTest, AScriptFromTheFocusOnReachesTheMenuItOpens) {
    auto root = Windows::UI::Xaml::Markup::XamlReader::Load(Platform::String::FromUtf8(R"(
<StackPanel xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
            xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml">
  <TextBox x:Name="Label"/>
  <TextBlock>See the <Hyperlink x:Name="Guide" NavigateUri="https://example.com/guide">guide</Hyperlink></TextBlock>
  <Button x:Name="Menu" Content="Profiles">
    <Button.Flyout><MenuFlyout><MenuFlyoutItem x:Name="Rename" Text="Rename"/></MenuFlyout></Button.Flyout>
  </Button>
  <Path x:Name="Curve" Data="M 0,0 L 10,5"/>
  <Border x:Name="Blink"><Border.Resources><Storyboard x:Key="Flash"/></Border.Resources></Border>
</StackPanel>)"));
    Host().Window()->Content(root.as<Windows::UI::Xaml::UIElement>());
    Host().Pump();
    int renamed = 0;
    root.as<Windows::UI::Xaml::FrameworkElement>()
        ->FindName(L"Rename")
        .as<Windows::UI::Xaml::Controls::MenuFlyoutItem>()
        ->Click([&](auto, auto) { ++renamed; });

    EXPECT_EQ(Run("focus Label\ntype Label abc\nleave Label\nget Label Text"), "abc\n");
    Run("click Guide");
    EXPECT_EQ(Run("launches"), "https://example.com/guide\n");
    EXPECT_EQ(Run("tree").find("Rename"), std::string::npos) << "a closed menu shows nothing";
    Run("click @Rename", true);
    EXPECT_NE(TakeErrors().find("no element showing Rename"), std::string::npos);

    Run("click Menu\nidle");
    auto tree = Lines(Run("tree"));
    ASSERT_FALSE(tree.empty());
    // The window's tree first, then the menu open above it, at depth 0 again.
    auto window = std::find(tree.begin(), tree.end(), "  Border #Blink");
    auto menu = std::find_if(tree.begin(), tree.end(), [](const std::string& l) { return l.rfind("Popup", 0) == 0; });
    ASSERT_NE(window, tree.end());
    ASSERT_NE(menu, tree.end());
    EXPECT_LT(window, menu);
    EXPECT_NE(std::find(menu, tree.end(), "      MenuFlyoutItem #Rename Text=\"Rename\""), tree.end());
    Run("click @Rename");
    EXPECT_EQ(renamed, 1);
    EXPECT_EQ(Run("tree").find("Rename"), std::string::npos) << "choosing closes the menu";

    EXPECT_EQ(Lines(Run("tree Curve")).front(), "Path #Curve Data=\"M 0,0 L 10,5\"");
    EXPECT_EQ(Run("get Blink Resources[Flash]"), "Stopped\n");
    EXPECT_EQ(TakeErrors(), "");
}

} // namespace
