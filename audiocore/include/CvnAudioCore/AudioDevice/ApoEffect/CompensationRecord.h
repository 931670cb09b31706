#pragma once
#include "CvnAudioCore/AudioDevice/ApoEffect/ToneRecord.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The compensation level of each tone and ear.
struct CompensationRecordKind;
using CompensationRecord = ToneRecord<CompensationRecordKind>;
static_assert(sizeof(CompensationRecord) == 64);

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_VALUE_TYPE(CvnAudioCore::AudioDevice::ApoEffect::CompensationRecord,
               "CvnAudioCore.AudioDevice.ApoEffect.CompensationRecord")
