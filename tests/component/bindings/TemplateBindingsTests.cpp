// Item templates: one binding object per instance, bound to its item in phases, recycled, and
// driven by the items controls.
#include <gtest/gtest.h>

#include "BindingsTestSupport.h"
#include "TestBindingsPage.h"
#include "runtime/Collections.h"
#include "xaml/Controls/ItemsControl.h"
#include "xaml/Controls/ListViewBase.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Controls/TextBlock.h"
#include "xaml/FrameworkTemplate.h"
#include "xaml/Markup/XamlBindingHelper.h"

using namespace CvnBindingTest;
using Windows::UI::Xaml::DataTemplate;
using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::Controls::Slider;
using Windows::UI::Xaml::Controls::TextBlock;
using Windows::UI::Xaml::Markup::IDataTemplateComponent;
using Windows::UI::Xaml::Markup::XamlBindingHelper;

namespace {

class TemplateBindingsTest : public BindingsTest {
protected:
    void SetUp() override {
        BindingsTest::SetUp();
        page = make<TestBindingsPage>();
        auto itemTemplate = page->Resources()->Lookup(String(L"ItemTemplate")).as<DataTemplate>();
        root = itemTemplate->LoadContent().as<FrameworkElement>();
        component = XamlBindingHelper::GetDataTemplateComponent(root);
    }
    String TextOf(const wchar_t* name) { return Find<TextBlock>(root, name)->Text(); }
    // The template instance inside the container of item index.
    static ref<FrameworkElement> InstanceIn(const ref<Windows::UI::Xaml::Controls::ItemsControl>& control, int index) {
        auto container = control->ContainerFromIndex(index).as<Windows::UI::Xaml::UIElement>();
        return container->VisualChild(0).as<FrameworkElement>();
    }

