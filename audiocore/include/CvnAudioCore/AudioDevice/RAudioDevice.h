#pragma once
// One audio endpoint. The core hands out one object per endpoint that answers all of these
// layers; each layer is an interface of its own (cast by interface id), and RAudioDevice
// requires them all, so a ref<RAudioDevice> reaches every member directly.
#include "CvnAudioCore/AudioDevice/ApoEffect/RBrRenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnCaptureApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnCaptureBssApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnCapturePresetApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnRenderApoEffect.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnRenderApoSoundCalibrationEffect.h"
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
#include "CvnAudioCore/AudioDevice/RAAPath.h"
#include "CvnAudioCore/AudioDevice/RSupportChannelConfigureItem.h"
#include "CvnAudioCore/AudioDevice/RSupportFormatItem.h"
#include "CvnAudioCore/AudioDevice/eEndpointFormFactor.h"
#include "CvnAudioCore/WASAPI/RAudioEndpointVolumeChangedEventWarpper.h"

namespace CvnAudioCore::AudioDevice {

// Identity and kind of the endpoint; fixed while it exists.
#define CVN_RAUDIODEVICEBASE_PROPERTIES(RO, RW)                                                                        \
    RO(bool, IsRenderDevice)                                                                                           \
    RO(bool, IsCaptureDevice)                                                                                          \
    RO(String, Name)                                                                                                   \
    RO(String, AudioDeviceMediaType)                                                                                   \
    RO(String, Description)                                                                                            \
    RO(String, Description2)                                                                                           \
    RO(String, sEndpointId)                                                                                            \
    RO(String, DevicePath)                                                                                             \
    RO(String, SwdMMDevApiId)                                                                                          \
    RO(eEndpointFormFactor, FormFactor)                                                                                \
    RO(bool, IsCvnDevice)                                                                                              \
    RO(bool, IsCvnUSB)                                                                                                 \
    RO(bool, IsBtOrUSB)                                                                                                \
    RO(bool, IsAcxDev)                                                                                                 \
    RO(bool, IsDigitalDevice)                                                                                          \
    RO(String, DeviceInformationId)

struct RAudioDeviceBase : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDeviceBase")
    CVN_RAUDIODEVICEBASE_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

// The default format and the speaker-channel configuration.
#define CVN_RAUDIODEVICEFORMATINFORMATION_PROPERTIES(RO, RW)                                                           \
    RO(ObservableVector<RSupportChannelConfigureItem>, SupportChannelConfigureItemList)                                \
    RO(ObservableVector<RSupportFormatItem>, SupportFormatItemList)                                                    \
    RW(int32_t, SupportChannelConfigureItemSelectedIndex)                                                              \
    RW(int32_t, SupportFormatItemSelectedIndex)                                                                        \
    RO(bool, IsDefaultFormatEnabled)                                                                                   \
    RO(int64_t, SupportFormatMask)                                                                                     \
    RO(int32_t, CurrentChannelConfigure)                                                                               \
    RO(int32_t, CurrentChannelCount)                                                                                   \
    RO(int32_t, SupportChannelConfigure)                                                                               \
    RO(bool, SupportResetFormat)                                                                                       \
    RO(bool, SupportCDFormat)                                                                                          \
    RO(bool, SupportDVDFormat)

struct RAudioDeviceFormatInformation : virtual RAudioDeviceBase {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDeviceFormatInformation")
    using Required = Platform::TypeList<RAudioDeviceBase>;
    CVN_RAUDIODEVICEFORMATINFORMATION_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)

    // Puts the endpoint's default format back to the one it had at the start.
    virtual void ResetFormat() = 0;
};

