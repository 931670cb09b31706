#pragma once
#include "CvnAudioCore/Jack/RRtskItem.h"

namespace CvnAudioCore::Jack {

// One audio jack of the codec. ImageIndex encodes the connector kind and colour; while a jack is
// unplugged its icon is drawn at IconOpacity, or at the fainter IconOpacityLow where the icon
// stands on a picture of its own. CurrentRtskItem is the retasking choice in force, the one at
// nCurrentRtskItemSelectedIndex (null without choices). JackNameKey is the resource key of its label,
// JackLabel the plain label of a digital jack; IsRtskSupported: its function can be chosen.
#define CVN_RJACKITEM_PROPERTIES(RO, RW)                                                                               \
    RO(String, JackName)                                                                                               \
    RO(String, JackNameKey)                                                                                            \
    RO(String, JackLabel)                                                                                              \
    RO(int32_t, ImageIndex)                                                                                            \
    RO(bool, IsPlugged)                                                                                                \
    RO(bool, IsEnabled)                                                                                                \
    RO(double, IconOpacity)                                                                                            \
    RO(double, IconOpacityLow)                                                                                         \
    RO(bool, IsRtskSupported)                                                                                          \
    RO(ObservableVector<RRtskItem>, RtskItemsVector)                                                                   \
    RO(ref<RRtskItem>, CurrentRtskItem)                                                                                \
    RW(int32_t, nCurrentRtskItemSelectedIndex)

struct RJackItem : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.Jack.RJackItem")
    CVN_RJACKITEM_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::Jack
