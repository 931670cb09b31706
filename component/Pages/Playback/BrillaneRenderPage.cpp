/*
 * Builds the playback effect page and declares how its controls follow the device's
 * BrRenderEffect. The constructor loads the markup, the loader then asks for the bindings by
 * connection id, and navigation supplies the device they read. There are no event handlers: a
 * user's change goes to the effect through a two-way row, and other rows on the same member show
 * the result.
 */
#include "Pages/Playback/BrillaneRenderPage.h"

#include "App/ActivatableClass.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

BrillaneRenderPage::BrillaneRenderPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
BrillaneRenderPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<BrillaneRenderPage_obj1_Bindings>(connectionId, target);
}

void BrillaneRenderPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

void BrillaneRenderPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    auto effect = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(BrRenderEffect);
    rows.twoWay(3, Targets::IsOn, effect / CVN_MEMBER(Enable), WriteBack::Unchanged{});
    // The index is written back as it is, so the order of the combo box's items has to match the
    // effect's preset numbering.
    rows.twoWay(5, Targets::SelectedIndex, effect / CVN_MEMBER(Preset), WriteBack::Unchanged{});
    // The depth choice follows the effect's own flag, not the combo box, so a preset chosen in row
    // 5 reaches it by way of the effect.
    rows.oneWay(6, Targets::Visibility, effect / CVN_MEMBER(IsPreset3dDepth));
    rows.twoWay(7, Targets::IsOn, effect / CVN_MEMBER(AuVol), WriteBack::Unchanged{});
    // Normal depth only shows the flag reversed; choosing it unchecks the maximum button, whose
    // write-back sets the flag false.
    auto depthMax = effect / CVN_MEMBER(Is3dDepthMax);
    rows.oneWay(8, Targets::IsChecked, depthMax, Converter{L"ReverseStateConverter"});
    rows.twoWay(9, Targets::IsChecked, depthMax, WriteBack::IndeterminateAsFalse{});

    rows.staticText(2, Targets::Text, L"IDS_BRILLANE_EFFECTS");
    rows.staticText(3, Targets::Header, L"IDS_BRILLANE_ENABLE");
    rows.staticText(4, Targets::Text, L"IDS_TORVUI_PRESET");
    rows.staticText(5, Targets::AutomationName, L"IDS_TORVUI_PRESET");
    rows.staticText(7, Targets::Header, L"IDS_AUTO_VOL");
    rows.staticText(10, Targets::Content, L"IDS_GENERAL_MUSIC");
    rows.staticText(11, Targets::Content, L"IDS_GENERAL_MOVIE");
    rows.staticText(12, Targets::Content, L"IDS_SPEECH");
    rows.staticText(13, Targets::Content, L"IDS_SILVER");
    rows.staticText(14, Targets::Content, L"IDS_3D_DEPTH");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.BrillaneRenderPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::BrillaneRenderPage>)
