#pragma once
// The score graph's public interface beyond its properties, and the drawing the calibration page
// does into it (an interface of the component's own, published in no type information).
#include "CvnAudioCore/AudioDevice/ApoEffect/CompensationRecord.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/ScoreRecord.h"
#include "runtime/Object.h"

namespace CvnAudioComponent {

struct __IToneScoreGraphPublicNonVirtuals : virtual Platform::Object {
    static constexpr std::string_view TypeNameLiteral = "CvnAudioComponent.__IToneScoreGraphPublicNonVirtuals";
    static constexpr Platform::Guid IID = Platform::ParseGuid("{2C7F0B93-84D1-3A6E-9F25-D0B413E6C871}");

    // Re-applies every binding of the graph.
    virtual void UpdateBindings() = 0;
};

struct IToneScoreGraphDrawing : virtual Platform::Object {
    static constexpr std::string_view TypeNameLiteral = "CvnAudioComponent.IToneScoreGraphDrawing";
    static constexpr Platform::Guid IID = Platform::ParseGuid("{6A1D3E58-B04F-3C92-8E7A-15F9C2D46B30}");

    // Both ears' scores as lines and markers; the right ear shown only for a headphone.
    virtual void DrawScoreLine(const CvnAudioCore::AudioDevice::ApoEffect::ScoreRecord& record, bool isHeadphone) = 0;
    // Both ears' compensation as bars when isOn; off hides the bars and keeps them.
    virtual void DrawCompensationLine(const CvnAudioCore::AudioDevice::ApoEffect::CompensationRecord& record, bool isOn,
                                      bool isHeadphone) = 0;
};

} // namespace CvnAudioComponent
