#include "TestBindingsPage.h"

#include "XamlBindingInfo/Targets.h"
#include "xaml/Controls/ItemsControl.h"
#include "xaml/Controls/ToggleSwitch.h"

namespace CvnBindingTest {

using namespace XamlBindingInfo;
using Windows::UI::Xaml::Controls::ToggleSwitch;
using Windows::UI::Xaml::Controls::Primitives::SelectorItem;

int TestBindingsPage::alive = 0;

TestBindingsPage::TestBindingsPage() {
    ++alive;
    InitializeComponent();
    SetTag();
}

TestBindingsPage::~TestBindingsPage() {
    --alive;
}

ref<Windows::UI::Xaml::Markup::IComponentConnector>
TestBindingsPage::GetBindingConnector(int32_t id, ref<Platform::Object> target) {
    return ConnectBindings<TestBindingsPage_obj1_Bindings, TestBindingsPage_obj20_Bindings,
                           TestBindingsPage_obj50_Bindings>(id, target);
}

void TestBindingsPage::ConnectElement(int32_t id, const ref<Platform::Object>& target) {
    ++connects;
    switch (id) {
    case 2:
        Store(NameText, target);
        break;
    case 30:
        Store(Details, target);
        break;
    default:
        break;
    }
}

void TestBindingsPage::OnUnloadObject(const ref<Windows::UI::Xaml::DependencyObject>& element) {
    if (element == Details) Details = nullptr;
}

void TestBindingsPage::OnNavigatedTo(const ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    Model(e->Parameter().as<TestModel>());
    UpdateBindings();
}

void TestBindingsPage_obj1_Bindings::Declare(Rows& rows) {
    auto M = rows.root() / CVN_MEMBER(Model);
    rows.oneWay(2, Targets::Text, M / CVN_MEMBER(Name));
    rows.oneWay(3, Targets::Visibility, M / CVN_MEMBER(Visible), Fallback{L"Collapsed"});
    rows.oneTime(4, Targets::Visibility, M / CVN_MEMBER(Fixed));
    rows.twoWay(5, Targets::Value, M / CVN_MEMBER(Volume), WriteBack::SingleNearest{});
    rows.twoWay(6, Targets::Value, M / CVN_MEMBER(Balance), WriteBack::Int32TowardZero{});
    rows.twoWay(7, Targets::IsChecked, M / CVN_MEMBER(Mute), WriteBack::IndeterminateAsFalse{});
    rows.oneWay(8, Targets::Text, M / CVN_MEMBER(Child) / CVN_MEMBER(Name));
    rows.oneTime(9, Targets::Text, rows.root(), Converter{L"TestTextConverter", L"IDS_PAGE"});
    rows.oneTime(9, Targets::AutomationName, rows.root(), Converter{L"AppOnlyConverter", L"IDS_APP"});
    rows.twoWay(10, Targets::IsEnabled, M / CVN_MEMBER(Enabled));
    rows.twoWay(11, Targets::IsChecked, M / CVN_MEMBER(Mode), Converter{L"TestIntEqualConverter", L"1"});
    rows.twoWay(12, Targets::IsChecked, M / CVN_MEMBER(Mode), Converter{L"TestIntEqualConverter", L"2"});
    rows.oneWay(14, Targets::Visibility, rows.element<ToggleSwitch>(13) / CVN_DP_MEMBER(IsOn));
    rows.oneTime(15, Targets::ItemsSource, M / CVN_MEMBER(Children));
    rows.oneWay(16, Targets::ItemsSource, M / CVN_MEMBER(Children));
    rows.twoWay(16, Targets::SelectedIndex, M / CVN_MEMBER(Selection));
    rows.twoWay(17, Targets::TextBoxText, M / CVN_MEMBER(Note));
    rows.oneWay(18, Targets::ItemsSource, M / CVN_MEMBER(Children));
    rows.oneWay(42, Targets::Visibility, rows.element<SelectorItem>(41) / CVN_DP_MEMBER(IsSelected));
    rows.oneWay(53, Targets::ItemsSource, M / CVN_MEMBER(Child) / CVN_MEMBER(Children));
    rows.load(30, L"Details", M / CVN_MEMBER(ShowDetails), Mode::OneWay);
    rows.deferred(30, {31, 32});
    rows.oneWay(31, Targets::Text, M / CVN_MEMBER(Name));
    rows.twoWay(32, Targets::Value, M / CVN_MEMBER(Volume), WriteBack::SingleNearest{});
}

void TestBindingsPage_obj20_Bindings::Declare(Rows& rows) {
    auto item = rows.root();
    rows.oneTime(21, Targets::Text, item / CVN_MEMBER(Name));
    rows.twoWay(22, Targets::Value, item / CVN_MEMBER(Balance), WriteBack::Int32TowardZero{});
    rows.oneWay(23, Targets::Text, item / CVN_MEMBER(Name), InPhase{1});
}

void TestBindingsPage_obj50_Bindings::Declare(Rows& rows) {
    auto group = rows.root();
    rows.oneTime(51, Targets::Text, group / CVN_MEMBER(Name));
    rows.oneWay(52, Targets::ItemsSource, group / CVN_MEMBER(Children));
}

} // namespace CvnBindingTest
