#pragma once
#pragma GCC visibility push(default)
#include <vector>

#include "runtime/Collections.h"
#include "runtime/Geometry.h"
#include "xaml/DependencyObject.h"
#include "xaml/PropertyMacros.h"

namespace Windows::UI::Xaml::Media {

enum class FillRule : int32_t { EvenOdd = 0, Nonzero = 1 };

// Points of a polyline, polygon or segment. Markup gives them as "x,y x,y …".
class CVN_API PointCollection final
    : public Platform::Implements<PointCollection, Platform::Object,
                                  Windows::Foundation::Collections::IVector<Windows::Foundation::Point>> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.PointCollection")
    using Point = Windows::Foundation::Point;
    PointCollection() = default;
    explicit PointCollection(std::vector<Point> points)
        : points_(std::move(points)) {}

    uint32_t Size() const override { return static_cast<uint32_t>(points_.size()); }
    Point GetAt(uint32_t index) const override;
    bool IndexOf(const Point& value, uint32_t& index) const override;
    void SetAt(uint32_t index, Point value) override;
    void InsertAt(uint32_t index, Point value) override;
    void RemoveAt(uint32_t index) override;
    void Append(Point value) override { points_.push_back(value); }
    void RemoveAtEnd() override;
    void Clear() override { points_.clear(); }
    void ReplaceAll(std::vector<Point> values) override { points_ = std::move(values); }
    std::vector<Point> GetMany() const override { return points_; }
    Platform::String ToString() const override;

private:
    std::vector<Point> points_;
};

class CVN_API Geometry : public Platform::Implements<Geometry, DependencyObject> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.Geometry")
};

class CVN_API PathSegment : public Platform::Implements<PathSegment, DependencyObject> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.PathSegment")
};

class CVN_API LineSegment final : public Platform::Implements<LineSegment, PathSegment> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.LineSegment")
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, Point)
};

class CVN_API BezierSegment final : public Platform::Implements<BezierSegment, PathSegment> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.BezierSegment")
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, Point1)
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, Point2)
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, Point3)
};

class CVN_API QuadraticBezierSegment final : public Platform::Implements<QuadraticBezierSegment, PathSegment> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.QuadraticBezierSegment")
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, Point1)
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, Point2)
};

// Segments whose points are a collection of their own (a new one for each segment).
class CVN_API PolyBezierSegment final : public Platform::Implements<PolyBezierSegment, PathSegment> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.PolyBezierSegment")
    CVN_DEPENDENCY_PROPERTY(Platform::ref<PointCollection>, Points)
};

class CVN_API PolyLineSegment final : public Platform::Implements<PolyLineSegment, PathSegment> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.PolyLineSegment")
    CVN_DEPENDENCY_PROPERTY(Platform::ref<PointCollection>, Points)
};

class CVN_API PathFigure final : public Platform::Implements<PathFigure, DependencyObject> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.PathFigure")
    using SegmentCollection = Windows::Foundation::Collections::IVector<Platform::ref<PathSegment>>;
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, StartPoint)
    CVN_DEPENDENCY_PROPERTY(bool, IsClosed)
    CVN_DEPENDENCY_PROPERTY(bool, IsFilled)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<SegmentCollection>, Segments)
};

class CVN_API PathGeometry final : public Platform::Implements<PathGeometry, Geometry> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.PathGeometry")
    using FigureCollection = Windows::Foundation::Collections::IVector<Platform::ref<PathFigure>>;
    CVN_DEPENDENCY_PROPERTY(Platform::ref<FigureCollection>, Figures)
    CVN_DEPENDENCY_PROPERTY(Media::FillRule, FillRule)

    // The path markup ("M 0,0 L 10,10 C … Z", absolute and relative commands M L H V C Q Z, and
    // a leading F0/F1). InvalidArgumentException for anything else (arcs included).
    static Platform::ref<PathGeometry> Parse(const Platform::String& data);
    // The same markup, absolute: "M 0,0 L 10,5 Z" (F1 first for Nonzero).
    Platform::String ToString() const override;
};

class CVN_API RectangleGeometry final : public Platform::Implements<RectangleGeometry, Geometry> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.RectangleGeometry")
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Rect, Rect)
};

class CVN_API EllipseGeometry final : public Platform::Implements<EllipseGeometry, Geometry> {
public:
    CVN_TYPE("Windows.UI.Xaml.Media.EllipseGeometry")
    CVN_DEPENDENCY_PROPERTY(Windows::Foundation::Point, Center)
    CVN_DEPENDENCY_PROPERTY(double, RadiusX)
    CVN_DEPENDENCY_PROPERTY(double, RadiusY)
};

} // namespace Windows::UI::Xaml::Media

CVN_VALUE_TYPE(Windows::UI::Xaml::Media::FillRule, "Windows.UI.Xaml.Media.FillRule")

#pragma GCC visibility pop
