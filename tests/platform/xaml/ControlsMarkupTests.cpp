// The controls as markup makes them: types and members by name, content, the items' order.
#include <gtest/gtest.h>

#include "XamlTestSupport.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/Image.h"
#include "xaml/Controls/ListViewBase.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/Primitives/FlyoutBase.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Input/InputSimulation.h"
#include "xaml/Markup/MarkupLoader.h"
#include "xaml/Media/Animation/Storyboard.h"
#include "xaml/Media/VisualTreeHelper.h"
#include "xaml/Media/Transforms.h"
#include "xaml/Shapes/Shapes.h"

using namespace CvnTest;
using namespace Windows::UI::Xaml::Controls;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;
using Windows::UI::Xaml::Media::Animation::ClockState;
using Windows::UI::Xaml::Media::Animation::Storyboard;

namespace {
class ControlsMarkupTest : public XamlTest {
protected:
    ref<FrameworkElement> Load(const std::string& body) {
        auto root = Markup::XamlReader::Load(String::FromUtf8("<Grid " + std::string(kNs) + ">" + body + "</Grid>"))
                        .as<FrameworkElement>();
        window->Content(root.as<UIElement>());
        Pump();
        return root;
    }
    template <class T> ref<T> Find(const ref<FrameworkElement>& root, const wchar_t* name) {
        auto o = root->FindName(name);
        EXPECT_TRUE(o) << "no element " << String(name).ToUtf8();
        return o ? o.as<T>() : nullptr;
    }
};
} // namespace

TEST_F(ControlsMarkupTest, MakesControlsAndSetsTheirPropertiesByName) {
    auto root = Load(R"(
        <StackPanel>
          <ToggleSwitch x:Name="Switch" IsOn="True" Header="Echo" OnContent="Yes"/>
          <CheckBox x:Name="Check" IsChecked="{x:Null}" IsThreeState="True" Content="Mute"/>
          <RadioButton x:Name="A" GroupName="g" IsChecked="True"/>
          <RadioButton x:Name="B" GroupName="g"/>
          <Slider x:Name="Volume" Maximum="200" Value="150" StepFrequency="5" Orientation="Vertical"/>
          <ProgressBar x:Name="Progress" Value="150"/>
          <TextBox x:Name="Name" Text="Profile" MaxLength="8"/>
          <TextBlock x:Name="Label"><Run Text="Hello "/><Run Text="world"/><LineBreak/><Hyperlink x:Name="Link">guide</Hyperlink></TextBlock>
          <ComboBox x:Name="Combo" SelectedIndex="1">
            <ComboBoxItem Content="Low"/><ComboBoxItem Content="High"/>
          </ComboBox>
          <ListView x:Name="List" SelectionMode="None" IsItemClickEnabled="True">
            <ListViewItem x:Name="First" Tag="MainPage"/><ListViewItem Tag="SettingsPage" IsSelected="True"/>
          </ListView>
          <Button x:Name="Menu" Content="Profiles" ClickMode="Press">
            <Button.Flyout>
              <MenuFlyout x:Name="Profiles"><MenuFlyoutItem x:Name="Default" Text="Default"/></MenuFlyout>
            </Button.Flyout>
          </Button>
          <Polyline x:Name="Wave" Points="0,0 10,5 20,0" Stroke="Red" StrokeThickness="2"/>
          <Path x:Name="Curve" Data="M 0,0 L 10,10 C 1,2 3,4 5,6 Z"/>
          <Image x:Name="Logo" Source="Assets/logo.png" Stretch="Fill">
            <Image.RenderTransform><ScaleTransform ScaleX="2"/></Image.RenderTransform>
          </Image>
          <Popup x:Name="Hint" VerticalOffset="20"><Border x:Name="HintContent"/></Popup>
          <ContentDialog x:Name="Ask" Title="Restart?" PrimaryButtonText="OK" SecondaryButtonText="Cancel"/>
        </StackPanel>)");
    EXPECT_TRUE(Find<ToggleSwitch>(root, L"Switch")->IsOn());
    EXPECT_EQ(DisplayText(Find<ToggleSwitch>(root, L"Switch")->OnContent()), L"Yes");
    EXPECT_FALSE(Find<CheckBox>(root, L"Check")->IsChecked());
    EXPECT_TRUE(Find<RadioButton>(root, L"A")->IsChecked()->Value());
    auto volume = Find<Slider>(root, L"Volume");
    EXPECT_EQ(volume->Value(), 150); // Maximum came first
    EXPECT_EQ(volume->Orientation(), Orientation::Vertical);
    EXPECT_EQ(Find<ProgressBar>(root, L"Progress")->Value(), 100); // a progress bar's range ends at 100
    EXPECT_EQ(Find<TextBox>(root, L"Name")->MaxLength(), 8);
    auto label = Find<TextBlock>(root, L"Label");
    EXPECT_EQ(label->Text(), L"Hello world\nguide");
    EXPECT_EQ(label->Inlines()->Size(), 4u);
    auto combo = Find<ComboBox>(root, L"Combo");
    EXPECT_EQ(combo->SelectedIndex(), 1); // set before its items, taken up when they came
    EXPECT_EQ(DisplayText(combo->SelectedItem().as<ComboBoxItem>()->Content()), L"High");
    auto list = Find<ListView>(root, L"List");
    EXPECT_EQ(list->SelectedIndex(), 1); // the item that came selected
    EXPECT_EQ(list->SelectionMode(), ListViewSelectionMode::None);
    EXPECT_EQ(Find<Windows::UI::Xaml::Shapes::Polyline>(root, L"Wave")->Points()->Size(), 3u);
    auto figures = Find<Windows::UI::Xaml::Shapes::Path>(root, L"Curve")->Data().as<Media::PathGeometry>()->Figures();
    ASSERT_EQ(figures->Size(), 1u);
    EXPECT_TRUE(figures->GetAt(0)->IsClosed());
    EXPECT_EQ(figures->GetAt(0)->Segments()->Size(), 2u);
    auto logo = Find<Image>(root, L"Logo");
    EXPECT_EQ(DisplayText(logo->Source()), L"ms-appx:///Assets/logo.png");
    EXPECT_EQ(logo->RenderTransform().as<Media::ScaleTransform>()->ScaleX(), 2);
    auto hint = Find<Primitives::Popup>(root, L"Hint");
    EXPECT_FALSE(Find<Border>(root, L"HintContent")->Parent()); // closed: not in the tree
    hint->IsOpen(true);
    EXPECT_EQ(Find<Border>(root, L"HintContent")->Parent(), hint);
    EXPECT_EQ(Find<ContentDialog>(root, L"Ask")->SecondaryButtonText(), L"Cancel");

    // The button opens its menu; the menu's entry is clickable once the menu is shown.
    auto menu = Find<MenuFlyout>(root, L"Profiles");
    auto entry = Find<MenuFlyoutItem>(root, L"Default");
    Log log;
    entry->Click([&](auto, auto) { log.push_back("entry Click, menu open: " + std::to_string(menu->IsOpen())); });
    menu->Closed([&](auto, auto) { log.push_back("menu Closed"); });
    EXPECT_THROW(Simulate::Click(entry), Simulate::InputRefusedException);
    Simulate::Click(Find<Button>(root, L"Menu"));
    EXPECT_TRUE(menu->IsOpen());
    Pump();
    Simulate::Click(entry);
    EXPECT_EQ(log, (Log{"entry Click, menu open: 1", "menu Closed"}));
    hint->IsOpen(false);
}

