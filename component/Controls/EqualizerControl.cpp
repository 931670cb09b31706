#include "Controls/EqualizerControl.h"

#include "App/ActivatableClass.h"
#include "Controls/EqualizerCurve.h"

namespace CvnAudioComponent {

namespace {
// The connection ids of the curve and of band 0; the bands follow in order.
constexpr int32_t kCurveId = 2;
constexpr int32_t kFirstBandId = 3;
} // namespace

EqualizerControl::EqualizerControl() {
    InitializeComponent();
    SetTag();
    DrawCurve();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
EqualizerControl::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<EqualizerControl_obj1_Bindings>(connectionId, target);
}

void EqualizerControl::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    if (connectionId == kCurveId) {
        Store(EqCurve, target);
        return;
    }
    int32_t band = connectionId - kFirstBandId;
    if (band < 0 || band >= static_cast<int32_t>(bands_.size())) return;
    auto& slider = bands_[static_cast<size_t>(band)];
    Store(slider, target);
    slider->ValueChanged({this, &EqualizerControl::Band_ValueChanged});
}

void EqualizerControl::Band_ValueChanged(
    Platform::ref<Platform::Object>,
    Platform::ref<Windows::UI::Xaml::Controls::Primitives::RangeBaseValueChangedEventArgs>) {
    DrawCurve();
}

void EqualizerControl::DrawCurve() {
    std::array<double, kEqualizerBands> gains{};
    for (size_t i = 0; i < kEqualizerBands; ++i)
        gains[i] = bands_[i] ? bands_[i]->Value() : 0.0;
    if (EqCurve) EqCurve->Data(EqualizerCurveGeometry(gains));
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.EqualizerControl",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::EqualizerControl>)
