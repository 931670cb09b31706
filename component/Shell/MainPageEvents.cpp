#include "Shell/MainPageEvents.h"

#include "appmodel/ResourceManager.h"

namespace CvnAudioComponent::MainPageEvents {

EventSubscription QualifierValuesChanged(QualifierValuesChangedHandler handler) {
    auto qualifiers =
        Windows::ApplicationModel::Resources::Core::ResourceManager::Current()->DefaultContext()->QualifierValues();
    return EventSubscription(
        qualifiers, qualifiers->MapChanged(std::move(handler)),
        &Windows::Foundation::Collections::IObservableMap<Platform::String, Platform::String>::MapChanged);
}

EventSubscription DeviceChanged(const Platform::ref<CvnAudioCore::RAudioCore>& core,
                                CvnAudioCore::WASAPI::MMAudioDeviceChangedHandler handler) {
    auto devices = core->MMPlatform()->DeviceChangedEventWrapper();
    return EventSubscription(devices, devices->DeviceChanged(std::move(handler)),
                             &CvnAudioCore::WASAPI::MMDeviceChangedEventWrapper::DeviceChanged);
}

} // namespace CvnAudioComponent::MainPageEvents
