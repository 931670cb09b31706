/*
 * Builds the page, connects its declared bindings by connection id and registers it for activation
 * by name; navigation is inherited from EchoCancellationPage, which clears bInitializing after the
 * device is taken.
 */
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

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicBssPeloraPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicBssPeloraPage>)