TEST_F(ControlsMarkupTest, EventAttributesAreLeftToTheComponentsConnect) {
    WriteFile("Tests/Page.xaml", "<Page " + std::string(kNs) + R"(>
        <StackPanel>
          <Button x:ConnectionId="2" Click="OnClick" Tapped="OnTapped" PointerPressed="OnPressed"/>
          <ToggleSwitch x:ConnectionId="3" Toggled="OnToggled"/>
          <ComboBox x:ConnectionId="4" SelectionChanged="OnSelection" DropDownOpened="OnOpened"/>
          <TextBox x:ConnectionId="5" TextChanged="OnText" LostFocus="OnLost" KeyDown="OnKey"/>
          <Slider x:ConnectionId="6" ValueChanged="OnValue"/>
          <ListView x:ConnectionId="7" ItemClick="OnItem" ContainerContentChanging="OnContainer"/>
          <ContentDialog x:ConnectionId="8" PrimaryButtonClick="OnPrimary" Closed="OnClosed"/>
          <TextBlock><Hyperlink x:ConnectionId="9" Click="OnLink"/></TextBlock>
        </StackPanel></Page>)");
    Log log;
    auto page = make<RecordingPage>(&log, L"ms-appx:///Tests/Page.xaml");
    EXPECT_EQ(log, (Log{"Connect 2 Button", "Connect 3 ToggleSwitch", "Connect 4 ComboBox", "Connect 5 TextBox",
                        "Connect 6 Slider", "Connect 7 ListView", "Connect 8 ContentDialog", "Connect 9 Hyperlink"}));
}

