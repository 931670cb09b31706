#pragma once
#include "CvnAudioCore/RAudioCore.h"
#include "Info/CoreInformation.h"
#include "Jack/RJackInfo.h"
#include "Power/RPowerMgrSetting.h"
#include "WASAPI/RMMPlatform.h"
#include "Win32Api/RServiceConnection.h"

namespace CvnAudioCore {

// The core's process-wide object. A scenario builds a whole new one; the control interface makes
// it current in one step, so the panel never sees a half-loaded core.
class RAudioCoreImpl final : public Common::CoreClass<RAudioCoreImpl, Common::RNotifyPropertyChangedCx, RAudioCore> {
public:
    CVN_CORE_CLASS(RAudioCore)
    CVN_RAUDIOCORE_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_CORE_METHOD(RestoreDefaults)

    RAudioCoreImpl();

    void RestoreDefaults() override;

    ref<WASAPI::RMMPlatformImpl> Devices() const { return MMPlatform_.Peek().as<WASAPI::RMMPlatformImpl>(); }
    ref<Jack::RJackInfoImpl> Jacks() const { return JackInfo_.Peek().as<Jack::RJackInfoImpl>(); }
    ref<Win32Api::RServiceConnectionImpl> Connection() const {
        return Service_.Peek().as<Win32Api::RServiceConnectionImpl>();
    }

    // Adds a jack while a scenario loads; plugging it later moves its endpoints.
    void LoadJack(ref<Jack::RJackItemImpl> jack);
    // Every object of the core, absent endpoints included.
    void ForEachObject(const std::function<void(Common::MemberTable&)>& visit);

    String ScenarioName() const { return scenarioName_; }
    void ScenarioName(String name) { scenarioName_ = std::move(name); }

    // The core the panel sees. The first call loads the built-in desktop scenario.
    static ref<RAudioCoreImpl> Current();
    static void MakeCurrent(ref<RAudioCoreImpl> core);

private:
    void JackPlugged(const ref<Jack::RJackItemImpl>& jack, bool plugged);
    String scenarioName_;
};

} // namespace CvnAudioCore

CVN_CORE_IMPL_OF(CvnAudioCore::RAudioCore, CvnAudioCore::RAudioCoreImpl)
