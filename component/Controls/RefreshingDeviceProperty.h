#pragma once
// AD of a user control that a page hands its endpoint to: storing the device refreshes the
// control's bindings, also when the device is the one already stored.
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"

namespace CvnAudioComponent {

template <class Self> class RefreshingDeviceProperty {
public:
    Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> AD() const {
        static_cast<const Self*>(this)->ThrowIfClosed();
        return ad_;
    }
    void AD(Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> value) {
        static_cast<const Self*>(this)->ThrowIfClosed();
        if (value != ad_) ad_ = std::move(value);
        static_cast<Self*>(this)->UpdateBindings();
    }

protected:
    // A closable control's release lets the device go.
    void ReleaseDevice() noexcept { ad_ = nullptr; }

private:
    Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> ad_;
};

} // namespace CvnAudioComponent
