#include "Pages/Playback/KemoraGen4SpkNNPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

KemoraGen4SpkNNPage::KemoraGen4SpkNNPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
KemoraGen4SpkNNPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<KemoraGen4SpkNNPage_obj1_Bindings>(connectionId, target);
}

void KemoraGen4SpkNNPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.KemoraGen4SpkNNPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::KemoraGen4SpkNNPage>)
