#pragma once
// The Ulv edition's picture of a jack by its picture index ("JackImageConverter" of the Ulv main
// page): the skin's own pictures for the coloured 3.5 mm jacks, one for every coloured optical
// jack and the 6.3 mm jack at 49, the shared jack pictures otherwise; in the skin's colour.
#include "Converter/ValueConverterShell.h"

namespace CvnAudioComponent {

class RUlvJackImageConverter final : public ValueConverterShell<RUlvJackImageConverter> {
public:
    CVN_TYPE("CvnAudioComponent.RUlvJackImageConverter")

    // value: a boxed Int32 (null: NullReferenceException, another type: InvalidCastException). A
    // new BitmapImage, or null for an index without a picture (outside 0 to 49 among them).
    Platform::ref<Platform::Object> Convert(Platform::ref<Platform::Object> value,
                                            Windows::UI::Xaml::Interop::TypeName targetType,
                                            Platform::ref<Platform::Object> parameter,
                                            Platform::String language) override;
};

} // namespace CvnAudioComponent
