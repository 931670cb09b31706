#include "Controls/UlvSpeakerTestControl.h"

#include "App/ActivatableClass.h"
#include "CvnAudioCore/Common/RUtils.h"

namespace CvnAudioComponent {

UlvSpeakerTestControl::UlvSpeakerTestControl() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
UlvSpeakerTestControl::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<UlvSpeakerTestControl_obj1_Bindings>(connectionId, target);
}

void UlvSpeakerTestControl::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    int32_t channel = connectionId - kFirstSpeaker;
    if (channel < 0 || channel >= static_cast<int32_t>(speakers_.size())) return;
    auto& button = speakers_[static_cast<size_t>(channel)];
    Store(button, target);
    button->Click({this, &UlvSpeakerTestControl::SpeakerButton_Click});
}

void UlvSpeakerTestControl::OnClose() {
    ReleaseDevice();
    speakers_ = {};
}

void UlvSpeakerTestControl::SpeakerButton_Click(Platform::ref<Platform::Object> sender,
                                                Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    auto tag = sender.as<Windows::UI::Xaml::FrameworkElement>()->Tag();
    Platform::String text = tag ? Platform::unbox<Platform::String>(tag) : Platform::String();
    auto device = AD();
    auto configure = device ? device->SpeakerConfigure() : nullptr;
    if (!configure) return;
    configure->TestSpeaker(CvnAudioCore::Common::RUtils::StringToInt(text));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.UlvSpeakerTestControl",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::UlvSpeakerTestControl>)
