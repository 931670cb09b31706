#pragma once
// The page properties over the core: AD, the endpoint a device page shows, and AC, the core's
// process-wide instance. A page takes the ones its table gives it.
#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "CvnAudioCore/RAudioCore.h"
#include "runtime/Object.h"
#include "xaml/Navigation/NavigationEventArgs.h"

namespace CvnAudioComponent {

// How OnNavigatedTo takes its parameter as the device: checked (another type raises the
// invalid-cast error) or soft (another type gives null).
enum class ParameterCast { Checked, Soft };

// AD: a plain stored reference; setting it raises no notification, so a page that sets it runs
// its bindings' Update itself.
template <class Self> class AudioDeviceProperty {
public:
    Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> AD() const {
        static_cast<const Self*>(this)->ThrowIfClosed();
        return ad_;
    }
    void AD(Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> value) {
        static_cast<const Self*>(this)->ThrowIfClosed();
        if (value != ad_) ad_ = std::move(value);
    }

protected:
    // A closable page's release lets the device go.
    void ReleaseDevice() noexcept { ad_ = nullptr; }
    // The navigation parameter becomes AD, then the bindings update.
    void NavigatedToDevice(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e,
                           ParameterCast cast = ParameterCast::Checked) {
        auto parameter = e ? e->Parameter() : nullptr;
        AD(cast == ParameterCast::Checked ? parameter.template as<CvnAudioCore::AudioDevice::RAudioDevice>()
                                          : parameter.template try_as<CvnAudioCore::AudioDevice::RAudioDevice>());
        static_cast<Self*>(this)->UpdateBindings();
    }

private:
    Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> ad_;
};

// AC: not stored; every read asks the core for its instance.
class AudioCoreProperty {
public:
    Platform::ref<CvnAudioCore::RAudioCore> AC() const { return CvnAudioCore::RAudioCore::Instance(); }
};

} // namespace CvnAudioComponent
