// The sound calibration effect of the laptop's endpoints: the hearing test's tones and
// notifications on a driven clock, the scores and compensation it computes, the meter while a
// flow runs, the value ranges and the profiles.
#include <functional>
#include <mutex>

#include "CoreFixture.h"
#include "runtime/Clock.h"
#include "runtime/Exception.h"

namespace CoreTest {

using AudioDevice::ApoEffect::CompensationRecord;
using AudioDevice::ApoEffect::RCvnRenderApoSoundCalibrationEffect;
using AudioDevice::ApoEffect::ScoreRecord;
using Effect = RCvnRenderApoSoundCalibrationEffect;

// The handler's value means different things by command: with kProgress it is the number of the
// tone just completed, 1 to 8, and with kPlayState it is 1 when a tone starts and 0 when it ends.
constexpr int32_t kProgress = Effect::SRV_CMD_NotifyCvnSoundCalibrationFlowProgressRate;
constexpr int32_t kPlayState = Effect::SRV_CMD_NotifyCvnSoundCalibrationFlowPlayState;

// Each test starts on the laptop scenario with headphones plugged in and a clock that moves only
// when the test advances it, so the expected times are exact. The service's notifications are
// recorded as they arrive and collected with Notifications().
class CalibrationTest : public CoreTest {
protected:
    struct Notification {
        int64_t ms; // after the test's start
        int32_t command, value;
        bool operator==(const Notification&) const = default;
    };

    // Driven time is switched on before the scenario loads and start_ is read after it, so the
    // clock stands still from there and Now() is 0 when a test body begins.
    void SetUp() override {
        CoreTest::SetUp();
        Platform::Clock::UseDrivenTime();
        control->LoadScenario(L"laptop");
        control->PlugJack(L"combo", true); // the headphones
        start_ = Platform::Clock::Now().Duration;
        speakers = DeviceNamed(L"Speakers")->CvnSoundCalibrationEffect();
        headphones = DeviceNamed(L"Headphones")->CvnSoundCalibrationEffect();
        service_ = RAudioCore::Instance()->Service();
        // The handler captures this and runs on other threads than the test's, so it touches
        // heard_ and offTestThread_ under m_ only.
        token_ = service_->ServiceChanged([this](String, int32_t command, int32_t value) {
            std::lock_guard l(m_);
            heard_.push_back({Now(), command, value});
            // Once false, the flag stays false: a single notification on the test's own thread is
            // enough to fail the check, however many follow on others.
            offTestThread_ = offTestThread_ && std::this_thread::get_id() != testThread_;
        });
    }
    void TearDown() override {
        // The handler is removed while the fixture's members still exist, since it writes to them.
        // The test for null covers a SetUp that stopped before the service was fetched.
        if (service_) service_->ServiceChanged(token_);
        Platform::Clock::UseRealTime();
        CoreTest::TearDown();
    }

