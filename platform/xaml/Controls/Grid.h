#pragma once
#pragma GCC visibility push(default)
#include "xaml/Controls/Panel.h"

namespace Windows::UI::Xaml::Controls {

class CVN_API RowDefinition final : public Platform::Implements<RowDefinition, DependencyObject> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.RowDefinition")
    CVN_DEPENDENCY_PROPERTY(GridLength, Height)
    CVN_DEPENDENCY_PROPERTY(double, MinHeight)
    CVN_DEPENDENCY_PROPERTY(double, MaxHeight)
};

class CVN_API ColumnDefinition final : public Platform::Implements<ColumnDefinition, DependencyObject> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.ColumnDefinition")
    CVN_DEPENDENCY_PROPERTY(GridLength, Width)
    CVN_DEPENDENCY_PROPERTY(double, MinWidth)
    CVN_DEPENDENCY_PROPERTY(double, MaxWidth)
};

class CVN_API Grid : public Platform::Implements<Grid, Panel> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.Grid")
    Grid();
    ~Grid() override;

    using RowDefinitionCollection = Windows::Foundation::Collections::IVector<Platform::ref<RowDefinition>>;
    using ColumnDefinitionCollection = Windows::Foundation::Collections::IVector<Platform::ref<ColumnDefinition>>;
    // Made on first use: most grids of a list item define no rows or no columns.
    Platform::ref<RowDefinitionCollection> RowDefinitions() const;
    Platform::ref<ColumnDefinitionCollection> ColumnDefinitions() const;

    CVN_DEPENDENCY_PROPERTY(Thickness, BorderThickness)
    CVN_DEPENDENCY_PROPERTY(Platform::ref<Media::Brush>, BorderBrush)
    CVN_DEPENDENCY_PROPERTY(Thickness, Padding)
    CVN_DEPENDENCY_PROPERTY(Xaml::CornerRadius, CornerRadius)
    CVN_DEPENDENCY_PROPERTY(double, RowSpacing)
    CVN_DEPENDENCY_PROPERTY(double, ColumnSpacing)

    CVN_ATTACHED_PROPERTY(int32_t, Row)
    CVN_ATTACHED_PROPERTY(int32_t, Column)
    CVN_ATTACHED_PROPERTY(int32_t, RowSpan)
    CVN_ATTACHED_PROPERTY(int32_t, ColumnSpan)

private:
    mutable Platform::ref<Windows::Foundation::Collections::Vector<Platform::ref<RowDefinition>>> rows_;
    mutable Platform::ref<Windows::Foundation::Collections::Vector<Platform::ref<ColumnDefinition>>> columns_;
};

} // namespace Windows::UI::Xaml::Controls

#pragma GCC visibility pop
