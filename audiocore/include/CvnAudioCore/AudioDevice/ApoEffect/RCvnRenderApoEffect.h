#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The maker's playback effect: equaliser with its presets, environments, voice cancel, pitch
// shift, omni speaker, AI noise reduction of the far end, and the far-end noise suppression a
// beam-forming microphone page offers, the speaker AI noise reduction, the Clearvale sound mode
// and the speaker options (centre and subwoofer swapped, bass management, speaker expansion).
//
// EqPreset selects a preset: 0 flat, 1 Pop, 2 Live, 3 Club, 4 Rock, then the user's presets; each
// sets the ten gains (-12..12) and its IsEq flag. A gain moved by hand makes the item savable.
// EqPresetItems lists every preset's name as shown, EqPresetNames the user's presets. EaxPreset 0
// is no environment, 1..5 the environments of the IsEax flags in their order; EaxPresetList shows
// their names.
//
// The speaker AI noise reduction: CvnBssSpkAinrLevel 0 low, 1 mid, 2 high; RenderAinrMode (the
// Kemora edition's) 0 off, 1 automatic, 2 always on. ClearvaleMode 1 music, 2 movie, 3 game.
// Values outside these ranges are refused.
#define CVN_RCVNRENDERAPOEFFECT_PROPERTIES(RO, RW)                                                                     \
    RO(bool, IsLumetDolbySupport)                                                                                      \
    RW(bool, LumetDolbyDax2)                                                                                           \
    RO(bool, IsRenderAinrVisible)                                                                                      \
    RO(bool, GlobalEQUIVisible)                                                                                        \
    RW(bool, SysFxDisabled)                                                                                            \
    RO(bool, EaxPresetVisible)                                                                                         \
    RW(bool, VoiceCancel)                                                                                              \
    RO(bool, VoiceCancelVisible)                                                                                       \
    RO(bool, PitchShiftVisible)                                                                                        \
    RW(int32_t, PitchShift)                                                                                            \
    RO(String, PitchShiftStr)                                                                                          \
    RW(bool, IsEaxSewerPipe)                                                                                           \
    RW(bool, IsEaxBathroom)                                                                                            \
    RW(bool, IsEaxArena)                                                                                               \
    RW(bool, IsEaxStone)                                                                                               \
    RW(bool, IsEaxAuditorium)                                                                                          \
    RO(ref<Windows::Foundation::Collections::IVector<String>>, EaxPresetList)                                          \
    RW(int32_t, EaxPreset)                                                                                             \
    RO(bool, IsCurrentEqItemSavable)                                                                                   \
    RO(bool, IsCurrentEqItemDeletable)                                                                                 \
    RW(bool, IsEqPop)                                                                                                  \
    RW(bool, IsEqLive)                                                                                                 \
    RW(bool, IsEqClub)                                                                                                 \
    RW(bool, IsEqRock)                                                                                                 \
    RO(ref<Windows::Foundation::Collections::IObservableVector<String>>, EqPresetItems)                                \
    RO(ref<Windows::Foundation::Collections::IVector<String>>, EqPresetNames)                                          \
    RW(int32_t, EqPreset)                                                                                              \
    RW(float, EqGain0)                                                                                                 \
    RW(float, EqGain1)                                                                                                 \
    RW(float, EqGain2)                                                                                                 \
    RW(float, EqGain3)                                                                                                 \
    RW(float, EqGain4)                                                                                                 \
    RW(float, EqGain5)                                                                                                 \
    RW(float, EqGain6)                                                                                                 \
    RW(float, EqGain7)                                                                                                 \
    RW(float, EqGain8)                                                                                                 \
    RW(float, EqGain9)                                                                                                 \
    RO(bool, OmniSpeakerVisible)                                                                                       \
    RW(bool, OmniSpeaker)                                                                                              \
    RO(bool, CvnBssRenderNoiseSuppressionVisible)                                                                      \
    RW(bool, CvnBssRenderNoiseSuppression)                                                                             \
    RW(bool, CvnBssRenderNoiseSuppressionAutoSwitch)                                                                   \
    RW(bool, RenderAinrEnable)                                                                                         \
    RO(bool, CvnBssRenderAinsLevelVisible)                                                                             \
    RW(int32_t, CvnBssSpkAinrLevel)                                                                                    \
    RO(bool, IsRenderAinrNoteVisible)                                                                                  \
    RW(int32_t, RenderAinrMode)                                                                                        \
    RW(bool, ClearvaleEnable)                                                                                          \
    RW(int32_t, ClearvaleMode)                                                                                         \
    RO(bool, IsClearvaleVisible)                                                                                       \
    RO(bool, IsClearvaleModeVisible)                                                                                   \
    RW(bool, SwapCenLfe)                                                                                               \
    RW(bool, BassManagement)                                                                                           \
    RW(bool, SpeakerExpansion)

struct RCvnRenderApoEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RCvnRenderApoEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RCVNRENDERAPOEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)

    // Keeps the current gains as the user's preset of that name and selects it: 0. An empty name
    // or a built-in preset's name keeps nothing: 2. The flag asks to overwrite a user preset of
    // that name.
    virtual int32_t SaveCurrentEqItem(String name, bool overwrite) = 0;
    // Removes the current user preset and selects the flat one; nothing for a built-in preset.
    virtual void DeleteCurrentEqItem() = 0;
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