// What kind of endpoint this is, as the pages ask it.
#define CVN_RAUDIODEVICEINFORMATIONPUBLICUSE_PROPERTIES(RO, RW)                                                        \
    RO(bool, IsSpdifPassThroughVisible)                                                                                \
    RO(bool, IsInHeadphoneMode)                                                                                        \
    RO(bool, IsHeadphone)                                                                                              \
    RO(bool, IsMic)                                                                                                    \
    RO(bool, IsIntMic)                                                                                                 \
    RO(bool, IsExtMic)                                                                                                 \
    RO(bool, IsFormFactorSpk)                                                                                          \
    RO(bool, IsFormFactorHeadphone)                                                                                    \
    RO(bool, IsIntSpk)                                                                                                 \
    RO(bool, IsVoipRawMode)

struct RAudioDeviceInformationPublicUse : virtual RAudioDeviceFormatInformation {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDeviceInformationPublicUse")
    using Required = Platform::TypeList<RAudioDeviceFormatInformation>;
    CVN_RAUDIODEVICEINFORMATIONPUBLICUSE_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

#define CVN_RAUDIODEVICEINFORMATIONPRIVATEUSE_PROPERTIES(RO, RW)

struct RAudioDeviceInformationPrivateUse : virtual RAudioDeviceInformationPublicUse {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDeviceInformationPrivateUse")
    using Required = Platform::TypeList<RAudioDeviceInformationPublicUse>;
    CVN_RAUDIODEVICEINFORMATIONPRIVATEUSE_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

#define CVN_RAUDIODEVICEINFORMATION_PROPERTIES(RO, RW)

struct RAudioDeviceInformation : virtual RAudioDeviceInformationPrivateUse {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDeviceInformation")
    using Required = Platform::TypeList<RAudioDeviceInformationPrivateUse>;
    CVN_RAUDIODEVICEINFORMATION_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

// The endpoint's effects; each is null when the endpoint does not have it.
#define CVN_RAUDIODEVICESETTINGS_PROPERTIES(RO, RW)                                                                    \
    RO(ref<ApoEffect::RSpeakerConfigure>, SpeakerConfigure)                                                            \
    RO(ref<ApoEffect::RMsRenderApoEffect>, MsRenderEffect)                                                             \
    RO(ref<ApoEffect::RCvnRenderApoEffect>, CvnRenderEffect)                                                           \
    RO(ref<ApoEffect::RBrRenderApoEffect>, BrRenderEffect)                                                             \
    RO(ref<ApoEffect::RDtsConnectApoEffect>, DtsConnectEffect)                                                         \
    RO(ref<ApoEffect::RCvnCaptureApoEffect>, CvnCaptureEffect)                                                         \
    RO(ref<ApoEffect::RCvnCaptureBssApoEffect>, CvnCaptureBssEffect)                                                   \
    RO(ref<ApoEffect::RCvnCapturePresetApoEffect>, CvnCapturePresetApoEffect)                                          \
    RO(ref<ApoEffect::RSounzReal2RenderApoEffect>, SounzReal2Effect)                                                   \
    RO(ref<ApoEffect::RCvnRenderApoSoundCalibrationEffect>, CvnSoundCalibrationEffect)                                 \
    RO(bool, IsSupportPSAP)                                                                                            \
    RO(ref<ApoEffect::RSrRenderApoEffect>, SrRenderEffect)                                                             \
    RO(ref<ApoEffect::RDtsRenderApoEffect>, DtsRenderEffect)                                                           \
    RO(ref<ApoEffect::RDtsV4RenderApoEffect>, DtsV4RenderEffect)                                                       \
    RO(ref<ApoEffect::RDaxRenderApoEffect>, DaxRenderEffect)                                                           \
    RO(ref<ApoEffect::RFtCaptureApoEffect>, FtCaptureApoEffect)                                                        \
    RO(ref<ApoEffect::RSyCaptureApoEffect>, SyCaptureApoEffect)

struct RAudioDeviceSettings : virtual RAudioDeviceInformation {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDeviceSettings")
    using Required = Platform::TypeList<RAudioDeviceInformation>;
    CVN_RAUDIODEVICESETTINGS_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

// Volume, balance, microphone boost, default-device flags and the analog paths. Meter and
// VolumeMultipleMeter are read from pool threads as well.
#define CVN_RAUDIODEVICEPUBLICUSE_PROPERTIES(RO, RW)                                                                   \
    RW(ObservableVector<RAAPath>, AAPathVector)                                                                        \
    RO(ref<WASAPI::RAudioEndpointVolumeChangedEventWarpper>, VolumeEventWrapper)                                       \
    RO(bool, AutoGainControlSupport)                                                                                   \
    RW(bool, AutoGainControl)                                                                                          \
    RO(bool, MasterMute)                                                                                               \
    RO(bool, MicBoostSupport)                                                                                          \
    RO(int32_t, MaxMicBoostNum)                                                                                        \
    RW(int32_t, MicBoostNum)                                                                                           \
    RO(String, MicBoostStr)                                                                                            \
    RO(float, Meter)                                                                                                   \
    RO(float, VolumeMultipleMeter)                                                                                     \
    RO(bool, VolBalanceVisible)                                                                                        \
    RW(int32_t, VolBalance)                                                                                            \
    RO(bool, MicBoostAgcVisible)                                                                                       \
    RW(bool, MicBoostAgc)                                                                                              \
    RO(bool, EarProtectionSupport)                                                                                     \
    RW(bool, EarProtectionEnable)                                                                                      \
    RW(bool, IsDefaultDevice)                                                                                          \
    RW(bool, IsDefaultCommunicationDevice)

struct RAudioDevicePublicUse : virtual RAudioDeviceSettings {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDevicePublicUse")
    using Required = Platform::TypeList<RAudioDeviceSettings>;
    CVN_RAUDIODEVICEPUBLICUSE_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

// What the panel's own pages and tabs show for the endpoint.
#define CVN_RAUDIODEVICEPRIVATEUSE_PROPERTIES(RO, RW)                                                                  \
    RO(bool, SupportCvnSoundEffect)                                                                                    \
    RO(bool, HasSpkConfigTab)                                                                                          \
    RO(bool, HasSoundEffectTab)                                                                                        \
    RO(bool, IsChannelConfigureEnabled)                                                                                \
    RO(bool, HasAAPath)                                                                                                \
    RO(bool, IsDeskTop)                                                                                                \
    RO(bool, ShowDescription2)                                                                                         \
    RW(bool, IsHpEqPageAdvanceMode)                                                                                    \
    RO(bool, IsDefaultFormatVisible)                                                                                   \
    RO(bool, IsSpkNsEnabled)                                                                                           \
    RW(bool, IsSelected)                                                                                               \
    RO(bool, ShowImage)                                                                                                \
    RO(bool, AecNeedsRestart)                                                                                          \
    RO(bool, FormatChangeNeedsRestart)

struct RAudioDevicePrivateUse : virtual RAudioDevicePublicUse {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDevicePrivateUse")
    using Required = Platform::TypeList<RAudioDevicePublicUse>;
    CVN_RAUDIODEVICEPRIVATEUSE_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)

    // Raises (+1) or lowers (-1) the microphone boost by one step, within 0..MaxMicBoostNum.
    virtual void StepMicBoost(int32_t step) = 0;
    // Restarts the recorders on the endpoint (a changed format takes effect); 0 when done.
    virtual int32_t RestartRecorder() = 0;
};

// The endpoint's own volume and mute, and whether its jack is plugged.
#define CVN_RAUDIODEVICE_PROPERTIES(RO, RW)                                                                            \
    RW(float, Volume)                                                                                                  \
    RO(float, VolumeDB)                                                                                                \
    RW(bool, Mute)                                                                                                     \
    RW(bool, IsPlugged)                                                                                                \
    RW(bool, IsNewJackDevice)

struct RAudioDevice : virtual RAudioDevicePrivateUse {
    CVN_TYPE("CvnAudioCore.AudioDevice.RAudioDevice")
    using Required = Platform::TypeList<RAudioDevicePrivateUse>;
    CVN_RAUDIODEVICE_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore::AudioDevice
