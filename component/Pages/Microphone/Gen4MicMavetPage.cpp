/*
 * Builds and registers the page, and replaces the inherited navigation so that the call tiles get
 * their cells before the bindings first read them.
 */
#include "Pages/Microphone/Gen4MicMavetPage.h"

#include "App/ActivatableClass.h"
#include "Pages/DeviceParameter.h"

namespace CvnAudioComponent {

Gen4MicMavetPage::Gen4MicMavetPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
Gen4MicMavetPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<Gen4MicMavetPage_obj1_Bindings>(connectionId, target);
}

void Gen4MicMavetPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    // The order matters: placement reads the device just stored, the update reads the placed
    // cells, and bInitializing falls last so that switch changes made by the update do not ask for
    // confirmation.
    AD(DeviceParameter(e));
    PlaceCallTiles(AD());
    UpdateBindings();
    bInitializing = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.Gen4MicMavetPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::Gen4MicMavetPage>)
