#pragma once
#include "CvnAudioCore/Support.h"

namespace CvnAudioCore {

// Options of the effect component that hold for every endpoint. GlobalRenderAinrEnable is the
// speaker AI noise reduction of every playback endpoint at once, where IsGlobalRenderAinrVisible
// says the core treats it as one setting.
#define CVN_RAPOINFORMATION_PROPERTIES(RO, RW)                                                                         \
    RO(bool, IsItem0Loaded)                                                                                            \
    RO(bool, IsRenderPageRemoved)                                                                                      \
    RO(bool, IsSpeakerNNPageRemoved)                                                                                   \
    RO(bool, DynaAiAudioEffectsVisible)                                                                                \
    RW(bool, TotalRemoveGen4AINR)                                                                                      \
    RW(bool, GlobalRenderAinrEnable)                                                                                   \
    RO(bool, IsGlobalRenderAinrVisible)

struct RApoInformation : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.RApoInformation")
    CVN_RAPOINFORMATION_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore
