#pragma once
#include "CvnAudioCore/Support.h"

namespace CvnAudioCore {

// The codec's power management. The delay is whole seconds as digits ("30"), 1 to 3600: a write of
// any other text keeps the delay and reports it again.
#define CVN_RPOWERMGRSETTING_PROPERTIES(RO, RW)                                                                        \
    RO(bool, IsItem2Loaded)                                                                                            \
    RW(bool, IsPowerManagementEnabled)                                                                                 \
    RW(bool, IsPowerManagementOnlyBattery)                                                                             \
    RO(bool, IsFirstOptionGroupVisible)                                                                                \
    RO(bool, IsThirdOptionGroupVisible)                                                                                \
    RW(bool, IsPowerLevelD2)                                                                                           \
    RO(bool, IsSecondOptionGroupVisible)                                                                               \
    RW(bool, IsRuntimeD3PowerManagementEnabled)

struct RPowerMgrSetting : virtual INotifyingObject {
    CVN_TYPE("CvnAudioCore.RPowerMgrSetting")
    // Moves the delay by step seconds, clamped to its range.
    virtual void StepPowerManagementDelayTime(int32_t step) = 0;
    virtual String PowerManagementDelayTime() const = 0;
    virtual void PowerManagementDelayTime(String value) = 0;
    CVN_RPOWERMGRSETTING_PROPERTIES(CVN_CORE_DECLARE_RO, CVN_CORE_DECLARE_RW)
};

} // namespace CvnAudioCore
