#include <gtest/gtest.h>

#include <memory>

#include "runtime/Box.h"
#include "runtime/Delegate.h"
#include "runtime/Event.h"

using namespace Platform;

namespace {
struct IGreeter : virtual Object {
    CVN_TYPE("Test.IGreeter")
    virtual String Greet() = 0;
};
struct IOther : virtual Object {
    CVN_TYPE("Test.IOther")
};
struct Target : Implements<Target, Object> {
    int calls = 0;
    void On(int) { ++calls; }
};
class Greeter : public Implements<Greeter, Object, IGreeter> {
public:
    CVN_TYPE("Test.Greeter")
    String Greet() override { return L"hi"; }
};
} // namespace

TEST(ObjectTest, CastsByInterfaceId) {
    ref<Object> o = make<Greeter>();
    EXPECT_EQ(o.as<IGreeter>()->Greet(), L"hi");
    EXPECT_TRUE(o.as<Greeter>());
    EXPECT_FALSE(o.try_as<IOther>());
    EXPECT_THROW(o.as<IOther>(), InvalidCastException);
    EXPECT_EQ(o->GetRuntimeClassName(), L"Test.Greeter");
}

TEST(ObjectTest, WeakReferenceResolvesUntilLastStrongGoes) {
    auto g = make<Greeter>();
    weak<Greeter> w(g);
    EXPECT_TRUE(w.lock());
    g = nullptr;
    EXPECT_FALSE(w.lock());
}

namespace {
// Converting the argument makes an object of its own while the holder's memory is already given.
struct Seed {
    Seed(int)
        : inner(make<Greeter>()) {}
    ref<Greeter> inner;
};
struct Holder : Implements<Holder, Object> {
    explicit Holder(Seed s)
        : inner(std::move(s.inner)) {}
    ref<Greeter> inner;
};
} // namespace

// However an object's memory was had (made by new, made while another was being made for its
// constructor's argument, placed by someone else), weak references outlive it and resolve to
// nothing after it; the sanitizer build sees that nothing leaks and nothing freed is touched.
TEST(ObjectTest, WeakReferencesOutliveObjectsHoweverTheirMemoryWasHad) {
    auto holder = make<Holder>(1);
    weak<Holder> wHolder(holder);
    weak<Greeter> wInner(holder->inner);
    EXPECT_EQ(wInner.lock()->Greet(), L"hi");
    holder = nullptr;
    EXPECT_FALSE(wHolder.lock());
    EXPECT_FALSE(wInner.lock());

    auto placed = std::make_shared<Greeter>();
    weak<Greeter> wPlaced(placed.get());
    EXPECT_TRUE(wPlaced.lock());
    weak<Greeter> copy = wPlaced;
    placed.reset();
    EXPECT_FALSE(copy.lock());
    EXPECT_TRUE(copy.expired());
}

TEST(BoxTest, UnboxesExactTypeOnly) {
    auto b = box(int32_t{5});
    EXPECT_EQ(unbox<int32_t>(b), 5);
    EXPECT_THROW(unbox<double>(b), InvalidCastException);
    EXPECT_THROW(unbox<int32_t>(nullptr), NullReferenceException);
    EXPECT_TRUE(ValuesEqual(box(2.5), box(2.5)));
    EXPECT_TRUE(ValuesEqual(box(std::nan("")), box(std::nan(""))));
    EXPECT_FALSE(ValuesEqual(box(int32_t{1}), box(1.0)));
}

TEST(DelegateTest, WeakTargetGoneReportsDisconnected) {
    auto t = make<Target>();
    Delegate<void(int)> d(t.get(), &Target::On);
    d(1);
    EXPECT_EQ(t->calls, 1);
    Event<Delegate<void(int)>> ev;
    ev.add(d);
    t = nullptr;
    EXPECT_THROW(d(2), DisconnectedException);
    ev.raise(3); // drops the handler
    EXPECT_TRUE(ev.empty());
}
