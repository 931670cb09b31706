/*
 * Joins the page to its bindings and keeps its two voice buttons from connection until closing.
 * ConnectElement stores each button as the loader hands it over, and no handler is wired because
 * the bindings carry the values. Navigation brings the device that those bindings start from.
 */
#include "Pages/Microphone/SynapticsMicPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

SynapticsMicPage::SynapticsMicPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
SynapticsMicPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<SynapticsMicPage_obj1_Bindings>(connectionId, target);
}

void SynapticsMicPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    // The ids are those of the binding rows: 5 shows MultiVoice reversed, 6 shows it directly and
    // writes it.
    case 5:
        Store(RadioButtonOnlyMyVoice, target);
        break;
    case 6:
        Store(RadioButtonMultipleVoices, target);
        break;
    default:
        break;
    }
}

void SynapticsMicPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

void SynapticsMicPage::OnClose() {
    ReleaseDevice();
    RadioButtonMultipleVoices = nullptr;
    RadioButtonOnlyMyVoice = nullptr;
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.SynapticsMicPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::SynapticsMicPage>)
