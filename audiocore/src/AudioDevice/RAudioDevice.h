#pragma once
#include <functional>

#include "AudioDevice/ApoEffect/ApoEffects.h"
#include "AudioDevice/FormatItems.h"
#include "AudioDevice/RAAPath.h"
#include "Common/SimpleClass.h"
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "WASAPI/EventWrappers.h"

namespace CvnAudioCore::AudioDevice {

// One endpoint. Volume, mute, balance and boost are its own; the default flags are kept unique
// per flow by the platform that lists the endpoint.
class RAudioDeviceImpl final
    : public Common::CoreClass<RAudioDeviceImpl, Common::RNotifyPropertyChangedCx, RAudioDevice> {
public:
    CVN_CORE_CLASS(RAudioDevice)
    CVN_RAUDIODEVICEBASE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_RAUDIODEVICEFORMATINFORMATION_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_RAUDIODEVICEINFORMATIONPUBLICUSE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_RAUDIODEVICEINFORMATIONPRIVATEUSE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_RAUDIODEVICEINFORMATION_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_RAUDIODEVICESETTINGS_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_RAUDIODEVICEPUBLICUSE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_RAUDIODEVICEPRIVATEUSE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_RAUDIODEVICE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_CORE_METHOD(StepMicBoost)
    CVN_CORE_METHOD(ResetFormat)
    CVN_CORE_ANSWERING_METHOD(int32_t, RestartRecorder)

    RAudioDeviceImpl();

    void StepMicBoost(int32_t step) override;
    void ResetFormat() override;
    int32_t RestartRecorder() override;

    // Called when this endpoint becomes a default (communication: the default communication
    // endpoint); the platform takes the flag from the previous one.
    using DefaultTaken = std::function<void(RAudioDeviceImpl& device, bool communication)>;
    void OnDefaultTaken(DefaultTaken f) { defaultTaken_ = std::move(f); }

    // Where the scenario put the endpoint: the jack it sits on (empty: always present) and whether
    // it is built into the machine.
    String JackKey() const { return jackKey_; }
    void JackKey(String key) { jackKey_ = std::move(key); }
    bool IsInternal() const noexcept { return internal_; }
    void IsInternal(bool v) noexcept { internal_ = v; }

    // Once the scenario gave the members: the effects that act on the endpoint take it up (place:
    // the endpoint's in the scenario).
    void SettleEffects(const Common::JsonPlace& place);

    // The members that follow from the endpoint's kind, for those the scenario left out.
    void DeriveDefaults(const std::vector<std::wstring>& given, bool systemIsDesktop);
    void PutBackSettings();

private:
    void RaiseVolumeEvent();
    // The speaker configuration follows the chosen channel configuration.
    void ApplyChannelConfiguration();
    void UpdateVolumeMeter();

    DefaultTaken defaultTaken_;
    String jackKey_;
    bool internal_ = false;
};

} // namespace CvnAudioCore::AudioDevice

CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::RAudioDevice, CvnAudioCore::AudioDevice::RAudioDeviceImpl)
