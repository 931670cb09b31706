#pragma once
// The maker's playback effect: the equaliser's presets (built in and the user's), the
// environments, and the pitch shift within its range.
#include <array>
#include <vector>

#include "AudioDevice/ApoEffect/ApoEffects.h"
#include "Common/AnsweringMethod.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

class RCvnRenderApoEffectImpl final
    : public Common::CoreClass<RCvnRenderApoEffectImpl, RApoEffectBaseImpl, RCvnRenderApoEffect> {
public:
    CVN_CORE_CLASS(RCvnRenderApoEffect)
    CVN_RCVNRENDERAPOEFFECT_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_CORE_ANSWERING_METHOD(int32_t, SaveCurrentEqItem)
    CVN_CORE_METHOD(DeleteCurrentEqItem)

    static constexpr size_t kBands = 10;
    static constexpr float kMaxGain = 12.0f;
    static constexpr int32_t kMaxPitchShift = 5;
    using Gains = std::array<float, kBands>;

    RCvnRenderApoEffectImpl();

    int32_t SaveCurrentEqItem(String name, bool overwrite) override;
    void DeleteCurrentEqItem() override;

private:
    struct Preset {
        String name; // as the preset list shows it
        Gains gains;
    };
    std::array<Common::Property<float>*, kBands> GainMembers() noexcept;
    Gains CurrentGains();
    void SelectEqPreset(int32_t index);
    void ChooseFlag(int32_t index, bool checked, Common::Property<int32_t>& preset);
    bool IsBuiltIn(const String& name) const;
    // EqPresetNames again: the user's presets, in list order.
    void ReportUserPresetNames();

    std::vector<Preset> presets_; // the built-in ones first, then the user's
    bool applying_ = false;       // a preset is setting the gains and flags
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::ApoEffect::RCvnRenderApoEffect,
                 CvnAudioCore::AudioDevice::ApoEffect::RCvnRenderApoEffectImpl)