TEST_F(ControlsMarkupTest, VisualStatesAndStoryboardsReportTheirState) {
    WriteFile("Tests/Page.xaml", "<Page " + std::string(kNs) + R"(>
        <Page.Resources>
          <Storyboard x:Key="Flash"><DoubleAnimation Storyboard.TargetName="Dot" Storyboard.TargetProperty="Opacity"
                                                     From="0" To="1" Duration="0:0:0.5" AutoReverse="True"/></Storyboard>
          <Storyboard x:Key="Blink" RepeatBehavior="Forever"/>
        </Page.Resources>
        <Grid>
          <VisualStateManager.VisualStateGroups>
            <VisualStateGroup x:Name="CommonStates">
              <VisualState x:Name="Normal"/>
              <VisualState x:Name="PointerOver"><Storyboard x:Name="Hover"/></VisualState>
            </VisualStateGroup>
          </VisualStateManager.VisualStateGroups>
          <Ellipse x:Name="Dot"/>
        </Grid></Page>)");
    Log log;
    auto page = make<RecordingPage>(&log, L"ms-appx:///Tests/Page.xaml");
    window->Content(page);
    Pump();
    EXPECT_TRUE(VisualStateManager::GoToState(page, L"PointerOver", true));
    EXPECT_EQ(VisualStateManager::GetCurrentStateName(page), L"PointerOver");
    EXPECT_FALSE(VisualStateManager::GoToState(page, L"Pressed", true)); // no such state
    EXPECT_EQ(VisualStateManager::GetCurrentStateName(page), L"PointerOver");
    EXPECT_TRUE(VisualStateManager::GoToState(make<Button>(), L"Anything", false)); // no groups: any name

    auto flash = page->Resources()->Lookup(box(String(L"Flash"))).as<Storyboard>();
    auto blink = page->Resources()->Lookup(box(String(L"Blink"))).as<Storyboard>();
    flash->Completed([&](auto, auto) { log.push_back("Flash Completed"); });
    log.clear();
    flash->Begin();
    blink->Begin();
    EXPECT_EQ(flash->GetCurrentState(), ClockState::Active);
    Pump();
    EXPECT_EQ(flash->GetCurrentState(), ClockState::Filling);
    EXPECT_EQ(blink->GetCurrentState(), ClockState::Active); // repeats forever
    blink->Stop();
    EXPECT_EQ(blink->GetCurrentState(), ClockState::Stopped);
    flash->Begin();
    flash->Stop(); // stopped before it completed: no Completed
    Pump();
    EXPECT_EQ(log, (Log{"Flash Completed"}));
}

TEST_F(ControlsMarkupTest, OpenPopupsAreListedInTheOrderTheyOpenedUntilTheyClose) {
    auto root = Load(R"(
        <StackPanel>
          <Button x:Name="Menu"><Button.Flyout><Flyout><Border x:Name="Panel"/></Flyout></Button.Flyout></Button>
          <Popup x:Name="Hint"><Border/></Popup>
        </StackPanel>)");
    using Media::VisualTreeHelper;
    auto open = [&] {
        std::vector<ref<Primitives::Popup>> popups;
        for (auto& p : VisualTreeHelper::GetOpenPopups(window)->GetMany())
            popups.push_back(p);
        return popups;
    };
    EXPECT_TRUE(open().empty());
    auto hint = Find<Primitives::Popup>(root, L"Hint");
    hint->IsOpen(true);
    Simulate::Click(Find<Button>(root, L"Menu"));
    Pump();
    auto popups = open();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0], hint);
    // The flyout's popup is a root of its own above the window; it shows the flyout's content.
    EXPECT_FALSE(popups[1]->VisualParent());
    auto panel = Find<Border>(root, L"Panel");
    EXPECT_TRUE(panel->IsInLiveTree());
    bool inFlyout = false;
    for (auto e = panel->VisualParent(); e; e = e->VisualParent())
        inFlyout = inFlyout || e == ref<UIElement>(popups[1]);
    EXPECT_TRUE(inFlyout);

    // A list once read stays as it was; closing takes a popup out of the next one.
    auto before = VisualTreeHelper::GetOpenPopups(window);
    Find<Button>(root, L"Menu")->Flyout()->Hide();
    EXPECT_EQ(before->Size(), 2u);
    EXPECT_EQ(open(), (std::vector<ref<Primitives::Popup>>{hint}));

    // One opened in code and let go is still open and listed until it closes.
    {
        auto loose = make<Primitives::Popup>();
        loose->Child(make<Border>());
        loose->IsOpen(true);
    }
    popups = open();
    ASSERT_EQ(popups.size(), 2u);
    popups[1]->IsOpen(false);
    hint->IsOpen(false);
    popups.clear();
    EXPECT_TRUE(open().empty());
    EXPECT_THROW(VisualTreeHelper::GetOpenPopups(nullptr), Platform::InvalidArgumentException);
}

TEST_F(ControlsMarkupTest, AClosedWindowTakesTheFlyoutsAndPopupsLeftOpenWithIt) {
    using Media::VisualTreeHelper;
    Platform::weak<Button> button;
    {
        auto menu = Find<Button>(Load(R"(
            <Button x:Name="Menu"><Button.Flyout><Flyout><Border/></Flyout></Button.Flyout></Button>)"),
                                 L"Menu");
        Simulate::Click(menu);
        button = menu;
    }
    {
        auto loose = make<Primitives::Popup>();
        loose->Child(make<Border>());
        loose->IsOpen(true);
    }
    Pump();
    std::vector<Platform::weak<Primitives::Popup>> left;
    for (auto& p : VisualTreeHelper::GetOpenPopups(window)->GetMany())
        left.emplace_back(p);
    ASSERT_EQ(left.size(), 2u);

    window->Close();
    Pump(); // the layout pass lets go of what left the tree
    EXPECT_FALSE(button.lock());
    for (auto& p : left)
        EXPECT_FALSE(p.lock());
    // The thread's next window starts with nothing open above it.
    window = Window::CreateForCurrentThread();
    EXPECT_EQ(VisualTreeHelper::GetOpenPopups(window)->Size(), 0u);
}
