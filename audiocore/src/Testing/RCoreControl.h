#pragma once
#include "Common/CoreClass.h"
#include "CvnAudioCore/Testing/RCoreControl.h"

namespace CvnAudioCore::Testing {

// The control interface: the driver's and the service's side of the core, for tests and the host.
class RCoreControlImpl final : public Common::CoreClass<RCoreControlImpl, Platform::Object, RCoreControl> {
public:
    CVN_CORE_CLASS(RCoreControl)

    static ref<RCoreControlImpl> Instance();

    void LoadScenario(String nameOrPath) override;
    void LoadScenarioText(String json, String source) override;
    String ScenarioName() override;

    ref<Platform::Object> GetValue(String path) override;
    String GetText(String path) override;
    void SetValue(String path, ref<Platform::Object> value) override;
    void SetText(String path, String text) override;
    void RaisePropertyChanged(String path) override;
    StringList Describe(String path) override;
    StringList Roots() override;

    String AddDevice(String json) override;
    void RemoveDevice(String key) override;
    void PlugJack(String key, bool plugged) override;

    bool RaiseOnCoreThread() override;
    void RaiseOnCoreThread(bool value) override;
    void SuspendService() override;
    void ResumeService() override;
    void RaiseServiceChanged(String text, int32_t command, int32_t value) override;
    void WaitForCoreThread() override;

    void Fail(String path, HRESULT code) override;
    void ClearFailures() override;
    void SetAnswer(String path, String text) override;
    void ClearAnswer(String path) override;
    StringList TakeJournal() override;
    StringList TakeReads() override;
};

} // namespace CvnAudioCore::Testing
