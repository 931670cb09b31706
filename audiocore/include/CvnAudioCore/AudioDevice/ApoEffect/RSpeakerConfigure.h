#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RoomSetting.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// A playback endpoint's speaker layout, speaker test, impedance sensing and room correction.
//
// Speakers are numbered 0 front left, 1 front right, 2 centre, 3 subwoofer, 4 and 5 rear, 6 and 7
// side. The endpoint's chosen channel configuration (its dwChannelMask: centre 0x4, subwoofer
// 0x8, rear 0x30, side 0x600) decides which optional speakers it offers (Option...Visible) and,
// with the user's Option...Enable, which groups the layout holds (...SpeakerSupVisible).
// PlayingSpeaker is the speaker sounding, -1 for none; IsPlaying is true while the test of all
// speakers runs.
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
    RO(int32_t, JackImpLevelFromVARIDozu4Halvor)                                                                       \
    RO(bool, ChannelSelVisible)                                                                                        \
    RO(bool, RoomCorrectionVisible)                                                                                    \
    RO(ref<::CvnAudioCore::AudioDevice::ApoEffect::RoomSetting>, RoomSetting)                                          \
    RO(bool, SwapCenLfeVisible)                                                                                        \
    RO(bool, BassManagementVisible)                                                                                    \
    RO(bool, CvnSpeakerExpansionUIVisible)                                                                             \
    RO(bool, MsHeadphoneVirtualUIVisible)                                                                              \
    RO(bool, MsVitualSurroundUIVisible)                                                                                \
    RO(bool, MsSpeakerFillUIVisible)                                                                                   \
    RO(bool, OptionCenterSpeakerVisible)                                                                               \
    RO(bool, FullRangeSpeakerVisible)                                                                                  \
    RW(bool, FullRangeFrontSpeakerEnable)                                                                              \
    RO(bool, FullRangeFrontSpeakerVisible)                                                                             \
    RW(bool, FullRangeSurroundSpeakerEnable)                                                                           \
    RO(bool, FullRangeSurroundSpeakerSupport)                                                                          \
    RO(bool, FullRangeSurroundSpeakerVisible)                                                                          \
    RW(bool, OptionCenterSpeakerEnable)                                                                                \
    RW(bool, OptionSubwooferSpeakerEnable)                                                                             \
    RO(bool, OptionSubwooferSpeakerVisible)                                                                            \
    RW(bool, OptionSideSpeakerEnable)                                                                                  \
    RO(bool, OptionSideSpeakerVisible)                                                                                 \
    RW(bool, OptionRearSpeakerEnable)                                                                                  \
    RO(bool, OptionRearSpeakerVisible)                                                                                 \
    RO(bool, CenterSpeakerSupVisible)                                                                                  \
    RO(bool, SubwooferSpeakerSupVisible)                                                                               \
    RO(bool, RearSpeakerSupVisible)                                                                                    \
    RO(bool, SideSpeakerSupVisible)                                                                                    \
    RO(int32_t, PlayingSpeaker)                                                                                        \
    RO(bool, IsPlaying)

struct RSpeakerConfigure : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RSpeakerConfigure")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RSPEAKERCONFIGURE_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)

    // Sounds one speaker of the layout for a second (PlayingSpeaker, then -1); a speaker the
    // layout lacks, or another number, does nothing. It ends a running test of all speakers.
    virtual void TestSpeaker(int32_t channel) = 0;
    // Sounds the layout's speakers in turn, a second each, with IsPlaying set until the last ends.
    virtual void TestAllSpeakers() = 0;
    virtual void StopTestAllSpeakers() = 0;
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
