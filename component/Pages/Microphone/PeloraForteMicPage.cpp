/*
 * Builds the page, passes its connection ids to the declared bindings and registers its factory;
 * the base's template arguments 3 and 4 name the echo-cancellation switch and the restart dialog
 * it wires.
 */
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

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.PeloraForteMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::PeloraForteMicPage>)
