#include "TestHostedControl.h"

#include "XamlBindingInfo/Targets.h"

namespace CvnBindingTest {

using namespace XamlBindingInfo;

int TestHostedControl::releases = 0;

TestHostedControl::TestHostedControl() {
    InitializeComponent();
    SetTag();
}

ref<Windows::UI::Xaml::Markup::IComponentConnector>
TestHostedControl::GetBindingConnector(int32_t id, ref<Platform::Object> target) {
    return ConnectBindings<TestHostedControl_obj1_Bindings>(id, target);
}

void TestHostedControl::OnClose() {
    ++releases;
    model_ = nullptr;
}

void TestHostedControl_obj1_Bindings::Declare(Rows& rows) {
    rows.oneWay(2, Targets::Text, rows.root() / CVN_MEMBER(Model) / CVN_MEMBER(Name));
}

} // namespace CvnBindingTest
