#include "xaml/Media/Geometry.h"

#include <cwctype>

#include "runtime/Exception.h"
#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/Markup/XamlValueConversion.h"

namespace Windows::UI::Xaml::Media {

using Platform::box;
using Platform::ref;
using Platform::String;
using Windows::Foundation::Point;
using Windows::Foundation::Collections::Vector;

Point PointCollection::GetAt(uint32_t index) const {
    if (index >= points_.size()) throw Platform::OutOfBoundsException();
    return points_[index];
}

bool PointCollection::IndexOf(const Point& value, uint32_t& index) const {
    for (size_t i = 0; i < points_.size(); ++i) {
        if (points_[i] == value) {
            index = static_cast<uint32_t>(i);
            return true;
        }
    }
    index = 0;
    return false;
}

void PointCollection::SetAt(uint32_t index, Point value) {
    if (index >= points_.size()) throw Platform::OutOfBoundsException();
    points_[index] = value;
}

void PointCollection::InsertAt(uint32_t index, Point value) {
    if (index > points_.size()) throw Platform::OutOfBoundsException();
    points_.insert(points_.begin() + index, value);
}

void PointCollection::RemoveAt(uint32_t index) {
    if (index >= points_.size()) throw Platform::OutOfBoundsException();
    points_.erase(points_.begin() + index);
}

void PointCollection::RemoveAtEnd() {
    if (points_.empty()) throw Platform::OutOfBoundsException();
    points_.pop_back();
}

String PointCollection::ToString() const {
    std::wstring s;
    for (size_t i = 0; i < points_.size() && i < 8; ++i) {
        if (i) s += L' ';
        s += Windows::Foundation::ToString(points_[i]).View();
    }
    if (points_.size() > 8) s += L" … (" + std::to_wstring(points_.size()) + L" points)";
    return String(std::move(s));
}

namespace {
template <class C> CreateDefaultValueCallback NewCollection() {
    return CreateDefaultValueCallback([] { return ref<Platform::Object>(Platform::make<C>()); });
}
} // namespace

CVN_REGISTER_DP(LineSegment, Point, Windows::Foundation::Point, box(Windows::Foundation::Point{}), nullptr)
CVN_REGISTER_DP(BezierSegment, Point1, Point, box(Point{}), nullptr)
CVN_REGISTER_DP(BezierSegment, Point2, Point, box(Point{}), nullptr)
CVN_REGISTER_DP(BezierSegment, Point3, Point, box(Point{}), nullptr)
CVN_REGISTER_DP(QuadraticBezierSegment, Point1, Point, box(Point{}), nullptr)
CVN_REGISTER_DP(QuadraticBezierSegment, Point2, Point, box(Point{}), nullptr)
CVN_REGISTER_DP(PolyBezierSegment, Points, ref<PointCollection>, NewCollection<PointCollection>(), nullptr)
CVN_REGISTER_DP(PolyLineSegment, Points, ref<PointCollection>, NewCollection<PointCollection>(), nullptr)
CVN_REGISTER_DP(PathFigure, StartPoint, Point, box(Point{}), nullptr)
CVN_REGISTER_DP(PathFigure, IsClosed, bool, box(false), nullptr)
CVN_REGISTER_DP(PathFigure, IsFilled, bool, box(true), nullptr)
CVN_REGISTER_DP(PathFigure, Segments, ref<PathFigure::SegmentCollection>, NewCollection<Vector<ref<PathSegment>>>(),
                nullptr)
CVN_REGISTER_DP(PathGeometry, Figures, ref<PathGeometry::FigureCollection>, NewCollection<Vector<ref<PathFigure>>>(),
                nullptr)
CVN_REGISTER_DP(PathGeometry, FillRule, Media::FillRule, box(Media::FillRule::EvenOdd), nullptr)
CVN_REGISTER_DP(RectangleGeometry, Rect, Windows::Foundation::Rect, box(Windows::Foundation::Rect{}), nullptr)
CVN_REGISTER_DP(EllipseGeometry, Center, Point, box(Point{}), nullptr)
CVN_REGISTER_DP(EllipseGeometry, RadiusX, double, box(0.0), nullptr)
CVN_REGISTER_DP(EllipseGeometry, RadiusY, double, box(0.0), nullptr)

namespace {
// Reads the path markup: a command letter, then numbers.
class PathReader {
public:
    explicit PathReader(std::wstring_view text)
        : t_(text) {}

