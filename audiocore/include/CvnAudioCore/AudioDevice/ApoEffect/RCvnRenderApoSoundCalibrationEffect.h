#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/CompensationRecord.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RApoEffectBase.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/ScoreRecord.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The maker's personal sound calibration (hearing test and compensation). The records are named
// in full: their members bear the same names.
#define CVN_RCVNRENDERAPOSOUNDCALIBRATIONEFFECT_PROPERTIES(RO, RW)                                                     \
    RO(::CvnAudioCore::AudioDevice::ApoEffect::ScoreRecord, ScoreRecord)                                               \
    RO(::CvnAudioCore::AudioDevice::ApoEffect::CompensationRecord, CompensationRecord)                                 \
    RO(ref<Windows::Foundation::Collections::IVector<String>>, ProfileList)

struct RCvnRenderApoSoundCalibrationEffect : virtual RApoEffectBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.ApoEffect.RCvnRenderApoSoundCalibrationEffect")
    using Required = Platform::TypeList<RApoEffectBase>;
    CVN_RCVNRENDERAPOSOUNDCALIBRATIONEFFECT_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
