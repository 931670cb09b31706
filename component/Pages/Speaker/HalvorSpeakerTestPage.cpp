/*
 * Builds the page, supplies its binding object by connection id and registers the class for
 * activation by name; the test itself comes from SpeakerTestPageBase and the rows declared in the
 * header.
 */
#include "Pages/Speaker/HalvorSpeakerTestPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

HalvorSpeakerTestPage::HalvorSpeakerTestPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
HalvorSpeakerTestPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<HalvorSpeakerTestPage_obj1_Bindings>(connectionId, target);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.HalvorSpeakerTestPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::HalvorSpeakerTestPage>)
