#pragma once
// The room correction: distances kept in centimetres and shown in the unit chosen, trims in dB,
// both shown as text; the steps, the parsing of written distances and the reset.
#include <mutex>
#include <optional>

#include "Common/AnsweringMethod.h"
#include "Common/RNotifyPropertyChangedCx.h"
#include "Common/SimpleClass.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RoomSetting.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

class RoomSettingImpl final : public Common::CoreClass<RoomSettingImpl, Common::RNotifyPropertyChangedCx, RoomSetting> {
public:
    CVN_CORE_CLASS(RoomSetting)
    CVN_ROOMSETTING_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_CORE_ANSWERING_METHOD(int32_t, StepSpkDistance)
    CVN_CORE_ANSWERING_METHOD(int32_t, StepSpkTrim)
    CVN_CORE_METHOD(Reset)

    static constexpr int32_t kChannels = 8;
    static constexpr int32_t kMaxDistanceCm = 1000;
    static constexpr int32_t kDefaultDistanceCm = 300;
    static constexpr int32_t kMaxTrimDb = 12;

    RoomSettingImpl();

    int32_t StepSpkDistance(int32_t channel, int32_t step) override;
    int32_t StepSpkTrim(int32_t channel, int32_t step) override;
    void Reset() override;

    // "3.0" in metres, "9.8" in feet; "0 dB", "+2 dB", "-3 dB".
    static String DistanceText(int32_t cm, bool meter);
    static String TrimText(int32_t db);
    // A distance typed in the unit shown, in centimetres held to the range; nothing for text
    // that is no decimal number.
    static std::optional<int32_t> ParseDistance(const String& text, bool meter);
    // A trim as "+2 dB", "-3" or "4 dB", held to the range; nothing for other text.
    static std::optional<int32_t> ParseTrim(const String& text);

private:
    // Null for a channel without the member (a distance of channel 3, a number outside 0..7).
    Common::Property<String>* Distance(int32_t channel) noexcept;
    Common::Property<String>* Trim(int32_t channel) noexcept;

    std::mutex lock_;                           // the centimetres, written from any thread
    int32_t cm_[kChannels]{};                   // each distance as kept
    std::optional<int32_t> written_[kChannels]; // a write's centimetres, between its coercion and its store
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::ApoEffect::RoomSetting,
                 CvnAudioCore::AudioDevice::ApoEffect::RoomSettingImpl)
