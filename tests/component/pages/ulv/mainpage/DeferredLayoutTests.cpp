// The layout loaded on demand, unloaded and loaded again: the page forgets the elements that
// went, its bindings keep what they bound meanwhile, and the new elements get one handler each.
#include "UlvMainPageFixture.h"
#include "XamlBindingInfo/IUnloadObjectHost.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/Primitives/FlyoutBase.h"

namespace CvnUlvMainPageTest {
namespace {

TEST_F(UlvMainPageTest, AnUnloadedLayoutComesBackWithTheValuesBoundMeanwhileAndOneHandlerPerList) {
    Start();
    auto page = Host().Window()->Content().as<Windows::UI::Xaml::Controls::Frame>()->Content();
    auto grid = Find("RS5_Grid");
    page.as<XamlBindingInfo::IUnloadObjectHost>()->UnloadObject(grid);
    EXPECT_THROW(Find("RS5_Grid"), std::exception);

    // Meanwhile the page has no list to choose in, and its bindings keep the core's changes.
    TakeCoreCalls();
    Run("core set device[Speakers].Volume 0.4\ncore set jackinfo.FrontPanelJackDetectEnable false\n"
        "core plug jack-63");
    EXPECT_EQ(CallsWith(".IsSelected"), std::vector<std::string>{});

    // A full update loads it again.
    Run("qualifier Language fr-FR\nidle");
    EXPECT_NE(Find("RS5_Grid"), grid);
    EXPECT_EQ(Read("RS5_MainVolumeSlider", L"Value"), "0.4000000059604645");
    auto popupContent = Find<Windows::UI::Xaml::Controls::Button>("RS5_ConnectorSettingsButton")
                            ->Flyout()
                            .as<Windows::UI::Xaml::Controls::Flyout>()
                            ->Content();
    EXPECT_EQ(Shown(CvnHost::FindElement(popupContent, "RS5_FrontPanelJackDetectCheckBox"), L"IsChecked"), "False");
    EXPECT_EQ(Devices()->Items()->Size(), 5u);

    // One choice, one selection change: the new list's own handler only.
    Run("select RS5_DeviceListView 1");
    EXPECT_EQ(CallsWith(".IsSelected"), (std::vector<std::string>{"device[Speakers].IsSelected = false",
                                                                  "device[Headphones].IsSelected = true"}));
    EXPECT_EQ(ShownPage(), "UlvRenderPage Headphones");
    EXPECT_EQ(Read("RS5_SoundEffectSelectedTabTitle", L"Visibility"), "Visible");
    EXPECT_EQ(Read("RS5_SoundEffectTabTitle", L"Visibility"), "Collapsed");
    Run("select RS5_TabListView 4");
    EXPECT_EQ(ShownPage(), "UlvDefaultFormatPage Headphones");
    EXPECT_EQ(Read("RS5_SoundEffectTabTitle", L"Visibility"), "Visible");
}

} // namespace
} // namespace CvnUlvMainPageTest
