#pragma once
// The effect objects of an endpoint. Each holds its published properties over the common base;
// what an effect does to the sound is not the stand-in's business.
#include <mutex>

#include "Common/SimpleClass.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RBrRenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnCaptureApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnCaptureBssApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnCapturePresetApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnRenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RDaxRenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RDtsConnectApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RDtsRenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RDtsV4RenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RFtCaptureApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RMsRenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RSounzReal2RenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RSpeakerConfigure.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RSrRenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RSyCaptureApoEffect.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

class RApoEffectBaseImpl
    : public Common::CoreClass<RApoEffectBaseImpl, Common::RNotifyPropertyChangedCx, RApoEffectBase> {
public:
    CVN_CORE_CLASS(RApoEffectBase)
    CVN_RAPOEFFECTBASE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
};

#define CVN_CORE_EFFECT_CLASS(Interface, Properties)                                                                   \
    class Interface##Impl final : public Common::CoreClass<Interface##Impl, RApoEffectBaseImpl, Interface> {           \
    public:                                                                                                            \
        CVN_CORE_CLASS(Interface)                                                                                      \
        Properties(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)                                                       \
    };

CVN_CORE_EFFECT_CLASS(RDaxRenderApoEffect, CVN_RDAXRENDERAPOEFFECT_PROPERTIES)
CVN_CORE_EFFECT_CLASS(RDtsRenderApoEffect, CVN_RDTSRENDERAPOEFFECT_PROPERTIES)
CVN_CORE_EFFECT_CLASS(RDtsV4RenderApoEffect, CVN_RDTSV4RENDERAPOEFFECT_PROPERTIES)
CVN_CORE_SIMPLE_CLASS(RForteMicLabels, CVN_RFORTEMICLABELS_PROPERTIES)
CVN_CORE_EFFECT_CLASS(RFtCaptureApoEffect, CVN_RFTCAPTUREAPOEFFECT_PROPERTIES)
CVN_CORE_EFFECT_CLASS(RMsRenderApoEffect, CVN_RMSRENDERAPOEFFECT_PROPERTIES)
CVN_CORE_EFFECT_CLASS(RSounzReal2RenderApoEffect, CVN_RSOUNZREAL2RENDERAPOEFFECT_PROPERTIES)
CVN_CORE_EFFECT_CLASS(RSrRenderApoEffect, CVN_RSRRENDERAPOEFFECT_PROPERTIES)
CVN_CORE_EFFECT_CLASS(RSyCaptureApoEffect, CVN_RSYCAPTUREAPOEFFECT_PROPERTIES)

// The beam-forming effect keeps its modes exclusive and its mode number in step with them, and
// runs the voice enrollment on the platform clock.
class RCvnCaptureBssApoEffectImpl final
    : public Common::CoreClass<RCvnCaptureBssApoEffectImpl, RApoEffectBaseImpl, RCvnCaptureBssApoEffect> {
public:
    CVN_CORE_CLASS(RCvnCaptureBssApoEffect)
    CVN_RCVNCAPTUREBSSAPOEFFECT_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    // The core's own setting, not published: progress units the enrollment counts every 200 ms.
    // 0 counts nothing and raises nothing: the control interface moves the counters then.
    Common::Property<int32_t> SpkEnrollRate_{this, L"SpkEnrollRate", Common::Access::ReadOnly};

    RCvnCaptureBssApoEffectImpl();
    ~RCvnCaptureBssApoEffectImpl() override;

private:
    enum class Counting { None, Train, Detect };
    void EnrollStateWritten(int32_t state);
    void ScheduleEnrollLocked();
    void EnrollTick(uint64_t generation);

    std::mutex enroll_; // the enrollment's run, also touched by the clock's pool threads
    uint64_t enrollGeneration_ = 0;
    uint64_t enrollTimer_ = 0;
    Counting counting_ = Counting::None;
    int32_t lastState_ = 0;    // the last code written, in the Gen5 numbering
    int32_t gen6ScoreIn_ = -1; // ticks until the Gen6 score is reported, -1 for none pending
};

// The plain capture effect refuses a far-field gain outside its range.
class RCvnCaptureApoEffectImpl final
    : public Common::CoreClass<RCvnCaptureApoEffectImpl, RApoEffectBaseImpl, RCvnCaptureApoEffect> {
public:
    CVN_CORE_CLASS(RCvnCaptureApoEffect)
    CVN_RCVNCAPTUREAPOEFFECT_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    RCvnCaptureApoEffectImpl();
};

// The capture presets keep one preset chosen.
class RCvnCapturePresetApoEffectImpl final
    : public Common::CoreClass<RCvnCapturePresetApoEffectImpl, RApoEffectBaseImpl, RCvnCapturePresetApoEffect> {
public:
    CVN_CORE_CLASS(RCvnCapturePresetApoEffect)
    CVN_RCVNCAPTUREPRESETAPOEFFECT_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    RCvnCapturePresetApoEffectImpl();
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect

#define CVN_CORE_EFFECT_IMPL_OF(Name)                                                                                  \
    CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::ApoEffect::Name, CvnAudioCore::AudioDevice::ApoEffect::Name##Impl)
CVN_CORE_EFFECT_IMPL_OF(RCvnCaptureApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RCvnCaptureBssApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RCvnCapturePresetApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RDaxRenderApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RDtsRenderApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RDtsV4RenderApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RFtCaptureApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RForteMicLabels)
CVN_CORE_EFFECT_IMPL_OF(RMsRenderApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RSounzReal2RenderApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RSrRenderApoEffect)
CVN_CORE_EFFECT_IMPL_OF(RSyCaptureApoEffect)
#undef CVN_CORE_EFFECT_IMPL_OF

// The effects with behaviour of their own.
#include "AudioDevice/ApoEffect/RBrRenderApoEffect.h"
#include "AudioDevice/ApoEffect/RCvnRenderApoEffect.h"
#include "AudioDevice/ApoEffect/RCvnRenderApoSoundCalibrationEffect.h"
#include "AudioDevice/ApoEffect/RDtsConnectApoEffect.h"
#include "AudioDevice/ApoEffect/RSpeakerConfigure.h"
