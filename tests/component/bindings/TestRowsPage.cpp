#include "TestRowsPage.h"

#include <string>

#include "XamlBindingInfo/Targets.h"
#include "xaml/Controls/Panels.h"

namespace CvnBindingTest {

using namespace XamlBindingInfo;

TestRowsPage::TestRowsPage() {
    InitializeComponent();
    SetTag();
}

String TestRowsPage::Summary(const ref<TestModel>& m) {
    ++summaries;
    if (!m) return L"none";
    return m->Name() + L" " + String(std::to_wstring(m->Mode()));
}

ref<Windows::UI::Xaml::Markup::IComponentConnector> TestRowsPage::GetBindingConnector(int32_t id,
                                                                                      ref<Platform::Object> target) {
    return ConnectBindings<TestRowsPage_obj1_Bindings, TestRowsPage_obj61_Bindings, TestRowsPage_obj62_Bindings>(
        id, target);
}

void TestRowsPage::ConnectElement(int32_t id, const ref<Platform::Object>& target) {
    switch (id) {
    case 2:
        Store(Hosted, target);
        break;
    case 3:
        Store(HostedChild, target);
        break;
    case 50:
        Store(Spare, target);
        break;
    case 52:
        Store(SpareHosted, target);
        break;
    default:
        break;
    }
}

void TestRowsPage::OnUnloadObject(const ref<Windows::UI::Xaml::DependencyObject>& element) {
    if (element == Spare) {
        Spare = nullptr;
        SpareHosted = nullptr;
    }
}

void TestRowsPage_obj1_Bindings::Declare(Rows& rows) {
    auto M = rows.root() / CVN_MEMBER(Model);
    // Plain setters: the model at every full update, its child at every change as well.
    rows.oneTime(2, CVN_SETTER(TestHostedControl, Model), M);
    rows.oneWay(3, CVN_SETTER(TestHostedControl, Model), M / CVN_MEMBER(Child));

    rows.twoWay(10, Targets::IsOpen, M / CVN_MEMBER(Open));
    rows.oneWay(12, Targets::RunText, M / CVN_MEMBER(Name));
    rows.oneWay(13, Targets::Margin, M / CVN_MEMBER(Spacing));
    rows.oneWay(13, Targets::MinWidth, M / CVN_MEMBER(Size));
    rows.oneWay(14, Targets::Points, M / CVN_MEMBER(Outline));
    rows.oneWay(15, Targets::BorderThickness, M / CVN_MEMBER(Spacing));
    rows.oneWay(17, Targets::ScaleX, M / CVN_MEMBER(Scale));
    rows.oneWay(17, Targets::ScaleY, M / CVN_MEMBER(Scale));

    auto summary = rows.function(&TestRowsPage::Summary, M).askedBy(M, {L"Name", L"Mode"});
    rows.oneWay(20, Targets::Text, summary);
    rows.oneWay(21, Targets::AutomationName, summary);

    rows.modeGroup(M / CVN_MEMBER(Mode), Mode::TwoWay, {{30, 0}, {31, 1}, {32, 2}});
    rows.modeGroup(M / CVN_MEMBER(Mode), Mode::OneWay, {{33, 0}, {34, 1}, {35, 2}});

    rows.load(50, L"Spare", M / CVN_MEMBER(ShowDetails), Converter{L"ReverseStateConverter"}, Mode::OneWay);
    rows.deferred(50, {51, 52});
    rows.oneWay(51, Targets::Text, M / CVN_MEMBER(Name));
    rows.oneTime(52, CVN_SETTER(TestHostedControl, Model), M);

    rows.oneTime(60, Targets::ItemsSource, M / CVN_MEMBER(Children));
    rows.oneTime(63, Targets::ItemsSource, M / CVN_MEMBER(Children));
}

void TestRowsPage_obj61_Bindings::Declare(Rows& rows) {
    rows.itemText(CVN_MEMBER(Name));
}

void TestRowsPage_obj62_Bindings::Declare(Rows& rows) {
    rows.itemTextOfKey(CVN_MEMBER(Note));
}

} // namespace CvnBindingTest