    ref<TestBindingsPage> page;
    ref<FrameworkElement> root;
    ref<IDataTemplateComponent> component;
};

TEST_F(TemplateBindingsTest, AnItemIsBoundInPhasesAndTracked) {
    ASSERT_TRUE(component) << "the template root got no data-template component";
    EXPECT_TRUE(DataTemplate::GetExtensionInstance(root));
    auto item = Model(L"item");
    item->SetBalanceSilently(7);

    int32_t next = 0;
    component->ProcessBindings(item, 0, 0, next);
    EXPECT_EQ(next, 1) << "the template has a row in pass 1";
    EXPECT_EQ(TextOf(L"Caption"), L"item");
    EXPECT_EQ(Find<Slider>(root, L"ItemBalance")->Value(), 7.0);
    EXPECT_EQ(TextOf(L"Later"), L"") << "a pass-1 row ran in pass 0";
    component->ProcessBindings(item, 0, 1, next);
    EXPECT_EQ(next, -1);
    EXPECT_EQ(TextOf(L"Later"), L"item");

    item->Name(L"renamed");
    EXPECT_EQ(TextOf(L"Later"), L"renamed");
    EXPECT_EQ(TextOf(L"Caption"), L"item") << "a one-time caption was refreshed";

    // Template bindings are initialized by pass 0: an edit is written back at once.
    Find<Slider>(root, L"ItemBalance")->Value(-3.6);
    EXPECT_EQ(item->Balance(), -3);
}

TEST_F(TemplateBindingsTest, RecyclingDropsTheItemsListenerAndAnotherItemRebinds) {
    auto first = Model(L"first");
    int32_t next;
    component->ProcessBindings(first, 0, 0, next);
    EXPECT_EQ(first->Listeners(), 1u);
    component->Recycle();
    EXPECT_EQ(first->Listeners(), 0u);
    first->Name(L"gone");
    EXPECT_EQ(TextOf(L"Caption"), L"first");

    auto second = Model(L"second");
    component->ProcessBindings(second, 1, 0, next);
    EXPECT_EQ(TextOf(L"Caption"), L"second");
    EXPECT_EQ(second->Listeners(), 1u);
    EXPECT_EQ(first->Listeners(), 0u);
}

TEST_F(TemplateBindingsTest, TheItemMustBeOfTheTemplatesType) {
    int32_t next;
    EXPECT_THROW(component->ProcessBindings(page, 0, 0, next), Platform::InvalidCastException);
    EXPECT_NO_THROW(component->ProcessBindings(page, 0, 1, next)) << "a later pass casts softly";
    EXPECT_THROW(component->ProcessBindings(Model(L"x"), 0, -1, next), Platform::InvalidArgumentException);
    auto bindings = DataTemplate::GetExtensionInstance(root).as<XamlBindingInfo::XamlBindings>();
    EXPECT_THROW(
        {
            try {
                bindings->DisconnectUnloadedObject(21);
            } catch (const Platform::InvalidArgumentException& e) {
                EXPECT_EQ(e.Message(), L"No unloadable elements to disconnect.");
                throw;
            }
        },
        Platform::InvalidArgumentException);
}

TEST_F(TemplateBindingsTest, TheItemHeldByTheListenerIsHeldWeakly) {
    auto item = Model(L"weak");
    int32_t next;
    component->ProcessBindings(item, 0, 0, next);
    Platform::weak<TestModel> watch(item);
    item = nullptr;
    EXPECT_FALSE(watch.lock()) << "the template's bindings keep their item alive";
}

TEST_F(TemplateBindingsTest, ItemsControlsDriveOneBindingObjectPerItem) {
    auto model = Model(L"page");
    auto children = make<Windows::Foundation::Collections::Vector<ref<TestModel>>>();
    children->Append(Model(L"a"));
    children->Append(Model(L"b"));
    model->SetChildrenSilently(children);
    page->Model(model);
    Show(page);

    // A plain items control gives each template root its item as data context.
    auto items = Find<Windows::UI::Xaml::Controls::ItemsControl>(page, L"E15");
    // A list view drives the phases through container-content-changing.
    auto list = Find<Windows::UI::Xaml::Controls::ListViewBase>(page, L"E18");
    for (auto control : std::vector<ref<Windows::UI::Xaml::Controls::ItemsControl>>{items, list}) {
        for (int i = 0; i < 2; ++i) {
            auto instance = InstanceIn(control, i);
            EXPECT_EQ(Find<TextBlock>(instance, L"Caption")->Text(), i == 0 ? L"a" : L"b");
            EXPECT_EQ(Find<TextBlock>(instance, L"Later")->Text(), i == 0 ? L"a" : L"b");
        }
    }
    auto b = children->GetAt(1);
    b->Name(L"b renamed");
    EXPECT_EQ(Find<TextBlock>(InstanceIn(list, 1), L"Later")->Text(), L"b renamed");
    EXPECT_EQ(b->Listeners(), 2u) << "one binding object per instance";

    children->RemoveAt(1);
    Pump();
    EXPECT_EQ(b->Listeners(), 0u) << "a removed item's bindings still listen";
}

TEST_F(TemplateBindingsTest, ATemplateHoldingAListBindsEachInnerItemWithItsOwnTemplate) {
    auto list = [](std::initializer_list<ref<TestModel>> items) {
        auto v = make<Windows::Foundation::Collections::Vector<ref<TestModel>>>();
        for (auto& i : items)
            v->Append(i);
        return v;
    };
    auto a = Model(L"a"), b = Model(L"b"), c = Model(L"c");
    auto first = Model(L"first"), second = Model(L"second");
    auto firstItems = list({a, b});
    first->SetChildrenSilently(firstItems);
    second->SetChildrenSilently(list({c}));
    auto groups = list({first, second});
    auto holder = Model(L"holder");
    holder->SetChildrenSilently(groups);
    auto model = Model(L"page");
    model->SetChildSilently(holder);
    page->Model(model);
    Show(page);
    Pump(); // the later phases

    auto outer = Find<Windows::UI::Xaml::Controls::ListViewBase>(page, L"E53");
    auto inner = [&](int group) {
        return Find<Windows::UI::Xaml::Controls::ListViewBase>(InstanceIn(outer, group), L"GroupItems");
    };
    struct Shown {
        int group, item;
        const wchar_t* caption;
    };
    for (auto [group, item, caption] : {Shown{0, 0, L"a"}, Shown{0, 1, L"b"}, Shown{1, 0, L"c"}}) {
        auto instance = InstanceIn(inner(group), item);
        EXPECT_EQ(Find<TextBlock>(instance, L"Caption")->Text(), caption);
        EXPECT_EQ(Find<TextBlock>(instance, L"Later")->Text(), caption) << "the inner list's later phase";
    }
    EXPECT_EQ(Find<TextBlock>(InstanceIn(outer, 1), L"GroupCaption")->Text(), L"second");

    // Each inner instance is bound to its own item: it follows it and writes back to it alone.
    b->Name(L"b renamed");
    EXPECT_EQ(Find<TextBlock>(InstanceIn(inner(0), 1), L"Later")->Text(), L"b renamed");
    EXPECT_EQ(Find<TextBlock>(InstanceIn(inner(0), 0), L"Later")->Text(), L"a");
    Find<Slider>(InstanceIn(inner(1), 0), L"ItemBalance")->Value(12);
    EXPECT_EQ(c->Balance(), 12);
    EXPECT_EQ(a->Balance(), 0);
    EXPECT_EQ(b->Balance(), 0);

    // An inner item that goes is recycled on its own; a group that goes takes its items' bindings along.
    firstItems->RemoveAt(1);
    Pump();
    EXPECT_EQ(b->Listeners(), 0u);
    EXPECT_EQ(a->Listeners(), 1u);
    groups->RemoveAt(0);
    Pump();
    EXPECT_EQ(first->Listeners(), 0u);
    EXPECT_EQ(a->Listeners(), 0u) << "an item of a recycled group still listens";
    EXPECT_EQ(c->Listeners(), 1u);
}

} // namespace
