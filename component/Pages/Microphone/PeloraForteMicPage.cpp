#include "Pages/Microphone/PeloraForteMicPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

PeloraForteMicPage::PeloraForteMicPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
PeloraForteMicPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<PeloraForteMicPage_obj1_Bindings>(connectionId, target);
}

void PeloraForteMicPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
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

void PeloraForteMicPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
    bInitializing = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.PeloraForteMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::PeloraForteMicPage>)
