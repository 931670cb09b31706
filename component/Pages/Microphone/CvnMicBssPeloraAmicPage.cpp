/*
 * Constructs the page, connects its elements to the declared rows and registers it for activation
 * by name; it overrides no navigation handler, so arrivals are handled by what it inherits through
 * EchoCancellationPage.
 */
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

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicBssPeloraAmicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicBssPeloraAmicPage>)
