#include "Pages/Playback/PeloraDtsRenderPage.h"

#include "App/ActivatableClass.h"
#include "Pages/DeviceParameter.h"
#include "Pages/Playback/CompanionApps.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using Windows::UI::Xaml::Controls::Image;

PeloraDtsRenderPage::PeloraDtsRenderPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
PeloraDtsRenderPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<PeloraDtsRenderPage_obj1_Bindings>(connectionId, target);
}

void PeloraDtsRenderPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case 10:
        target.as<Image>()->PointerPressed({this, &PeloraDtsRenderPage::DtsCustomAppTile_PointerPressed});
        break;
    case 11:
        target.as<Image>()->PointerPressed({this, &PeloraDtsRenderPage::DtsHpxV1AppTile_PointerPressed});
        break;
    case 12:
        target.as<Image>()->PointerPressed({this, &PeloraDtsRenderPage::DtsUltraAppTile_PointerPressed});
        break;
    case 13:
        target.as<Image>()->PointerPressed({this, &PeloraDtsRenderPage::DtsAudioProcessingAppTile_PointerPressed});
        break;
    default:
        break;
    }
}

void PeloraDtsRenderPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    AD(DeviceParameter(e)); // the first update comes with Loading
}

void PeloraDtsRenderPage::DtsCustomAppTile_PointerPressed(Platform::ref<Platform::Object>, Pressed) {
    CompanionApps::Launch(L"dtspostprocessing.entrylevelgaming:");
}

void PeloraDtsRenderPage::DtsHpxV1AppTile_PointerPressed(Platform::ref<Platform::Object>, Pressed) {
    CompanionApps::Launch(L"dtspostprocessing.hpxv1:");
}

void PeloraDtsRenderPage::DtsUltraAppTile_PointerPressed(Platform::ref<Platform::Object>, Pressed) {
    CompanionApps::Launch(L"dtspostprocessing.dtsxultra:");
}

void PeloraDtsRenderPage::DtsAudioProcessingAppTile_PointerPressed(Platform::ref<Platform::Object>, Pressed) {
    CompanionApps::Launch(L"dtspostprocessing.dtsaudioprocessing:");
}

void PeloraDtsRenderPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    auto sysFxDisabled = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnRenderEffect) / CVN_MEMBER(SysFxDisabled);
    rows.oneWay(5, Targets::Visibility, sysFxDisabled);
    rows.twoWay(3, Targets::IsChecked, sysFxDisabled, WriteBack::IndeterminateAsFalse{});
    rows.oneWay(4, Targets::Visibility, sysFxDisabled, Converter{L"ReverseStateConverter"});

    // Each application's picture and its tile.
    auto app = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(AppInformation);
    auto custom = app / CVN_MEMBER(HasDTSCustomAppInstalled);
    rows.oneWay(6, Targets::Visibility, custom);
    rows.oneWay(10, Targets::Visibility, custom);
    auto hpxV1 = app / CVN_MEMBER(HasDTSHPXv1AppInstalled);
    rows.oneWay(7, Targets::Visibility, hpxV1);
    rows.oneWay(11, Targets::Visibility, hpxV1);
    auto ultra = app / CVN_MEMBER(HasDTSUltraAppInstalled);
    rows.oneWay(8, Targets::Visibility, ultra);
    rows.oneWay(12, Targets::Visibility, ultra);
    auto processing = app / CVN_MEMBER(HasDTSAudioProcessingAppInstalled);
    rows.oneWay(9, Targets::Visibility, processing);
    rows.oneWay(13, Targets::Visibility, processing);

    rows.staticText(2, Targets::Text, L"IDS_EFFECT_TITLE");
    rows.staticText(3, Targets::Content, L"IDS_DISABLE_SND_EFFECT");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.PeloraDtsRenderPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::PeloraDtsRenderPage>)
