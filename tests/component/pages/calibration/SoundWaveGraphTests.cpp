// The sound wave as the calibration page shows it: thirty bars of the fixed wave, an appended
// height at once, the wave shown and hidden from any thread at high priority, and the two flashes.
#include <thread>

#include "CalibrationControlFixture.h"
#include "Controls/SoundWaveGraphInterface.h"
#include "runtime/Box.h"
#include "runtime/Collections.h"
#include "xaml/Controls/ItemsControl.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Media/Animation/Storyboard.h"
#include "xaml/Shapes/Shapes.h"

namespace CalibrationControlTests {
namespace {

using CvnAudioComponent::__ISoundWaveGraphPublicNonVirtuals;
using Windows::Foundation::Collections::IObservableVector;
using Windows::UI::Xaml::Controls::ItemsControl;
using Windows::UI::Xaml::Media::Animation::ClockState;
using Windows::UI::Xaml::Media::Animation::Storyboard;
using Windows::UI::Xaml::Shapes::Rectangle;

// Shows the graph anew for each test and keeps its public interface. Tests call the control
// through graph_ and check the result in the element tree or in members read by name.
class SoundWaveGraphTest : public CalibrationControlTest {
protected:
    void SetUp() override { graph_ = Show(L"SoundWaveGraph").as<__ISoundWaveGraphPublicNonVirtuals>(); }
    // Drops the fixture's own reference first, so that it no longer holds the control while the
    // base class tears down.
    void TearDown() override {
        graph_ = nullptr;
        CalibrationControlTest::TearDown();
    }
    std::vector<double> BarHeights() {
        std::vector<double> heights;
        for (const auto& bar : All<Rectangle>(Control()))
            heights.push_back(bar->Height());
        return heights;
    }
    ref<ItemsControl> WaveList() { return Find<ItemsControl>("WaveList"); }
    // The storyboards are resources of the control, not elements of its tree, so they are looked
    // up by key.
    ref<Storyboard> Flash(const wchar_t* key) {
        return Control()->Resources()->Lookup(Platform::String(key)).as<Storyboard>();
    }

    ref<__ISoundWaveGraphPublicNonVirtuals> graph_;
};

// The fixed heights in the order of the bars. They peak at 65, at index 10, and the wave isn't
// symmetric, so a reversed list would not compare equal.
const std::vector<double> kWave{6,  7,  8,  9,  10, 20, 25, 35, 42, 55, 65, 59, 43, 30, 20,
                                25, 15, 12, 12, 10, 8,  7,  6,  5,  4,  3,  3,  2,  2,  3};

TEST_F(SoundWaveGraphTest, ShowsTheThirtyBarsOfTheWaveHidden) {
    EXPECT_EQ(Platform::unbox<Platform::String>(Control()->Tag()),
              L"CvnAudioComponent::SoundWaveGraph::SoundWaveGraph");
    // The stored heights are checked apart from the drawn ones, so a failure tells whether the
    // data or its display is wrong.
    auto heights = Member(L"WaveDataVector").as<IObservableVector<double>>();
    std::vector<double> stored;
    for (uint32_t i = 0; i < heights->Size(); ++i)
        stored.push_back(heights->GetAt(i));
    EXPECT_EQ(stored, kWave);
    EXPECT_EQ(stored[10], 65);
    EXPECT_EQ(BarHeights(), kWave) << "each bar stands as high as its item";
    EXPECT_EQ(WaveList()->Opacity(), 0.0) << "no sound plays yet";
}

TEST_F(SoundWaveGraphTest, AnAppendedHeightShowsAtOnce) {
    // The append goes through the observable vector the control already holds, so its change
    // notification is what adds the bar. No refresh is asked for.
    Member(L"WaveDataVector").as<IObservableVector<double>>()->Append(17.5);
    Host().Pump();
    auto heights = BarHeights();
    // Thirty bars and the new one. The check must stop the test on a mismatch, because back() on
    // an empty vector is undefined.
    ASSERT_EQ(heights.size(), 31u);
    EXPECT_EQ(heights.back(), 17.5);
}

TEST_F(SoundWaveGraphTest, PlayStateFromAPoolThreadIsPostedAndTheLastCallWins) {
    // The join comes before the pump, so both calls are made before the test lets posted work run.
    // Showing and then hiding must leave the list hidden.
    std::thread pool([&] {
        graph_->SetPlayState(true);
        graph_->SetPlayState(false);
    });
    pool.join();
    EXPECT_EQ(WaveList()->Opacity(), 0.0);
    Host().Pump();
    EXPECT_EQ(WaveList()->Opacity(), 0.0);

    // Posted after a Normal item, the change still runs before it.
    double seenByNormal = -1;
    // The handler reads the opacity at the moment it runs, not when it is queued. It sees 1 only
    // if the change posted after it overtakes it; the initial -1 remains if the handler never
    // runs.
    Host().Dispatcher()->RunAsync(Windows::UI::Core::CoreDispatcherPriority::Normal,
                                  Windows::UI::Core::DispatchedHandler([&] { seenByNormal = WaveList()->Opacity(); }));
    std::thread later([&] { graph_->SetPlayState(true); });
    later.join();
    Host().Pump();
    EXPECT_EQ(seenByNormal, 1.0);
    EXPECT_EQ(WaveList()->Opacity(), 1.0);
}

// Mode 1 drives the test flash and mode 2 the manual one. Modes 0 and 3 drive neither, whether
// asked to play or to stop.
TEST_F(SoundWaveGraphTest, PlayAnimationStartsAndStopsOnlyTheFlashOfItsMode) {
    auto test = Flash(L"WaveLineFlash_Test");
    auto manual = Flash(L"WaveLineFlash_Manully");
    struct Case {
        int32_t mode;
        bool play;
        ClockState test, manual;
    };
    // The rows build on each other and must keep their order. After row four both flashes run;
    // stopping mode 1 leaves the manual one active, stopping mode 0 changes nothing, and stopping
    // mode 2 ends the last one.
    const Case cases[] = {
        {0, true, ClockState::Stopped, ClockState::Stopped},  {3, true, ClockState::Stopped, ClockState::Stopped},
        {1, true, ClockState::Active, ClockState::Stopped},   {2, true, ClockState::Active, ClockState::Active},
        {1, false, ClockState::Stopped, ClockState::Active},  {0, false, ClockState::Stopped, ClockState::Active},
        {2, false, ClockState::Stopped, ClockState::Stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << (c.play ? " play" : " stop"));
        graph_->PlayAnimation(c.mode, c.play);
        // The state is read only after a pump, so work the call may have left on the dispatcher is
        // done by then.
        Host().Pump();
        EXPECT_EQ(test->GetCurrentState(), c.test);
        EXPECT_EQ(manual->GetCurrentState(), c.manual);
    }
    // The states alone would not show a flash that was started twice. Seven calls give two begins:
    // one from mode 1 and one from mode 2.
    EXPECT_EQ(test->BeginCount() + manual->BeginCount(), 2u) << "modes 0 and 3 start nothing";
}

} // namespace
} // namespace CalibrationControlTests
