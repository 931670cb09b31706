#pragma once
#pragma GCC visibility push(default)
#include <type_traits>

#include "runtime/Box.h"
#include "xaml/DependencyObject.h"

// Accessors of dependency properties in the C++/WinRT shape: a static FooProperty(), a getter
// Foo() and a setter Foo(value). The property is registered where the class is defined, with
// CVN_REGISTER_DP / CVN_REGISTER_ATTACHED_DP.

namespace Windows::UI::Xaml::Details {
template <class T> Platform::ref<Platform::Object> ToObject(const T& v) {
    if constexpr (requires { typename T::element_type; })
        return Platform::ref<Platform::Object>(v);
    else
        return Platform::box(v);
}
template <class T> T FromObject(const Platform::ref<Platform::Object>& o) {
    if constexpr (requires { typename T::element_type; })
        return o.template as<typename T::element_type>();
    else
        return Platform::unbox<T>(o);
}
} // namespace Windows::UI::Xaml::Details

#define CVN_DEPENDENCY_PROPERTY(Type, Name)                                                                            \
    static ::Platform::ref<::Windows::UI::Xaml::DependencyProperty> Name##Property();                                  \
    Type Name() const {                                                                                                \
        return this->template GetValueAs<Type>(Name##Property());                                                      \
    }                                                                                                                  \
    void Name(const Type& value) {                                                                                     \
        this->SetValue(Name##Property(), ::Windows::UI::Xaml::Details::ToObject(value));                               \
    }

#define CVN_ATTACHED_PROPERTY(Type, Name)                                                                              \
    static ::Platform::ref<::Windows::UI::Xaml::DependencyProperty> Name##Property();                                  \
    static Type Get##Name(const ::Platform::ref<::Windows::UI::Xaml::DependencyObject>& element) {                     \
        return element->GetValueAs<Type>(Name##Property());                                                            \
    }                                                                                                                  \
    static void Set##Name(const ::Platform::ref<::Windows::UI::Xaml::DependencyObject>& element, const Type& value) {  \
        element->SetValue(Name##Property(), ::Windows::UI::Xaml::Details::ToObject(value));                            \
    }

// Defines Owner::NameProperty(). Default is an Object expression; Changed a PropertyChangedCallback
// or nullptr.
#define CVN_REGISTER_DP(Owner, Name, Type, Default, Changed)                                                           \
    ::Platform::ref<::Windows::UI::Xaml::DependencyProperty> Owner::Name##Property() {                                 \
        static const auto dp = ::Windows::UI::Xaml::DependencyProperty::Register(                                      \
            L## #Name, ::Windows::UI::Xaml::TypeNameOf<Type>(), ::Windows::UI::Xaml::TypeNameOf<Owner>(),              \
            ::Windows::UI::Xaml::PropertyMetadata::Create(Default, Changed));                                          \
        return dp;                                                                                                     \
    }

#define CVN_REGISTER_ATTACHED_DP(Owner, Name, Type, Default, Changed)                                                  \
    ::Platform::ref<::Windows::UI::Xaml::DependencyProperty> Owner::Name##Property() {                                 \
        static const auto dp = ::Windows::UI::Xaml::DependencyProperty::RegisterAttached(                              \
            L## #Name, ::Windows::UI::Xaml::TypeNameOf<Type>(), ::Windows::UI::Xaml::TypeNameOf<Owner>(),              \
            ::Windows::UI::Xaml::PropertyMetadata::Create(Default, Changed));                                          \
        return dp;                                                                                                     \
    }

// The two accessors of an element's event in the C++/WinRT shape: adding a handler is for the
// element's own thread; removing one by its token works from anywhere.
#define CVN_EVENT_ACCESSORS(Owner, Name, Handler, member)                                                              \
    ::Windows::Foundation::EventRegistrationToken Owner::Name(Handler handler) {                                       \
        CheckAccess();                                                                                                 \
        return member.add(std::move(handler));                                                                         \
    }                                                                                                                  \
    void Owner::Name(::Windows::Foundation::EventRegistrationToken token) {                                            \
        member.remove(token);                                                                                          \
    }

#pragma GCC visibility pop