    // Duration counts units of 100 ns, so 10,000 of them make a millisecond: a difference of
    // 25,000,000 is 2500 ms.
    int64_t Now() const { return (Platform::Clock::Now().Duration - start_) / 10'000; }
    // Moves the clock to ms after the test's start.
    void At(int64_t ms) { Platform::Clock::AdvanceMilliseconds(ms - Now()); }
    // Hands over what was heard and leaves the list empty, so each call returns only what came
    // since the last one. Tests also call it just to drop earlier notifications.
    std::vector<Notification> Notifications() {
        std::lock_guard l(m_);
        return std::exchange(heard_, {});
    }
    bool AllOffTheTestThread() {
        std::lock_guard l(m_);
        return offTestThread_;
    }

    ref<Effect> speakers, headphones;

private:
    int64_t start_ = 0;
    ref<Win32Api::RServiceConnection> service_;
    EventRegistrationToken token_;
    std::mutex m_;
    std::vector<Notification> heard_;
    std::thread::id testThread_ = std::this_thread::get_id();
    bool offTestThread_ = true;
};

// Two cores are compared: one that reports progress only and one that also reports play state.
// Whole vectors are compared, so order, times and the absence of extra notifications are all
// checked.
TEST_F(CalibrationTest, ARunReportsItsTonesInOrderOffTheCallersThread) {
    // The speakers' core does not report the play state: the progress alone, once a second.
    speakers->FlowState(Effect::SCS_DeviceCheckFailed);
    // The eighth tone's progress is due at 8000, and the extra 500 ms would show a ninth tone's
    // start if there were one on a reporting core.
    At(8500);
    std::vector<Notification> progress;
    for (int32_t k = 1; k <= 8; ++k)
        progress.push_back({1000 * k, kProgress, k});
    EXPECT_EQ(Notifications(), progress);

    // The headphones' core also reports each tone's start and end.
    int64_t t0 = Now();
    headphones->FlowState(Effect::SCS_LeftEarTest);
    At(t0 + 8500);
    std::vector<Notification> expected;
    // Each tone takes a second and sounds for its first 600 ms. For k = 2 that is on at t0 + 1000,
    // off at t0 + 1600 and progress 2 at t0 + 2000. There the next tone also starts, and the
    // progress must come before that start.
    for (int32_t k = 1; k <= 8; ++k) {
        int64_t tone = t0 + 1000 * (k - 1);
        expected.push_back({tone, kPlayState, 1});
        expected.push_back({tone + 600, kPlayState, 0});
        expected.push_back({tone + 1000, kProgress, k});
    }
    EXPECT_EQ(Notifications(), expected);
    EXPECT_TRUE(AllOffTheTestThread());
    At(t0 + 20000);
    EXPECT_TRUE(Notifications().empty()) << "a run is eight tones";
}

TEST_F(CalibrationTest, AnyLaterFlowStateEndsARunAndItsNotifications) {
    // The headphones are used because their core reports play state too, so a run that went on in
    // any way would be heard. The bare numbers 7 and 10 must end a run just as the named states
    // do.
    for (int32_t state : {Effect::SCS_Idle, Effect::SCS_Interrupted, Effect::SCS_RestartRightEar, 7, 10}) {
        SCOPED_TRACE(state);
        int64_t t0 = Now();
        headphones->FlowState(Effect::SCS_RightEarTest);
        At(t0 + 2300);
        EXPECT_EQ(Notifications().size(), 7u); // two tones on, off and done, the third on
        headphones->FlowState(state);
        // The third tone is cut short at 2300, and its end would have been due at 2600. The state
        // change must drop that as well as the five remaining tones.
        At(t0 + 12000);
        EXPECT_TRUE(Notifications().empty());
        EXPECT_EQ(headphones->FlowState(), state);
    }
    // Writing a test state again starts the run anew.
    int64_t t0 = Now();
    speakers->FlowState(Effect::SCS_DeviceCheckFailed);
    At(t0 + 1500);
    speakers->FlowState(Effect::SCS_DeviceCheckFailed);
    At(t0 + 2000);
    // The first run's second progress was due at exactly t0 + 2000 and must be missing, because
    // the restart at t0 + 1500 cancelled it.
    EXPECT_EQ(Notifications(), (std::vector<Notification>{{t0 + 1000, kProgress, 1}}));
    At(t0 + 2500);
    // The new run counts from its own start: t0 + 1500 plus one second, with the tone number back
    // at 1.
    EXPECT_EQ(Notifications(), (std::vector<Notification>{{t0 + 2500, kProgress, 1}}));
}

TEST_F(CalibrationTest, TheUserHearsTheToneThatSoundsAndTheTestScoresIt) {
    struct Confirm {
        int64_t ms;   // after the run's start; negative: before the run
        int32_t tone; // the tone it marks, 0 for none
    };
    // A confirmation counts from a tone's first millisecond up to, but not including, its 600th.
    // So 7599 still marks tone 8, which sounds from 7000 to 7600, and 7600 marks nothing. The rows
    // must stay in time order, since the clock only moves forward here.
    const Confirm confirms[] = {
        {-500, 0}, {0, 1},    {300, 1},  {599, 1},  {600, 0} /* tone 1 has ended */, {800, 0}, {1000, 2},
        {3700, 0}, {4100, 5}, {7599, 8}, {7600, 0}, {9000, 0} /* the run is over */,
    };
    // Slot 0 collects the confirmations that should mark no tone, and the loop below never reads
    // it. Tones 1, 2, 5 and 8 end up true.
    bool heard[9] = {};
    // The run's start lies a second ahead so that the confirmation at -500 falls before it.
    int64_t t0 = Now() + 1000;
    for (auto& c : confirms) {
        // True once only, at the row with ms 0: the clock is then at t0 - 500, and after At(t0) it
        // is no longer before t0.
        if (c.ms >= 0 && Now() < t0) { // the run starts
            At(t0);
            speakers->FlowState(Effect::SCS_DeviceCheckFailed);
        }
        At(t0 + c.ms);
        speakers->ConfirmToneHeard();
        heard[c.tone] = true;
    }
    speakers->FlowState(Effect::SCS_TestDone);
    ScoreRecord scores = speakers->ScoreRecord();
    // The gains are separate members, so this table lets the loop reach them by tone number. Its
    // order must match the rows of the score record, from 125 Hz up to 8 kHz.
    const std::function<int32_t()> gains[8] = {
        [&] { return speakers->Freq125Gain_L(); }, [&] { return speakers->Freq250Gain_L(); },
        [&] { return speakers->Freq500Gain_L(); }, [&] { return speakers->Freq1KGain_L(); },
        [&] { return speakers->Freq2KGain_L(); },  [&] { return speakers->Freq3KGain_L(); },
        [&] { return speakers->Freq4KGain_L(); },  [&] { return speakers->Freq8KGain_L(); }};
    for (uint32_t tone = 1; tone <= 8; ++tone) {
        SCOPED_TRACE(tone);
        // A heard tone scores 90 and gets gain 1, and a missed one scores 40 and gets gain 6.
        float expected = heard[tone] ? 90.0f : 40.0f;
        EXPECT_FLOAT_EQ(scores.At(tone - 1, 0), expected); // both ears were tested at once
        EXPECT_FLOAT_EQ(scores.At(tone - 1, 1), expected);
        EXPECT_EQ(gains[tone - 1](), heard[tone] ? 1 : 6);
    }
    EXPECT_EQ(speakers->Freq8KGain_R(), 1);

    // One ear at a time: a confirmation marks the ear under test only, and a new run of that ear
    // starts it over.
    int64_t t1 = Now();
    // The scenario's headphones already hold a finished test with 90 for the whole right ear, so
    // the 40s expected below also show that the old scores were discarded.
    headphones->FlowState(Effect::SCS_LeftEarTest);
    At(t1 + 100);
    headphones->ConfirmToneHeard();
    At(t1 + 9000);
    headphones->FlowState(Effect::SCS_RightEarTest);
    // The right ear's run began at t1 + 9000, so this is 1100 ms into it, within tone 2. The next
    // confirmation comes at 2100 ms, within tone 3.
    At(t1 + 10100);
    headphones->ConfirmToneHeard();
    At(t1 + 11100);
    headphones->ConfirmToneHeard();
    headphones->FlowState(Effect::SCS_TestDone);
    // The text lists left and right for each tone in turn: 90, 40 for tone 1, which only the left
    // ear heard, then 40, 90 for tones 2 and 3, which only the right ear heard.
    EXPECT_EQ(control->GetText(L"device[Headphones].CvnSoundCalibrationEffect.ScoreRecord"),
              L"[90, 40, 40, 90, 40, 90, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40]");
    EXPECT_EQ(headphones->Freq125Gain_L(), 1);
    EXPECT_EQ(headphones->Freq125Gain_R(), 6);
    EXPECT_EQ(headphones->Freq250Gain_R(), 1);
    EXPECT_EQ(headphones->Freq1KGain_R(), 6);
}

// A level is ten times the sum of the two gains, held between 0 and 100. For -3 and 5 the left ear
// gets 20, and for 5 and 10 the sum gives 150, which is cut to 100.
TEST_F(CalibrationTest, CompensationIsTenTimesTheToneAndAllToneGainsWithinTheScale) {
    struct Case {
        int32_t tone, allTone;
        float level;
    };
    const Case cases[] = {{0, 0, 0},     {1, 0, 10},   {6, 0, 60}, {-3, 5, 20},   {10, 0, 100},
                          {10, 10, 100}, {5, 10, 100}, {-1, 0, 0}, {-10, -10, 0}, {10, -10, 0}};
    for (auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tone << " + " << c.allTone);
        speakers->Freq2KGain_L(c.tone);
        speakers->AllToneGain_L(c.allTone);
        speakers->Freq2KGain_R(c.tone);
        // The right ear gets the opposite all-tone gain, so a mix-up of the ears would show. With
        // tone 10 and all-tone -10 the left level is 0 and the right one, 200 before the limit, is
        // 100. The range is symmetric, so the negated value is always accepted.
        speakers->AllToneGain_R(-c.allTone);
        speakers->ApplyCalibration();
        CompensationRecord levels = speakers->CompensationRecord();
        // Row 4 is the 2 kHz tone, counting from 0 at 125 Hz, and column 0 is the left ear.
        EXPECT_FLOAT_EQ(levels.At(4, 0), c.level);
        EXPECT_FLOAT_EQ(levels.At(4, 1), std::clamp(10.0f * (c.tone - c.allTone), 0.0f, 100.0f))
            << "each ear its own all-tone gain";
        // The 125 Hz gain is left at the scenario's 0, so this row shows the all-tone gain alone.
        EXPECT_FLOAT_EQ(levels.At(0, 0), std::clamp(10.0f * c.allTone, 0.0f, 100.0f));
    }
}

TEST_F(CalibrationTest, OutOfRangeWritesAreRefusedAndChangeNothing) {
    struct Case {
        const wchar_t* member;
        int32_t low, high;
    };
    // The members are written through their text paths, as a scenario or a control client would
    // reach them. Balance runs to both sides of 0, while Intensity and the volume start there.
    const Case cases[] = {{L"Freq125Gain_L", -10, 10}, {L"Freq8KGain_R", -10, 10}, {L"AllToneGain_L", -10, 10},
                          {L"AllToneGain_R", -10, 10}, {L"Intensity", 0, 100},     {L"MediaPlayerVolume", 0, 100},
                          {L"Balance", -100, 100}};
    ChangeLog log(speakers);
    for (auto& c : cases) {
        SCOPED_TRACE(Platform::ToUtf8(c.member));
        String path = String(L"device[Speakers].CvnSoundCalibrationEffect.") + c.member;
        // The upper bound is written last and so stays as the value. The refused writes below rely
        // on that when they expect c.high to be unchanged.
        for (int32_t bound : {c.low, c.high}) {
            control->SetValue(path, Platform::box(bound)); // the bounds are values
            EXPECT_EQ(Platform::unbox<int32_t>(control->GetValue(path)), bound);
        }
        // The two accepted writes may have been logged, so the log is emptied to hold only what
        // the refused ones raise, which must be nothing.
        log.names.clear();
        for (int32_t bad : {c.low - 1, c.high + 1, INT32_MIN}) {
            EXPECT_THROW(control->SetValue(path, Platform::box(bad)), Platform::InvalidArgumentException);
            EXPECT_EQ(Platform::unbox<int32_t>(control->GetValue(path)), c.high);
        }
        EXPECT_TRUE(log.names.empty());
    }
    // The panel's own writes, as the page makes them.
    EXPECT_THROW(speakers->Freq1KGain_L(11), Platform::InvalidArgumentException);
    EXPECT_THROW(speakers->MediaPlayerVolume(-1), Platform::InvalidArgumentException);
    // The 100 is what the table's last accepted write left there. The gain checked next is not in
    // the table and still has the scenario's 0.
    EXPECT_EQ(speakers->MediaPlayerVolume(), 100);
    EXPECT_EQ(speakers->Freq1KGain_L(), 0);
    // The second argument is out of range at 2 and the third at 9. Elsewhere in these tests 0 and
    // 1, and tones up to 8, are accepted.
    EXPECT_THROW(speakers->PlayTestTone(true, 2, 1), Platform::InvalidArgumentException);
    EXPECT_THROW(speakers->PlayTestTone(true, 0, 9), Platform::InvalidArgumentException);
}

TEST_F(CalibrationTest, TheMeterFollowsTheTonesAndTheMusicWhileAFlowRuns) {
    auto device = DeviceNamed(L"Speakers");
    // The scenario's own meter value is the baseline for every 0.3 below, so the test stops here
    // if it differs.
    ASSERT_FLOAT_EQ(device->Meter(), 0.3f);
    speakers->PlayMediaPlayer(true);
    EXPECT_FLOAT_EQ(device->Meter(), 0.3f) << "no flow: the endpoint's own meter";
    speakers->PlayMediaPlayer(false);

    struct Step {
        std::function<void()> action;
        float meter;
    };
    int64_t t0 = Now();
    // The steps build on one another and must run in this order. In a flow the meter is 0.5 while
    // a tone or the music sounds and 0 in silence, and outside one it is the endpoint's 0.3. At t0
    // + 1100 the second tone is sounding, and the change to SCS_Customize silences it at once.
    const Step steps[] = {
        {[&] { speakers->FlowState(Effect::SCS_DeviceCheckFailed); }, 0.0f}, // the first tone is due now
        {[&] { At(t0 + 300); }, 0.5f},
        {[&] { At(t0 + 700); }, 0.0f},
        {[&] { At(t0 + 1100); }, 0.5f},
        {[&] { speakers->FlowState(Effect::SCS_Customize); }, 0.0f},
        {[&] { speakers->PlayTestTone(true, 1, 3); }, 0.5f},
        {[&] { speakers->PlayTestTone(false, 1, 3); }, 0.0f},
        {[&] { EXPECT_TRUE(speakers->PlayMediaPlayer(true)); }, 0.5f},
        {[&] { EXPECT_TRUE(speakers->PlayMediaPlayer(false)); }, 0.0f},
        {[&] { speakers->PlayMediaPlayer(true); }, 0.5f},
        {[&] { speakers->FlowState(Effect::SCS_Idle); }, 0.3f},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        steps[i].action();
        EXPECT_FLOAT_EQ(device->Meter(), steps[i].meter);
    }
    // Leaving the flow gives the meter back to the endpoint but does not stop the music that the
    // step before started.
    EXPECT_TRUE(speakers->IsPlaying());
    EXPECT_FLOAT_EQ(DeviceNamed(L"Headphones")->Meter(), 0.0f) << "another endpoint's meter stays";

    // A tone of the panel's, on a core that reports the play state, is reported as a run's are.
    Notifications();
    // The notifications of the speakers' run above were dropped first, so only these two calls are
    // compared.
    headphones->PlayTestTone(true, 0, 1);
    headphones->PlayTestTone(false, 0, 1);
    // Advances by zero, which lets what is already due be delivered without time passing. Both
    // notifications therefore carry the present time.
    At(Now());
    EXPECT_EQ(Notifications(), (std::vector<Notification>{{Now(), kPlayState, 1}, {Now(), kPlayState, 0}}));
}

// Each step's result depends on the ones before it, and the list, the current name and one gain
// are checked after every step, so a refused call is also shown to change nothing.
TEST_F(CalibrationTest, ProfilesAreAddedRenamedDeletedAndChosen) {
    auto gain = [&] { return speakers->Freq125Gain_L(); };
    struct Step {
        const char* what;
        std::function<void()> call;
        bool refused;
        std::vector<String> list;
        const wchar_t* current;
        int32_t gain; // Freq125Gain_L afterwards
    };
    // AddProfile copies the values in force, so Loud keeps gain 3 when the gain is later set to 5.
    // That 5 is saved nowhere: choosing Loud and then Default brings back 0. The empty string is a
    // name like others, the default can be neither renamed nor deleted, and deleting the current
    // profile falls back to it.
    const Step steps[] = {
        {"set a gain", [&] { speakers->Freq125Gain_L(3); }, false, {L"Default"}, L"Default", 3},
        {"add", [&] { speakers->AddProfile(L"Loud"); }, false, {L"Default", L"Loud"}, L"Default", 3},
        {"add again", [&] { speakers->AddProfile(L"Loud"); }, true, {L"Default", L"Loud"}, L"Default", 3},
        {"add the empty name", [&] { speakers->AddProfile(L""); }, false, {L"Default", L"Loud", L""}, L"Default", 3},
        {"change the gain", [&] { speakers->Freq125Gain_L(5); }, false, {L"Default", L"Loud", L""}, L"Default", 5},
        {"choose the added one: its copy",
         [&] { speakers->CurProfileId(L"Loud"); },
         false,
         {L"Default", L"Loud", L""},
         L"Loud",
         3},
        {"choose the default: as the scenario gave it",
         [&] { speakers->CurProfileId(L"Default"); },
         false,
         {L"Default", L"Loud", L""},
         L"Default",
         0},
        {"choose the added one again",
         [&] { speakers->CurProfileId(L"Loud"); },
         false,
         {L"Default", L"Loud", L""},
         L"Loud",
         3},
        {"choose an unknown name",
         [&] { speakers->CurProfileId(L"Car"); },
         true,
         {L"Default", L"Loud", L""},
         L"Loud",
         3},
        {"rename the current one",
         [&] { speakers->RenameProfile(L"Loud", L"Party"); },
         false,
         {L"Default", L"Party", L""},
         L"Party",
         3},
        {"rename onto another name",
         [&] { speakers->RenameProfile(L"", L"Party"); },
         true,
         {L"Default", L"Party", L""},
         L"Party",
         3},
        {"rename an unknown one",
         [&] { speakers->RenameProfile(L"Car", L"Bus"); },
         true,
         {L"Default", L"Party", L""},
         L"Party",
         3},
        {"rename the default",
         [&] { speakers->RenameProfile(L"Default", L"Home"); },
         true,
         {L"Default", L"Party", L""},
         L"Party",
         3},
        {"delete another", [&] { speakers->DeleteProfile(L""); }, false, {L"Default", L"Party"}, L"Party", 3},
        {"delete an unknown one", [&] { speakers->DeleteProfile(L"Car"); }, true, {L"Default", L"Party"}, L"Party", 3},
        {"delete the default", [&] { speakers->DeleteProfile(L"Default"); }, true, {L"Default", L"Party"}, L"Party", 3},
        {"delete the current one", [&] { speakers->DeleteProfile(L"Party"); }, false, {L"Default"}, L"Default", 0},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.refused)
            EXPECT_THROW(s.call(), Platform::InvalidArgumentException);
        else
            EXPECT_NO_THROW(s.call());
        EXPECT_EQ(speakers->ProfileList()->GetMany(), s.list);
        EXPECT_EQ(speakers->CurProfileId(), s.current);
        EXPECT_EQ(gain(), s.gain);
    }

