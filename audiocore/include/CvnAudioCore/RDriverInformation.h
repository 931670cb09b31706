#pragma once
#include "CvnAudioCore/Support.h"

namespace CvnAudioCore {

// The driver: its version, multi-stream modes, audio offload and harmonic tuning (HarmonicTuningSelIdx
// is the entry chosen among the four the panel offers, 0 to 3).
#define CVN_RDRIVERINFORMATION_PROPERTIES(RO, RW)                                                                      \
    RO(String, DriverVersionText)                                                                                      \
    RO(bool, IsInfoItemVisible)                                                                                        \
    RO(bool, IsSupportHarmonicTuning)                                                                                  \
    RW(int32_t, HarmonicTuningSelIdx)                                                                                  \
    RO(bool, IsMultiStreamEanbled)                                                                                     \
    RO(bool, CombinedMultiStreamVisible)                                                                               \
    RO(bool, CaptureMultiStreamVisible)                                                                                \
    RO(bool, RenderMultiStreamVisible)                                                                                 \
    RW(bool, CombinedMultiStreamEnable)                                                                                \
    RW(bool, CaptureMultiStreamEnable)                                                                                 \
    RW(bool, RenderMultiStreamEnable)                                                                                  \
    RO(bool, AudioOffloadDeviceVisible)                                                                                \
    RW(int32_t, AudioOffloadDevice)

struct RDriverInformation : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.RDriverInformation")
    CVN_RDRIVERINFORMATION_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore
