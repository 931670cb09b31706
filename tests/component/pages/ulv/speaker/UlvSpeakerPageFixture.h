#pragma once
// An Ulv speaker page in a bare frame of the host's window over the "ulv" scenario (its speakers
// in 5.1 with room correction on), navigated as the main page's tabs navigate their frame.
#include <string>

#include "component/pages/speaker/SpeakerPageFixture.h"
#include "xaml/Application.h"

namespace UlvSpeakerPageTests {

using namespace SpeakerPageTests;

class UlvSpeakerPageTest : public SpeakerPageTest {
protected:
    void Start(const std::string& scenario = "ulv") { SpeakerPageTest::Start(scenario); }

    // A member of a component's object through the type information, as markup and bindings reach it.
    ref<Platform::Object> Member(const std::string& element, const wchar_t* name) {
        auto object = Find<Platform::Object>(element);
        auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(object->GetRuntimeClassName());
        return type->GetMember(name)->GetValue(object);
    }
    void SetMember(const std::string& element, const wchar_t* name, const ref<Platform::Object>& value) {
        auto object = Find<Platform::Object>(element);
        auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(object->GetRuntimeClassName());
        type->GetMember(name)->SetValue(object, value);
        Host().Pump();
    }
};

} // namespace UlvSpeakerPageTests
