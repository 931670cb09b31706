#include "Power/RPowerMgrSetting.h"

#include <algorithm>
#include <optional>
#include <string>

namespace CvnAudioCore {

namespace {
constexpr int64_t kMinDelaySeconds = 1;
constexpr int64_t kMaxDelaySeconds = 3600;

// The seconds of a delay text: digits only, within the range; anything else is none.
std::optional<int64_t> DelaySeconds(const String& text) {
    std::wstring_view s = text.View();
    if (s.empty() || s.size() > 9) return std::nullopt;
    int64_t seconds = 0;
    for (wchar_t c : s) {
        if (c < L'0' || c > L'9') return std::nullopt;
        seconds = seconds * 10 + (c - L'0');
    }
    if (seconds < kMinDelaySeconds || seconds > kMaxDelaySeconds) return std::nullopt;
    return seconds;
}

String DelayText(int64_t seconds) {
    return String(std::to_wstring(seconds));
}
} // namespace

RPowerMgrSettingImpl::RPowerMgrSettingImpl() {
    PowerManagementDelayTime_.Force(DelayText(30));
    // A text that is no delay keeps the current one; the refused write is reported, so the box
    // reads the kept delay back.
    PowerManagementDelayTime_.Coerce([this](const String& v) {
        if (!checkingWrite_) return v;
        auto seconds = DelaySeconds(v);
        return seconds ? DelayText(*seconds) : PowerManagementDelayTime_.Peek();
    });
}

void RPowerMgrSettingImpl::PowerManagementDelayTime(String value) {
    checkingWrite_ = true;
    try {
        PowerManagementDelayTime_.Set(std::move(value));
    } catch (...) {
        checkingWrite_ = false;
        throw;
    }
    checkingWrite_ = false;
}

void RPowerMgrSettingImpl::StepPowerManagementDelayTime(int32_t step) {
    StepPowerManagementDelayTimeMethod_.Enter({String(std::to_wstring(step))});
    int64_t current = DelaySeconds(PowerManagementDelayTime_.Peek()).value_or(kMinDelaySeconds);
    int64_t next = std::clamp<int64_t>(current + step, kMinDelaySeconds, kMaxDelaySeconds);
    PowerManagementDelayTime_.Assign(DelayText(next));
}

} // namespace CvnAudioCore
