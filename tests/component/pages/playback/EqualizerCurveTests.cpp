// The equaliser's curve as a function of its ten gains: where the band points and the control
// points of the eleven segments lie.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Controls/EqualizerCurve.h"

namespace {

using CvnAudioComponent::EqualizerCurvePoints;
using Windows::Foundation::Point;
using Gains = std::array<double, 10>;

std::string Text(const std::vector<Point>& points, size_t from, size_t count) {
    std::string s;
    for (size_t i = from; i < from + count && i < points.size(); ++i)
        s += (s.empty() ? "" : " ") + Windows::Foundation::ToString(points[i]).ToUtf8();
    return s;
}

TEST(EqualizerCurve, PointsOfTheSegments) {
    struct Case {
        const char* name;
        Gains gains;
        size_t from, count; // the points compared, in the segment's list
        const char* points;
    };
    const Case cases[] = {
        // Up from the baseline to band 0, flat through the bands, down to the baseline at band 9.
        {"all 0, the first segment", {}, 0, 3, "39,99 39,99 39,99"},
        {"all 0, the first inter-band segment", {}, 3, 3, "54,99 74,99 89,99"},
        {"all 0, the last segment", {}, 30, 3, "489,99 489,99 489,189"},
        // +12 on band 4: the segment from band 3 and the one on to band 5.
        {"+12 on band 4", {0, 0, 0, 0, 12, 0, 0, 0, 0, 0}, 12, 6, "204,85.5 224,9 239,9 254,9 274,85.5 289,99"},
        // A band point follows its gain below the baseline; control points stop at -12.
        {"-20 on band 4",
         {0, 0, 0, 0, -20, 0, 0, 0, 0, 0},
         12,
         6,
         "204,121.5 224,189 239,249 254,189 274,121.5 289,99"},
        // The ends repeat their band, so the first and last segments stand upright.
        {"band 0 and band 9 raised",
         {6, 0, 0, 0, 0, 0, 0, 0, 0, -6},
         0,
         6,
         "39,54 39,54 39,54 54,60.75 74,92.25 89,99"},
        {"band 9 lowered, the end",
         {6, 0, 0, 0, 0, 0, 0, 0, 0, -6},
         27,
         6,
         "454,105.75 474,137.25 489,144 489,144 489,144 489,189"},
    };
    for (const auto& c : cases) {
        auto points = EqualizerCurvePoints(c.gains);
        ASSERT_EQ(points.size(), 33u) << c.name << ": eleven cubic segments";
        EXPECT_EQ(Text(points, c.from, c.count), c.points) << c.name;
    }
}

TEST(EqualizerCurve, BandsStandFiftyApartAtTheirGains) {
    Gains gains{-12, -9, -6, -3, 0, 3, 6, 9, 12, 1.5};
    auto points = EqualizerCurvePoints(gains);
    ASSERT_EQ(points.size(), 33u);
    for (size_t k = 0; k < 10; ++k) {
        // Band k ends segment k (at 3k + 2).
        const Point& p = points[3 * k + 2];
        EXPECT_EQ(p.X, 39.0f + 50.0f * static_cast<float>(k)) << "band " << k;
        EXPECT_EQ(p.Y, 99.0f - 7.5f * static_cast<float>(gains[k])) << "band " << k;
    }
}

TEST(EqualizerCurve, AGeometryOfOneFigureFromTheBaseline) {
    auto geometry = CvnAudioComponent::EqualizerCurveGeometry({});
    ASSERT_EQ(geometry->Figures()->Size(), 1u);
    auto figure = geometry->Figures()->GetAt(0);
    EXPECT_EQ(figure->StartPoint(), (Point{39, 189}));
    EXPECT_FALSE(figure->IsClosed());
    ASSERT_EQ(figure->Segments()->Size(), 1u);
    auto segment = figure->Segments()->GetAt(0).as<Windows::UI::Xaml::Media::PolyBezierSegment>();
    EXPECT_EQ(segment->Points()->Size(), 33u);
}

} // namespace