    // Finishing a calibration keeps its values in the current profile, and marks it calibrated.
    EXPECT_FALSE(speakers->IsAlreadyCalibrated());
    speakers->Freq125Gain_L(-4);
    // Unlike a plain write to a gain, which is lost on a change of profile, this state stores -4
    // in the current profile, Default.
    speakers->FlowState(Effect::SCS_Finish);
    EXPECT_TRUE(speakers->IsAlreadyCalibrated());
    speakers->AddProfile(L"Other");
    speakers->CurProfileId(L"Other");
    // The 9 is never stored, and it makes the gain differ from Default's, so the switch back has
    // something to report.
    speakers->Freq125Gain_L(9);
    ChangeLog log(speakers);
    speakers->CurProfileId(L"Default");
    EXPECT_EQ(gain(), -4);
    // Other was copied from the finished Default, so the one gain written since is the only value
    // that differs. The switch reports that and the profile's name, and not the members that stay
    // equal.
    EXPECT_EQ(log.names, (std::vector<std::wstring>{L"CurProfileId", L"Freq125Gain_L"}));
}

// Pins the values that other tests lean on: a calibrated pair of headphones with play state
// reported, next to speakers that are neither calibrated nor enabled.
TEST_F(CalibrationTest, TheLaptopsHeadphonesHoldAFinishedTest) {
    EXPECT_TRUE(DeviceNamed(L"Headphones")->IsSupportPSAP());
    EXPECT_TRUE(headphones->IsAlreadyCalibrated() && headphones->IsPlayStateReported() && headphones->Enable());
    EXPECT_EQ(headphones->ProfileList()->GetMany(), (std::vector<String>{L"Default", L"Office"}));
    EXPECT_EQ(headphones->CurProfileId(), L"Office");
    ScoreRecord scores = headphones->ScoreRecord();
    CompensationRecord levels = headphones->CompensationRecord();
    for (uint32_t tone = 0; tone < 8; ++tone) {
        for (uint32_t ear = 0; ear < 2; ++ear) {
            bool missed = ear == 0 && tone >= 6; // the left ear, 4 kHz and 8 kHz
            // The same scale as a real run gives: 40 for a missed tone, whose gain of 6 makes
            // level 60, and 90 for a heard one, whose gain of 1 makes level 10.
            EXPECT_FLOAT_EQ(scores.At(tone, ear), missed ? 40.0f : 90.0f);
            EXPECT_FLOAT_EQ(levels.At(tone, ear), missed ? 60.0f : 10.0f);
        }
    }
    // What the core computes from those gains is what the scenario holds.
    headphones->ApplyCalibration();
    EXPECT_TRUE(headphones->CompensationRecord() == levels);
    EXPECT_FALSE(speakers->IsAlreadyCalibrated() || speakers->IsPlayStateReported() || speakers->Enable());
    EXPECT_EQ(speakers->MediaPlayerVolume(), 50);
    EXPECT_EQ(headphones->MediaPlayerVolume(), 40);

    // A current profile the list does not hold is refused at its place.
    try {
        // The exception is caught by hand because its message matters: it must name the path of
        // the offending member within the scenario.
        control->LoadScenarioText(
            LR"({ "devices": [ { "id": "h", "name": "H", "flow": "render", "formFactor": "Headphones",
                 "CvnSoundCalibrationEffect": { "CurProfileId": "Office", "ProfileList": ["Home"] } } ] })",
            L"broken.json");
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidArgumentException& e) {
        EXPECT_NE(e.Message().ToUtf8().find("/devices/0/CvnSoundCalibrationEffect/CurProfileId"), std::string::npos)
            << e.Message().ToUtf8();
    }
}

