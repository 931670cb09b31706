#pragma once
#include "Common/SimpleClass.h"
#include "CvnAudioCore/RPowerMgrSetting.h"

namespace CvnAudioCore {

// The codec's power-management options, as the scenario gives them.
class RPowerMgrSettingImpl final
    : public Common::CoreClass<RPowerMgrSettingImpl, Common::RNotifyPropertyChangedCx, RPowerMgrSetting> {
public:
    CVN_CORE_CLASS(RPowerMgrSetting)
    CVN_RPOWERMGRSETTING_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_CORE_METHOD(StepPowerManagementDelayTime)
    ::CvnAudioCore::Common::Property<String> PowerManagementDelayTime_{this, L"PowerManagementDelayTime",
                                                                       ::CvnAudioCore::Common::Access::ReadWrite};

    RPowerMgrSettingImpl();

    void StepPowerManagementDelayTime(int32_t step) override;
    String PowerManagementDelayTime() const override { return PowerManagementDelayTime_.Get(); }
    // Only the delay a caller writes is checked; the driver's own text stands as it reports it.
    void PowerManagementDelayTime(String value) override;

private:
    bool checkingWrite_ = false;
};

} // namespace CvnAudioCore

CVN_CORE_IMPL_OF(CvnAudioCore::RPowerMgrSetting, CvnAudioCore::RPowerMgrSettingImpl)
