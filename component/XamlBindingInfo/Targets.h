#pragma once
// The element properties binding rows set, by the names the binding tables use. Each names the
// dependency property, the type it holds, the element type the bindings need, and the
// target-type name a converter receives for it.
#include "XamlBindingInfo/BindingTarget.h"
#include "XamlBindingInfo/ConverterTargetTypes.h"
#include "xaml/AttachedServices.h"
#include "xaml/Controls/ContentControl.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Controls/Control.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/Image.h"
#include "xaml/Controls/ItemsControl.h"
#include "xaml/Controls/Primitives/Popup.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/Primitives/RangeBase.h"
#include "xaml/Controls/Primitives/Selector.h"
#include "xaml/Controls/Primitives/ToggleButton.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Controls/ToggleSwitch.h"
#include "xaml/Documents/TextElements.h"
#include "xaml/FrameworkElement.h"
#include "xaml/Media/Geometry.h"
#include "xaml/Media/Imaging/BitmapSource.h"
#include "xaml/Media/Transforms.h"
#include "xaml/Shapes/Shapes.h"
#include "xaml/UIElement.h"

namespace XamlBindingInfo::Targets {

namespace X = Windows::UI::Xaml;
namespace C = Windows::UI::Xaml::Controls;
namespace N = ConverterTargetTypes;

inline constexpr Target<X::Visibility, X::UIElement> Visibility{&X::UIElement::VisibilityProperty, N::Visibility};
inline constexpr Target<double, X::UIElement> Opacity{&X::UIElement::OpacityProperty, N::Double};
inline constexpr Target<double, X::FrameworkElement> Width{&X::FrameworkElement::WidthProperty, N::Double};
inline constexpr Target<double, X::FrameworkElement> Height{&X::FrameworkElement::HeightProperty, N::Double};
inline constexpr Target<double, X::FrameworkElement> MinWidth{&X::FrameworkElement::MinWidthProperty, N::Double};
inline constexpr Target<X::Thickness, X::FrameworkElement> Margin{&X::FrameworkElement::MarginProperty, N::Thickness};
inline constexpr Target<X::FlowDirection, X::FrameworkElement> FlowDirection{
    &X::FrameworkElement::FlowDirectionProperty, L"Windows.UI.Xaml.FlowDirection"};
inline constexpr Target<Platform::ref<Platform::Object>, X::FrameworkElement> Tag{&X::FrameworkElement::TagProperty,
                                                                                  N::Object};
inline constexpr Target<bool, C::Control> IsEnabled{&C::Control::IsEnabledProperty, N::Boolean};
inline constexpr Target<Platform::ref<Platform::Object>, C::ContentControl> Content{&C::ContentControl::ContentProperty,
                                                                                    N::Object};

// Attached properties, on any element.
inline constexpr Target<Platform::String, X::DependencyObject> AutomationName{
    &X::Automation::AutomationProperties::NameProperty, N::String};
inline constexpr Target<Platform::String, X::DependencyObject> AutomationId{
    &X::Automation::AutomationProperties::AutomationIdProperty, N::String};
inline constexpr Target<Platform::ref<Platform::Object>, X::DependencyObject> ToolTip{
    &C::ToolTipService::ToolTipProperty, N::Object};
inline constexpr Target<int32_t, X::DependencyObject> GridRow{&C::Grid::RowProperty, N::Int32};
inline constexpr Target<int32_t, X::DependencyObject> GridColumn{&C::Grid::ColumnProperty, N::Int32};
inline constexpr Target<double, X::DependencyObject> CanvasLeft{&C::Canvas::LeftProperty, N::Double};
inline constexpr Target<double, X::DependencyObject> CanvasTop{&C::Canvas::TopProperty, N::Double};

inline constexpr Target<Platform::String, C::TextBlock> Text{&C::TextBlock::TextProperty, N::String};
inline constexpr Target<Platform::String, X::Documents::Run> RunText{&X::Documents::Run::TextProperty, N::String};

inline constexpr Target<bool, C::ToggleSwitch> IsOn{&C::ToggleSwitch::IsOnProperty, N::Boolean};
inline constexpr Target<Platform::ref<Platform::Object>, C::ToggleSwitch> Header{&C::ToggleSwitch::HeaderProperty,
                                                                                 N::Object};
inline constexpr Target<Platform::ref<Platform::Object>, C::ToggleSwitch> OnContent{&C::ToggleSwitch::OnContentProperty,
                                                                                    N::Object};
inline constexpr Target<Platform::ref<Platform::Object>, C::ToggleSwitch> OffContent{
    &C::ToggleSwitch::OffContentProperty, N::Object};

inline constexpr Target<Platform::ref<Platform::IBox<bool>>, C::Primitives::ToggleButton> IsChecked{
    &C::Primitives::ToggleButton::IsCheckedProperty, N::NullableBoolean};

inline constexpr Target<double, C::Primitives::RangeBase> Value{&C::Primitives::RangeBase::ValueProperty, N::Double};
inline constexpr Target<double, C::Primitives::RangeBase> Minimum{&C::Primitives::RangeBase::MinimumProperty,
                                                                  N::Double};
inline constexpr Target<double, C::Primitives::RangeBase> Maximum{&C::Primitives::RangeBase::MaximumProperty,
                                                                  N::Double};

// A text box's text goes back to the source when the box loses the focus.
inline constexpr Target<Platform::String, C::TextBox> TextBoxText{&C::TextBox::TextProperty, N::String, &HookLostFocus};
inline constexpr Target<Platform::ref<Platform::Object>, C::TextBox> TextBoxHeader{&C::TextBox::HeaderProperty,
                                                                                   N::Object};

inline constexpr Target<X::Thickness, C::Grid> BorderThickness{&C::Grid::BorderThicknessProperty, N::Thickness};
inline constexpr Target<bool, C::Primitives::Popup> IsOpen{&C::Primitives::Popup::IsOpenProperty, N::Boolean};
inline constexpr Target<Platform::ref<X::Media::PointCollection>, X::Shapes::Polyline> Points{
    &X::Shapes::Polyline::PointsProperty, N::PointCollection};
inline constexpr Target<double, X::Media::ScaleTransform> ScaleX{&X::Media::ScaleTransform::ScaleXProperty, N::Double};
inline constexpr Target<double, X::Media::ScaleTransform> ScaleY{&X::Media::ScaleTransform::ScaleYProperty, N::Double};

inline constexpr Target<Platform::ref<Platform::Object>, C::ItemsControl> ItemsSource{
    &C::ItemsControl::ItemsSourceProperty, N::Object};
// Written back as it is, no selection (-1) included: the source answers an index it cannot take.
inline constexpr Target<int32_t, C::Primitives::Selector> SelectedIndex{&C::Primitives::Selector::SelectedIndexProperty,
                                                                        N::Int32};
inline constexpr Target<bool, C::Primitives::SelectorItem> IsSelected{&C::Primitives::SelectorItem::IsSelectedProperty,
                                                                      N::Boolean};
inline constexpr Target<Platform::ref<Platform::Object>, C::ComboBox> ComboBoxHeader{&C::ComboBox::HeaderProperty,
                                                                                     N::Object};

inline constexpr Target<Platform::ref<X::Media::ImageSource>, C::Image> ImageSource{&C::Image::SourceProperty,
                                                                                    N::ImageSource};
inline constexpr Target<Platform::ref<Windows::Foundation::Uri>, X::Media::Imaging::BitmapImage> UriSource{
    &X::Media::Imaging::BitmapImage::UriSourceProperty, N::Uri};

inline constexpr Target<Platform::ref<Platform::Object>, C::ContentDialog> Title{&C::ContentDialog::TitleProperty,
                                                                                 N::Object};
inline constexpr Target<Platform::String, C::ContentDialog> PrimaryButtonText{
    &C::ContentDialog::PrimaryButtonTextProperty, N::String};
inline constexpr Target<Platform::String, C::ContentDialog> SecondaryButtonText{
    &C::ContentDialog::SecondaryButtonTextProperty, N::String};
inline constexpr Target<Platform::String, C::ContentDialog> CloseButtonText{&C::ContentDialog::CloseButtonTextProperty,
                                                                            N::String};

} // namespace XamlBindingInfo::Targets
