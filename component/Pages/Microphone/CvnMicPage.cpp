#include "Pages/Microphone/CvnMicPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

CvnMicPage::CvnMicPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnMicPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<CvnMicPage_obj1_Bindings>(connectionId, target);
}

void CvnMicPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case 9:
        ConnectRestartDialog(target);
        break;
    case 16:
        ConnectAecSwitch(target);
        break;
    default:
        break;
    }
}

void CvnMicPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
    bInitializing = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicPage>)
