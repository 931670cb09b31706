#include <gtest/gtest.h>

#include <cmath>
#include <thread>

#include "runtime/Box.h"
#include "runtime/Collections.h"
#include "UiThread.h"
#include "xaml/Controls/Decorators.h"
#include "xaml/Controls/CheckBox.h"
#include "xaml/Controls/Grid.h"
#include "xaml/Controls/Panels.h"
#include "xaml/DependencyObject.h"

using namespace Platform;
using namespace Windows::UI::Xaml;

namespace {

struct Holder : Implements<Holder, DependencyObject> {
    CVN_TYPE("Test.Holder")
    static ref<DependencyProperty> ValueProperty() {
        static auto dp = DependencyProperty::Register(L"Value", TypeNameOf<Object>(), TypeNameOf<Holder>(),
                                                      PropertyMetadata::Create(box(0)));
        return dp;
    }
    static ref<DependencyProperty> RowProperty() {
        static auto dp = DependencyProperty::RegisterAttached(L"Row", TypeNameOf<int32_t>(), TypeNameOf<Holder>(),
                                                              PropertyMetadata::Create(box(0)));
        return dp;
    }
    // A node with one inheritance parent, enough to show values flowing down.
    weak<Holder> parent;
    std::vector<ref<Holder>> children;
    void Add(const ref<Holder>& c) {
        c->ChangeInheritanceParent([&] { c->parent = weak<Holder>(this); });
        children.push_back(c);
    }
    static ref<DependencyProperty> ContextProperty() {
        static auto dp = DependencyProperty::RegisterInherited(L"Context", TypeNameOf<Object>(), TypeNameOf<Holder>(),
                                                               PropertyMetadata::Create(nullptr));
        return dp;
    }

protected:
    DependencyObject* InheritanceParent() const noexcept override { return parent.lock().get(); }
    void ForEachInheritanceChild(const std::function<void(DependencyObject&)>& f) const override {
        for (auto& c : children)
            f(*c);
    }
};

class DependencyPropertyTest : public CvnTest::UiThreadTest {};

int Count(const ref<DependencyObject>& o, const ref<DependencyProperty>& dp, int* n) {
    return static_cast<int>(o->RegisterPropertyChangedCallback(dp, [n](auto, auto) { ++*n; }));
}

} // namespace

TEST_F(DependencyPropertyTest, EqualValuesRaiseNoChange) {
    struct Case {
        const char* what;
        ref<Object> first, same;
    };
    auto vec = make<Collections::Vector<int32_t>>();
    Case cases[] = {
        {"int", box(5), box(5)},
        {"string", box(String(L"a")), box(String(L"a"))},
        {"NaN", box(std::nan("")), box(std::nan(""))},
        {"nullable bool", box(true), box(true)},
        {"same vector", vec, vec},
        {"null", nullptr, nullptr},
    };
    for (auto& c : cases) {
        auto h = make<Holder>();
        h->SetValue(Holder::ValueProperty(), box(-1));
        int n = 0;
        Count(h, Holder::ValueProperty(), &n);
        h->SetValue(Holder::ValueProperty(), c.first);
        h->SetValue(Holder::ValueProperty(), c.same);
        EXPECT_EQ(n, 1) << c.what;
    }
    // A default and an equal local value are no change either; another vector is.
    auto h = make<Holder>();
    int n = 0;
    Count(h, Holder::ValueProperty(), &n);
    h->SetValue(Holder::ValueProperty(), box(0));
    EXPECT_EQ(n, 0);
    h->SetValue(Holder::ValueProperty(), vec);
    h->SetValue(Holder::ValueProperty(), make<Collections::Vector<int32_t>>());
    EXPECT_EQ(n, 2);
}

TEST_F(DependencyPropertyTest, CallbacksRunInOrderAndSeeTheNewValue) {
    std::vector<std::string> log;
    auto dp = DependencyProperty::Register(
        L"Ordered", TypeNameOf<int32_t>(), TypeNameOf<Holder>(),
        PropertyMetadata::Create(box(0), [&](ref<DependencyObject>, ref<DependencyPropertyChangedEventArgs> e) {
            log.push_back("meta " + std::to_string(unbox<int32_t>(e->OldValue())) + "->" +
                          std::to_string(unbox<int32_t>(e->NewValue())));
        }));
    auto h = make<Holder>();
    auto t1 = h->RegisterPropertyChangedCallback(dp, [&](ref<DependencyObject> s, ref<DependencyProperty> p) {
        log.push_back("a " + std::to_string(s->GetValueAs<int32_t>(p)));
    });
    h->RegisterPropertyChangedCallback(dp, [&](auto, auto) { log.push_back("b"); });
    h->SetValue(dp, box(3));
    h->UnregisterPropertyChangedCallback(dp, t1);
    h->ClearValue(dp);
    EXPECT_EQ(log, (std::vector<std::string>{"meta 0->3", "a 3", "b", "meta 3->0", "b"}));
    EXPECT_TRUE(DependencyProperty::IsUnset(h->ReadLocalValue(dp)));
}

