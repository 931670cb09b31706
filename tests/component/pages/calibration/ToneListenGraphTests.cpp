// The hearing-test graph as the calibration page shows it: its axes, labels and the eight bars of
// the tones as made, a tone's highlight lit and darkened from any thread, and the left markers.
#include <sstream>
#include <thread>

#include "CalibrationControlFixture.h"
#include "Controls/TextData.h"
#include "Controls/ToneListenGraphInterface.h"
#include "runtime/Activation.h"
#include "runtime/Box.h"
#include "runtime/Collections.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Input/InputSimulation.h"
#include "xaml/Shapes/Shapes.h"

namespace CalibrationControlTests {
namespace {

using CvnAudioComponent::__IToneListenGraphPublicNonVirtuals;
using CvnAudioComponent::TextData;
using Windows::Foundation::Collections::IObservableVector;
using Windows::UI::Xaml::Thickness;
using Windows::UI::Xaml::Controls::TextBlock;
using Windows::UI::Xaml::Shapes::Rectangle;
using Items = IObservableVector<ref<TextData>>;

// A marker as the page makes one, through the class's factory.
ref<TextData> Marker(Thickness margin) {
    // The text is left null because a marker is drawn as a rectangle, and only its margin tells
    // where it stands.
    return Windows::Foundation::GetActivationFactory<CvnAudioComponent::ITextDataFactory>(L"CvnAudioComponent.TextData")
        ->CreateInstance1(Platform::String(), margin);
}

// Shows the graph anew for each test and keeps its public interface. The helpers turn what is
// drawn into strings, so a whole list can be compared at once and a failure prints readable
// positions.
class ToneListenGraphTest : public CalibrationControlTest {
protected:
    void SetUp() override { graph_ = Show(L"ToneListenGraph").as<__IToneListenGraphPublicNonVirtuals>(); }
    // The fixture gives up its reference to the control before the base class tears down.
    void TearDown() override {
        graph_ = nullptr;
        CalibrationControlTest::TearDown();
    }
    // What an element of the graph shows: "text @ left,top" for labels, "left,top" for markers.
    static std::string Placed(const ref<Windows::UI::Xaml::FrameworkElement>& e) {
        auto m = e->Margin();
        std::ostringstream s;
        // The cast gives null for anything but a TextBlock, so a rectangle is written as its
        // position alone: a marker at 21,96 reads "21,96", a label "125 @ 23.5,0".
        if (auto text = e.try_as<TextBlock>()) s << text->Text().ToUtf8() << " @ ";
        s << m.Left << "," << m.Top;
        return s.str();
    }
    // The flag picks the kind of element to collect below the named list: text blocks for labels,
    // rectangles for markers. The wrong flag gives an empty or unrelated result instead of an
    // error.
    std::vector<std::string> PlacedIn(const std::string& list, bool texts) {
        std::vector<std::string> shown;
        auto root = Find(list);
        if (texts) {
            for (const auto& t : All<TextBlock>(root))
                shown.push_back(Placed(t));
        } else {
            for (const auto& r : All<Rectangle>(root))
                shown.push_back(Placed(r));
        }
        return shown;
    }
    // Names the highlight bars that are not collapsed, counting from 1 to 8. Expected lists must
    // therefore be in ascending order, whatever order the tones were lit in.
    std::vector<std::string> LitBars() {
        std::vector<std::string> lit;
        for (int n = 1; n <= 8; ++n) {
            const std::string name = "HighlightBar" + std::to_string(n);
            if (!Collapsed(name)) lit.push_back(name);
        }
        return lit;
    }

