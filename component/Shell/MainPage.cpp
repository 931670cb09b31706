#include "Shell/MainPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

MainPage::MainPage() {
    InitializeComponent();
    SetTag();
}

void MainPage::SelectDeviceByEndpointId(const Platform::String& /*endpointId*/) {}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.MainPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::MainPage>)
