#include "Pages/Playback/DtsRenderPage.h"

#include "App/ActivatableClass.h"
#include "Pages/DeviceParameter.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

DtsRenderPage::DtsRenderPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
DtsRenderPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<DtsRenderPage_obj1_Bindings>(connectionId, target);
}

void DtsRenderPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    AD(DeviceParameter(e)); // the first update comes with Loading
}

void DtsRenderPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    rows.staticText(2, Targets::Text, L"IDS_DTS_EFFECTS");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.DtsRenderPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::DtsRenderPage>)