    ref<__IToneListenGraphPublicNonVirtuals> graph_;
};

TEST_F(ToneListenGraphTest, ConstructionLaysOutTheAxesLabelsAndToneBars) {
    EXPECT_EQ(Platform::unbox<Platform::String>(Control()->Tag()),
              L"CvnAudioComponent::ToneListenGraph::ToneListenGraph");
    // Labels stand 47 pixels apart starting at 23.5, so the fourth is at 23.5 + 3 * 47 = 164.5.
    EXPECT_EQ(PlacedIn("XAxisLabelList", true),
              (std::vector<std::string>{"125 @ 23.5,0", "250 @ 70.5,0", "500 @ 117.5,0", "1K @ 164.5,0", "2K @ 211.5,0",
                                        "3K @ 258.5,0", "4K @ 305.5,0", "8K @ 352.5,0"}));
    // These two collections exist and are empty, while the members in the loop below are null. The
    // difference matters to code that appends to them without setting them first.
    EXPECT_EQ(Member(L"yAxisText").as<Items>()->Size(), 0u);
    EXPECT_EQ(Member(L"GraphPointList_L").as<Items>()->Size(), 0u);
    for (const wchar_t* unset :
         {L"GraphPointList_R", L"GraphPointList_Target", L"CompensationList_L", L"CompensationList_R",
          L"yCompensationAxisText", L"GraphPointColl_L", L"GraphPointColl_L_1", L"GraphPointColl_L_8",
          L"GraphPointColl_R", L"GraphPointColl_Target"}) {
        SCOPED_TRACE(Platform::String(unset).ToUtf8());
        EXPECT_FALSE(Member(unset));
    }

    // The plot is 380 x 200 while the x axis runs one pixel further.
    EXPECT_EQ(Platform::unbox<double>(Member(L"GraphWidth")), 380.0);
    EXPECT_EQ(Platform::unbox<double>(Member(L"GraphHeight")), 200.0);
    EXPECT_EQ(Read("PlotPanel", L"Width"), "380");
    EXPECT_EQ(Read("PlotPanel", L"Height"), "200");
    // Compares the points the axis draws with the member's own value in text form, which shows
    // that the binding delivers that member.
    EXPECT_EQ(Read("XAxis", L"Points"), Platform::String(CvnHost::ValueText(Member(L"XAxisLength"))).ToUtf8());
    auto x = Member(L"XAxisLength").as<Windows::UI::Xaml::Media::PointCollection>();
    auto y = Member(L"YAxisLength").as<Windows::UI::Xaml::Media::PointCollection>();
    // The second point is read below, so a line of another length has to stop the test first.
    ASSERT_EQ(x->Size(), 2u);
    ASSERT_EQ(y->Size(), 2u);
    EXPECT_EQ(x->GetAt(1), (Windows::Foundation::Point{381, 0}));
    EXPECT_EQ(y->GetAt(1), (Windows::Foundation::Point{0, 200}));
    EXPECT_EQ(Platform::unbox<Thickness>(Member(L"XTextMargin")), (Thickness{47, 0, 0, 0}));
    EXPECT_EQ(Platform::unbox<Thickness>(Member(L"YTextMargin")), (Thickness{0, 20, 0, 0}));

    // One row for each tone. The left edge is that of the tone's label, and the top is the plot
    // height less the bar height, as in 200 - 80 = 120 for the first.
    const struct {
        double height, left, top;
    } bars[] = {{80, 23.5, 120},  {100, 70.5, 100},  {120, 117.5, 80}, {160, 164.5, 40},
                {160, 211.5, 40}, {100, 258.5, 100}, {80, 305.5, 120}, {60, 352.5, 140}};
    for (int n = 1; n <= 8; ++n) {
        // The highlight has the same height and margin as its tone bar, so lighting it covers the
        // bar exactly. Both kinds are checked against the same row.
        for (const char* kind : {"ToneBar", "HighlightBar"}) {
            const std::string name = kind + std::to_string(n);
            SCOPED_TRACE(name);
            auto bar = Find<Rectangle>(name);
            // Element names count from 1 and the table from 0.
            const auto& b = bars[n - 1];
            EXPECT_EQ(bar->Height(), b.height);
            EXPECT_EQ(bar->Margin(), (Thickness{b.left, b.top, 0, 0}));
            EXPECT_EQ(bar->Margin().Top + bar->Height(), 200.0) << "every bar stands on the plot's bottom";
        }
    }
    // All eight highlights start collapsed.
    EXPECT_EQ(LitBars(), std::vector<std::string>{});
}

TEST_F(ToneListenGraphTest, ToneLineLightFromAPoolThreadSwitchesOnlyTheToneHighlight) {
    struct Step {
        int32_t tone;
        bool light;
    };
    // Only tones 1 to 8 have a highlight. 0 and 9 lie just outside that range and must be ignored
    // without lighting a neighbour.
    const struct {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> lit;
    } cases[] = {
        {"tone 0", {{0, true}}, {}},
        {"tone 9", {{9, true}}, {}},
        {"tone 4 on", {{4, true}}, {"HighlightBar4"}},
        {"tone 4 on then off", {{4, true}, {4, false}}, {}},
        {"tones 1 and 8", {{1, true}, {8, true}}, {"HighlightBar1", "HighlightBar8"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share one control, so highlights left lit by the row before are darkened first.
        // Otherwise "tones 1 and 8" could also show an earlier tone.
        for (int n = 1; n <= 8; ++n)
            graph_->ToneLineLight(n, false);
        Host().Pump();
        // The steps are called in order from one thread and joined before the pump, so on followed
        // by off must end dark.
        std::thread pool([&] {
            for (const auto& s : c.steps)
                graph_->ToneLineLight(s.tone, s.light);
        });
        pool.join();
        Host().Pump();
        EXPECT_EQ(LitBars(), c.lit);
        // The tone bars must stay visible whichever highlights are on, since a highlight is an
        // element of its own and not a change to the bar.
        for (int n = 1; n <= 8; ++n)
            EXPECT_FALSE(Collapsed("ToneBar" + std::to_string(n))) << "tone bars stay";
    }
}

TEST_F(ToneListenGraphTest, ToneLineLightLogsTheCallAndTheUiThreadStep) {
    // Takes away what showing the control has logged, so the comparison below covers just the two
    // calls.
    TakeLog();
    graph_->ToneLineLight(0, true);
    graph_->ToneLineLight(3, true);
    Host().Pump();
    // Each call logs two lines at once, even for tone 0. The lambda's line exists only for tone 3
    // and comes last, after both calls, because it is written when the pump runs the posted step.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{
                             "CvnAudioComponent::ToneListenGraph::ToneLineLight 217 tone=0  light=1 ",
                             "CvnAudioComponent::ToneListenGraph::ToneLineLight 252 ",
                             "CvnAudioComponent::ToneListenGraph::ToneLineLight 217 tone=3  light=1 ",
                             "CvnAudioComponent::ToneListenGraph::ToneLineLight 252 ",
                             "CvnAudioComponent::ToneListenGraph::ToneLineLight::<lambda>::operator () 259 tone=3 "
                             "Light=1 light2=1",
                         }));
}

TEST_F(ToneListenGraphTest, AppendedMarkersShowAtOnceAndAReplacedListAfterARefresh) {
    // This is the vector the shown list observes, so appending to it is enough to draw a marker.
    auto markers = Member(L"GraphPointList_L").as<Items>();
    markers->Append(Marker(Thickness{21, 96, 0, 0}));
    Host().Pump();
    EXPECT_EQ(PlacedIn("LeftMarkerList", false), std::vector<std::string>{"21,96"});

    auto replaced = Platform::make<Platform::Collections::Vector<ref<TextData>>>();
    replaced->Append(Marker(Thickness{50, 10, 0, 0}));
    // Sets the member directly, which tells the page nothing. The list keeps observing the old
    // vector, so the marker at 50,10 stays out of sight.
    SetMember(L"GraphPointList_L", replaced);
    Host().Pump();
    EXPECT_EQ(PlacedIn("LeftMarkerList", false), std::vector<std::string>{"21,96"}) << "no notification";

    // The click makes the page read its members again, and the new vector takes the place of the
    // old one: 21,96 disappears.
    Windows::UI::Xaml::Input::Simulate::Click(Find<Windows::UI::Xaml::Controls::Button>("RefreshBtn"));
    Host().Pump();
    EXPECT_EQ(PlacedIn("LeftMarkerList", false), std::vector<std::string>{"50,10"});

    // After the refresh the new vector is the one shown. An append followed by an explicit update
    // must give two markers, not a repeated one.
    replaced->Append(Marker(Thickness{60, 0, 0, 0}));
    graph_->UpdateBindings();
    Host().Pump();
    EXPECT_EQ(PlacedIn("LeftMarkerList", false), (std::vector<std::string>{"50,10", "60,0"}));
}

} // namespace
} // namespace CalibrationControlTests
