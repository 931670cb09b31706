/*
 * Builds the page, connects its declared bindings by connection id and passes navigation on to
 * NavigatedToDevice, which takes the device from the event; no echo-cancellation control or
 * restart dialog is wired here, so nothing more follows.
 */
#include "Pages/Microphone/CvnMicPresetPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

CvnMicPresetPage::CvnMicPresetPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
CvnMicPresetPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<CvnMicPresetPage_obj1_Bindings>(connectionId, target);
}

void CvnMicPresetPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.CvnMicPresetPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::CvnMicPresetPage>)
