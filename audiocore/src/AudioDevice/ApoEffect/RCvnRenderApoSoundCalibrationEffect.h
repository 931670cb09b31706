#pragma once
// The personal sound calibration: a hearing test that plays eight tones per ear on the platform
// clock and reports its progress as service notifications, the scores and compensation it
// computes from the tones heard, and named profiles that keep the results.
#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "AudioDevice/ApoEffect/ApoEffects.h"
#include "Common/ScenarioError.h"
#include "CvnAudioCore/AudioDevice/ApoEffect/RCvnRenderApoSoundCalibrationEffect.h"
#include "Win32Api/RServiceConnection.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

// The records by other names: inside the class their own names are the members'.
using HearingScores = ScoreRecord;
using CompensationLevels = CompensationRecord;

class RCvnRenderApoSoundCalibrationEffectImpl final
    : public Common::CoreClass<RCvnRenderApoSoundCalibrationEffectImpl, RApoEffectBaseImpl,
                               RCvnRenderApoSoundCalibrationEffect> {
public:
    CVN_CORE_CLASS(RCvnRenderApoSoundCalibrationEffect)
    CVN_RCVNRENDERAPOSOUNDCALIBRATIONEFFECT_PROPERTIES(CVN_CORE_IMPLEMENT_RO, CVN_CORE_IMPLEMENT_RW)
    CVN_CORE_METHOD(ConfirmToneHeard)
    CVN_CORE_METHOD(ApplyCalibration)
    CVN_CORE_METHOD(PlayTestTone)
    CVN_CORE_ANSWERING_METHOD(bool, PlayMediaPlayer)
    CVN_CORE_METHOD(SetUpdatingFromUi)
    CVN_CORE_METHOD(AddProfile)
    CVN_CORE_METHOD(RenameProfile)
    CVN_CORE_METHOD(DeleteProfile)

    RCvnRenderApoSoundCalibrationEffectImpl();
    ~RCvnRenderApoSoundCalibrationEffectImpl() override;

    void ConfirmToneHeard() override;
    void ApplyCalibration() override;
    void PlayTestTone(bool on, int32_t channel, int32_t tone) override;
    bool PlayMediaPlayer(bool play) override;
    void SetUpdatingFromUi(bool on) override;
    void AddProfile(String name) override;
    void RenameProfile(String oldName, String newName) override;
    void DeleteProfile(String name) override;

    // What the endpoint's meter reads while a flow runs; nullopt gives it back its own value.
    using MeterSink = std::function<void(std::optional<float> level)>;
    // Once the scenario gave the members: the profile list gets "Default" if it lacks it, the
    // current profile must be listed (else the scenario is refused at place), every listed
    // profile keeps the values given, and from now on flow states act.
    void Settle(const Common::JsonPlace& place, MeterSink meter);

private:
    static constexpr uint32_t kTones = HearingScores::ToneCount;

    // What a profile keeps.
    struct Values {
        int32_t gains[kTones][2]{};
        int32_t allTone[2]{};
        bool enable = false;
        HearingScores score;
        CompensationLevels compensation;
    };
    Values Current() const;
    void Load(const Values& v);
    Values StoredLocked(const std::wstring& name) const;
    bool Listed(const String& name) const;
    void PublishNames(std::vector<String> names);

    // The hearing test.
    enum class StepKind { ToneOn, ToneOff, Progress };
    struct Step {
        int64_t at; // ticks after the run's start
        StepKind kind;
        int32_t tone; // 1..8
    };
    using RunStepTable = std::array<Step, 3 * kTones>;
    // A constant with no destructor: a pool thread's tick may still read it while the process exits.
    static const RunStepTable& RunSteps();
    void FlowStateWritten(int32_t state);
    void StartRun(bool left, bool right);
    void EndRun();
    void ScheduleLocked();
    void Fire(uint64_t generation);
    void Score();
    void UpdateMeter();

    Common::Property<int32_t>* gains_[kTones][2];
    std::atomic<bool> settled_{false};
    MeterSink meter_;

    std::recursive_mutex profiles_;         // one profile operation at a time, its notifications included
    std::map<std::wstring, Values> stored_; // the values each profile keeps, by name
    Values given_;                          // what a listed profile without values of its own keeps
    bool followingRename_ = false;

    std::mutex run_; // the run's state, read and written by the clock's pool threads too
    uint64_t generation_ = 0;
    bool running_ = false;
    bool ears_[2]{};
    bool heard_[kTones][2]{};
    int32_t sounding_ = 0; // the run's tone that sounds now, 0 for none
    bool testTone_ = false;
    int64_t runStart_ = 0;
    size_t nextStep_ = 0;
    uint64_t timer_ = 0;
    ref<Win32Api::RServiceConnectionImpl> service_;

    std::recursive_mutex meterLock_;
    bool meterHeld_ = false; // the meter shows the flow's level, not the endpoint's own
};

} // namespace CvnAudioCore::AudioDevice::ApoEffect

CVN_CORE_IMPL_OF(CvnAudioCore::AudioDevice::ApoEffect::RCvnRenderApoSoundCalibrationEffect,
                 CvnAudioCore::AudioDevice::ApoEffect::RCvnRenderApoSoundCalibrationEffectImpl)
