// The score graph as the calibration page draws into it: its axes and titles as made, the scores
// of both ears as lines and markers, the compensation as bars, and the right ear only for a
// headphone.
#include <cmath>
#include <cstring>
#include <sstream>

#include "CalibrationControlFixture.h"
#include "Controls/TextData.h"
#include "Controls/ToneScoreGraphInterface.h"
#include "runtime/Box.h"
#include "runtime/Collections.h"
#include "xaml/Controls/Button.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Input/InputSimulation.h"
#include "xaml/Media/Geometry.h"
#include "xaml/Shapes/Shapes.h"

namespace CalibrationControlTests {
namespace {

using CvnAudioComponent::IToneScoreGraphDrawing;
using CvnAudioComponent::TextData;
using CvnAudioCore::AudioDevice::ApoEffect::CompensationRecord;
using CvnAudioCore::AudioDevice::ApoEffect::ScoreRecord;
using Windows::Foundation::Point;
using Windows::Foundation::Collections::IObservableVector;
using Windows::UI::Xaml::Thickness;
using Windows::UI::Xaml::Controls::TextBlock;
using Windows::UI::Xaml::Media::PointCollection;
using Windows::UI::Xaml::Shapes::Polyline;
using Windows::UI::Xaml::Shapes::Rectangle;
using Items = IObservableVector<ref<TextData>>;

// Serves both record types, since each is read by tone first and ear second, with 0 for left and 1
// for right. Setting all sixteen values leaves none that a test could read without having written
// it.
template <class Record> Record Filled(float left, float right) {
    Record r;
    for (uint32_t i = 0; i < 8; ++i) {
        r.At(i, 0) = left;
        r.At(i, 1) = right;
    }
    return r;
}

// Shows the graph anew for each test and keeps the interface that draws the records. A test draws,
// pumps, and then reads the lines, markers and bars back through the helpers.
class ToneScoreGraphTest : public CalibrationControlTest {
protected:
    void SetUp() override { drawing_ = Show(L"ToneScoreGraph").as<IToneScoreGraphDrawing>(); }
    // The drawing interface is a reference to the control, so it is let go before the base class
    // tears down.
    void TearDown() override {
        drawing_ = nullptr;
        CalibrationControlTest::TearDown();
    }
    // Each rectangle of a list as "left,top" (and "xheight" for a bar).
    std::vector<std::string> Shapes(const std::string& list) {
        std::vector<std::string> shown;
        for (const auto& r : All<Rectangle>(Find(list))) {
            std::ostringstream s;
            s << r->Margin().Left << "," << r->Margin().Top;
            // The height is added by list name: "LeftBarList" contains "Bar" and gives "25,120
            // h180", while "LeftMarkerList" gives just the position. A renamed list would change
            // the format.
            if (list.find("Bar") != std::string::npos) s << " h" << r->Height();
            shown.push_back(s.str());
        }
        return shown;
    }
    // A line without a point collection gives an empty vector, so a test sees a size mismatch and
    // not a null access.
    std::vector<Point> LinePoints(const std::string& line) {
        std::vector<Point> points;
        auto p = Find<Polyline>(line)->Points();
        for (uint32_t i = 0; p && i < p->Size(); ++i)
            points.push_back(p->GetAt(i));
        return points;
    }
    std::vector<std::string> Labels(const std::string& list) {
        std::vector<std::string> shown;
        for (const auto& t : All<TextBlock>(Find(list))) {
            std::ostringstream s;
            s << t->Text().ToUtf8() << " @ " << t->Margin().Left << "," << t->Margin().Top;
            shown.push_back(s.str());
        }
        return shown;
    }

