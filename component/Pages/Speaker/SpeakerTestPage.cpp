#include "Pages/Speaker/SpeakerTestPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

SpeakerTestPage::SpeakerTestPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
SpeakerTestPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<SpeakerTestPage_obj1_Bindings>(connectionId, target);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.SpeakerTestPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::SpeakerTestPage>)