TEST_F(DependencyPropertyTest, ACallbackThatRaisesStopsNeitherTheOthersNorTheElementsOwnHandling) {
    // A radio button's write-back that fails: its partner is still unchecked, the other listeners
    // of the change still hear it, and the caller gets the error once.
    auto panel = make<Controls::StackPanel>();
    auto first = make<Controls::RadioButton>(), second = make<Controls::RadioButton>();
    panel->Children()->Append(first);
    panel->Children()->Append(second);
    first->IsChecked(true);
    std::vector<std::string> log;
    auto checked = Controls::Primitives::ToggleButton::IsCheckedProperty();
    second->RegisterPropertyChangedCallback(checked, [&](auto, auto) {
        log.push_back("write");
        throw COMException(E_FAIL, L"refused");
    });
    second->RegisterPropertyChangedCallback(checked, [&](auto, auto) { log.push_back("picture"); });
    second->Checked([&](auto, auto) { log.push_back("Checked"); });
    EXPECT_THROW(second->IsChecked(true), COMException);
    EXPECT_EQ(log, (std::vector<std::string>{"write", "picture", "Checked"}));
    EXPECT_FALSE(first->IsChecked()->Value()) << "one button of the group checked";
    EXPECT_TRUE(second->IsChecked()->Value());
}

TEST_F(DependencyPropertyTest, AttachedPropertyCallbacks) {
    auto h = make<Holder>();
    std::vector<int32_t> seen;
    h->RegisterPropertyChangedCallback(Holder::RowProperty(), [&](ref<DependencyObject> s, ref<DependencyProperty> p) {
        seen.push_back(s->GetValueAs<int32_t>(p));
    });
    h->SetValue(Holder::RowProperty(), box(2));
    h->SetValue(Holder::RowProperty(), box(2));
    h->SetValue(Holder::RowProperty(), DependencyProperty::UnsetValue());
    EXPECT_EQ(seen, (std::vector<int32_t>{2, 0}));

    // The framework's own: Grid.Row on an element that is in no grid.
    auto border = make<Controls::Border>();
    int rows = 0;
    border->RegisterPropertyChangedCallback(Controls::Grid::RowProperty(), [&](auto, auto) { ++rows; });
    Controls::Grid::SetRow(border, 3);
    Controls::Grid::SetRow(border, 3);
    EXPECT_EQ(Controls::Grid::GetRow(border), 3);
    EXPECT_EQ(rows, 1);
}

TEST_F(DependencyPropertyTest, InheritedValuesFlowDownUntilSetLocally) {
    auto root = make<Holder>(), mid = make<Holder>(), leaf = make<Holder>();
    auto ctx = box(String(L"ctx"));
    root->SetValue(Holder::ContextProperty(), ctx);
    int leafChanges = 0;
    Count(leaf, Holder::ContextProperty(), &leafChanges);
    mid->Add(leaf);
    EXPECT_EQ(leafChanges, 0);
    root->Add(mid); // joining the tree brings the inherited value
    EXPECT_EQ(leafChanges, 1);
    EXPECT_TRUE(ValuesEqual(leaf->GetValue(Holder::ContextProperty()), ctx));
    mid->SetValue(Holder::ContextProperty(), box(1));
    root->SetValue(Holder::ContextProperty(), box(2)); // hidden below mid
    EXPECT_EQ(leafChanges, 2);
    EXPECT_EQ(leaf->GetValueAs<int32_t>(Holder::ContextProperty()), 1);
    mid->ClearValue(Holder::ContextProperty());
    EXPECT_EQ(leaf->GetValueAs<int32_t>(Holder::ContextProperty()), 2);
    EXPECT_EQ(leafChanges, 3);
}

TEST_F(DependencyPropertyTest, ThreadAffinityAndReleaseOnOwnThread) {
    auto h = make<Holder>();
    EXPECT_EQ(h->Dispatcher(), dispatcher);
    bool wrongThread = false;
    std::thread([&] {
        EXPECT_EQ(h->Dispatcher(), dispatcher);
        try {
            h->SetValue(Holder::ValueProperty(), box(1));
        } catch (const WrongThreadException&) {
            wrongThread = true;
        }
        auto free = make<Holder>(); // no dispatcher here: no checks
        EXPECT_FALSE(free->Dispatcher());
        free->SetValue(Holder::ValueProperty(), box(1));
    }).join();
    EXPECT_TRUE(wrongThread);

    weak<Holder> w(h);
    std::thread([moved = std::move(h)]() mutable { moved = nullptr; }).join();
    EXPECT_EQ(dispatcher->PendingCount(), 1u); // the deletion waits for this thread
    Pump();
    EXPECT_FALSE(w.lock());
}
