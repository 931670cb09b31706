#pragma once
// One of the calibration's controls on its own as the window's content, over the "laptop"
// scenario, until the page that hosts them lands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ElementQuery.h"
#include "support/PageFrameFixture.h"
#include "xaml/Application.h"
#include "xaml/FrameworkElement.h"

namespace CalibrationControlTests {

using Platform::ref;

class CalibrationControlTest : public CvnTest::PageFrameFixture {
protected:
    void TearDown() override {
        control_ = nullptr;
        PageFrameFixture::TearDown();
    }

    // The control of that class made as the markup makes it, shown and laid out.
    ref<Windows::UI::Xaml::FrameworkElement> Show(const wchar_t* className) {
        StartWithoutMainPage("laptop");
        control_ = Windows::UI::Xaml::Application::Current()
                       ->FindXamlType(Platform::String(L"CvnAudioComponent.") + className)
                       ->ActivateInstance()
                       .as<Windows::UI::Xaml::FrameworkElement>();
        Host().Window()->Content(control_);
        Host().Pump();
        return control_;
    }

    // The elements of a type below root, in document order.
    template <class T> static std::vector<ref<T>> All(const ref<Windows::UI::Xaml::UIElement>& root) {
        std::vector<ref<T>> found;
        CvnHost::ForEachElement(root, [&](const ref<Windows::UI::Xaml::UIElement>& e, int) {
            if (auto t = e.try_as<T>()) found.push_back(t);
            return true;
        });
        return found;
    }

    // A member of the control read as the framework reads it.
    ref<Platform::Object> Member(const wchar_t* name) {
        auto value = CvnHost::ReadProperty(control_, name);
        return value ? *value : nullptr;
    }

    // A member of the control set as the framework sets it.
    void SetMember(const wchar_t* name, const ref<Platform::Object>& value) {
        auto type = Windows::UI::Xaml::Application::Current()->FindXamlType(control_->GetRuntimeClassName());
        ASSERT_TRUE(type);
        type->GetMember(name)->SetValue(control_, value);
    }

    const ref<Windows::UI::Xaml::FrameworkElement>& Control() const { return control_; }

private:
    ref<Windows::UI::Xaml::FrameworkElement> control_;
};

} // namespace CalibrationControlTests
