#include "xaml/Media/Transforms.h"

#include "xaml/Markup/XamlTypeRegistry.h"
#include "xaml/UIElement.h"

namespace Windows::UI::Xaml::Media {

using Platform::box;
using Platform::ref;

CVN_REGISTER_DP(ScaleTransform, ScaleX, double, box(1.0), nullptr)
CVN_REGISTER_DP(ScaleTransform, ScaleY, double, box(1.0), nullptr)
CVN_REGISTER_DP(ScaleTransform, CenterX, double, box(0.0), nullptr)
CVN_REGISTER_DP(ScaleTransform, CenterY, double, box(0.0), nullptr)
CVN_REGISTER_DP(TranslateTransform, X, double, box(0.0), nullptr)
CVN_REGISTER_DP(TranslateTransform, Y, double, box(0.0), nullptr)
CVN_REGISTER_DP(RotateTransform, Angle, double, box(0.0), nullptr)
CVN_REGISTER_DP(RotateTransform, CenterX, double, box(0.0), nullptr)
CVN_REGISTER_DP(RotateTransform, CenterY, double, box(0.0), nullptr)

TransformGroup::TransformGroup()
    : children_(Platform::make<Windows::Foundation::Collections::Vector<ref<Transform>>>()) {}

} // namespace Windows::UI::Xaml::Media

namespace Windows::UI::Xaml {

using Platform::box;
using Platform::ref;

// UIElement's transform properties live with the transforms.
CVN_REGISTER_DP(UIElement, RenderTransform, ref<Media::Transform>, nullptr, nullptr)
CVN_REGISTER_DP(UIElement, RenderTransformOrigin, Windows::Foundation::Point, box(Windows::Foundation::Point{}),
                nullptr)

ref<Media::Transform> UIElement::RenderTransform() const {
    return GetValue(RenderTransformProperty()).try_as<Media::Transform>();
}

void UIElement::RenderTransform(const ref<Media::Transform>& value) {
    SetValue(RenderTransformProperty(), ref<Platform::Object>(value));
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    using namespace Media;
    // UIElement's input events and transform, beside what the element tree registers for it.
    r.Type<UIElement>(L"Windows.UI.Xaml.UIElement", L"Windows.UI.Xaml.DependencyObject")
        .NotCreatable()
        .Dps({UIElement::RenderTransformProperty(), UIElement::RenderTransformOriginProperty()})
        .Events({L"PointerPressed", L"PointerReleased", L"PointerMoved", L"PointerEntered", L"PointerExited",
                 L"PointerCanceled", L"PointerCaptureLost", L"Tapped", L"RightTapped", L"PreviewKeyDown", L"PreviewKeyUp", L"KeyDown",
                 L"KeyUp", L"GotFocus", L"LostFocus"});
    constexpr const wchar_t* kTransform = L"Windows.UI.Xaml.Media.Transform";
    r.Type<Transform>(kTransform, L"Windows.UI.Xaml.DependencyObject").NotCreatable();
    r.Type<ScaleTransform>(L"Windows.UI.Xaml.Media.ScaleTransform", kTransform)
        .Dps({ScaleTransform::ScaleXProperty(), ScaleTransform::ScaleYProperty(), ScaleTransform::CenterXProperty(),
              ScaleTransform::CenterYProperty()});
    r.Type<TranslateTransform>(L"Windows.UI.Xaml.Media.TranslateTransform", kTransform)
        .Dps({TranslateTransform::XProperty(), TranslateTransform::YProperty()});
    r.Type<RotateTransform>(L"Windows.UI.Xaml.Media.RotateTransform", kTransform)
        .Dps(
            {RotateTransform::AngleProperty(), RotateTransform::CenterXProperty(), RotateTransform::CenterYProperty()});
    r.Type<TransformGroup>(L"Windows.UI.Xaml.Media.TransformGroup", kTransform)
        .Collection<Transform>(L"Children", &TransformGroup::Children)
        .Content(L"Children");
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml
