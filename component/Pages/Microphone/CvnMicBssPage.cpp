/*
 * Constructs and registers the page, connects its elements to the declared rows, and on navigation
 * prepares device and tile cells before the bindings read them.
 */
#include "Pages/Microphone/CvnMicBssPage.h"

#include "App/ActivatableClass.h"
#include "Pages/DeviceParameter.h"

namespace CvnAudioComponent {

CvnMicBssPage::CvnMicBssPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnMicBssPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<CvnMicBssPage_obj1_Bindings>(connectionId, target);
}

void CvnMicBssPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    AD(DeviceParameter(e));
    // Needs the device stored above, and must precede UpdateBindings, whose one-time rows read the
    // cells.
    PlaceModeTiles(AD());
    UpdateBindings();
    bInitializing = false;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicBssPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicBssPage>)
