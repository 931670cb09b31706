#pragma once
// The calibration effect's per-tone records: one Single per tone and ear, 64 bytes, as the core
// lays them out. Tone i (125 Hz first, 8 kHz last) keeps its left-ear value (channel 0) at 2i and
// its right-ear value (channel 1) at 2i + 1; values lie on a scale of 0 to 100.
#include <cstdint>

#include "runtime/TypeInfo.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

template <class Kind> struct ToneRecord {
    static constexpr uint32_t ToneCount = 8;
    static constexpr uint32_t ValueCount = 2 * ToneCount;

    float Values[ValueCount]{};

    float At(uint32_t tone, uint32_t channel) const { return Values[2 * tone + channel]; }
    float& At(uint32_t tone, uint32_t channel) { return Values[2 * tone + channel]; }
    bool operator==(const ToneRecord&) const = default;
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect
