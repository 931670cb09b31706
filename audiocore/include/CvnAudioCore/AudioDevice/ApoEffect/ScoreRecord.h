#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/ToneRecord.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The hearing score of each tone and ear.
struct ScoreRecordKind;
using ScoreRecord = ToneRecord<ScoreRecordKind>;
static_assert(sizeof(ScoreRecord) == 64);

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_VALUE_TYPE(CvnAudioCore::AudioDevice::ApoEffect::ScoreRecord, "CvnAudioCore.AudioDevice.ApoEffect.ScoreRecord")
