#include "WASAPI/RMMPlatform.h"

#include <unordered_set>
#include <utility>

#include "Common/UiDispatcher.h"

namespace CvnAudioCore::WASAPI {

using AudioDevice::RAudioDevice;
using AudioDevice::RAudioDeviceImpl;

RMMPlatformImpl::RMMPlatformImpl() {
    DeviceChangedEventWrapper_.Force(Platform::make<MMDeviceChangedEventWrapperImpl>());
    for (auto* managed : {&PlaybackDevices_, &RecordingDevices_, &AudioDevices_})
        managed->Managed();
    DeviceChangedEventWrapper_.Managed();
    DefaultOrFirstRenderDevice_.Managed();
    IsPlaybackDevicesReady_.Force(true);
    IsRecordingDevicesReady_.Force(true);
    // A list that becomes searchable, or stops being so, is reported as a device change too.
    for (auto* ready : {&IsPlaybackDevicesReady_, &IsRecordingDevicesReady_}) {
        ready->OnChanged([this](bool) {
            ForgetNewJackDevices();
            ref<RMMPlatformImpl> self(this);
            Common::UiDispatcher::Run([self] { self->RaiseDeviceChanged(); });
        });
    }
}

void RMMPlatformImpl::Join(const Device& device) {
    Platform::weak<RMMPlatformImpl> me(this);
    device->OnDefaultTaken([me](RAudioDeviceImpl& d, bool communication) {
        if (auto p = me.lock()) p->TakeDefault(d, communication);
    });
    device->sEndpointId_.OnChanged([me](const String&) {
        if (auto p = me.lock()) p->idsMoved_ = true;
    });
    std::lock_guard l(poolLock_);
    pool_.push_back(device);
    if (!byId_.emplace(device->sEndpointId_.Peek().Str(), device).second) idsMoved_ = true;
}

void RMMPlatformImpl::Load(Device device, bool present) {
    Join(device);
    if (present) loaded_.push_back(std::move(device));
}

// As Show for each endpoint loaded, in load order, with one pass over the lists.
void RMMPlatformImpl::ShowLoaded() {
    auto loaded = std::exchange(loaded_, {});
    auto playback = PlaybackDevices_.Peek()->GetMany(), recording = RecordingDevices_.Peek()->GetMany();
    std::unordered_set<const RAudioDevice*> listed;
    for (auto* list : {&playback, &recording})
        for (auto& d : *list)
            listed.insert(d.get());
    // The last endpoint shown with a default flag takes it from the others of its list.
    const RAudioDeviceImpl* lastDefault[2][2] = {}; // [render][communication]
    for (auto& d : loaded) {
        if (!listed.insert(d.get()).second) continue;
        bool render = d->IsRenderDevice_.Peek();
        (render ? playback : recording).push_back(d);
        if (d->IsDefaultDevice_.Peek()) lastDefault[render][0] = d.get();
        if (d->IsDefaultCommunicationDevice_.Peek()) lastDefault[render][1] = d.get();
    }
    for (int render = 0; render < 2; ++render) {
        for (int communication = 0; communication < 2; ++communication) {
            if (!lastDefault[render][communication]) continue;
            for (auto& other : render ? playback : recording) {
                auto impl = other.as<RAudioDeviceImpl>();
                if (impl.get() == lastDefault[render][communication]) continue;
                (communication ? impl->IsDefaultCommunicationDevice_ : impl->IsDefaultDevice_).Force(false);
            }
        }
    }
    // All endpoints: playback first, then recording.
    std::vector<ref<RAudioDevice>> all;
    all.reserve(playback.size() + recording.size());
    all.insert(all.end(), playback.begin(), playback.end());
    all.insert(all.end(), recording.begin(), recording.end());
    PlaybackDevices_.Peek()->ReplaceAll(std::move(playback));
    RecordingDevices_.Peek()->ReplaceAll(std::move(recording));
    AudioDevices_.Peek()->ReplaceAll(std::move(all));
}

void RMMPlatformImpl::SettleDefaults() {
    if (!loaded_.empty()) ShowLoaded();
    for (auto& list : {PlaybackDevices_.Peek(), RecordingDevices_.Peek()}) {
        auto devices = list->GetMany();
        if (devices.empty()) continue;
        bool hasDefault = false, hasCommunication = false;
        for (auto& d : devices) {
            auto impl = d.as<RAudioDeviceImpl>();
            hasDefault = hasDefault || impl->IsDefaultDevice_.Peek();
            hasCommunication = hasCommunication || impl->IsDefaultCommunicationDevice_.Peek();
        }
        auto first = devices.front().as<RAudioDeviceImpl>();
        if (!hasDefault) first->IsDefaultDevice_.Force(true);
        if (!hasCommunication) first->IsDefaultCommunicationDevice_.Force(true);
    }
    Refresh();
}

void RMMPlatformImpl::Add(Device device, bool present) {
    ForgetNewJackDevices();
    Join(device);
    if (present) Show(device);
    SettleDefaults();
    RaiseDeviceChanged();
}

void RMMPlatformImpl::Remove(const Device& device) {
    ForgetNewJackDevices();
    Hide(device);
    {
        std::lock_guard l(poolLock_);
        std::erase(pool_, device);
        if (auto it = byId_.find(device->sEndpointId_.Peek().View()); it != byId_.end() && it->second == device)
            byId_.erase(it);
    }
    RaiseDeviceChanged();
}

void RMMPlatformImpl::JackChanged(const String& jackKey, bool plugged) {
    for (auto& d : All()) {
        if (d->JackKey() != jackKey) {
            d->IsNewJackDevice_.Force(false);
            continue;
        }
        d->IsPlugged_.Force(plugged);
        d->IsNewJackDevice_.Force(plugged);
        if (plugged)
            Show(d);
        else
            Hide(d);
    }
    SettleDefaults();
}

void RMMPlatformImpl::ForgetNewJackDevices() {
    for (auto& d : All())
        d->IsNewJackDevice_.Force(false);
}

RMMPlatformImpl::Device RMMPlatformImpl::Find(std::wstring_view key) const {
    if (!idsMoved_) {
        std::lock_guard l(poolLock_);
        if (auto it = byId_.find(key); it != byId_.end()) return it->second;
        for (auto& d : pool_) // no endpoint has that id
            if (d->Name_.Peek().View() == key) return d;
        return nullptr;
    }
    auto all = All();
    for (auto& d : all)
        if (d->sEndpointId_.Peek().View() == key) return d;
    for (auto& d : all)
        if (d->Name_.Peek().View() == key) return d;
    return nullptr;
}

RMMPlatformImpl::Device RMMPlatformImpl::FindOne(std::wstring_view key) const {
    Device found;
    for (auto& d : All()) {
        if (d->sEndpointId_.Peek().View() != key && d->Name_.Peek().View() != key) continue;
        if (found && found != d)
            throw Platform::InvalidArgumentException(L"\"" + String(key) +
                                                     L"\" is the id of one endpoint and the name of another");
        found = d;
    }
    return found;
}

std::vector<RMMPlatformImpl::Device> RMMPlatformImpl::All() const {
    std::lock_guard l(poolLock_);
    return pool_;
}

ObservableVector<RAudioDevice> RMMPlatformImpl::ListOf(const Device& device) const {
    return device->IsRenderDevice_.Peek() ? PlaybackDevices_.Peek() : RecordingDevices_.Peek();
}

void RMMPlatformImpl::Show(const Device& device) {
    auto list = ListOf(device);
    uint32_t index;
    if (list->IndexOf(device, index)) return;
    list->Append(device);
    // All endpoints: playback first, then recording.
    auto all = AudioDevices_.Peek();
    if (device->IsRenderDevice_.Peek())
        all->InsertAt(PlaybackDevices_.Peek()->Size() - 1, device);
    else
        all->Append(device);
    // An endpoint that comes back as the default takes the flag from the one that had it.
    if (device->IsDefaultDevice_.Peek()) TakeDefault(*device, false);
    if (device->IsDefaultCommunicationDevice_.Peek()) TakeDefault(*device, true);
    Refresh();
}

void RMMPlatformImpl::Hide(const Device& device) {
    auto list = ListOf(device);
    uint32_t index;
    if (!list->IndexOf(device, index)) return;
    list->RemoveAt(index);
    auto all = AudioDevices_.Peek();
    if (all->IndexOf(device, index)) all->RemoveAt(index);
    // An absent endpoint is nobody's default; the flags go to the first endpoint left.
    device->IsDefaultDevice_.Force(false);
    device->IsDefaultCommunicationDevice_.Force(false);
    SettleDefaults();
}

void RMMPlatformImpl::TakeDefault(RAudioDeviceImpl& device, bool communication) {
    auto list = device.IsRenderDevice_.Peek() ? PlaybackDevices_.Peek() : RecordingDevices_.Peek();
    for (auto& other : list->GetMany()) {
        auto impl = other.as<RAudioDeviceImpl>();
        if (impl.get() == &device) continue;
        (communication ? impl->IsDefaultCommunicationDevice_ : impl->IsDefaultDevice_).Force(false);
    }
    Refresh();
}

void RMMPlatformImpl::Refresh() {
    auto playback = PlaybackDevices_.Peek()->GetMany();
    HasPlaybackDevice_.Force(!playback.empty());
    HasRecordingDevice_.Force(RecordingDevices_.Peek()->Size() > 0);
    ref<RAudioDevice> chosen = playback.empty() ? nullptr : playback.front();
    for (auto& d : playback) {
        if (d.as<RAudioDeviceImpl>()->IsDefaultDevice_.Peek()) {
            chosen = d;
            break;
        }
    }
    DefaultOrFirstRenderDevice_.Force(chosen);
}

void RMMPlatformImpl::RaiseDeviceChanged() {
    DeviceChangedEventWrapper_.Peek().as<MMDeviceChangedEventWrapperImpl>()->Raise();
}

} // namespace CvnAudioCore::WASAPI
