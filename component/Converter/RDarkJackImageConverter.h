#pragma once
// The picture of a jack for the dark theme.
#include "Converter/RJackImageConverter.h"

namespace CvnAudioComponent {

class RDarkJackImageConverter final : public JackImageConverterOf<RDarkJackImageConverter, JackImageLook::Dark> {
public:
    CVN_TYPE("CvnAudioComponent.RDarkJackImageConverter")
};

} // namespace CvnAudioComponent
