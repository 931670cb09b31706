#include "xaml/Controls/Primitives/RangeBase.h"

#include <algorithm>
#include <cmath>

#include "xaml/PropertyMacros.h"
#include "xaml/Markup/XamlTypeRegistry.h"

namespace Windows::UI::Xaml::Controls::Primitives {

using Platform::box;
using Platform::ref;
using Windows::Foundation::EventRegistrationToken;

CVN_REGISTER_DP(RangeBase, Minimum, double, box(0.0), nullptr)
CVN_REGISTER_DP(RangeBase, Maximum, double, box(1.0), nullptr)
CVN_REGISTER_DP(RangeBase, Value, double, box(0.0), nullptr)
CVN_REGISTER_DP(RangeBase, SmallChange, double, box(0.1), nullptr)
CVN_REGISTER_DP(RangeBase, LargeChange, double, box(1.0), nullptr)

RangeBase::RangeBase() = default;
RangeBase::~RangeBase() = default;

void RangeBase::SetClassDefault(const ref<DependencyProperty>& dp, double value) {
    SetStyleValue(dp, box(value));
}

ref<Platform::Object> RangeBase::CoerceDependencyPropertyValue(const ref<DependencyProperty>& dp,
                                                               ref<Platform::Object> value) {
    bool range = dp == ValueProperty() || dp == MinimumProperty() || dp == MaximumProperty();
    if (range && value) {
        double v = Platform::unbox<double>(value);
        if (std::isnan(v)) throw Platform::InvalidArgumentException(L"a range value must be a number, not NaN");
        if (dp == MaximumProperty() && v < Minimum()) return box(Minimum());
        if (dp == ValueProperty()) {
            double c = std::clamp(v, Minimum(), std::max(Minimum(), Maximum()));
            if (c != v) return box(c);
        }
    }
    return Control::CoerceDependencyPropertyValue(dp, std::move(value));
}

void RangeBase::OnDependencyPropertyChanged(const ref<DependencyProperty>& dp, const ref<Platform::Object>& oldValue,
                                            const ref<Platform::Object>& newValue) {
    Control::OnDependencyPropertyChanged(dp, oldValue, newValue);
    ref<RangeBase> keep(this);
    if (dp == MinimumProperty()) {
        if (Maximum() < Minimum()) Maximum(Minimum());
        if (Value() < Minimum()) Value(Minimum());
    } else if (dp == MaximumProperty()) {
        if (Value() > Maximum()) Value(Maximum());
    } else if (dp == ValueProperty()) {
        OnValueChanged(Platform::unbox_or<double>(oldValue, 0.0), Platform::unbox_or<double>(newValue, 0.0));
    }
}

void RangeBase::OnValueChanged(double oldValue, double newValue) {
    ref<RangeBase> self(this);
    valueChanged_.raise(ref<Platform::Object>(self),
                        Platform::make<RangeBaseValueChangedEventArgs>(self, oldValue, newValue));
}

CVN_EVENT_ACCESSORS(RangeBase, ValueChanged, RangeBaseValueChangedEventHandler, valueChanged_)

void RangeBase::DescribeValues(std::vector<std::pair<Platform::String, Platform::String>>& out) const {
    Control::DescribeValues(out);
    for (auto& dp : {MinimumProperty(), MaximumProperty(), ValueProperty()})
        if (DependencyProperty::IsUnset(ReadLocalValue(dp)))
            out.emplace_back(dp->Name(), Platform::DisplayText(GetValue(dp)));
}

namespace {
void RegisterTypes(Markup::Details::XamlTypeRegistry& r) {
    r.Type<RangeBase>(L"Windows.UI.Xaml.Controls.Primitives.RangeBase", L"Windows.UI.Xaml.Controls.Control")
        .NotCreatable()
        .Dps({RangeBase::MinimumProperty(), RangeBase::MaximumProperty(), RangeBase::ValueProperty(),
              RangeBase::SmallChangeProperty(), RangeBase::LargeChangeProperty()})
        .Events({L"ValueChanged"});
}
Markup::Details::XamlTypeRegistration gTypes(&RegisterTypes);
} // namespace

} // namespace Windows::UI::Xaml::Controls::Primitives
