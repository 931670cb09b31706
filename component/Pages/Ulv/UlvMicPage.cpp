#include "Pages/Ulv/UlvMicPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

UlvMicPage::UlvMicPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
UlvMicPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<UlvMicPage_obj1_Bindings>(connectionId, target);
}

void UlvMicPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case 2:
        ConnectRestartDialog(target);
        break;
    case 14:
        ConnectAecCheckBox(target);
        break;
    default:
        break;
    }
}

void UlvMicPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
    bInitializing = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvMicPage>)
