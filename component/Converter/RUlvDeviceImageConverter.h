#pragma once
// The Ulv edition's picture of an endpoint by its form factor ("DeviceImageConverter" of the Ulv
// main page): the normal picture, or with the parameter "Down" the pressed one in the skin's
// colour. Unlisted form factors share the unknown icon at the package root.
#include <string>

#include "Converter/ValueConverterShell.h"
#include "CvnAudioCore/AudioDevice/eEndpointFormFactor.h"

namespace CvnAudioComponent {

class RUlvDeviceImageConverter final : public ValueConverterShell<RUlvDeviceImageConverter> {
public:
    CVN_TYPE("CvnAudioComponent.RUlvDeviceImageConverter")

    // value: a boxed form factor (null: NullReferenceException, another type: InvalidCastException);
    // parameter: a String or null (another type: InvalidCastException). Always a new BitmapImage.
    Platform::ref<Platform::Object> Convert(Platform::ref<Platform::Object> value,
                                            Windows::UI::Xaml::Interop::TypeName targetType,
                                            Platform::ref<Platform::Object> parameter,
                                            Platform::String language) override;

    // The picture's address before the skin's variant.
    static std::wstring Address(CvnAudioCore::AudioDevice::eEndpointFormFactor formFactor, bool pressed);
};

} // namespace CvnAudioComponent
