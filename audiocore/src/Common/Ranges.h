#pragma once
// The value ranges the driver accepts, shared by every member that carries such a value.
#include <cmath>
#include <cstdint>

#include "runtime/Exception.h"

namespace CvnAudioCore::Common {

// A volume is a scalar from 0 (silent) to 1 (full), as the endpoint-volume API takes it.
inline void ValidateVolume(float v) {
    if (!(v >= 0.0f && v <= 1.0f)) throw Platform::InvalidArgumentException(L"a volume lies between 0 and 1");
}

// A peak meter reads from 0 (silence) to 1 (full scale).
inline void ValidateMeter(float v) {
    if (!(v >= 0.0f && v <= 1.0f)) throw Platform::InvalidArgumentException(L"a meter reading lies between 0 and 1");
}

// A length on the screen (a title bar's height) is finite and not negative.
inline void ValidateLength(double v) {
    if (!(v >= 0.0 && std::isfinite(v)))
        throw Platform::InvalidArgumentException(L"a length is a finite number, not negative");
}

// A balance runs from -100 (left only) through 0 to 100 (right only).
inline constexpr int32_t kMaxBalance = 100;
inline void ValidateBalance(int32_t v) {
    if (v < -kMaxBalance || v > kMaxBalance)
        throw Platform::InvalidArgumentException(L"a balance lies between -100 and 100");
}

// Harmonic tuning has four entries, 0 to 3.
inline constexpr int32_t kHarmonicTuningEntries = 4;

} // namespace CvnAudioCore::Common
