#pragma once
#include "CvnAudioCore/Support.h"

namespace CvnAudioCore::Jack {

// One function a retaskable jack can take. RtskCode: 1 microphone, 2 headphone, 32-35 headset;
// RtskNameKey is the resource key of its text.
#define CVN_RRTSKITEM_PROPERTIES(RO, RW)                                                                               \
    RO(int32_t, RtskCode)                                                                                              \
    RO(String, RtskNameKey)                                                                                            \
    RO(bool, IsSelected)

struct RRtskItem : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.Jack.RRtskItem")
    CVN_RRTSKITEM_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::Jack
