// Selectors and text boxes: a selection written back as it is (no selection too), a list item's
// IsSelected followed, and a text box written when the user leaves it.
#include <gtest/gtest.h>

#include "BindingsTestSupport.h"
#include "TestBindingsPage.h"
#include "runtime/Collections.h"
#include "xaml/Controls/ComboBox.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/ListViewBase.h"
#include "xaml/Controls/TextBox.h"
#include "xaml/Input/InputSimulation.h"

using namespace CvnBindingTest;
namespace Simulate = Windows::UI::Xaml::Input::Simulate;
using Windows::UI::Xaml::Visibility;

namespace {

ref<Windows::Foundation::Collections::Vector<ref<TestModel>>> Items(std::initializer_list<const wchar_t*> names) {
    auto v = make<Windows::Foundation::Collections::Vector<ref<TestModel>>>();
    for (auto n : names)
        v->Append(Model(n));
    return v;
}

class SelectorAndTextTest : public BindingsTest {
protected:
    void SetUp() override {
        BindingsTest::SetUp();
        page = make<TestBindingsPage>();
        model = Model(L"first");
        model->SetChildrenSilently(Items({L"a", L"b", L"c"}));
        model->SetSelectionSilently(2);
        page->Model(model);
        Show(page);
    }
    ref<TestBindingsPage> page;
    ref<TestModel> model;
};

TEST_F(SelectorAndTextTest, ASelectionIsWrittenBackNoSelectionIncluded) {
    auto combo = Find<Windows::UI::Xaml::Controls::ComboBox>(page, L"E16");
    EXPECT_EQ(combo->SelectedIndex(), 2);
    Simulate::ChooseItem(combo, 1);
    EXPECT_EQ(model->Selection(), 1);

    model->Children(Items({L"x", L"y"})); // the combo's items are reset and its selection cleared
    EXPECT_EQ(combo->SelectedIndex(), -1);
    EXPECT_EQ(model->Selection(), -1) << "no selection is written as it is";
}

TEST_F(SelectorAndTextTest, AListItemsIsSelectedIsFollowed) {
    auto list = Find<Windows::UI::Xaml::Controls::ListViewBase>(page, L"E19");
    auto mark = Find<Windows::UI::Xaml::Controls::Border>(page, L"E42");
    EXPECT_EQ(mark->Visibility(), Visibility::Collapsed);
    Simulate::ChooseItem(list, 1);
    EXPECT_EQ(mark->Visibility(), Visibility::Visible);
    Simulate::ChooseItem(list, 0);
    EXPECT_EQ(mark->Visibility(), Visibility::Collapsed);
}

TEST_F(SelectorAndTextTest, ATextBoxIsWrittenBackWhenTheUserLeavesIt) {
    auto box = Find<Windows::UI::Xaml::Controls::TextBox>(page, L"E17");
    Simulate::TypeText(box, L"hello");
    Pump();
    EXPECT_EQ(model->Note(), L"") << "written back before the user left the box";
    Simulate::LeaveTextBox(box);
    Pump();
    EXPECT_EQ(model->Note(), L"hello");
    model->Note(L"from the model");
    EXPECT_EQ(box->Text(), L"from the model");
}

} // namespace
