#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// A playback endpoint's speaker layout, speaker test, impedance sensing and room correction.
//
// Impedance and headphone power, in the driver's order: ImpedanceSensing is the impedance the jack
// senses and JackImpLevelFromVARIDozu4Halvor its level (999: none), both in the units of the
// page's scale; HeadphonePowerIndex and PeloraZintAmpLevelMode are 0 to 2, another value keeps the
// current one (and reports it); the three option flags say which choices the endpoint offers.
#define CVN_RSPEAKERCONFIGURE_PROPERTIES(RO, RW)                                                                       \
    RO(bool, RoomCorrectionSupport)                                                                                    \
    RO(bool, ImpedanceSensingVisible)                                                                                  \
    RO(int32_t, ImpedanceSensing)                                                                                      \
    RW(int32_t, HeadphonePowerIndex)                                                                                   \
    RO(bool, ImpedanceOptionBVisible)                                                                                  \
    RW(int32_t, PeloraZintAmpLevelMode)                                                                                \
    RO(bool, ImpedanceOptionCVisible)                                                                                  \
    RW(bool, AutoPowerByJackImpEnable)                                                                                 \
    RO(bool, ImpedanceOptionAVisible)                                                                                  \
    RO(int32_t, JackImpLevelFromVARIDozu4Halvor)

struct RSpeakerConfigure : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RSpeakerConfigure")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RSPEAKERCONFIGURE_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