TEST_F(CalibrationTest, TheEffectsMethodsAreJournaledAndCanFail) {
    const std::wstring at = L"device[Speakers].CvnSoundCalibrationEffect.";
    // Empties the journal of what SetUp caused, so that the final comparison starts with this
    // test's first call.
    control->TakeJournal();
    speakers->SetUpdatingFromUi(true);
    speakers->Balance(-20);
    speakers->SetUpdatingFromUi(false);
    speakers->PlayTestTone(true, 0, 8);
    // A refused call belongs in the journal as well, and the expected list below includes it.
    EXPECT_THROW(speakers->RenameProfile(L"Default", L"x"), Platform::InvalidArgumentException);

    struct Case {
        const wchar_t* method;
        std::function<void()> call;
    };
    const Case cases[] = {
        {L"AddProfile", [&] { speakers->AddProfile(L"Home"); }},
        {L"PlayMediaPlayer", [&] { speakers->PlayMediaPlayer(true); }},
        {L"ApplyCalibration", [&] { speakers->ApplyCalibration(); }},
        {L"ConfirmToneHeard", [&] { speakers->ConfirmToneHeard(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(Platform::ToUtf8(c.method));
        // The failure is set for one method's path and stays until S_OK clears it. If it were left
        // in place, the PlayMediaPlayer call at the end would throw instead of answering.
        control->Fail(String(at + c.method), E_ACCESSDENIED);
        EXPECT_THROW(c.call(), Platform::AccessDeniedException);
        control->Fail(String(at + c.method), S_OK);
    }
    EXPECT_EQ(speakers->ProfileList()->GetMany(), (std::vector<String>{L"Default"})) << "a failed call does nothing";
    EXPECT_FALSE(speakers->IsPlaying());
    // Calls are journaled on entry, with their arguments, even when they then fail. Setting up
    // failures and reading values add no entries.
    EXPECT_EQ(Strings(control->TakeJournal()),
              (std::vector<std::wstring>{at + L"SetUpdatingFromUi(true)", at + L"Balance = -20",
                                         at + L"SetUpdatingFromUi(false)", at + L"PlayTestTone(true, 0, 8)",
                                         at + L"RenameProfile(\"Default\", \"x\")", at + L"AddProfile(\"Home\")",
                                         at + L"PlayMediaPlayer(true)", at + L"ApplyCalibration()",
                                         at + L"ConfirmToneHeard()"}));

    // The music's answer can be set: a core that cannot play answers false and plays nothing.
    control->SetAnswer(String(at + L"PlayMediaPlayer"), L"false");
    EXPECT_FALSE(speakers->PlayMediaPlayer(true));
    EXPECT_FALSE(speakers->IsPlaying());
}

} // namespace CoreTest
