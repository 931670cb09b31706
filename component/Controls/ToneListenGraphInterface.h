#pragma once
// What the hearing-test graph publishes beyond its properties.
#include "runtime/Object.h"

namespace CvnAudioComponent {

struct __IToneListenGraphPublicNonVirtuals : virtual Platform::Object {
    static constexpr std::string_view TypeNameLiteral = "CvnAudioComponent.__IToneListenGraphPublicNonVirtuals";
    static constexpr Platform::Guid IID = Platform::ParseGuid("{9E3A47D2-61B8-3C05-B4F1-7A2C58E09D13}");

    // Re-applies every binding of the graph.
    virtual void UpdateBindings() = 0;
    // Any thread: lights (or darkens) the highlight bar of tone 1 to 8, on the UI thread.
    virtual void ToneLineLight(int32_t tone, bool light) = 0;
};

} // namespace CvnAudioComponent