    ref<IToneScoreGraphDrawing> drawing_;
};

TEST_F(ToneScoreGraphTest, ConstructionLaysOutTheAxesLabelsAndTitles) {
    EXPECT_EQ(Platform::unbox<Platform::String>(Control()->Tag()),
              L"CvnAudioComponent::ToneScoreGraph::ToneScoreGraph");
    // Labels stand 71 pixels apart starting at 25, so 1K is at 25 + 3 * 71 = 238. The scores and
    // bars below use the same positions.
    EXPECT_EQ(Labels("XAxisLabelList"),
              (std::vector<std::string>{"125 @ 25,0", "250 @ 96,0", "500 @ 167,0", "1K @ 238,0", "2K @ 309,0",
                                        "3K @ 380,0", "4K @ 451,0", "8K @ 522,0"}));
    // Twenty levels take 60 pixels, but the last label is at 295 and not at 300, five pixels above
    // the bottom of the plot.
    EXPECT_EQ(Labels("CompensationAxisList"), (std::vector<std::string>{"100 @ 2,0", "80 @ 2,60", "60 @ 2,120",
                                                                        "40 @ 2,180", "20 @ 2,240", "0 @ 2,295"}));
    // The score labels are made but shown nowhere.
    auto scores = Member(L"yAxisText").as<Items>();
    // The sixth label is read next, so a shorter list has to end the test here.
    ASSERT_EQ(scores->Size(), 6u);
    EXPECT_EQ(scores->GetAt(5)->Text(), L"40");
    EXPECT_EQ(scores->GetAt(5)->Margin(), (Thickness{0, 295, 2, 0}));
    // Unlike the hearing-test graph, this one makes its lists at construction, so they can be
    // appended to before anything is drawn.
    for (const wchar_t* empty :
         {L"GraphPointList_L", L"GraphPointList_R", L"CompensationList_L", L"CompensationList_R"})
        EXPECT_EQ(Member(empty).as<Items>()->Size(), 0u) << Platform::String(empty).ToUtf8();
    EXPECT_EQ(Member(L"GraphPointColl_L").as<PointCollection>()->Size(), 0u);

    EXPECT_EQ(Platform::unbox<double>(Member(L"GraphWidth")), 550.0);
    EXPECT_EQ(Platform::unbox<double>(Member(L"GraphHeight")), 300.0);
    // The x axis runs one pixel past the plot's width of 550; the y axis ends exactly at its
    // height of 300.
    EXPECT_EQ(Find<Polyline>("XAxis")->Points()->GetAt(1), (Point{551, 0}));
    EXPECT_EQ(Find<Polyline>("YAxis")->Points()->GetAt(1), (Point{0, 300}));
    EXPECT_EQ(Platform::unbox<Thickness>(Member(L"XTextMargin")), (Thickness{68, 0, 0, 0}));
    EXPECT_EQ(Platform::unbox<Thickness>(Member(L"YTextMargin")), (Thickness{0, 30, 0, 0}));

    const std::pair<const char*, const char*> texts[] = {
        {"TitleText", "Hearing Profile"},
        {"CompensationAxisTitle", "Compensation Level"},
        {"FrequencyAxisTitle", "Frequency (Hz)"},
        {"LeftCompensationLegend", "Left Ear Compensation"},
        {"RightCompensationLegend", "Right Ear Compensation"},
        {"LeftEarLegend", "Left Ear"},
        {"RightEarLegend", "Right Ear"},
    };
    for (const auto& [element, text] : texts)
        EXPECT_EQ(Text(element), text) << element;
    EXPECT_TRUE(Collapsed("LeftBarList")) << "no compensation drawn yet";
}

TEST_F(ToneScoreGraphTest, ScoresMapToMarkersAndLinePoints) {
    // A score maps to y = (1 - score / 100) * 300, so 100 is at the top, 0 at the bottom, and 40
    // at 0.6 * 300 = 180. A score that is not a number is drawn like 0.
    const struct {
        float score;
        float y;
    } cases[] = {{100, 0}, {0, 300}, {40, 180}, {33.3f, 200.1f}, {NAN, 300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "score " << c.score);
        // Both ears get the same score, so one expected y serves the left and the right. The rows
        // share the control, and each draw must replace the eight points of the one before.
        drawing_->DrawScoreLine(Filled<ScoreRecord>(c.score, c.score), true);
        Host().Pump();
        for (const char* ear : {"Left", "Right"}) {
            auto points = LinePoints(std::string(ear) + "Line");
            auto marks = All<Rectangle>(Find(std::string(ear) + "MarkerList"));
            ASSERT_EQ(points.size(), 8u);
            ASSERT_EQ(marks.size(), 8u);
            for (size_t i = 0; i < 8; ++i) {
                // The x values are whole numbers that a float holds exactly, so they compare for
                // equality. The y values need a tolerance because of scores such as 33.3.
                EXPECT_EQ(points[i].X, 25.0f + 71.0f * i);
                EXPECT_NEAR(points[i].Y, c.y, 1e-3);
                // A marker's margin is its top left corner, which lies 4 pixels left of and above
                // its point on the line.
                EXPECT_EQ(marks[i]->Margin().Left, points[i].X - 4.0);
                EXPECT_NEAR(marks[i]->Margin().Top, c.y - 4.0, 1e-3);
            }
        }
    }
}

TEST_F(ToneScoreGraphTest, EachEarReadsItsOwnValueOfEachTone) {
    ScoreRecord record;
    // Sixteen different values from 10 to 85 in steps of 5, so a swapped ear or a shifted tone
    // gives a wrong height. Filled could not show that within one ear.
    std::vector<float> values(16);
    for (uint32_t k = 0; k < 16; ++k)
        values[k] = 10.0f + 5.0f * k;
    // The record is filled and read as raw bytes, which relies on it being sixteen floats and
    // nothing more. Another field would stop the build here.
    static_assert(sizeof(ScoreRecord) == 64);
    std::memcpy(record.Values, values.data(), sizeof record.Values);
    float oneKhzLeft = 0, oneKhzRight = 0;
    // The values alternate left and right for each tone. Tone 3 begins at value 6, byte 6 * 4 =
    // 24, with the right ear 4 bytes on, so these read 40 and 45 and expect y at 180 and 165.
    std::memcpy(&oneKhzLeft, reinterpret_cast<const char*>(&record) + 24, 4);
    std::memcpy(&oneKhzRight, reinterpret_cast<const char*>(&record) + 28, 4);

    drawing_->DrawScoreLine(record, true);
    Host().Pump();
    EXPECT_FLOAT_EQ(LinePoints("LeftLine")[3].Y, (1 - oneKhzLeft / 100) * 300);
    EXPECT_FLOAT_EQ(LinePoints("RightLine")[3].Y, (1 - oneKhzRight / 100) * 300);
    // The first and last values bound the record: 10 gives 0.9 * 300 = 270, and 85, the right ear
    // of the last tone, gives 0.15 * 300 = 45.
    EXPECT_FLOAT_EQ(LinePoints("LeftLine")[0].Y, 270.0f); // 10
    EXPECT_FLOAT_EQ(LinePoints("RightLine")[7].Y, 45.0f); // 85
}

// Without a headphone the right ear's elements are collapsed but its data is still made, so the
// member lists must be filled while nothing of them shows.
TEST_F(ToneScoreGraphTest, NotAHeadphoneDrawsTheRightEarButCollapsesIt) {
    drawing_->DrawScoreLine(Filled<ScoreRecord>(50, 70), false);
    Host().Pump();
    for (const char* hidden : {"RightEarPanel", "RightLine", "RightMarkerList"})
        EXPECT_TRUE(Collapsed(hidden)) << hidden;
    EXPECT_EQ(Member(L"GraphPointList_R").as<Items>()->Size(), 8u);
    EXPECT_EQ(Member(L"GraphPointColl_R").as<PointCollection>()->Size(), 8u);
    EXPECT_FALSE(Collapsed("LeftLine"));

    // Drawing again as a headphone must bring the same elements back, so the collapse is not
    // permanent.
    drawing_->DrawScoreLine(Filled<ScoreRecord>(50, 70), true);
    Host().Pump();
    for (const char* shown : {"RightEarPanel", "RightLine", "RightMarkerList"})
        EXPECT_FALSE(Collapsed(shown)) << shown;
    EXPECT_EQ(Shapes("RightMarkerList").size(), 8u) << "a second draw replaces, it does not add";
    EXPECT_EQ(LinePoints("LeftLine").size(), 8u);
}

TEST_F(ToneScoreGraphTest, CompensationBarsStandOnThePlotsBottomAndAreBounded) {
    // A bar's height is level / 100 * 300 and its top is 300 less the height: 40 gives 120 and
    // 180. Levels below 0 or above 100 are held to those limits, and one that is not a number
    // gives a bar of no height.
    const struct {
        float level;
        double top, height;
    } cases[] = {{40, 180, 120}, {100, 0, 300}, {0, 300, 0}, {-20, 300, 0}, {130, 0, 300}, {NAN, 300, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        drawing_->DrawCompensationLine(Filled<CompensationRecord>(c.level, c.level), true, true);
        Host().Pump();
        for (const char* list : {"LeftBarList", "RightBarList"}) {
            auto bars = All<Rectangle>(Find(list));
            ASSERT_EQ(bars.size(), 8u);
            // Bars have no marker offset: the third stands at 25 + 2 * 71 = 167, right at its
            // tone's position.
            EXPECT_EQ(bars[2]->Margin(), (Thickness{167, c.top, 0, 0}));
            EXPECT_EQ(bars[2]->Height(), c.height);
        }
    }
}

TEST_F(ToneScoreGraphTest, CompensationOffHidesTheBarsAndKeepsThem) {
    drawing_->DrawCompensationLine(Filled<CompensationRecord>(40, 60), true, true);
    Host().Pump();
    EXPECT_EQ(Read("CompensationLegend", L"Opacity"), "1");
    for (const char* shown : {"CompensationAxisList", "LeftBarList", "RightBarList", "CompensationAxisTitle"})
        EXPECT_FALSE(Collapsed(shown)) << shown;
    // Kept for comparison with the next draw. The right ear's 60 gives bars of height 180 with
    // their top at 120.
    const auto before = Shapes("RightBarList");

    // The levels differ from the first draw on purpose. With compensation off they must be
    // ignored, so the hidden bars still have the old heights.
    drawing_->DrawCompensationLine(Filled<CompensationRecord>(90, 90), false, true);
    Host().Pump();
    EXPECT_EQ(Read("CompensationLegend", L"Opacity"), "0");
    for (const char* hidden : {"CompensationAxisList", "LeftBarList", "RightBarList", "CompensationAxisTitle"})
        EXPECT_TRUE(Collapsed(hidden)) << hidden;
    EXPECT_EQ(Shapes("RightBarList"), before);
    EXPECT_EQ(before[0], "25,120 h180");

    // Switching on takes the new levels, 90 giving height 270 and top 30. The right bars are
    // remade even though this is not a headphone, and there are still eight.
    drawing_->DrawCompensationLine(Filled<CompensationRecord>(90, 90), true, false);
    Host().Pump();
    EXPECT_EQ(Shapes("RightBarList")[0], "25,30 h270");
    EXPECT_EQ(Shapes("RightBarList").size(), 8u);
}

TEST_F(ToneScoreGraphTest, AppendedMarkersShowAtOnceAndAReplacedListAfterARefresh) {
    drawing_->DrawScoreLine(Filled<ScoreRecord>(50, 50), true);
    Host().Pump();
    auto markers = Member(L"GraphPointList_L").as<Items>();
    // Appends an item that is already in the list. It is drawn a second time, so eight markers
    // become nine.
    markers->Append(markers->GetAt(0));
    Host().Pump();
    EXPECT_EQ(Shapes("LeftMarkerList").size(), 9u);

    auto replaced = Platform::make<Platform::Collections::Vector<ref<TextData>>>();
    // The second marker is that of tone 1 at score 50. Its point is at 96,150 and its margin 4
    // less each way, which is the 92,146 expected at the end.
    replaced->Append(markers->GetAt(1));
    SetMember(L"GraphPointList_L", replaced);
    Host().Pump();
    // The member has been replaced without a notification, so the nine markers of the old vector
    // are still shown.
    EXPECT_EQ(Shapes("LeftMarkerList").size(), 9u);
    // Only the refresh makes the page read the member again and show the single marker of the new
    // vector.
    Windows::UI::Xaml::Input::Simulate::Click(Find<Windows::UI::Xaml::Controls::Button>("RefreshBtn"));
    Host().Pump();
    EXPECT_EQ(Shapes("LeftMarkerList"), std::vector<std::string>{"92,146"});
}

TEST_F(ToneScoreGraphTest, DrawingLogsEveryValue) {
    // Empties the log of what showing the control wrote, so the entries below belong to the draws
    // alone.
    TakeLog();
    // With compensation off just the call itself is logged, with its two flags and no level.
    drawing_->DrawCompensationLine(Filled<CompensationRecord>(40, 60), false, true);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{
                             "CvnAudioComponent::ToneScoreGraph::DrawCompensationLine 176 isOn=0 isHeadphone=1"});
    // The log is taken without a pump, so all these entries are written during the call itself.
    drawing_->DrawScoreLine(Filled<ScoreRecord>(40, 50), true);
    auto log = TakeLog();
    // One line on entry, eight tones for each of two ears, and two closing lines: 1 + 16 + 2 = 19.
    // The right ear's values therefore begin at index 9. The size is asserted because the lines
    // are read by index.
    ASSERT_EQ(log.size(), 19u);
    EXPECT_EQ(log[0], "CvnAudioComponent::ToneScoreGraph::DrawScoreLine 127 ");
    EXPECT_EQ(log[9],
              "CvnAudioComponent::ToneScoreGraph::DrawScoreLine 149 ch=1 i=0 score=50.000000 x=25.000000 y=150.000000");
    EXPECT_EQ(log[17], "CvnAudioComponent::ToneScoreGraph::DrawScoreLine 168 ");
    EXPECT_EQ(log[18], "CvnAudioComponent::ToneScoreGraph::DrawScoreLine 170 ");
}

} // namespace
} // namespace CalibrationControlTests
