#pragma once
// The equaliser's response curve through its ten band gains: eleven cubic Bézier segments from
// the baseline up to band 0, band to band, and down from band 9 to the baseline. A gain of 0 lies
// at y = 99, +12 at 9 and -12 at 189 (the baseline); bands are 50 apart from x = 39. Band points
// follow the gains as they are; control points are held to -12..12.
#include <array>
#include <vector>

#include "runtime/Geometry.h"
#include "xaml/Media/Geometry.h"

namespace CvnAudioComponent {

inline constexpr size_t kEqualizerBands = 10;
inline constexpr Windows::Foundation::Point kEqualizerCurveStart{39, 189};

// The 33 points of the poly-Bézier segment that follows the start point.
std::vector<Windows::Foundation::Point> EqualizerCurvePoints(const std::array<double, kEqualizerBands>& gains);

// A new geometry of the curve: one figure at the start point with one poly-Bézier segment.
Platform::ref<Windows::UI::Xaml::Media::PathGeometry>
EqualizerCurveGeometry(const std::array<double, kEqualizerBands>& gains);

} // namespace CvnAudioComponent
