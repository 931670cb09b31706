#include "RAudioCore.h"

#include <mutex>
#include <set>

#include "Common/IndexWithin.h"
#include "Common/Ranges.h"
#include "Common/UiDispatcher.h"
#include "Common/Walk.h"
#include "Scenario/Scenario.h"

namespace CvnAudioCore {

namespace {
struct CurrentCore {
    std::mutex m;
    ref<RAudioCoreImpl> core;
};
CurrentCore& Holder() {
    static CurrentCore* h = new CurrentCore; // the core lives for the process
    return *h;
}

template <class Impl> ref<Impl> MakeAt(const wchar_t* path) {
    auto o = Platform::make<Impl>();
    o->Path(path);
    return o;
}
} // namespace

RAudioCoreImpl::RAudioCoreImpl() {
    Path(L"core");
    auto app = MakeAt<RAppInformationImpl>(L"app");
    app->TitleBarHeight_.Validate(Common::ValidateLength);
    AppInformation_.Force(app);
    Skin_.Force(MakeAt<RSkinImpl>(L"skin"));
    Service_.Force(MakeAt<Win32Api::RServiceConnectionImpl>(L"service"));
    PowerMgrSetting_.Force(MakeAt<RPowerMgrSettingImpl>(L"power"));
    JackInfo_.Force(MakeAt<Jack::RJackInfoImpl>(L"jackinfo"));
    auto driver = MakeAt<RDriverInformationImpl>(L"driver");
    Common::KeepIndexWithin(driver->HarmonicTuningSelIdx_, Common::kHarmonicTuningEntries);
    DriverInformation_.Force(driver);
    ApoInformation_.Force(MakeAt<RApoInformationImpl>(L"apo"));
    SystemInformation_.Force(MakeAt<RSystemInformationImpl>(L"system"));
    MMPlatform_.Force(MakeAt<WASAPI::RMMPlatformImpl>(L"platform"));
    // The objects stay for the core's life; a scenario fills them, it does not replace them.
    AppInformation_.Managed();
    Skin_.Managed();
    Service_.Managed();
    PowerMgrSetting_.Managed();
    JackInfo_.Managed();
    DriverInformation_.Managed();
    ApoInformation_.Managed();
    SystemInformation_.Managed();
    MMPlatform_.Managed();
}

void RAudioCoreImpl::RestoreDefaults() {
    RestoreDefaultsMethod_.Enter();
    auto driver = DriverInformation_.Peek().as<RDriverInformationImpl>();
    for (Common::MemberBase* m : {static_cast<Common::MemberBase*>(&driver->CombinedMultiStreamEnable_),
                                  static_cast<Common::MemberBase*>(&driver->CaptureMultiStreamEnable_),
                                  static_cast<Common::MemberBase*>(&driver->RenderMultiStreamEnable_),
                                  static_cast<Common::MemberBase*>(&driver->AudioOffloadDevice_)})
        m->Restore();
    ApoInformation_.Peek().as<RApoInformationImpl>()->TotalRemoveGen4AINR_.Restore();
    for (auto& device : Devices()->All())
        device->PutBackSettings();
}

void RAudioCoreImpl::LoadJack(ref<Jack::RJackItemImpl> jack) {
    Platform::weak<RAudioCoreImpl> me(this);
    Platform::weak<Jack::RJackItemImpl> item(jack);
    jack->IsPlugged_.OnChanged([me, item](bool plugged) {
        auto core = me.lock();
        auto j = item.lock();
        if (core && j) core->JackPlugged(j, plugged);
    });
    Jacks()->Load(std::move(jack));
}

void RAudioCoreImpl::JackPlugged(const ref<Jack::RJackItemImpl>& jack, bool plugged) {
    ref<RAudioCoreImpl> self(this);
    // The collections change on the UI thread; the jack's event, then the device event, follow.
    Common::UiDispatcher::Run([self, jack, plugged] {
        self->Devices()->JackChanged(jack->Id, plugged);
        self->Jacks()->SetPlugged(jack, plugged);
        self->Devices()->RaiseDeviceChanged();
    });
}

void RAudioCoreImpl::ForEachObject(const std::function<void(Common::MemberTable&)>& visit) {
    std::set<Common::MemberTable*> seen;
    auto once = [&](Common::MemberTable& t) {
        if (seen.insert(&t).second) visit(t);
    };
    Common::ForEachTable(*this, once);
    for (auto& device : Devices()->All())
        Common::ForEachTable(*device, once);
}

ref<RAudioCoreImpl> RAudioCoreImpl::Current() {
    auto& h = Holder();
    std::lock_guard l(h.m);
    if (!h.core) h.core = Scenario::LoadBuiltIn();
    return h.core;
}

void RAudioCoreImpl::MakeCurrent(ref<RAudioCoreImpl> core) {
    ref<RAudioCoreImpl> old;
    {
        auto& h = Holder();
        std::lock_guard l(h.m);
        old = std::exchange(h.core, std::move(core));
    }
    // the previous core goes here, outside the lock
}

} // namespace CvnAudioCore
