#include "Pages/Playback/LumetDolbyRenderPage.h"

#include "App/ActivatableClass.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

LumetDolbyRenderPage::LumetDolbyRenderPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
LumetDolbyRenderPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<LumetDolbyRenderPage_obj1_Bindings>(connectionId, target);
}

void LumetDolbyRenderPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

void LumetDolbyRenderPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    auto effect = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnRenderEffect);
    rows.twoWay(3, Targets::IsOn, effect / CVN_MEMBER(LumetDolbyDax2), WriteBack::Unchanged{});
    rows.staticText(2, Targets::Text, L"IDS_EFFECT_TITLE");
    rows.staticText(4, Targets::Text, L"IDS_DOLBY_COPYRIGHT_2019");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.LumetDolbyRenderPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::LumetDolbyRenderPage>)
