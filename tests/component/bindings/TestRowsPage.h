#pragma once
// A page with a row of every shared kind beyond plain properties (TestRowsPage.xaml): plain
// setters of hosted controls, the element properties of the shapes, popups, runs and transforms,
// a converted x:Load condition, a function binding, a mode group and one-text item templates.
#include "TestHostedControl.h"
#include "TestModel.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"

namespace CvnBindingTest {

class TestRowsPage final : public CvnAudioComponent::PageBase<TestRowsPage> {
public:
    CVN_TYPE("CvnAudioComponent.TestRowsPage")
    TestRowsPage();

    ref<TestModel> Model() const { return model_; }
    void Model(ref<TestModel> m) { model_ = std::move(m); }

    // The page function the bindings call: the model's name and mode, or "none".
    String Summary(const ref<TestModel>& m);
    int summaries = 0;

    ref<Windows::UI::Xaml::Markup::IComponentConnector> GetBindingConnector(int32_t id,
                                                                            ref<Platform::Object> target) override;

    ref<Windows::UI::Xaml::Controls::StackPanel> Spare; // loaded while the model hides its details
    // The hosted controls (the test types have no members for x:Name).
    ref<TestHostedControl> Hosted, HostedChild, SpareHosted;

protected:
    void ConnectElement(int32_t id, const ref<Platform::Object>& target) override;
    void OnUnloadObject(const ref<Windows::UI::Xaml::DependencyObject>& element) override;

private:
    ref<TestModel> model_;
};

class TestRowsPage_obj1_BindingsTracking final
    : public Platform::Implements<TestRowsPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnBindingTest.TestRowsPage_obj1_BindingsTracking")
};

class TestRowsPage_obj1_Bindings final : public XamlBindingInfo::PageBindings<TestRowsPage_obj1_Bindings, TestRowsPage,
                                                                              TestRowsPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

// The two one-text item templates: the item's name as it is, its note as a text key.
class TestRowsPage_obj61_Bindings final
    : public XamlBindingInfo::TemplateBindings<TestRowsPage_obj61_Bindings, 61, TestModel> {
public:
    static void Declare(Rows& rows);
};
class TestRowsPage_obj62_Bindings final
    : public XamlBindingInfo::TemplateBindings<TestRowsPage_obj62_Bindings, 62, TestModel> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnBindingTest
