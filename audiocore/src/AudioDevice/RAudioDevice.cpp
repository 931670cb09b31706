#include "AudioDevice/RAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "Common/EventThread.h"
#include "Common/IndexWithin.h"
#include "Common/Ranges.h"

namespace CvnAudioCore::AudioDevice {

namespace {
// The boost a step adds, as the driver's microphone boost control reports it.
constexpr int32_t kMicBoostStepDb = 10;
// The endpoint-volume API's floor.
constexpr float kSilentDb = -96.0f;

float VolumeToDb(float volume) {
    if (volume <= 0.0f) return kSilentDb;
    return std::max(kSilentDb, 20.0f * std::log10(volume));
}

String MicBoostText(int32_t steps) {
    if (steps <= 0) return L"0 dB";
    return String(L"+" + std::to_wstring(steps * kMicBoostStepDb) + L" dB");
}

bool Given(const std::vector<std::wstring>& given, const wchar_t* name) {
    return std::find(given.begin(), given.end(), name) != given.end();
}

bool IsDigital(eEndpointFormFactor f) {
    return f == eEndpointFormFactor::SPDIF || f == eEndpointFormFactor::DigitalAudioDisplayDevice ||
           f == eEndpointFormFactor::UnknownDigitalPassthrough;
}
bool IsMicForm(eEndpointFormFactor f) {
    return f == eEndpointFormFactor::Microphone || f == eEndpointFormFactor::Headset ||
           f == eEndpointFormFactor::Handset;
}
} // namespace

RAudioDeviceImpl::RAudioDeviceImpl() {
    VolumeEventWrapper_.Force(Platform::make<WASAPI::RAudioEndpointVolumeChangedEventWarpperImpl>());
    VolumeEventWrapper_.Managed();

    Volume_.Validate(Common::ValidateVolume);
    Volume_.OnChanged([this](float v) {
        VolumeDB_.Force(VolumeToDb(v));
        UpdateVolumeMeter();
        RaiseVolumeEvent();
    });
    Mute_.OnChanged([this](bool v) {
        MasterMute_.Force(v);
        RaiseVolumeEvent();
    });
    Meter_.Validate(Common::ValidateMeter);
    Meter_.OnChanged([this](float) { UpdateVolumeMeter(); });
    VolBalance_.Validate(Common::ValidateBalance);

    MicBoostNum_.Validate([this](int32_t v) {
        if (v < 0 || v > MaxMicBoostNum_.Peek())
            throw Platform::InvalidArgumentException(L"the microphone boost lies between 0 and MaxMicBoostNum");
    });
    MicBoostNum_.OnChanged([this](int32_t v) { MicBoostStr_.Force(MicBoostText(v)); });
    MicBoostStr_.Force(MicBoostText(0));

    // The default flags cannot be taken away by writing false: another endpoint has to become the
    // default. The refused write is reported, so a binding reads the flag back.
    IsDefaultDevice_.Coerce([this](bool v) { return v || IsDefaultDevice_.Peek(); });
    IsDefaultDevice_.OnChanged([this](bool v) {
        if (v && defaultTaken_) defaultTaken_(*this, false);
    });
    IsDefaultCommunicationDevice_.Coerce([this](bool v) { return v || IsDefaultCommunicationDevice_.Peek(); });
    IsDefaultCommunicationDevice_.OnChanged([this](bool v) {
        if (v && defaultTaken_) defaultTaken_(*this, true);
    });

    // A selection index outside the list is no selection change: the current one stays.
    Common::KeepIndexWithin(SupportFormatItemSelectedIndex_, [this] {
        auto list = SupportFormatItemList_.Peek();
        return list ? list->Size() : 0u;
    });
    Common::KeepIndexWithin(SupportChannelConfigureItemSelectedIndex_, [this] {
        auto list = SupportChannelConfigureItemList_.Peek();
        return list ? list->Size() : 0u;
    });
    SupportChannelConfigureItemSelectedIndex_.OnChanged([this](int32_t) { ApplyChannelConfiguration(); });
    SupportChannelConfigureItemList_.OnChanged(
        [this](const ObservableVector<RSupportChannelConfigureItem>&) { ApplyChannelConfiguration(); });

    AAPathVector_.OnChanged([this](const ObservableVector<RAAPath>& v) { HasAAPath_.Force(v && v->Size() > 0); });
    Description2_.OnChanged([this](const String& v) { ShowDescription2_.Force(!v.IsEmpty()); });
}

void RAudioDeviceImpl::StepMicBoost(int32_t step) {
    StepMicBoostMethod_.Enter({String(std::to_wstring(step))});
    int32_t max = MaxMicBoostNum_.Peek();
    int64_t next = std::clamp<int64_t>(int64_t{MicBoostNum_.Peek()} + step, 0, max);
    MicBoostNum_.Assign(static_cast<int32_t>(next));
}

void RAudioDeviceImpl::ResetFormat() {
    ResetFormatMethod_.Enter({});
    SupportFormatItemSelectedIndex_.Restore();
}

int32_t RAudioDeviceImpl::RestartRecorder() {
    return RestartRecorderMethod_.Call({}, [] { return int32_t{0}; });
}

void RAudioDeviceImpl::ApplyChannelConfiguration() {
    auto configure = SpeakerConfigure_.Peek();
    auto list = SupportChannelConfigureItemList_.Peek();
    int32_t index = SupportChannelConfigureItemSelectedIndex_.Peek();
    if (!configure || !list || index < 0 || static_cast<uint32_t>(index) >= list->Size()) return;
    auto item = list->GetAt(static_cast<uint32_t>(index)).as<RSupportChannelConfigureItemImpl>();
    configure.as<ApoEffect::RSpeakerConfigureImpl>()->ChannelMask(item->dwChannelMask_.Peek());
}

void RAudioDeviceImpl::SettleEffects(const Common::JsonPlace& place) {
    ApplyChannelConfiguration();
    if (auto calibration = CvnSoundCalibrationEffect_.Peek()) {
        // The calibration's tones and music move the meter while a flow runs.
        Platform::weak<RAudioDeviceImpl> self(this);
        calibration.as<ApoEffect::RCvnRenderApoSoundCalibrationEffectImpl>()->Settle(
            place.Child("CvnSoundCalibrationEffect"), [self](std::optional<float> level) {
                auto device = self.lock();
                if (!device) return;
                if (level)
                    device->Meter_.Force(*level);
                else
                    device->Meter_.Restore();
            });
    }
}

void RAudioDeviceImpl::UpdateVolumeMeter() {
    VolumeMultipleMeter_.Force(Volume_.Peek() * Meter_.Peek());
}

void RAudioDeviceImpl::RaiseVolumeEvent() {
    auto wrapper = VolumeEventWrapper_.Peek().as<WASAPI::RAudioEndpointVolumeChangedEventWarpperImpl>();
    String id = sEndpointId_.Peek();
    Common::EventThread::Raise([wrapper, id] { wrapper->Raise(id); });
}

void RAudioDeviceImpl::DeriveDefaults(const std::vector<std::wstring>& given, bool systemIsDesktop) {
    auto derive = [&](auto& property, auto value) {
        if (!Given(given, property.Name())) property.Force(value);
    };
    eEndpointFormFactor form = FormFactor_.Peek();
    bool render = IsRenderDevice_.Peek();
    bool capture = IsCaptureDevice_.Peek();
    bool mic = capture && IsMicForm(form);
    String id = sEndpointId_.Peek();

    derive(IsDigitalDevice_, IsDigital(form));
    derive(IsMic_, mic);
    derive(IsIntMic_, mic && internal_);
    derive(IsExtMic_, mic && !internal_);
    derive(IsFormFactorSpk_, form == eEndpointFormFactor::Speakers);
    derive(IsIntSpk_, render && form == eEndpointFormFactor::Speakers && internal_);
    derive(IsFormFactorHeadphone_, form == eEndpointFormFactor::Headphones);
    derive(IsHeadphone_, render && (form == eEndpointFormFactor::Headphones || form == eEndpointFormFactor::Headset));
    derive(IsInHeadphoneMode_, IsHeadphone_.Peek());
    derive(IsSpdifPassThroughVisible_, render && form == eEndpointFormFactor::SPDIF);
    derive(IsDeskTop_, systemIsDesktop);
    derive(SwdMMDevApiId_, String(L"SWD\\MMDEVAPI\\" + id));
    derive(DeviceInformationId_, String(L"\\\\?\\SWD#MMDEVAPI#" + id + L"#{e6327cad-dcec-4949-ae8a-991e976a79d2}"));
    derive(AudioDeviceMediaType_, String(render ? L"Render" : L"Capture"));

    auto effect = CvnRenderEffect_.Peek();
    derive(SupportCvnSoundEffect_, render && effect && effect->IsSupport());
    derive(HasSoundEffectTab_, SupportCvnSoundEffect_.Peek());
    derive(HasSpkConfigTab_, render && static_cast<bool>(SpeakerConfigure_.Peek()));
    derive(IsChannelConfigureEnabled_, SupportChannelConfigureItemList_.Peek()->Size() > 1);
    derive(IsDefaultFormatVisible_, SupportFormatItemList_.Peek()->Size() > 0);
    derive(IsDefaultFormatEnabled_, SupportFormatItemList_.Peek()->Size() > 1);
    derive(MicBoostSupport_, MaxMicBoostNum_.Peek() > 0);
    derive(VolBalanceVisible_, true);
    // Every endpoint shows its picture and device button unless the scenario says otherwise.
    derive(ShowImage_, true);
}

void RAudioDeviceImpl::PutBackSettings() {
    for (auto* member : std::initializer_list<Common::MemberBase*>{
             &Volume_, &Mute_, &VolBalance_, &MicBoostNum_, &MicBoostAgc_, &AutoGainControl_, &EarProtectionEnable_})
        member->Restore();
    auto paths = AAPathVector_.Peek();
    for (uint32_t i = 0; paths && i < paths->Size(); ++i) {
        if (auto* table = Common::TableOf(paths->GetAt(i)))
            for (auto* member : table->Members())
                member->Restore();
    }
}

} // namespace CvnAudioCore::AudioDevice
