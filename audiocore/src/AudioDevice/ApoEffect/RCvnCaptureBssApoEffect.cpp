#include <array>

#include "AudioDevice/ApoEffect/ApoEffects.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

namespace {
// The beam-forming modes that have a number: off, speech recognition, focus, conference, and
// high-quality recording, which has three.
constexpr int32_t kOffMode = 0, kAsrMode = 1, kFocusMode = 2, kConferenceMode = 3;
constexpr int32_t kFirstHighQualityMode = 19, kLastHighQualityMode = 21;
} // namespace

RCvnCaptureBssApoEffectImpl::RCvnCaptureBssApoEffectImpl() {
    const std::array<Common::Property<bool>*, 6> modes{
        &IsCvnBssOffMode_, &IsCvnBssFocusMode_,          &IsCvnBssConfMode_,
        &IsCvnBssASRMode_, &IsCvnBssHighQualityRecMode_, &IsCvnBssVRMode_};
    for (auto* mode : modes)
        mode->Coerce([mode, modes](bool on) {
            // False is no choice: a mode is left only by choosing another, so the write keeps the
            // mode (and a refused write is reported, so a page reads the mode back).
            if (!on) return mode->Peek();
            // The others go first, so that nobody hears of two modes at once: a page whose tiles
            // are one radio group would otherwise uncheck the new mode's partner too early.
            for (auto* other : modes)
                if (other != mode) other->Force(false);
            return true;
        });
    IsCvnBssFocusMode_.OnChanged([this](bool on) {
        if (on) CvnBssMode_.Assign(kFocusMode);
    });
    // The open-office numbers (5 to 8) and unknown ones leave the mode Booleans alone.
    CvnBssMode_.OnChanged([this](int32_t mode) {
        if (mode == kOffMode)
            IsCvnBssOffMode_.Assign(true);
        else if (mode == kAsrMode)
            IsCvnBssASRMode_.Assign(true);
        else if (mode == kFocusMode)
            IsCvnBssFocusMode_.Assign(true);
        else if (mode == kConferenceMode)
            IsCvnBssConfMode_.Assign(true);
        else if (mode >= kFirstHighQualityMode && mode <= kLastHighQualityMode)
            IsCvnBssHighQualityRecMode_.Assign(true);
    });
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
