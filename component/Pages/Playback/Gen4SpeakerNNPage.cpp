#include "Pages/Playback/Gen4SpeakerNNPage.h"

#include "App/ActivatableClass.h"

namespace CvnAudioComponent {

Gen4SpeakerNNPage::Gen4SpeakerNNPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
Gen4SpeakerNNPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<Gen4SpeakerNNPage_obj1_Bindings>(connectionId, target);
}

void Gen4SpeakerNNPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    if (connectionId == 7) Store(LowLevelLabel, target);
}

void Gen4SpeakerNNPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.Gen4SpeakerNNPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::Gen4SpeakerNNPage>)
