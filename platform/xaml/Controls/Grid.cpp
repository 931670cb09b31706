#include "xaml/Controls/Grid.h"

#include <limits>

namespace Windows::UI::Xaml::Controls {

using Platform::box;
using Platform::ref;
namespace Collections = Windows::Foundation::Collections;

namespace {
const double kInf = std::numeric_limits<double>::infinity();
}

CVN_REGISTER_DP(RowDefinition, Height, GridLength, box(GridLength{}), nullptr)
CVN_REGISTER_DP(RowDefinition, MinHeight, double, box(0.0), nullptr)
CVN_REGISTER_DP(RowDefinition, MaxHeight, double, box(kInf), nullptr)
CVN_REGISTER_DP(ColumnDefinition, Width, GridLength, box(GridLength{}), nullptr)
CVN_REGISTER_DP(ColumnDefinition, MinWidth, double, box(0.0), nullptr)
CVN_REGISTER_DP(ColumnDefinition, MaxWidth, double, box(kInf), nullptr)

CVN_REGISTER_DP(Grid, BorderThickness, Thickness, box(Thickness{}), nullptr)
CVN_REGISTER_DP(Grid, BorderBrush, ref<Media::Brush>, nullptr, nullptr)
CVN_REGISTER_DP(Grid, Padding, Thickness, box(Thickness{}), nullptr)
CVN_REGISTER_DP(Grid, CornerRadius, Xaml::CornerRadius, box(Xaml::CornerRadius{}), nullptr)
CVN_REGISTER_DP(Grid, RowSpacing, double, box(0.0), nullptr)
CVN_REGISTER_DP(Grid, ColumnSpacing, double, box(0.0), nullptr)
CVN_REGISTER_ATTACHED_DP(Grid, Row, int32_t, box(0), nullptr)
CVN_REGISTER_ATTACHED_DP(Grid, Column, int32_t, box(0), nullptr)
CVN_REGISTER_ATTACHED_DP(Grid, RowSpan, int32_t, box(1), nullptr)
CVN_REGISTER_ATTACHED_DP(Grid, ColumnSpan, int32_t, box(1), nullptr)

Grid::Grid() = default;
Grid::~Grid() = default;

ref<Grid::RowDefinitionCollection> Grid::RowDefinitions() const {
    CheckAccess();
    if (!rows_) rows_ = Platform::make<Collections::Vector<ref<RowDefinition>>>();
    return rows_;
}

ref<Grid::ColumnDefinitionCollection> Grid::ColumnDefinitions() const {
    CheckAccess();
    if (!columns_) columns_ = Platform::make<Collections::Vector<ref<ColumnDefinition>>>();
    return columns_;
}

} // namespace Windows::UI::Xaml::Controls
