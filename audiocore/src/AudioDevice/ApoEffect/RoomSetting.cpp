#include "AudioDevice/ApoEffect/RoomSetting.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace CvnAudioCore::AudioDevice::ApoEffect {

namespace {
constexpr double kFootCm = 30.48;

double UnitCm(bool meter) {
    return meter ? 100.0 : kFootCm;
}
bool IsBlank(wchar_t c) {
    return c == L' ' || c == L'\t';
}
std::wstring_view Trimmed(std::wstring_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}
// An optional sign, digits and at most one decimal point with a digit somewhere; nothing else.
std::optional<double> ParseDecimal(std::wstring_view s) {
    double sign = 1.0;
    if (!s.empty() && (s.front() == L'+' || s.front() == L'-')) {
        if (s.front() == L'-') sign = -1.0;
        s.remove_prefix(1);
    }
    double value = 0.0, scale = 1.0;
    bool digits = false, point = false;
    for (wchar_t c : s) {
        if (c == L'.' && !point) {
            point = true;
        } else if (c >= L'0' && c <= L'9') {
            digits = true;
            if (point) {
                scale /= 10.0;
                value += (c - L'0') * scale;
            } else {
                value = value * 10.0 + (c - L'0');
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return sign * value; // a very long number is infinite: the caller holds it to the range
}
} // namespace

RoomSettingImpl::RoomSettingImpl() {
    IsScaleUnitMeter_.Force(true);
    for (int32_t ch = 0; ch < kChannels; ++ch) {
        Trim(ch)->Force(TrimText(0));
        // A trim given as text keeps its canonical form; other text keeps the old one.
        Trim(ch)->Coerce([this, ch](const String& text) {
            auto db = ParseTrim(text);
            return db ? TrimText(*db) : Trim(ch)->Peek();
        });
        auto* distance = Distance(ch);
        if (!distance) continue;
        cm_[ch] = kDefaultDistanceCm;
        distance->Force(DistanceText(kDefaultDistanceCm, true));
        distance->Coerce([this, ch](const String& text) {
            auto cm = ParseDistance(text, IsScaleUnitMeter_.Peek());
            std::lock_guard l(lock_);
            written_[ch] = cm;
            return cm ? DistanceText(*cm, IsScaleUnitMeter_.Peek()) : Distance(ch)->Peek();
        });
        distance->OnAssigned([this, ch](const String&) {
            std::lock_guard l(lock_);
            if (written_[ch]) cm_[ch] = *written_[ch];
            written_[ch].reset();
        });
    }
    // The distances are shown again in the new unit.
    IsScaleUnitMeter_.OnChanged([this](bool meter) {
        for (int32_t ch = 0; ch < kChannels; ++ch) {
            auto* distance = Distance(ch);
            if (!distance) continue;
            int32_t cm;
            {
                std::lock_guard l(lock_);
                cm = cm_[ch];
            }
            distance->Force(DistanceText(cm, meter));
        }
    });
}

Common::Property<String>* RoomSettingImpl::Distance(int32_t channel) noexcept {
    switch (channel) {
    case 0:
        return &SpkDistance0_;
    case 1:
        return &SpkDistance1_;
    case 2:
        return &SpkDistance2_;
    case 4:
        return &SpkDistance4_;
    case 5:
        return &SpkDistance5_;
    case 6:
        return &SpkDistance6_;
    case 7:
        return &SpkDistance7_;
    default:
        return nullptr;
    }
}

Common::Property<String>* RoomSettingImpl::Trim(int32_t channel) noexcept {
    Common::Property<String>* trims[kChannels] = {&SpkTrim0_, &SpkTrim1_, &SpkTrim2_, &SpkTrim3_,
                                                  &SpkTrim4_, &SpkTrim5_, &SpkTrim6_, &SpkTrim7_};
    return channel >= 0 && channel < kChannels ? trims[channel] : nullptr;
}

String RoomSettingImpl::DistanceText(int32_t cm, bool meter) {
    long long tenths = std::llround(cm * 10.0 / UnitCm(meter));
    return String(std::to_wstring(tenths / 10) + L"." + std::to_wstring(tenths % 10));
}

String RoomSettingImpl::TrimText(int32_t db) {
    return String((db > 0 ? L"+" : L"") + std::to_wstring(db) + L" dB");
}

std::optional<int32_t> RoomSettingImpl::ParseDistance(const String& text, bool meter) {
    auto value = ParseDecimal(Trimmed(text.View()));
    if (!value) return std::nullopt;
    double cm = std::clamp(*value * UnitCm(meter), 0.0, double{kMaxDistanceCm});
    return static_cast<int32_t>(std::lround(cm));
}

std::optional<int32_t> RoomSettingImpl::ParseTrim(const String& text) {
    auto s = Trimmed(text.View());
    if (s.size() >= 2 && s.substr(s.size() - 2) == L"dB") s = Trimmed(s.substr(0, s.size() - 2));
    auto value = ParseDecimal(s);
    if (!value || *value != std::floor(*value)) return std::nullopt;
    return static_cast<int32_t>(std::clamp(*value, double{-kMaxTrimDb}, double{kMaxTrimDb}));
}

int32_t RoomSettingImpl::StepSpkDistance(int32_t channel, int32_t step) {
    return StepSpkDistanceMethod_.Call({String(std::to_wstring(channel)), String(std::to_wstring(step))}, [&] {
        auto* distance = Distance(channel);
        if (!distance) return int32_t{-1};
        bool meter = IsScaleUnitMeter_.Peek();
        int32_t cm;
        {
            std::lock_guard l(lock_);
            // A tenth of the unit shown, from the tenth shown now.
            long long tenths = std::llround(cm_[channel] * 10.0 / UnitCm(meter)) + (step > 0) - (step < 0);
            cm_[channel] =
                std::clamp(static_cast<int32_t>(std::lround(tenths * UnitCm(meter) / 10.0)), 0, kMaxDistanceCm);
            cm = cm_[channel];
        }
        distance->Force(DistanceText(cm, meter));
        return int32_t{0};
    });
}

int32_t RoomSettingImpl::StepSpkTrim(int32_t channel, int32_t step) {
    return StepSpkTrimMethod_.Call({String(std::to_wstring(channel)), String(std::to_wstring(step))}, [&] {
        auto* trim = Trim(channel);
        if (!trim) return int32_t{-1};
        int32_t db = ParseTrim(trim->Peek()).value_or(0) + (step > 0) - (step < 0);
        trim->Force(TrimText(std::clamp(db, -kMaxTrimDb, kMaxTrimDb)));
        return int32_t{0};
    });
}

void RoomSettingImpl::Reset() {
    ResetMethod_.Enter();
    // The unit first: the scenario's distances are read in it.
    IsScaleUnitMeter_.Restore();
    RoomCorrectionEnable_.Restore();
    for (int32_t ch = 0; ch < kChannels; ++ch) {
        if (auto* distance = Distance(ch)) distance->Restore();
        Trim(ch)->Restore();
    }
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
