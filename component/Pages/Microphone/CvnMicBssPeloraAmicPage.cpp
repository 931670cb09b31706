#include "Pages/Microphone/CvnMicBssPeloraAmicPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

CvnMicBssPeloraAmicPage::CvnMicBssPeloraAmicPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnMicBssPeloraAmicPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<CvnMicBssPeloraAmicPage_obj1_Bindings>(connectionId, target);
}

void CvnMicBssPeloraAmicPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case 3:
        ConnectAecSwitch(target);
        break;
    case 5:
        ConnectRestartDialog(target);
        break;
    default:
        break;
    }
}

void CvnMicBssPeloraAmicPage::OnNavigatedTo(
    const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
    bInitializing = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicBssPeloraAmicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicBssPeloraAmicPage>)
