#include <array>

#include "AudioDevice/ApoEffect/ApoEffects.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

RCvnCapturePresetApoEffectImpl::RCvnCapturePresetApoEffectImpl() {
    const std::array<Common::Property<bool>*, 5> presets{
        &IsPresetModeDisableAll_, &IsPresetModeVoiceRecording_, &IsPresetModeVoiceRecognition_,
        &IsPresetModeVoiceRecognitionNarrow_, &IsPresetModeVoiceRecognitionWide_};
    for (auto* preset : presets)
        preset->Coerce([preset, presets](bool on) {
            // False is no choice: a preset is left only by choosing another.
            if (!on) return preset->Peek();
            // The others go first, so that nobody hears of two presets at once.
            for (auto* other : presets)
                if (other != preset) other->Force(false);
            return true;
        });
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
