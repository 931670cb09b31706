/*
 * Constructs the page, ties its XAML connection ids to the rows of its bindings class, passes each
 * navigation on to NavigatedToDevice, and registers the class for activation by name.
 */
#include "Pages/Microphone/CvnMicBssDravonPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

CvnMicBssDravonPage::CvnMicBssDravonPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnMicBssDravonPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<CvnMicBssDravonPage_obj1_Bindings>(connectionId, target);
}

void CvnMicBssDravonPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

// This string repeats the CVN_TYPE name in the header, so rename both together.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicBssDravonPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicBssDravonPage>)
