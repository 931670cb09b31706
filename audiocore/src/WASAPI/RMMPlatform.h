#pragma once
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "AudioDevice/RAudioDevice.h"
#include "CvnAudioCore/WASAPI/RMMPlatform.h"
#include "WASAPI/EventWrappers.h"

namespace CvnAudioCore::WASAPI {

// The endpoints of the machine. It knows every endpoint of the scenario, present or not (an
// endpoint on an unplugged jack is absent), and lists the present ones. Changes of the lists
// happen on the UI thread; the device-changed event follows each one.
class RMMPlatformImpl final : public Common::CoreClass<RMMPlatformImpl, Common::RNotifyPropertyChangedCx, RMMPlatform> {
public:
    CVN_CORE_CLASS(RMMPlatform)
    CVN_RMMPLATFORM_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)

    using Device = ref<AudioDevice::RAudioDeviceImpl>;

    RMMPlatformImpl();

    // While a scenario loads: endpoints join without events. The present ones are listed, in
    // one pass, by the SettleDefaults that ends the load.
    void Load(Device device, bool present);
    // The one default (and default communication) endpoint of each flow that has endpoints.
    void SettleDefaults();

    // The driver's changes, on the UI thread. Add and Remove end with the device-changed event.
    void Add(Device device, bool present);
    void Remove(const Device& device);
    // The endpoints on a jack that was plugged appear, marked new (and no other is); those on one
    // unplugged go. The caller raises the device-changed event when everything else has changed too.
    void JackChanged(const String& jackKey, bool plugged);
    void RaiseDeviceChanged();

    // Every endpoint of the scenario, by sEndpointId or Name.
    Device Find(std::wstring_view key) const;
    // The one endpoint whose id or name is key; InvalidArgumentException when key is the id of
    // one and the name of another (a driver renamed one so).
    Device FindOne(std::wstring_view key) const;
    std::vector<Device> All() const;

private:
    void Join(const Device& device);
    void ShowLoaded();
    void Show(const Device& device);
    void Hide(const Device& device);
    void TakeDefault(AudioDevice::RAudioDeviceImpl& device, bool communication);
    void Refresh();
    // A device change that is not a plug's: no endpoint is new any more.
    void ForgetNewJackDevices();
    ObservableVector<AudioDevice::RAudioDevice> ListOf(const Device& device) const;

    struct IdHash {
        using is_transparent = void;
        size_t operator()(std::wstring_view id) const noexcept { return std::hash<std::wstring_view>()(id); }
    };
    mutable std::mutex poolLock_;
    std::vector<Device> pool_;
    // The endpoint of each id, while no id has changed since it joined (then Find searches).
    std::unordered_map<std::wstring, Device, IdHash, std::equal_to<>> byId_;
    std::atomic<bool> idsMoved_{false};
    std::vector<Device> loaded_; // present, not listed yet
};

} // namespace CvnAudioCore::WASAPI

CVN_CORE_IMPL_OF(CvnAudioCore::WASAPI::RMMPlatform, CvnAudioCore::WASAPI::RMMPlatformImpl)
