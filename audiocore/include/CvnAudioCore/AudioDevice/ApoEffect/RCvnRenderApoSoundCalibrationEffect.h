#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/CompensationRecord.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/ScoreRecord.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The maker's personal sound calibration (hearing test and compensation), the endpoint's
// CvnSoundCalibrationEffect. The tone gains and all-tone gains lie within -10..10, Intensity and
// MediaPlayerVolume within 0..100, Balance within -100..100. The records are named in full: their
// members bear the same names.
#define CVN_RCVNRENDERAPOSOUNDCALIBRATIONEFFECT_PROPERTIES(RO, RW)                                                     \
    RW(int32_t, FlowState)                                                                                             \
    RW(int32_t, AllToneGain_L)                                                                                         \
    RW(int32_t, AllToneGain_R)                                                                                         \
    RW(int32_t, Balance)                                                                                               \
    RW(int32_t, Intensity)                                                                                             \
    RW(int32_t, MediaPlayerVolume)                                                                                     \
    RW(int32_t, Freq125Gain_L)                                                                                         \
    RW(int32_t, Freq250Gain_L)                                                                                         \
    RW(int32_t, Freq500Gain_L)                                                                                         \
    RW(int32_t, Freq1KGain_L)                                                                                          \
    RW(int32_t, Freq2KGain_L)                                                                                          \
    RW(int32_t, Freq3KGain_L)                                                                                          \
    RW(int32_t, Freq4KGain_L)                                                                                          \
    RW(int32_t, Freq8KGain_L)                                                                                          \
    RW(int32_t, Freq125Gain_R)                                                                                         \
    RW(int32_t, Freq250Gain_R)                                                                                         \
    RW(int32_t, Freq500Gain_R)                                                                                         \
    RW(int32_t, Freq1KGain_R)                                                                                          \
    RW(int32_t, Freq2KGain_R)                                                                                          \
    RW(int32_t, Freq3KGain_R)                                                                                          \
    RW(int32_t, Freq4KGain_R)                                                                                          \
    RW(int32_t, Freq8KGain_R)                                                                                          \
    RW(bool, Enable)                                                                                                   \
    RW(String, CurProfileId)                                                                                           \
    RO(bool, IsPlayStateReported)                                                                                      \
    RO(bool, IsAlreadyCalibrated)                                                                                      \
    RO(bool, IsPlaying)                                                                                                \
    RO(::CvnAudioCore::AudioDevice::ApoEffect::ScoreRecord, ScoreRecord)                                               \
    RO(::CvnAudioCore::AudioDevice::ApoEffect::CompensationRecord, CompensationRecord)                                 \
    RO(ref<Windows::Foundation::Collections::IVector<String>>, ProfileList)

struct RCvnRenderApoSoundCalibrationEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RCvnRenderApoSoundCalibrationEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RCVNRENDERAPOSOUNDCALIBRATIONEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)

    // Flow states the panel writes to FlowState.
    static constexpr int32_t SCS_Idle = 0, SCS_LeftEarTest = 1, SCS_RightEarTest = 2, SCS_RestartRightEar = 3,
                             SCS_TestDone = 4, SCS_Customize = 5, SCS_Review = 6, SCS_Finish = 8,
                             SCS_DeviceCheckFailed = 9, SCS_Interrupted = 11;
    // Service notifications of a hearing test (RServiceConnection::ServiceChanged): the tones done
    // so far, and whether a tone sounds (1) or not (0; only with IsPlayStateReported).
    static constexpr int32_t SRV_CMD_NotifyCvnSoundCalibrationFlowProgressRate = 0x1000027C;
    static constexpr int32_t SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState = 0x1000027E;

    // The user heard the tone that sounds now.
    virtual void ConfirmToneHeard() = 0;
    // Takes over the current gains: CompensationRecord follows them.
    virtual void ApplyCalibration() = 0;
    // Starts (on) or stops one test tone: channel 0 left, 1 right; tone 1 (125 Hz) to 8 (8 kHz).
    virtual void PlayTestTone(bool on, int32_t channel, int32_t tone) = 0;
    // Starts or stops the sample music; IsPlaying follows.
    virtual bool PlayMediaPlayer(bool play) = 0;
    // Brackets a value the panel writes (true before, false after).
    virtual void SetUpdatingFromUi(bool on) = 0;
    // The hearing profiles, by name; "Default" always stays. A refused call raises
    // InvalidArgumentException.
    virtual void AddProfile(String name) = 0;
    virtual void RenameProfile(String oldName, String newName) = 0;
    virtual void DeleteProfile(String name) = 0;
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
