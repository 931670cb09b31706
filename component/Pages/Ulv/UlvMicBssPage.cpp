/*
 * Builds the beam-forming page and, on navigation, takes the device from the navigation argument,
 * places the mode tiles for it and then refreshes the bindings.
 */
#include "Pages/Ulv/UlvMicBssPage.h"

#include "App/ActivatableClass.h"
#include "Pages/DeviceParameter.h"

namespace CvnAudioComponent {

UlvMicBssPage::UlvMicBssPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
UlvMicBssPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<UlvMicBssPage_obj1_Bindings>(connectionId, target);
}

void UlvMicBssPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    AD(DeviceParameter(e));
    PlaceTilesInThreeColumns(AD());
    // Runs after the placement, because the tile rows read the row and column members set there.
    UpdateBindings();
    bInitializing = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvMicBssPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvMicBssPage>)
