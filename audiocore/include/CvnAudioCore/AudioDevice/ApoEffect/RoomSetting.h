#pragma once
#include "CvnAudioCore/Support.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The room correction of a speaker configuration: per speaker (channels 0..7, no distance for the
// subwoofer, channel 3) the distance to the listener and the level trim, as the texts the panel
// shows. Distances are kept in centimetres (0..1000) and shown in metres or feet to one decimal
// ("3.0", "9.8"); a written distance is read in the unit shown and held to the range, other text
// keeps the old value, and every write reports the member again. Trims lie within -12..+12 dB
// ("0 dB", "+2 dB").
#define CVN_ROOMSETTING_PROPERTIES(RO, RW)                                                                             \
    RW(bool, RoomCorrectionEnable)                                                                                     \
    RW(bool, IsScaleUnitMeter)                                                                                         \
    RW(String, SpkDistance0)                                                                                           \
    RW(String, SpkDistance1)                                                                                           \
    RW(String, SpkDistance2)                                                                                           \
    RW(String, SpkDistance4)                                                                                           \
    RW(String, SpkDistance5)                                                                                           \
    RW(String, SpkDistance6)                                                                                           \
    RW(String, SpkDistance7)                                                                                           \
    RO(String, SpkTrim0)                                                                                               \
    RO(String, SpkTrim1)                                                                                               \
    RO(String, SpkTrim2)                                                                                               \
    RO(String, SpkTrim3)                                                                                               \
    RO(String, SpkTrim4)                                                                                               \
    RO(String, SpkTrim5)                                                                                               \
    RO(String, SpkTrim6)                                                                                               \
    RO(String, SpkTrim7)

struct RoomSetting : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RoomSetting")
    CVN_ROOMSETTING_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)

    // One step (+1 or -1: a tenth of the unit shown) of a speaker's distance: 0, or -1 for a
    // channel without a distance.
    virtual int32_t StepSpkDistance(int32_t channel, int32_t step) = 0;
    // One dB up (+1) or down (-1) of a speaker's trim: 0, or -1 for a channel outside 0..7.
    virtual int32_t StepSpkTrim(int32_t channel, int32_t step) = 0;
    // Every value back to the scenario's.
    virtual void Reset() = 0;
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
