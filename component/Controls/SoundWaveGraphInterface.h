#pragma once
// What the calibration page calls on its sound-wave graphs, as the graph's default interface
// publishes it.
#include "runtime/Collections.h"
#include "runtime/Object.h"

namespace CvnAudioComponent {

struct __ISoundWaveGraphPublicNonVirtuals : virtual Platform::Object {
    static constexpr std::string_view TypeNameLiteral = "CvnAudioComponent.__ISoundWaveGraphPublicNonVirtuals";
    static constexpr Platform::Guid IID = Platform::ParseGuid("{5B0C9E41-7D2A-3F16-A8C3-2E6D91B4F057}");

    // Any thread: shows or hides the wave, on the UI thread, at high priority.
    virtual void SetPlayState(bool playing) = 0;
    // Mode 1 the test flash, mode 2 the manual one; other modes do nothing.
    virtual void PlayAnimation(int32_t mode, bool play) = 0;
};

} // namespace CvnAudioComponent
