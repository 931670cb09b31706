#include "Pages/Microphone/CvnMicBssPeloraPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

CvnMicBssPeloraPage::CvnMicBssPeloraPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnMicBssPeloraPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<CvnMicBssPeloraPage_obj1_Bindings>(connectionId, target);
}

void CvnMicBssPeloraPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case 3:
        ConnectAecSwitch(target);
        break;
    case 4:
        ConnectRestartDialog(target);
        break;
    default:
        break;
    }
}

void CvnMicBssPeloraPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
    bInitializing = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicBssPeloraPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicBssPeloraPage>)
