#include "Pages/Speaker/SpeakerTestPageBase.h"

#include "CvnAudioCore/Common/RUtils.h"

namespace CvnAudioComponent {

void SpeakerTestClick(const Platform::ref<Platform::Object>& sender,
                      const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device) {
    auto element = sender.as<Windows::UI::Xaml::FrameworkElement>();
    auto configure = device ? device->SpeakerConfigure() : nullptr;
    if (!configure) return;
    auto name = element->Name();
    if (name == L"ButtonTestAllSpeakers") {
        configure->TestAllSpeakers();
    } else if (name == L"ButtonStopTestAllSpeakers") {
        configure->StopTestAllSpeakers();
    } else {
        auto tag = element->Tag();
        Platform::String text = tag ? Platform::unbox<Platform::String>(tag) : Platform::String();
        configure->TestSpeaker(CvnAudioCore::Common::RUtils::StringToInt(text));
    }
}

} // namespace CvnAudioComponent
