#include "Pages/Enrollment/CvnGen5MicBssPeloraPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

CvnGen5MicBssPeloraPage::CvnGen5MicBssPeloraPage() {
    InitializeComponent();
}

void CvnGen5MicBssPeloraPage::OnNavigatedTo(
    const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    AD(e ? e->Parameter().try_as<CvnAudioCore::AudioDevice::RAudioDevice>() : nullptr);
    auto effect = AD() ? AD()->CvnCaptureBssEffect() : nullptr;
    if (!effect || !effect->IsSpeakerTrackingVisible()) return;
    UpdateBindings();
    TakeUriRequest();
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnGen5MicBssPeloraPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnGen5MicBssPeloraPage>)
