/*
 * Runs a timed hearing test, turns its outcome into tone gains and keeps the results per named
 * profile. Once Settle has been called, a write to FlowState_ drives the test: StartRun plans
 * steps on the platform clock, Fire carries them out and plans the next, and ConfirmToneHeard
 * marks the sounding tone until Score converts the marks. The run's state is shared with the
 * clock's callbacks under run_, while profile operations hold profiles_. UpdateMeter joins the
 * run's tone, the test tone and the music into one level.
 */
#include "AudioDevice/ApoEffect/RCvnRenderApoSoundCalibrationEffect.h"

#include <algorithm>

#include "Common/Ranges.h"
#include "RAudioCore.h"
#include "runtime/Clock.h"

namespace CvnAudioCore::AudioDevice::ApoEffect {

using Platform::InvalidArgumentException;
using Windows::Foundation::TimeSpan;
using Windows::Foundation::Collections::Vector;

namespace {

// A tick is 100 ns, as in TimeSpan, so the 6,000,000 below are 0.6 s.
constexpr int64_t kSecond = 10'000'000; // clock ticks
// A test tone sounds for this long at the start of its second.
constexpr int64_t kToneLength = 6'000'000;
constexpr int32_t kHeardScore = 90, kMissedScore = 40;
constexpr int32_t kMaxLevel = 100; // scores and compensation levels lie within 0..100
constexpr int32_t kMaxGain = 10;   // tone gains and all-tone gains lie within -10..10
// What the endpoint's meter reads while a tone or the music sounds during a flow.
constexpr float kSoundingMeter = 0.5f;
constexpr const wchar_t* kDefaultProfile = L"Default";

std::function<void(const int32_t&)> Within(int32_t low, int32_t high, const wchar_t* what) {
    return [=](const int32_t& v) {
        if (v < low || v > high)
            throw InvalidArgumentException(String(what) + L" lies between " + String(std::to_wstring(low)) + L" and " +
                                           String(std::to_wstring(high)));
    };
}

String Number(int32_t v) {
    return String(std::to_wstring(v));
}

// Callers use this as a guard: it does not return, so nothing after a failed check runs.
[[noreturn]] void Refuse(const String& why) {
    throw InvalidArgumentException(why);
}

} // namespace

// gains_ is indexed by tone and then ear, 0 for left and 1 for right. A run counts its tones from
// 1, so its tone 4 is gains_[3], the 1K pair.
RCvnRenderApoSoundCalibrationEffectImpl::RCvnRenderApoSoundCalibrationEffectImpl()
    : gains_{{&Freq125Gain_L_, &Freq125Gain_R_}, {&Freq250Gain_L_, &Freq250Gain_R_}, {&Freq500Gain_L_, &Freq500Gain_R_},
             {&Freq1KGain_L_, &Freq1KGain_R_},   {&Freq2KGain_L_, &Freq2KGain_R_},   {&Freq3KGain_L_, &Freq3KGain_R_},
             {&Freq4KGain_L_, &Freq4KGain_R_},   {&Freq8KGain_L_, &Freq8KGain_R_}} {
    for (auto& tone : gains_)
        for (auto* gain : tone)
            gain->Validate(Within(-kMaxGain, kMaxGain, L"a tone gain"));
    AllToneGain_L_.Validate(Within(-kMaxGain, kMaxGain, L"an all-tone gain"));
    AllToneGain_R_.Validate(Within(-kMaxGain, kMaxGain, L"an all-tone gain"));
    Intensity_.Validate(Within(0, kMaxLevel, L"an intensity"));
    MediaPlayerVolume_.Validate(Within(0, kMaxLevel, L"the media player's volume"));
    Balance_.Validate(Common::ValidateBalance);

    ProfileList_.Force(Platform::make<Vector<String>>(std::vector<String>{kDefaultProfile}));
    CurProfileId_.Force(kDefaultProfile);
    // Until Settle has run, the id may arrive before the list that names it, so it is not checked
    // here; Settle checks it once both are there.
    CurProfileId_.Validate([this](const String& name) {
        if (settled_ && !Listed(name)) Refuse(L"no profile is named \"" + name + L"\"");
    });
    // Choosing a profile brings its values.
    CurProfileId_.OnChanged([this](const String& name) {
        if (!settled_) return;
        // RenameProfile and DeleteProfile hold this lock already when their Assign leads here,
        // which is why the mutex is recursive.
        std::lock_guard l(profiles_);
        // A rename changes the id and not the profile, so nothing is loaded; loading would
        // overwrite gains changed since the profile was last stored.
        if (!followingRename_) Load(StoredLocked(name.Str()));
    });
    // Each write of a flow state is a command, also when it repeats the state.
    FlowState_.OnAssigned([this](const int32_t& state) {
        if (settled_) FlowStateWritten(state);
    });
    IsPlaying_.OnChanged([this](const bool&) { UpdateMeter(); });
}

RCvnRenderApoSoundCalibrationEffectImpl::~RCvnRenderApoSoundCalibrationEffectImpl() {
    std::lock_guard l(run_);
    if (timer_) Platform::Clock::Cancel(timer_);
}

void RCvnRenderApoSoundCalibrationEffectImpl::Settle(const Common::JsonPlace& place, MeterSink meter) {
    auto names = ProfileList_.Peek()->GetMany();
    // DeleteProfile falls back to the default profile, so the list has to hold it: a given list of
    // A and B becomes Default, A, B.
    if (std::find(names.begin(), names.end(), String(kDefaultProfile)) == names.end()) {
        names.insert(names.begin(), kDefaultProfile);
        ProfileList_.Force(Platform::make<Vector<String>>(std::move(names)));
    }
    if (!Listed(CurProfileId_.Peek())) place.Child("CurProfileId").Fail("names no profile of ProfileList");
    meter_ = std::move(meter);
    {
        std::lock_guard l(profiles_);
        given_ = Current();
    }
    // Set last, because the handlers it switches on rely on the list, meter_ and given_.
    settled_ = true;
}

// Profiles.

RCvnRenderApoSoundCalibrationEffectImpl::Values RCvnRenderApoSoundCalibrationEffectImpl::Current() const {
    // Load has to assign the same members that are read here. A field added to Values needs a line
    // in both, or it is lost when profiles change.
    Values v;
    for (uint32_t t = 0; t < kTones; ++t)
        for (uint32_t e = 0; e < 2; ++e)
            v.gains[t][e] = gains_[t][e]->Peek();
    v.allTone[0] = AllToneGain_L_.Peek();
    v.allTone[1] = AllToneGain_R_.Peek();
    v.enable = Enable_.Peek();
    v.score = ScoreRecord_.Peek();
    v.compensation = CompensationRecord_.Peek();
    return v;
}

void RCvnRenderApoSoundCalibrationEffectImpl::Load(const Values& v) {
    for (uint32_t t = 0; t < kTones; ++t)
        for (uint32_t e = 0; e < 2; ++e)
            gains_[t][e]->Assign(v.gains[t][e]);
    AllToneGain_L_.Assign(v.allTone[0]);
    AllToneGain_R_.Assign(v.allTone[1]);
    Enable_.Assign(v.enable);
    ScoreRecord_.Assign(v.score);
    CompensationRecord_.Assign(v.compensation);
}

// The caller holds profiles_. The values are returned as a copy, so Load does not depend on the
// map entry staying in place while it assigns.
RCvnRenderApoSoundCalibrationEffectImpl::Values
RCvnRenderApoSoundCalibrationEffectImpl::StoredLocked(const std::wstring& name) const {
    auto it = stored_.find(name);
    return it == stored_.end() ? given_ : it->second;
}

bool RCvnRenderApoSoundCalibrationEffectImpl::Listed(const String& name) const {
    uint32_t index = 0;
    auto list = ProfileList_.Peek();
    return list && list->IndexOf(name, index);
}

void RCvnRenderApoSoundCalibrationEffectImpl::PublishNames(std::vector<String> names) {
    ProfileList_.Assign(Platform::make<Vector<String>>(std::move(names)));
}

void RCvnRenderApoSoundCalibrationEffectImpl::AddProfile(String name) {
    AddProfileMethod_.Enter({Common::Details::Quote(name)});
    std::lock_guard l(profiles_);
    if (Listed(name)) Refuse(L"a profile is named \"" + name + L"\" already");
    // Stored before the name is published, so that a listener who selects the new profile at once
    // gets these values and not given_.
    stored_[name.Str()] = Current();
    auto names = ProfileList_.Peek()->GetMany();
    names.push_back(name);
    PublishNames(std::move(names));
}

void RCvnRenderApoSoundCalibrationEffectImpl::RenameProfile(String oldName, String newName) {
    RenameProfileMethod_.Enter({Common::Details::Quote(oldName), Common::Details::Quote(newName)});
    std::lock_guard l(profiles_);
    // The checks stand before the first change, so a refused rename leaves names and values as
    // they were. Renaming a profile to its own name is refused too, as the new name is already
    // listed.
    if (oldName == kDefaultProfile) Refuse(L"the profile \"Default\" keeps its name");
    if (!Listed(oldName)) Refuse(L"no profile is named \"" + oldName + L"\"");
    if (Listed(newName)) Refuse(L"a profile is named \"" + newName + L"\" already");
    if (auto it = stored_.find(oldName.Str()); it != stored_.end()) {
        // Inserting into a map leaves the iterator valid, so the old entry can still be read. A
        // profile without an entry moves nothing and goes on using given_.
        stored_[newName.Str()] = it->second;
        stored_.erase(oldName.Str());
    }
    auto names = ProfileList_.Peek()->GetMany();
    std::replace(names.begin(), names.end(), oldName, newName);
    PublishNames(std::move(names));
    // The new list is published before this point because the validator of CurProfileId_ accepts
    // listed names only.
    if (CurProfileId_.Peek() == oldName) { // the current profile keeps its values under the new name
        followingRename_ = true;
        try {
            CurProfileId_.Assign(newName);
        } catch (...) {
            // If the mark stayed set after an exception, later choices of a profile would no
            // longer load their values.
            followingRename_ = false;
            throw;
        }
        followingRename_ = false;
    }
}

void RCvnRenderApoSoundCalibrationEffectImpl::DeleteProfile(String name) {
    DeleteProfileMethod_.Enter({Common::Details::Quote(name)});
    std::lock_guard l(profiles_);
    if (name == kDefaultProfile) Refuse(L"the profile \"Default\" cannot be deleted");
    if (!Listed(name)) Refuse(L"no profile is named \"" + name + L"\"");
    stored_.erase(name.Str());
    auto names = ProfileList_.Peek()->GetMany();
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
    PublishNames(std::move(names));
    // Assigning the default profile also loads its values through the change handler. Deleting a
    // profile that is not current leaves the values in force alone.
    if (CurProfileId_.Peek() == name) CurProfileId_.Assign(kDefaultProfile);
}

// Values and playback.

void RCvnRenderApoSoundCalibrationEffectImpl::ApplyCalibration() {
    ApplyCalibrationMethod_.Enter();
    const int32_t allTone[2] = {AllToneGain_L_.Peek(), AllToneGain_R_.Peek()};
    CompensationLevels levels;
    // A gain of 6 with an all-tone gain of 2 gives 10 * 8 = 80. A sum of -3 gives -30 and is
    // raised to 0; a sum of 12 gives 120 and is cut to 100.
    for (uint32_t t = 0; t < kTones; ++t)
        for (uint32_t e = 0; e < 2; ++e)
            levels.At(t, e) = static_cast<float>(std::clamp(10 * (gains_[t][e]->Peek() + allTone[e]), 0, kMaxLevel));
    CompensationRecord_.Assign(levels);
}

void RCvnRenderApoSoundCalibrationEffectImpl::PlayTestTone(bool on, int32_t channel, int32_t tone) {
    PlayTestToneMethod_.Enter({Common::ValueTraits<bool>::Text(on), Number(channel), Number(tone)});
    if (channel < 0 || channel > 1) Refuse(L"a channel is 0 (left) or 1 (right)");
    if (tone < 1 || tone > static_cast<int32_t>(kTones)) Refuse(L"a tone lies between 1 and 8");
    {
        // The lock ends with this block because UpdateMeter takes run_ itself, and a std::mutex
        // must not be locked twice by one thread.
        std::lock_guard l(run_);
        testTone_ = on;
    }
    if (IsPlayStateReported_.Peek()) {
        // Reported from the service's side, as a run's tones are.
        auto service = RAudioCoreImpl::Current()->Connection();
        // The lambda holds its own reference to the service and a copy of on, since it may run
        // after this call has returned.
        Platform::Clock::Schedule(Platform::Clock::Now(), [service, on] {
            service->Notify(String(), SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState, on ? 1 : 0);
        });
    }
    UpdateMeter();
}

bool RCvnRenderApoSoundCalibrationEffectImpl::PlayMediaPlayer(bool play) {
    return PlayMediaPlayerMethod_.Call({Common::ValueTraits<bool>::Text(play)}, [&] {
        IsPlaying_.Assign(play);
        return true;
    });
}

void RCvnRenderApoSoundCalibrationEffectImpl::SetUpdatingFromUi(bool on) {
    SetUpdatingFromUiMethod_.Enter({Common::ValueTraits<bool>::Text(on)});
}

void RCvnRenderApoSoundCalibrationEffectImpl::UpdateMeter() {
    if (!meter_) return;
    // Held during the sink's call too, so that levels set from a clock thread and from a caller
    // arrive in the order they were worked out. It is taken before run_, and callers must not hold
    // run_.
    std::lock_guard l(meterLock_);
    bool sounding;
    {
        std::lock_guard r(run_);
        sounding = sounding_ != 0 || testTone_;
    }
    sounding = sounding || IsPlaying_.Peek();
    // Outside a flow the meter is not driven, even while a test tone sounds. meterHeld_ makes the
    // return to SCS_Idle give the meter back once; further idle calls leave it alone.
    if (FlowState_.Peek() != SCS_Idle) {
        meterHeld_ = true;
        meter_(sounding ? kSoundingMeter : 0.0f);
    } else if (meterHeld_) {
        meterHeld_ = false;
        meter_(std::nullopt);
    }
}

// The hearing test.

void RCvnRenderApoSoundCalibrationEffectImpl::FlowStateWritten(int32_t state) {
    switch (state) {
    case SCS_LeftEarTest:
        StartRun(true, false);
        break;
    case SCS_RightEarTest:
        StartRun(false, true);
        break;
    case SCS_DeviceCheckFailed: // no headphone: both ears at once
        StartRun(true, true);
        break;
    case SCS_TestDone:
        // Ended before scoring, so that no confirmation can change the marks while they are being
        // turned into scores.
        EndRun();
        Score();
        break;
    case SCS_Finish: {
        EndRun();
        IsAlreadyCalibrated_.Assign(true);
        std::lock_guard l(profiles_);
        // Writing a gain does not store it in the profile, so choosing another profile before this
        // state is reached loads over the change.
        stored_[CurProfileId_.Peek().Str()] = Current();
        break;
    }
    default:
        EndRun();
        break;
    }
    UpdateMeter();
}

void RCvnRenderApoSoundCalibrationEffectImpl::ConfirmToneHeard() {
    ConfirmToneHeardMethod_.Enter();
    std::lock_guard l(run_);
    // A confirmation between tones counts for nothing: 0.7 s into a run the first tone has ended
    // and sounding_ is 0.
    if (!running_ || sounding_ == 0) return;
    // In a run for both ears one confirmation marks both. Tones count from 1 and the marks from 0,
    // hence the - 1.
    for (uint32_t e = 0; e < 2; ++e)
        if (ears_[e]) heard_[sounding_ - 1][e] = true;
}

void RCvnRenderApoSoundCalibrationEffectImpl::Score() {
    bool heard[kTones][2];
    {
        std::lock_guard l(run_);
        // Copied so that run_ is free again before the Assign calls below, which can run handlers.
        std::copy(&heard_[0][0], &heard_[0][0] + 2 * kTones, &heard[0][0]);
    }
    HearingScores scores;
    for (uint32_t t = 0; t < kTones; ++t) {
        for (uint32_t e = 0; e < 2; ++e) {
            // The marks start as false, so a tone in an ear that no run has tested counts as
            // missed.
            int32_t score = heard[t][e] ? kHeardScore : kMissedScore;
            scores.At(t, e) = static_cast<float>(score);
            // A heard tone gives (100 - 90) / 10 = 1 and a missed one (100 - 40) / 10 = 6, both
            // within the range the gains accept.
            gains_[t][e]->Assign((kMaxLevel - score) / 10);
        }
    }
    ScoreRecord_.Assign(scores);
}

// Tone k sounds from (k - 1) s for 0.6 s; at k s the tones done reach k, as the next one starts.
const RCvnRenderApoSoundCalibrationEffectImpl::RunStepTable& RCvnRenderApoSoundCalibrationEffectImpl::RunSteps() {
    static constexpr RunStepTable steps = [] {
        RunStepTable out{};
        for (int32_t k = 1; k <= static_cast<int32_t>(kTones); ++k) {
            int64_t start = (k - 1) * kSecond;
            // Tone 2 fills entries 3 to 5: on at 1 s, off at 1.6 s, progress at 2 s. Entry 6, the
            // start of tone 3, has the same time as entry 5; Fire needs such entries side by side.
            out[3 * (k - 1)] = {start, StepKind::ToneOn, k};
            out[3 * (k - 1) + 1] = {start + kToneLength, StepKind::ToneOff, k};
            out[3 * (k - 1) + 2] = {k * kSecond, StepKind::Progress, k};
        }
        return out;
    }();
    return steps;
}

void RCvnRenderApoSoundCalibrationEffectImpl::StartRun(bool left, bool right) {
    auto service = RAudioCoreImpl::Current()->Connection();
    std::lock_guard l(run_);
    // A callback of the run before may already be on its way when its timer is cancelled; the new
    // number makes Fire drop it.
    ++generation_;
    if (timer_) Platform::Clock::Cancel(timer_);
    running_ = true;
    ears_[0] = left;
    ears_[1] = right;
    // Only the ears now tested lose their marks, so a right-ear run keeps what the left-ear run
    // found and Score sees both.
    for (auto& tone : heard_) {
        if (left) tone[0] = false;
        if (right) tone[1] = false;
    }
    sounding_ = 0;
    // Step times count from this one start and not from the step before, so late callbacks do not
    // add up.
    runStart_ = Platform::Clock::Now().Duration;
    nextStep_ = 0;
    service_ = std::move(service);
    ScheduleLocked();
}

void RCvnRenderApoSoundCalibrationEffectImpl::EndRun() {
    // heard_ is left as it is, because Score reads it after the run has ended.
    std::lock_guard l(run_);
    ++generation_;
    if (timer_) Platform::Clock::Cancel(timer_);
    timer_ = 0;
    running_ = false;
    sounding_ = 0;
    service_ = nullptr;
}

void RCvnRenderApoSoundCalibrationEffectImpl::ScheduleLocked() {
    const auto& steps = RunSteps();
    // service_ stays set here, as Fire still sends the last progress through it.
    if (nextStep_ >= steps.size()) { // all eight tones done
        running_ = false;
        timer_ = 0;
        return;
    }
    // A weak reference, so a planned step does not keep the effect alive and does nothing once it
    // is gone.
    Platform::weak<RCvnRenderApoSoundCalibrationEffectImpl> self(this);
    uint64_t generation = generation_;
    timer_ = Platform::Clock::Schedule(TimeSpan{runStart_ + steps[nextStep_].at}, [self, generation] {
        if (auto effect = self.lock()) effect->Fire(generation);
    });
}

void RCvnRenderApoSoundCalibrationEffectImpl::Fire(uint64_t generation) {
    // Collected under run_ and sent after its release, so that a listener can confirm a tone or
    // write a flow state without blocking on that lock.
    std::vector<std::pair<int32_t, int32_t>> notifications; // command, value
    ref<Win32Api::RServiceConnectionImpl> service;
    {
        std::lock_guard l(run_);
        if (generation != generation_ || !running_) return; // ended meanwhile
        const auto& steps = RunSteps();
        const bool reported = IsPlayStateReported_.Peek();
        // running_ turns false when the steps are used up, so nextStep_ is within the table here.
        // Steps of the same time go together: at 1 s the progress of tone 1, then the start of
        // tone 2.
        const int64_t at = steps[nextStep_].at;
        while (nextStep_ < steps.size() && steps[nextStep_].at == at) {
            const Step& step = steps[nextStep_++];
            switch (step.kind) {
            case StepKind::ToneOn:
                sounding_ = step.tone;
                if (reported) notifications.emplace_back(SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState, 1);
                break;
            case StepKind::ToneOff:
                sounding_ = 0;
                if (reported) notifications.emplace_back(SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState, 0);
                break;
            // Progress goes out whether or not the play state is reported.
            case StepKind::Progress:
                notifications.emplace_back(SRV_CMD_NotifyCvnSoundCalibrationFlowProgressRate, step.tone);
                break;
            }
        }
        ScheduleLocked();
        // Copied under the lock, since EndRun may clear service_ as soon as it is released.
        service = service_;
    }
    for (auto [command, value] : notifications)
        service->Notify(String(), command, value);
    UpdateMeter();
}

} // namespace CvnAudioCore::AudioDevice::ApoEffect
