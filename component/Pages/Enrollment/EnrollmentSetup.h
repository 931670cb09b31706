#pragma once
// What a navigation chose for the enrollment (the device, the code set, the targets), written on
// the UI thread and read by the timer's tick and the core's event handlers on their threads.
#include <mutex>

#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "Pages/Enrollment/EnrollmentCodes.h"

namespace CvnAudioComponent {

struct EnrollmentSetup {
    Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> device;
    EnrollmentCodes codes;
    bool gen6 = false;
    int32_t trainTarget = 0;
    int32_t detectTarget = 0;

    // The device's beam-forming effect, fetched afresh; null without either.
    Platform::ref<CvnAudioCore::AudioDevice::ApoEffect::RCvnCaptureBssApoEffect> Effect() const {
        return device ? device->CvnCaptureBssEffect() : nullptr;
    }
};

class SharedEnrollmentSetup {
public:
    EnrollmentSetup Get() const {
        std::lock_guard l(lock_);
        return setup_;
    }
    void Set(EnrollmentSetup setup) {
        std::lock_guard l(lock_);
        setup_ = std::move(setup);
    }
    void SetDevice(Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> device) {
        std::lock_guard l(lock_);
        setup_.device = std::move(device);
    }

private:
    mutable std::mutex lock_;
    EnrollmentSetup setup_;
};

} // namespace CvnAudioComponent
