// The speaker configuration's own behaviour: the layout the chosen channel configuration and the
// optional speakers give, the room setting's texts, steps, parsing and reset, and the speaker
// test on the platform clock.
#include <atomic>
#include <thread>

#include "CoreFixture.h"
#include "runtime/Clock.h"

namespace CoreTest {

namespace {
using AudioDevice::ApoEffect::RoomSetting;
using AudioDevice::ApoEffect::RSpeakerConfigure;

// The effect is looked up anew on each call and not kept between calls.
ref<RSpeakerConfigure> Configure() {
    return DeviceNamed(L"Speakers")->SpeakerConfigure();
}
ref<RoomSetting> Room() {
    return Configure()->RoomSetting();
}

// The clock is driven before the base fixture sets up and goes back to real time last, after the
// scenario load in TearDown has ended any speaker test that was still waiting on it.
class SpeakerConfigureTest : public CoreTest {
protected:
    void SetUp() override {
        Platform::Clock::UseDrivenTime();
        CoreTest::SetUp();
    }
    void TearDown() override {
        control->LoadScenario(L"desktop"); // no test left running on the clock
        CoreTest::TearDown();
        Platform::Clock::UseRealTime();
    }
    // Which groups the layout holds: centre, subwoofer, rear, side.
    static std::string Groups() {
        // Each group has a fixed place in the text and a dash when absent, so "C-RD" means all but
        // the subwoofer. The side group is D because S is taken.
        auto c = Configure();
        return std::string{c->CenterSpeakerSupVisible() ? 'C' : '-', c->SubwooferSpeakerSupVisible() ? 'S' : '-',
                           c->RearSpeakerSupVisible() ? 'R' : '-', c->SideSpeakerSupVisible() ? 'D' : '-'};
    }
    // Tells which optional speakers the user may switch, in the same form as Groups(). The two
    // differ once an offered speaker is switched off.
    static std::string Offered() {
        auto c = Configure();
        return std::string{c->OptionCenterSpeakerVisible() ? 'C' : '-', c->OptionSubwooferSpeakerVisible() ? 'S' : '-',
                           c->OptionRearSpeakerVisible() ? 'R' : '-', c->OptionSideSpeakerVisible() ? 'D' : '-'};
    }
};
} // namespace

TEST_F(SpeakerConfigureTest, TheChosenChannelConfigurationAndTheOptionsGiveTheLayout) {
    auto speakers = DeviceNamed(L"Speakers");
    // The layouts grow with the index, from no extra group at 0 to all four at 3. With every
    // option still on, what is offered and what is laid out are the same.
    const std::pair<int, const char*> cases[] = {{0, "----"}, {1, "--R-"}, {2, "CSR-"}, {3, "CSRD"}};
    for (auto [index, groups] : cases) {
        SCOPED_TRACE(index);
        speakers->SupportChannelConfigureItemSelectedIndex(index);
        EXPECT_EQ(Groups(), groups);
        EXPECT_EQ(Offered(), groups);
    }
    Configure()->OptionSubwooferSpeakerEnable(false);
    EXPECT_EQ(Groups(), "C-RD");
    // Switching the subwoofer off takes it out of the layout but not out of the offer, or the user
    // could not switch it on again.
    EXPECT_EQ(Offered(), "CSRD");
    speakers->SupportChannelConfigureItemSelectedIndex(2);
    EXPECT_EQ(Groups(), "C-R-") << "the user's choice outlives a new layout";
    Configure()->OptionSubwooferSpeakerEnable(true);
    EXPECT_EQ(Groups(), "CSR-");
}

TEST_F(SpeakerConfigureTest, DistancesAreShownInTheUnitAndWrittenTextIsReadInIt) {
    auto room = Room();
    // A number of 400 digits is beyond the range of a double, and it must still end at the upper
    // limit.
    const std::wstring huge(400, L'9');
    struct Case {
        bool meter;
        const wchar_t* written;
        const wchar_t* shown;
    };
    // The rows run in order on one distance, so text that cannot be read shows the value before
    // it: "1e3" leaves the 0.0 that "-3" gave, and "1.2.3" leaves 0.5. Numbers out of range are
    // moved to the limit, which is 10 m, or 10 / 0.3048 = 32.8 feet.
    const Case cases[] = {
        {true, L"4.5", L"4.5"},  {true, L"abc", L"4.5"},   {true, L"", L"4.5"},           {true, L"4.56", L"4.6"},
        {true, L"11", L"10.0"},  {true, L"-3", L"0.0"},    {true, L"1e3", L"0.0"},        {true, L"3.", L"3.0"},
        {true, L".5", L"0.5"},   {true, L"1.2.3", L"0.5"}, {true, huge.c_str(), L"10.0"}, {false, L"9.8", L"9.8"},
        {false, L"40", L"32.8"}, {false, L"nan", L"32.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.written).ToUtf8());
        room->IsScaleUnitMeter(c.meter);
        // Created after the unit is set, so the log holds only what the write itself reports.
        ChangeLog log(room);
        room->SpkDistance2(c.written);
        EXPECT_EQ(room->SpkDistance2(), String(c.shown));
        // Every write that does not stand as written is reported, so a box shows the core's text.
        if (String(c.written) != String(c.shown)) {
            EXPECT_EQ(log.names, std::vector<std::wstring>{L"SpkDistance2"});
        }
    }
    // The kept centimetres are shown again in the other unit.
    room->IsScaleUnitMeter(true);
    room->SpkDistance0(L"3.0");
    room->IsScaleUnitMeter(false);
    // 300 cm divided by 30.48 is 9.84, shown with one decimal.
    EXPECT_EQ(room->SpkDistance0(), String(L"9.8"));
    room->IsScaleUnitMeter(true);
    EXPECT_EQ(room->SpkDistance0(), String(L"3.0"));
}

TEST_F(SpeakerConfigureTest, StepsMoveATenthOfTheUnitOrADecibelWithinTheRange) {
    auto room = Room();
    // A step answers 0 when it is taken and -1 when the index has no such value, as for the
    // subwoofer's distance and for a trim index past 7.
    EXPECT_EQ(room->StepSpkDistance(0, 1), 0);
    EXPECT_EQ(room->SpkDistance0(), String(L"3.1"));
    room->IsScaleUnitMeter(false);
    // The step in metres left 310 cm, which is 10.17 feet. A step down in this unit takes off a
    // tenth of a foot, about 3 cm, and gives 10.07, shown as 10.1.
    EXPECT_EQ(room->SpkDistance0(), String(L"10.2"));
    room->StepSpkDistance(0, -1);
    EXPECT_EQ(room->SpkDistance0(), String(L"10.1"));
    EXPECT_EQ(room->StepSpkDistance(3, 1), -1) << "the subwoofer has no distance";
    EXPECT_EQ(room->StepSpkTrim(8, 1), -1);

    EXPECT_EQ(room->SpkTrim3(), String(L"+2 dB"));
    // Twelve steps from +2 would reach +14, so the last two have no effect. The thirty steps down
    // likewise stop at -12.
    for (int i = 0; i < 12; ++i)
        room->StepSpkTrim(3, 1);
    EXPECT_EQ(room->SpkTrim3(), String(L"+12 dB"));
    for (int i = 0; i < 30; ++i)
        room->StepSpkTrim(3, -1);
    EXPECT_EQ(room->SpkTrim3(), String(L"-12 dB"));
    room->SpkDistance7(L"0");
    room->StepSpkDistance(7, -1);
    EXPECT_EQ(room->SpkDistance7(), String(L"0.0"));

    room->Reset();
    // Reset brings back the unit as well as the distances and trims, though the test left it in
    // feet.
    EXPECT_TRUE(room->IsScaleUnitMeter());
    EXPECT_EQ(room->SpkDistance0(), String(L"3.0"));
    EXPECT_EQ(room->SpkDistance7(), String(L"2.0"));
    EXPECT_EQ(room->SpkTrim3(), String(L"+2 dB"));
}

TEST_F(SpeakerConfigureTest, ASpeakerTestSoundsTheLayoutOnTheClock) {
    auto c = Configure();
    DeviceNamed(L"Speakers")->SupportChannelConfigureItemSelectedIndex(1); // quadraphonic
    c->TestSpeaker(2);
    EXPECT_EQ(c->PlayingSpeaker(), -1) << "no centre in this layout";
    c->TestSpeaker(4);
    EXPECT_EQ(c->PlayingSpeaker(), 4);
    // IsPlaying tells of the test of all speakers only. A single speaker shows in PlayingSpeaker
    // alone and falls silent after a second.
    EXPECT_FALSE(c->IsPlaying());
    Platform::Clock::AdvanceMilliseconds(1000);
    EXPECT_EQ(c->PlayingSpeaker(), -1);

    c->TestAllSpeakers();
    std::vector<int32_t> heard;
    // Each speaker is read at the start of its second. The numbers 2, 3, 6 and 7 are passed over
    // without a pause because this layout lacks them.
    while (c->IsPlaying()) {
        heard.push_back(c->PlayingSpeaker());
        Platform::Clock::AdvanceMilliseconds(1000);
    }
    EXPECT_EQ(heard, (std::vector<int32_t>{0, 1, 4, 5}));
    EXPECT_EQ(c->PlayingSpeaker(), -1);

    c->TestAllSpeakers();
    Platform::Clock::AdvanceMilliseconds(1000);
    // The test of all is at its second speaker here. Its remaining steps must not sound 4 or 5
    // later, which the long advance below would bring out.
    c->TestSpeaker(0); // one speaker ends the test of all
    EXPECT_FALSE(c->IsPlaying());
    EXPECT_EQ(c->PlayingSpeaker(), 0);
    Platform::Clock::AdvanceMilliseconds(5000);
    EXPECT_EQ(c->PlayingSpeaker(), -1);
}

TEST_F(SpeakerConfigureTest, TheTestOnPoolThreadsAndTheCallersAgreeConcurrently) {
    auto c = Configure();
    DeviceNamed(L"Speakers")->SupportChannelConfigureItemSelectedIndex(3);
    std::atomic<bool> done{false};
    // Advancing the clock from a second thread makes the test's timed steps meet the calls below
    // at arbitrary moments. Only the final state is checked, since what happens in between depends
    // on the scheduling.
    std::thread clock([&] {
        while (!done)
            Platform::Clock::AdvanceMilliseconds(250);
    });
    for (int i = 0; i < 200; ++i) {
        switch (i % 3) {
        case 0:
            c->TestAllSpeakers();
            break;
        case 1:
            // Over the loop this reaches all eight speakers, because i grows by 3 here. The last
            // round, i = 199, also comes this way and starts speaker 7.
            c->TestSpeaker(i % 8);
            break;
        default:
            c->StopTestAllSpeakers();
            break;
        }
        (void)c->PlayingSpeaker();
    }
    c->StopTestAllSpeakers();
    done = true;
    // The thread uses done by reference and must have ended before the test returns and TearDown
    // switches the clock.
    clock.join();
    // Ample time for a speaker test still under way to run out, now that nothing else moves the
    // clock.
    Platform::Clock::AdvanceMilliseconds(10'000);
    EXPECT_FALSE(c->IsPlaying());
    EXPECT_EQ(c->PlayingSpeaker(), -1);
}

} // namespace CoreTest
