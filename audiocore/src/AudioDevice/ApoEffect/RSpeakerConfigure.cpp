#include "AudioDevice/ApoEffect/RSpeakerConfigure.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

namespace {
constexpr int32_t kLastChoice = 2;
} // namespace

RSpeakerConfigureImpl::RSpeakerConfigureImpl() {
    // A choice outside the three keeps the current one; the write is reported, so the lists read it back.
    HeadphonePowerIndex_.Coerce(
        [this](int32_t v) { return v >= 0 && v <= kLastChoice ? v : HeadphonePowerIndex_.Peek(); });
    PeloraZintAmpLevelMode_.Coerce(
        [this](int32_t v) { return v >= 0 && v <= kLastChoice ? v : PeloraZintAmpLevelMode_.Peek(); });
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
