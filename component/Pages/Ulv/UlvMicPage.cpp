/*
 * Builds the microphone page and connects its bindings; navigation stays with the base template,
 * whose arguments 14 and 2 equal the ids of the echo-cancellation box and restart dialog.
 */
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

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvMicPage>)
