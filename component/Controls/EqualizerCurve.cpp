#include "Controls/EqualizerCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace CvnAudioComponent {

using Windows::Foundation::Point;

namespace {
constexpr float kMaxGain = 12.0f;

// The nearest Single; beyond its range the infinity of that sign, as the hardware rounds.
float ToSingle(double v) {
    constexpr double kMax = std::numeric_limits<float>::max();
    if (v > kMax) return std::numeric_limits<float>::infinity();
    if (v < -kMax) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}
float GainY(float gain) {
    return 99.0f - 7.5f * gain;
}
} // namespace

std::vector<Point> EqualizerCurvePoints(const std::array<double, kEqualizerBands>& gains) {
    // The first and last band repeated, so the end segments take their slopes from one neighbour.
    std::array<double, kEqualizerBands + 2> v{};
    v[0] = gains[0];
    std::copy(gains.begin(), gains.end(), v.begin() + 1);
    v[v.size() - 1] = gains[kEqualizerBands - 1];
    constexpr size_t n = v.size();

    auto band = [](double u) { return GainY(ToSingle(u)); };
    auto control = [](double c) { return GainY(std::clamp(ToSingle(c), -kMaxGain, kMaxGain)); };

    std::vector<Point> points;
    points.reserve(33);
    float x = kEqualizerCurveStart.X;
    points.push_back({x, band(v[0])});
    points.push_back({x, band(v[0])});
    for (size_t i = 1; i <= n - 2; ++i) {
        points.push_back({x, band(v[i])});
        if (i == n - 2) break;
        x += 15;
        points.push_back({x, control((v[i + 1] - v[i - 1]) * 0.15 + v[i])});
        x += 20;
        points.push_back({x, control((v[i] - v[i + 2]) * 0.15 + v[i + 1])});
        x += 15;
    }
    points.push_back({x, band(v[n - 1])});
    points.push_back({x, band(v[n - 1])});
    points.push_back({x, kEqualizerCurveStart.Y});
    return points;
}

Platform::ref<Windows::UI::Xaml::Media::PathGeometry>
EqualizerCurveGeometry(const std::array<double, kEqualizerBands>& gains) {
    namespace M = Windows::UI::Xaml::Media;
    auto figure = Platform::make<M::PathFigure>();
    figure->StartPoint(kEqualizerCurveStart);
    auto segment = Platform::make<M::PolyBezierSegment>();
    auto points = segment->Points();
    for (const auto& p : EqualizerCurvePoints(gains))
        points->Append(p);
    figure->Segments()->Append(segment);
    auto geometry = Platform::make<M::PathGeometry>();
    geometry->Figures()->Append(figure);
    return geometry;
}

} // namespace CvnAudioComponent