    void Skip() {
        while (i_ < t_.size() && (std::iswspace(t_[i_]) || t_[i_] == L','))
            ++i_;
    }
    bool AtEnd() {
        Skip();
        return i_ >= t_.size();
    }
    bool AtNumber() {
        Skip();
        return i_ < t_.size() && (std::iswdigit(t_[i_]) || t_[i_] == L'-' || t_[i_] == L'+' || t_[i_] == L'.');
    }
    wchar_t Command() {
        Skip();
        return t_[i_++];
    }
    double Number() {
        if (!AtNumber()) Bad(L"a number");
        size_t start = i_;
        ++i_;
        while (i_ < t_.size()) {
            wchar_t c = t_[i_];
            bool exponentSign = (c == L'-' || c == L'+') && (t_[i_ - 1] == L'e' || t_[i_ - 1] == L'E');
            if (!(std::iswdigit(c) || c == L'.' || c == L'e' || c == L'E' || exponentSign)) break;
            ++i_;
        }
        auto v = Markup::Details::ParseDouble(t_.substr(start, i_ - start));
        if (!v) Bad(L"a number");
        return *v;
    }
    Point NextPoint() {
        double x = Number();
        double y = Number();
        return Point{static_cast<float>(x), static_cast<float>(y)};
    }
    [[noreturn]] void Bad(const wchar_t* what) const {
        throw Platform::InvalidArgumentException(L"path data \"" + String(t_) + L"\": expected " + what + L" at " +
                                                 String(std::to_wstring(i_)));
    }

private:
    std::wstring_view t_;
    size_t i_ = 0;
};
} // namespace

ref<PathGeometry> PathGeometry::Parse(const String& data) {
    auto geometry = Platform::make<PathGeometry>();
    PathReader r(data.View());
    ref<PathFigure> figure;
    Point current{}, start{};
    auto add = [&](const ref<PathSegment>& s) {
        if (!figure) r.Bad(L"a move (M) first");
        figure->Segments()->Append(s);
    };
    auto offset = [&](Point p, bool relative) { return relative ? Point{p.X + current.X, p.Y + current.Y} : p; };
    wchar_t command = 0;
    while (!r.AtEnd()) {
        if (!r.AtNumber())
            command = r.Command();
        else if (!command)
            r.Bad(L"a command");
        bool rel = std::iswlower(command);
        switch (std::towupper(command)) {
        case L'F':
            geometry->FillRule(r.Number() == 1 ? FillRule::Nonzero : FillRule::EvenOdd);
            command = 0;
            break;
        case L'M':
            figure = Platform::make<PathFigure>();
            current = start = offset(r.NextPoint(), rel);
            figure->StartPoint(current);
            geometry->Figures()->Append(figure);
            command = rel ? L'l' : L'L'; // further pairs are lines
            break;
        case L'L': {
            auto s = Platform::make<LineSegment>();
            current = offset(r.NextPoint(), rel);
            s->Point(current);
            add(s);
            break;
        }
        case L'H':
        case L'V': {
            auto s = Platform::make<LineSegment>();
            double v = r.Number();
            if (std::towupper(command) == L'H')
                current.X = static_cast<float>(rel ? current.X + v : v);
            else
                current.Y = static_cast<float>(rel ? current.Y + v : v);
            s->Point(current);
            add(s);
            break;
        }
        case L'C': {
            auto s = Platform::make<BezierSegment>();
            s->Point1(offset(r.NextPoint(), rel));
            s->Point2(offset(r.NextPoint(), rel));
            current = offset(r.NextPoint(), rel);
            s->Point3(current);
            add(s);
            break;
        }
        case L'Q': {
            auto s = Platform::make<QuadraticBezierSegment>();
            s->Point1(offset(r.NextPoint(), rel));
            current = offset(r.NextPoint(), rel);
            s->Point2(current);
            add(s);
            break;
        }
        case L'Z':
            if (!figure) r.Bad(L"a move (M) first");
            figure->IsClosed(true);
            current = start;
            command = 0;
            break;
        default:
            r.Bad(L"one of the commands M L H V C Q Z F");
        }
    }
    return geometry;
}

String PathGeometry::ToString() const {
    std::wstring s;
    auto word = [&s](std::wstring_view w) {
        if (!s.empty()) s += L' ';
        s += w;
    };
    auto point = [&](Point p) { word(Windows::Foundation::ToString(p).View()); };
    auto points = [&](const wchar_t* command, const ref<PointCollection>& ps) {
        word(command);
        for (auto& p : ps ? ps->GetMany() : std::vector<Point>{})
            point(p);
    };
    if (FillRule() == FillRule::Nonzero) word(L"F1");
    for (auto& figure : Figures()->GetMany()) {
        word(L"M");
        point(figure->StartPoint());
        for (auto& segment : figure->Segments()->GetMany()) {
            if (auto l = segment.try_as<LineSegment>()) {
                word(L"L");
                point(l->Point());
            } else if (auto c = segment.try_as<BezierSegment>()) {
                word(L"C");
                point(c->Point1());
                point(c->Point2());
                point(c->Point3());
            } else if (auto q = segment.try_as<QuadraticBezierSegment>()) {
                word(L"Q");
                point(q->Point1());
                point(q->Point2());
            } else if (auto pl = segment.try_as<PolyLineSegment>()) {
                points(L"L", pl->Points());
            } else if (auto pb = segment.try_as<PolyBezierSegment>()) {
                points(L"C", pb->Points());
            }
        }
        if (figure->IsClosed()) word(L"Z");
    }
    return String(std::move(s));
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.RegisterEnum<FillRule>(L"Windows.UI.Xaml.Media.FillRule",
                             {{L"EvenOdd", FillRule::EvenOdd}, {L"Nonzero", FillRule::Nonzero}});
    r.RegisterConverter(L"Windows.UI.Xaml.Media.PointCollection", [](const String& t) -> ref<Platform::Object> {
        auto numbers = Markup::Details::ParseNumberList(t.View());
        if (!numbers || numbers->size() % 2)
            throw Platform::InvalidArgumentException(L"\"" + t + L"\" is not a list of points");
        std::vector<Point> points;
        for (size_t i = 0; i < numbers->size(); i += 2)
            points.push_back(Point{static_cast<float>((*numbers)[i]), static_cast<float>((*numbers)[i + 1])});
        return Platform::make<PointCollection>(std::move(points));
    });
    r.RegisterConverter(L"Windows.UI.Xaml.Media.Geometry",
                        [](const String& t) -> ref<Platform::Object> { return PathGeometry::Parse(t); });
    constexpr const wchar_t* kDependencyObject = L"Windows.UI.Xaml.DependencyObject";
    constexpr const wchar_t* kGeometry = L"Windows.UI.Xaml.Media.Geometry";
    constexpr const wchar_t* kSegment = L"Windows.UI.Xaml.Media.PathSegment";
    r.Type<Geometry>(kGeometry, kDependencyObject).NotCreatable();
    r.Type<PathSegment>(kSegment, kDependencyObject).NotCreatable();
    r.Type<LineSegment>(L"Windows.UI.Xaml.Media.LineSegment", kSegment).Dps({LineSegment::PointProperty()});
    r.Type<BezierSegment>(L"Windows.UI.Xaml.Media.BezierSegment", kSegment)
        .Dps({BezierSegment::Point1Property(), BezierSegment::Point2Property(), BezierSegment::Point3Property()});
    r.Type<QuadraticBezierSegment>(L"Windows.UI.Xaml.Media.QuadraticBezierSegment", kSegment)
        .Dps({QuadraticBezierSegment::Point1Property(), QuadraticBezierSegment::Point2Property()});
    r.Type<PolyBezierSegment>(L"Windows.UI.Xaml.Media.PolyBezierSegment", kSegment)
        .Dps({PolyBezierSegment::PointsProperty()});
    r.Type<PolyLineSegment>(L"Windows.UI.Xaml.Media.PolyLineSegment", kSegment)
        .Dps({PolyLineSegment::PointsProperty()});
    r.Type<PathFigure>(L"Windows.UI.Xaml.Media.PathFigure", kDependencyObject)
        .Dps({PathFigure::StartPointProperty(), PathFigure::IsClosedProperty(), PathFigure::IsFilledProperty()})
        .Collection<PathSegment>(L"Segments", &PathFigure::Segments)
        .Content(L"Segments");
    r.Type<PathGeometry>(L"Windows.UI.Xaml.Media.PathGeometry", kGeometry)
        .Dps({PathGeometry::FillRuleProperty()})
        .Collection<PathFigure>(L"Figures", &PathGeometry::Figures)
        .Content(L"Figures");
    r.Type<RectangleGeometry>(L"Windows.UI.Xaml.Media.RectangleGeometry", kGeometry)
        .Dps({RectangleGeometry::RectProperty()});
    r.Type<EllipseGeometry>(L"Windows.UI.Xaml.Media.EllipseGeometry", kGeometry)
        .Dps({EllipseGeometry::CenterProperty(), EllipseGeometry::RadiusXProperty(),
              EllipseGeometry::RadiusYProperty()});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Media
