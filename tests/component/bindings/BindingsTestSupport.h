#pragma once
// The fixture of the binding tests: a UI thread with a window and an application whose
// resources hold the test converters, a package folder with the test pages' markup, and a
// metadata provider that holds the test types.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TestModel.h"
#include "runtime/Box.h"
#include "xaml/Application.h"
#include "xaml/CoreDispatcher.h"
#include "xaml/Data/IValueConverter.h"
#include "xaml/FrameworkElement.h"
#include "xaml/Markup/XamlMetadata.h"
#include "xaml/Window.h"

namespace CvnBindingTest {

using Platform::make;
using Windows::UI::Xaml::Interop::TypeName;

// Answers "<prefix><parameter>" and records what it was given.
class TextConverter final
    : public Platform::Implements<TextConverter, Platform::Object, Windows::UI::Xaml::Data::IValueConverter> {
public:
    CVN_TYPE("CvnBindingTest.TextConverter")
    explicit TextConverter(std::wstring prefix)
        : prefix_(std::move(prefix)) {}
    ref<Platform::Object> Convert(ref<Platform::Object> value, TypeName targetType, ref<Platform::Object> parameter,
                                  String language) override {
        calls.push_back({value, targetType.Name, Platform::unbox<String>(parameter), language});
        return Platform::box(String(prefix_) + Platform::unbox<String>(parameter));
    }
    ref<Platform::Object> ConvertBack(ref<Platform::Object>, TypeName, ref<Platform::Object>, String) override {
        throw Platform::NotImplementedException();
    }
    struct Call {
        Platform::weak<Platform::Object> value; // the page itself, for static texts
        String targetType, parameter, language;
    };
    std::vector<Call> calls;

private:
    std::wstring prefix_;
};

// True when the Int32 equals the parameter; back: the parameter for true, no value otherwise.
class IntEqualConverter final
    : public Platform::Implements<IntEqualConverter, Platform::Object, Windows::UI::Xaml::Data::IValueConverter> {
public:
    CVN_TYPE("CvnBindingTest.IntEqualConverter")
    ref<Platform::Object> Convert(ref<Platform::Object> value, TypeName targetType, ref<Platform::Object> parameter,
                                  String) override {
        targets.push_back(targetType.Name);
        return Platform::box(Platform::unbox<int32_t>(value) == std::stoi(Platform::unbox<String>(parameter).Str()));
    }
    ref<Platform::Object> ConvertBack(ref<Platform::Object> value, TypeName targetType, ref<Platform::Object> parameter,
                                      String) override {
        targets.push_back(targetType.Name);
        if (!Platform::unbox_or<bool>(value, false)) return Windows::UI::Xaml::DependencyProperty::UnsetValue();
        return Platform::box(int32_t(std::stoi(Platform::unbox<String>(parameter).Str())));
    }
    std::vector<String> targets;
};

// The opposite Boolean, or what a test makes it answer instead; records what it was asked.
class ReverseConverter final
    : public Platform::Implements<ReverseConverter, Platform::Object, Windows::UI::Xaml::Data::IValueConverter> {
public:
    CVN_TYPE("CvnBindingTest.ReverseConverter")
    enum class Answer { Reverse, Null, Number };
    ref<Platform::Object> Convert(ref<Platform::Object> value, TypeName targetType, ref<Platform::Object>,
                                  String) override {
        targets.push_back(targetType.Name);
        switch (answer) {
        case Answer::Null:
            return nullptr;
        case Answer::Number:
            return Platform::box(int32_t(1));
        case Answer::Reverse:
            break;
        }
        return Platform::box(!Platform::unbox<bool>(value));
    }
    ref<Platform::Object> ConvertBack(ref<Platform::Object>, TypeName, ref<Platform::Object>, String) override {
        throw Platform::NotImplementedException();
    }
    Answer answer = Answer::Reverse;
    std::vector<String> targets;
};

// The text of the key it is given as its value: "text of <key>"; records the calls.
class KeyTextConverter final
    : public Platform::Implements<KeyTextConverter, Platform::Object, Windows::UI::Xaml::Data::IValueConverter> {
public:
    CVN_TYPE("CvnBindingTest.KeyTextConverter")
    ref<Platform::Object> Convert(ref<Platform::Object> value, TypeName targetType, ref<Platform::Object> parameter,
                                  String) override {
        calls.push_back({Platform::unbox<String>(value), targetType.Name, static_cast<bool>(parameter)});
        return Platform::box(L"text of " + Platform::unbox<String>(value));
    }
    ref<Platform::Object> ConvertBack(ref<Platform::Object>, TypeName, ref<Platform::Object>, String) override {
        throw Platform::NotImplementedException();
    }
    struct Call {
        String key, targetType;
        bool hasParameter;
    };
    std::vector<Call> calls;
};

// A type of the tests as a metadata provider answers it.
class TestType final : public Platform::Implements<TestType, Platform::Object, Windows::UI::Xaml::Markup::IXamlType> {
public:
    CVN_TYPE("CvnBindingTest.TestType")
    TestType(String name, String base, std::function<ref<Platform::Object>()> create)
        : name_(std::move(name))
        , base_(std::move(base))
        , create_(std::move(create)) {}
    ref<Windows::UI::Xaml::Markup::IXamlType> BaseType() override;
    ref<Windows::UI::Xaml::Markup::IXamlMember> ContentProperty() override { return nullptr; }
    String FullName() override { return name_; }
    bool IsArray() override { return false; }
    bool IsCollection() override { return false; }
    bool IsConstructible() override { return true; }
    bool IsDictionary() override { return false; }
    bool IsMarkupExtension() override { return false; }
    bool IsBindable() override { return false; }
    ref<Windows::UI::Xaml::Markup::IXamlType> ItemType() override { return nullptr; }
    ref<Windows::UI::Xaml::Markup::IXamlType> KeyType() override { return nullptr; }
    TypeName UnderlyingType() override { return {name_, Windows::UI::Xaml::Interop::TypeKind::Custom}; }
    ref<Platform::Object> ActivateInstance() override { return create_(); }
    ref<Platform::Object> CreateFromString(String) override { throw Platform::NotImplementedException(); }
    ref<Windows::UI::Xaml::Markup::IXamlMember> GetMember(String) override { return nullptr; }
    void AddToVector(ref<Platform::Object>, ref<Platform::Object>) override {
        throw Platform::NotImplementedException();
    }
    void AddToMap(ref<Platform::Object>, ref<Platform::Object>, ref<Platform::Object>) override {
        throw Platform::NotImplementedException();
    }
    void RunInitializer() override {}

private:
    String name_, base_;
    std::function<ref<Platform::Object>()> create_;
};

// The test metadata provider: the test pages and the page-resource converter.
class TestMetadataProvider final : public Platform::Implements<TestMetadataProvider, Platform::Object,
                                                               Windows::UI::Xaml::Markup::IXamlMetadataProvider> {
public:
    CVN_TYPE("CvnBindingTest.TestMetadataProvider")
    TestMetadataProvider();
    ref<Windows::UI::Xaml::Markup::IXamlType> GetXamlType(TypeName type) override { return GetXamlType(type.Name); }
    ref<Windows::UI::Xaml::Markup::IXamlType> GetXamlType(String fullName) override;
    std::vector<Windows::UI::Xaml::Markup::XmlnsDefinition> GetXmlnsDefinitions() override { return {}; }

private:
    std::map<String, ref<TestType>> types_;
};

class BindingsTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    size_t Pump() { return dispatcher->RunUntilIdle(); }
    // Shows the element as the window's content and runs the layout pass (Loading, Loaded).
    void Show(const ref<Windows::UI::Xaml::UIElement>& content) {
        window->Content(content);
        Pump();
    }
    // The element of that x:Name in the page's markup.
    template <class E> static ref<E> Find(const ref<Windows::UI::Xaml::FrameworkElement>& page, const wchar_t* name) {
        auto e = page->FindName(name);
        if (!e) throw Platform::InvalidArgumentException(String(L"no element named ") + name);
        return e.template as<E>();
    }

    ref<Windows::UI::Core::CoreDispatcher> dispatcher;
    ref<Windows::UI::Xaml::Window> window;
    ref<Windows::UI::Xaml::Application> app;
    ref<TextConverter> appText = make<TextConverter>(L"app:");
    ref<IntEqualConverter> intEqual = make<IntEqualConverter>();
    ref<ReverseConverter> reverse = make<ReverseConverter>();
    ref<KeyTextConverter> keyText = make<KeyTextConverter>();
    std::filesystem::path package;
};

} // namespace CvnBindingTest
