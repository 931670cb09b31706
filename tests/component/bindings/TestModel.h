#pragma once
// A small notifying view model in the manner of the core's: every setter that changes a value
// raises PropertyChanged with the member's exact name; an unchanged value raises nothing. Each
// setter call is counted, so tests see what write-backs reached the model.
#include <map>
#include <string>

#include "runtime/Collections.h"
#include "runtime/Event.h"
#include "runtime/Object.h"
#include "xaml/INotifyPropertyChanged.h"
#include "xaml/Media/Geometry.h"
#include "xaml/ValueTypes.h"

namespace CvnBindingTest {

using Platform::ref;
using Platform::String;
using Windows::Foundation::EventRegistrationToken;
using Windows::UI::Xaml::Data::PropertyChangedEventArgs;
using Windows::UI::Xaml::Data::PropertyChangedEventHandler;

class TestModel final
    : public Platform::Implements<TestModel, Platform::Object, Windows::UI::Xaml::Data::INotifyPropertyChanged> {
public:
    CVN_TYPE("CvnBindingTest.TestModel")

    EventRegistrationToken PropertyChanged(PropertyChangedEventHandler handler) override {
        return changed_.add(std::move(handler));
    }
    void PropertyChanged(EventRegistrationToken token) override { changed_.remove(token); }
    size_t Listeners() const { return changed_.size(); }

    // Raises a change as the model's own logic would (an empty name: every property).
    void Raise(const wchar_t* name) {
        changed_.raise(ref<Platform::Object>(this), Platform::make<PropertyChangedEventArgs>(name));
    }

#define CVN_TEST_MODEL_PROPERTY(Type, Name, Initial)                                                                   \
    Type Name() const {                                                                                                \
        ++reads[#Name];                                                                                                \
        return Name##_;                                                                                                \
    }                                                                                                                  \
    void Name(Type v) {                                                                                                \
        ++writes[#Name];                                                                                               \
        if (v == Name##_) return;                                                                                      \
        Name##_ = std::move(v);                                                                                        \
        Raise(L"" #Name);                                                                                              \
    }                                                                                                                  \
    /* Changes the value without a notification (as a driver would before the model reports it). */                    \
    void Set##Name##Silently(Type v) {                                                                                 \
        Name##_ = std::move(v);                                                                                        \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type Name##_ = Initial;                                                                                            \
                                                                                                                       \
public:

    CVN_TEST_MODEL_PROPERTY(String, Name, L"model")
    CVN_TEST_MODEL_PROPERTY(bool, Visible, true)
    CVN_TEST_MODEL_PROPERTY(bool, Fixed, true)
    CVN_TEST_MODEL_PROPERTY(float, Volume, 0.5f)
    CVN_TEST_MODEL_PROPERTY(int32_t, Balance, 0)
    CVN_TEST_MODEL_PROPERTY(bool, Mute, false)
    CVN_TEST_MODEL_PROPERTY(bool, Enabled, true)
    CVN_TEST_MODEL_PROPERTY(int32_t, Mode, 1)
    CVN_TEST_MODEL_PROPERTY(bool, ShowDetails, false)
    CVN_TEST_MODEL_PROPERTY(int32_t, Selection, 0)
    CVN_TEST_MODEL_PROPERTY(String, Note, L"")
    CVN_TEST_MODEL_PROPERTY(bool, Open, false)
    CVN_TEST_MODEL_PROPERTY(Windows::UI::Xaml::Thickness, Spacing, {})
    CVN_TEST_MODEL_PROPERTY(double, Size, 0.0)
    CVN_TEST_MODEL_PROPERTY(float, Scale, 1.0f)
    using Line = ref<Windows::UI::Xaml::Media::PointCollection>;
    CVN_TEST_MODEL_PROPERTY(Line, Outline, nullptr)
    CVN_TEST_MODEL_PROPERTY(ref<TestModel>, Child, nullptr)
    using Items = ref<Windows::Foundation::Collections::IObservableVector<ref<TestModel>>>;
    CVN_TEST_MODEL_PROPERTY(Items, Children, nullptr)
#undef CVN_TEST_MODEL_PROPERTY

    mutable std::map<std::string, int> reads;
    std::map<std::string, int> writes;

private:
    Platform::Event<PropertyChangedEventHandler> changed_;
};

inline ref<TestModel> Model(const wchar_t* name) {
    auto m = Platform::make<TestModel>();
    m->SetNameSilently(name);
    return m;
}

} // namespace CvnBindingTest
