#pragma once
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "CvnAudioCore/WASAPI/MMDeviceChangedEventWrapper.h"

namespace CvnAudioCore::WASAPI {

struct RMMPlatform;
struct IRMMPlatformStatics : virtual Platform::Object {
    CVN_TYPE("CvnAudioCore.WASAPI.IRMMPlatformStatics")
    virtual ref<RMMPlatform> Instance() = 0;
};

// The endpoints present now: playback and recording, each in the order the system lists them,
// and all of them (playback first). A collection changes on the UI thread, before
// DeviceChangedEventWrapper's event reports it; so does a change of either readiness flag.
#define CVN_RMMPLATFORM_PROPERTIES(RO, RW)                                                                             \
    RO(ObservableVector<AudioDevice::RAudioDevice>, PlaybackDevices)                                                   \
    RO(ObservableVector<AudioDevice::RAudioDevice>, RecordingDevices)                                                  \
    RO(ObservableVector<AudioDevice::RAudioDevice>, AudioDevices)                                                      \
    RO(bool, IsPlaybackDevicesReady)                                                                                   \
    RO(bool, IsRecordingDevicesReady)                                                                                  \
    RO(bool, HasPlaybackDevice)                                                                                        \
    RO(bool, HasRecordingDevice)                                                                                       \
    RO(ref<AudioDevice::RAudioDevice>, DefaultOrFirstRenderDevice)                                                     \
    RO(ref<MMDeviceChangedEventWrapper>, DeviceChangedEventWrapper)

struct RMMPlatform : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.WASAPI.RMMPlatform")
    CVN_RMMPLATFORM_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)

    // The process-wide platform object; the same as RAudioCore::MMPlatform.
    static ref<RMMPlatform> Instance() {
        return Details::GetStatics<IRMMPlatformStatics>(L"CvnAudioCore.WASAPI.RMMPlatform").Instance();
    }
};

} // namespace CvnAudioCore::WASAPI
