/*
 * Constructs the page, connects its elements to the rows of its bindings class, and registers it
 * for activation by name; each arrival goes through NavigatedToDevice.
 */
#include "Pages/Microphone/CvnMicBssMavetPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

CvnMicBssMavetPage::CvnMicBssMavetPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnMicBssMavetPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    // The template argument alone selects which Declare supplies the rows for this page's
    // connection ids.
    return ConnectBindings<CvnMicBssMavetPage_obj1_Bindings>(connectionId, target);
}

void CvnMicBssMavetPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicBssMavetPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicBssMavetPage>)
