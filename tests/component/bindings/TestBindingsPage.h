#pragma once
// A page written the way the component's pages are, with its own markup (TestBindingsPage.xaml),
// its page bindings, an item template's bindings and an element loaded on demand.
#include "TestModel.h"
#include "XamlBindingInfo/DeclaredBindings.h"
#include "XamlBindingInfo/PageBase.h"
#include "xaml/Controls/Panels.h"
#include "xaml/Controls/TextBlock.h"

namespace CvnBindingTest {

class TestBindingsPage final : public CvnAudioComponent::PageBase<TestBindingsPage> {
public:
    CVN_TYPE("CvnAudioComponent.TestBindingsPage")
    TestBindingsPage();
    ~TestBindingsPage() override;

    ref<TestModel> Model() const { return model_; }
    void Model(ref<TestModel> m) { model_ = std::move(m); }

    ref<Windows::UI::Xaml::Markup::IComponentConnector> GetBindingConnector(int32_t id,
                                                                            ref<Platform::Object> target) override;

    // Named elements.
    ref<Windows::UI::Xaml::Controls::TextBlock> NameText;
    ref<Windows::UI::Xaml::Controls::StackPanel> Details;
    int connects = 0;
    int modelChanges = 0;
    void OnModelChanged(ref<Platform::Object>, ref<PropertyChangedEventArgs>) { ++modelChanges; }
    static int alive;

protected:
    void ConnectElement(int32_t id, const ref<Platform::Object>& target) override;
    void OnUnloadObject(const ref<Windows::UI::Xaml::DependencyObject>& element) override;
    void OnNavigatedTo(const ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) override;

private:
    ref<TestModel> model_;
};

class TestBindingsPage_obj1_BindingsTracking final
    : public Platform::Implements<TestBindingsPage_obj1_BindingsTracking, XamlBindingInfo::XamlBindingTrackingBase> {
public:
    CVN_TYPE("CvnBindingTest.TestBindingsPage_obj1_BindingsTracking")
};

class TestBindingsPage_obj1_Bindings final
    : public XamlBindingInfo::PageBindings<TestBindingsPage_obj1_Bindings, TestBindingsPage,
                                           TestBindingsPage_obj1_BindingsTracking> {
public:
    static void Declare(Rows& rows);
};

// The item template: root 20, one caption, one slider, and a text set in the second pass.
class TestBindingsPage_obj20_Bindings final
    : public XamlBindingInfo::TemplateBindings<TestBindingsPage_obj20_Bindings, 20, TestModel> {
public:
    static void Declare(Rows& rows);
};

// A template holding a list of its own: root 50, a caption and a list whose items take template 20.
class TestBindingsPage_obj50_Bindings final
    : public XamlBindingInfo::TemplateBindings<TestBindingsPage_obj50_Bindings, 50, TestModel> {
public:
    static void Declare(Rows& rows);
};

} // namespace CvnBindingTest
