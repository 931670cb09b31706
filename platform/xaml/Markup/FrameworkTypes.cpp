// The framework's own types as the markup names them.
#include "xaml/Controls/ContentControl.h"
#include "xaml/Controls/ContentPresenter.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/Frame.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/Page.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/UserControl.h"
#include "xaml/FrameworkTemplate.h"
#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/Media/Brush.h"
#include "xaml/ResourceDictionary.h"
#include "xaml/Style.h"

namespace Windows::UI::Xaml::Markup::Details {

namespace {
using namespace Windows::UI::Xaml::Controls;
using Platform::ref;

constexpr const wchar_t* kDependencyObject = L"Windows.UI.Xaml.DependencyObject";
constexpr const wchar_t* kUIElement = L"Windows.UI.Xaml.UIElement";
constexpr const wchar_t* kFrameworkElement = L"Windows.UI.Xaml.FrameworkElement";
constexpr const wchar_t* kPanel = L"Windows.UI.Xaml.Controls.Panel";
constexpr const wchar_t* kControl = L"Windows.UI.Xaml.Controls.Control";
constexpr const wchar_t* kContentControl = L"Windows.UI.Xaml.Controls.ContentControl";

void RegisterFrameworkTypes(XamlTypeRegistry& r) {
    r.Type<DependencyObject>(kDependencyObject).NotCreatable();
    r.Type<UIElement>(kUIElement, kDependencyObject)
        .NotCreatable()
        .Dps({UIElement::VisibilityProperty(), UIElement::OpacityProperty(), UIElement::IsHitTestVisibleProperty()});
    r.Type<FrameworkElement>(kFrameworkElement, kUIElement)
        .NotCreatable()
        .Dps({FrameworkElement::NameProperty(), FrameworkElement::TagProperty(), FrameworkElement::WidthProperty(),
              FrameworkElement::HeightProperty(), FrameworkElement::MinWidthProperty(),
              FrameworkElement::MinHeightProperty(), FrameworkElement::MaxWidthProperty(),
              FrameworkElement::MaxHeightProperty(), FrameworkElement::MarginProperty(),
              FrameworkElement::HorizontalAlignmentProperty(), FrameworkElement::VerticalAlignmentProperty(),
              FrameworkElement::DataContextProperty(), FrameworkElement::FlowDirectionProperty(),
              FrameworkElement::RequestedThemeProperty(), FrameworkElement::StyleProperty()})
        .Property(L"Resources", &FrameworkElement::Resources, &FrameworkElement::Resources)
        .Events({L"Loading", L"Loaded", L"Unloaded", L"DataContextChanged", L"SizeChanged"});

    r.Type<ResourceDictionary>(L"Windows.UI.Xaml.ResourceDictionary", kDependencyObject)
        .Property(L"Source", &ResourceDictionary::Source, &ResourceDictionary::Source)
        .Collection<ResourceDictionary>(L"MergedDictionaries", &ResourceDictionary::MergedDictionaries);
    r.Type<Style>(L"Windows.UI.Xaml.Style", kDependencyObject)
        .Property(L"TargetType", &Style::TargetType, &Style::TargetType)
        .Property(L"BasedOn", &Style::BasedOn, &Style::BasedOn)
        .Collection<SetterBase>(L"Setters", &Style::Setters)
        .Content(L"Setters");
    r.Type<Setter>(L"Windows.UI.Xaml.Setter", kDependencyObject)
        .Property(L"Property", &Setter::Property, &Setter::Property)
        .Property(L"Value", &Setter::Value, &Setter::Value);
    r.Type<DataTemplate>(L"Windows.UI.Xaml.DataTemplate", kDependencyObject);
    r.Type<ControlTemplate>(L"Windows.UI.Xaml.Controls.ControlTemplate", kDependencyObject)
        .Property(L"TargetType", &ControlTemplate::TargetType, &ControlTemplate::TargetType);

    r.Type<Media::Brush>(L"Windows.UI.Xaml.Media.Brush", kDependencyObject)
        .NotCreatable()
        .Dps({Media::Brush::OpacityProperty()});
    r.Type<Media::SolidColorBrush>(L"Windows.UI.Xaml.Media.SolidColorBrush", L"Windows.UI.Xaml.Media.Brush")
        .Dps({Media::SolidColorBrush::ColorProperty()})
        .Content(L"Color");

    r.Type<Panel>(kPanel, kFrameworkElement)
        .NotCreatable()
        .Collection<UIElement>(L"Children", &Panel::Children)
        .Content(L"Children")
        .Dps({Panel::BackgroundProperty()});
    r.Type<Grid>(L"Windows.UI.Xaml.Controls.Grid", kPanel)
        .Collection<RowDefinition>(L"RowDefinitions", &Grid::RowDefinitions)
        .Collection<ColumnDefinition>(L"ColumnDefinitions", &Grid::ColumnDefinitions)
        .Dps({Grid::BorderThicknessProperty(), Grid::BorderBrushProperty(), Grid::PaddingProperty(),
              Grid::CornerRadiusProperty(), Grid::RowSpacingProperty(), Grid::ColumnSpacingProperty()})
        .Attached({Grid::RowProperty(), Grid::ColumnProperty(), Grid::RowSpanProperty(), Grid::ColumnSpanProperty()});
    r.Type<RowDefinition>(L"Windows.UI.Xaml.Controls.RowDefinition", kDependencyObject)
        .Dps({RowDefinition::HeightProperty(), RowDefinition::MinHeightProperty(), RowDefinition::MaxHeightProperty()});
    r.Type<ColumnDefinition>(L"Windows.UI.Xaml.Controls.ColumnDefinition", kDependencyObject)
        .Dps({ColumnDefinition::WidthProperty(), ColumnDefinition::MinWidthProperty(),
              ColumnDefinition::MaxWidthProperty()});
    r.Type<StackPanel>(L"Windows.UI.Xaml.Controls.StackPanel", kPanel)
        .Dps({StackPanel::OrientationProperty(), StackPanel::SpacingProperty(), StackPanel::PaddingProperty(),
              StackPanel::BorderThicknessProperty(), StackPanel::BorderBrushProperty()});
    r.Type<Canvas>(L"Windows.UI.Xaml.Controls.Canvas", kPanel)
        .Attached({Canvas::LeftProperty(), Canvas::TopProperty(), Canvas::ZIndexProperty()});
    r.Type<RelativePanel>(L"Windows.UI.Xaml.Controls.RelativePanel", kPanel)
        .Dps({RelativePanel::PaddingProperty(), RelativePanel::BorderThicknessProperty(),
              RelativePanel::BorderBrushProperty()})
        .Attached({RelativePanel::LeftOfProperty(), RelativePanel::RightOfProperty(), RelativePanel::AboveProperty(),
                   RelativePanel::BelowProperty(), RelativePanel::AlignLeftWithProperty(),
                   RelativePanel::AlignRightWithProperty(), RelativePanel::AlignTopWithProperty(),
                   RelativePanel::AlignBottomWithProperty(), RelativePanel::AlignHorizontalCenterWithProperty(),
                   RelativePanel::AlignVerticalCenterWithProperty(), RelativePanel::AlignLeftWithPanelProperty(),
                   RelativePanel::AlignRightWithPanelProperty(), RelativePanel::AlignTopWithPanelProperty(),
                   RelativePanel::AlignBottomWithPanelProperty(),
                   RelativePanel::AlignHorizontalCenterWithPanelProperty(),
                   RelativePanel::AlignVerticalCenterWithPanelProperty()});

    r.Type<SingleChildElement>(L"Windows.UI.Xaml.Controls.Details.SingleChildElement", kFrameworkElement)
        .NotCreatable()
        .Property(L"Child", &SingleChildElement::Child, &SingleChildElement::Child)
        .Content(L"Child");
    r.Type<Border>(L"Windows.UI.Xaml.Controls.Border", L"Windows.UI.Xaml.Controls.Details.SingleChildElement")
        .Dps({Border::BackgroundProperty(), Border::BorderBrushProperty(), Border::BorderThicknessProperty(),
              Border::PaddingProperty(), Border::CornerRadiusProperty()});
    r.Type<Viewbox>(L"Windows.UI.Xaml.Controls.Viewbox", L"Windows.UI.Xaml.Controls.Details.SingleChildElement")
        .Dps({Viewbox::StretchProperty()});
    r.Type<ContentPresenter>(L"Windows.UI.Xaml.Controls.ContentPresenter", kFrameworkElement)
        .Dps({ContentPresenter::ContentProperty(), ContentPresenter::ContentTemplateProperty(),
              ContentPresenter::PaddingProperty(), ContentPresenter::BackgroundProperty()})
        .Content(L"Content");

    r.Type<Control>(kControl, kFrameworkElement)
        .Dps({Control::TemplateProperty(), Control::IsEnabledProperty(), Control::IsTabStopProperty(),
              Control::FocusStateProperty(), Control::PaddingProperty(), Control::BorderThicknessProperty(),
              Control::BackgroundProperty(), Control::ForegroundProperty(), Control::BorderBrushProperty(),
              Control::FontSizeProperty(), Control::HorizontalContentAlignmentProperty(),
              Control::VerticalContentAlignmentProperty()});
    r.Type<ContentControl>(kContentControl, kControl)
        .Dps({ContentControl::ContentProperty(), ContentControl::ContentTemplateProperty()})
        .Content(L"Content");
    r.Type<ScrollViewer>(L"Windows.UI.Xaml.Controls.ScrollViewer", kContentControl)
        .Dps({ScrollViewer::HorizontalScrollBarVisibilityProperty(),
              ScrollViewer::VerticalScrollBarVisibilityProperty(), ScrollViewer::HorizontalScrollModeProperty(),
              ScrollViewer::VerticalScrollModeProperty()});
    r.Type<UserControl>(L"Windows.UI.Xaml.Controls.UserControl", kControl)
        .Dps({UserControl::ContentProperty()})
        .Content(L"Content");
    r.Type<Page>(L"Windows.UI.Xaml.Controls.Page", L"Windows.UI.Xaml.Controls.UserControl");
    r.Type<Frame>(L"Windows.UI.Xaml.Controls.Frame", kContentControl)
        .Events({L"Navigated", L"Navigating", L"NavigationFailed"});
}

XamlTypeRegistration gFrameworkTypes(&RegisterFrameworkTypes);
} // namespace

} // namespace Windows::UI::Xaml::Markup::Details
