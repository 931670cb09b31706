/*
 * Constructs the page, lets XAML connect its elements through the bindings class, and registers it
 * for activation by name; navigation needs no step beyond NavigatedToDevice.
 */
#include "Pages/Microphone/CvnMicBssExtPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

CvnMicBssExtPage::CvnMicBssExtPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnMicBssExtPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<CvnMicBssExtPage_obj1_Bindings>(connectionId, target);
}

void CvnMicBssExtPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

// The name must stay equal to the header's CVN_TYPE, since the page is opened by it.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicBssExtPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicBssExtPage>)
