#include "XamlBindingInfo/PageBase.h"

#include "runtime/Exception.h"

namespace CvnAudioComponent::Details {

using Platform::ref;

Platform::String QualifiedConstructorName(std::string_view runtimeName) {
    std::string qualified;
    for (char c : runtimeName) {
        if (c == '.')
            qualified += "::";
        else
            qualified += c;
    }
    qualified += "::";
    qualified += ClassPart(runtimeName);
    return Platform::String::FromUtf8(qualified);
}

Platform::String MarkupUri(std::string_view runtimeName) {
    return L"ms-appx:///CvnAudioComponent/" + Platform::String::FromUtf8(ClassPart(runtimeName)) + L".xaml";
}

ref<Platform::Object> ComposeBase(const wchar_t* baseClass, const ref<Platform::Object>& outer) {
    auto factory = Windows::Foundation::GetActivationFactory<Windows::Foundation::IComposableFactory>(baseClass);
    ref<Platform::Object> inner;
    factory->CreateInstance(outer, inner);
    return inner;
}

void CloseBase(ref<Platform::Object>& inner) noexcept {
    if (auto closable = inner.try_as<Windows::Foundation::IClosable>()) {
        try {
            closable->Close();
        } catch (...) {
            // Closing the base's stand-in never fails; a page's destructor must not throw either way.
        }
    }
    inner = nullptr;
}

void ThrowClosed() {
    throw Platform::ObjectDisposedException(L"the object is closed");
}

} // namespace CvnAudioComponent::Details
