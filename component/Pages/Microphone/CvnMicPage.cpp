/*
 * Builds the page, hands each connection id to its declared bindings and registers the class for
 * activation; EchoCancellationPage supplies the navigation and the wiring of elements 16 and 9.
 */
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

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicPage>)
