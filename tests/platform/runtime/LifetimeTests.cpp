// What a half-built or half-destroyed object lets others reach: nothing through a weak reference,
// and no second final release through a strong one taken while it goes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/Delegate.h"
#include "runtime/Event.h"
#include "runtime/Object.h"

using namespace Platform;

namespace {

struct Probe : Implements<Probe, Object> {
    virtual int Answer() const { return 42; }
};

// A member destroyed while its owner's constructor unwinds or its owner is destroyed: it asks a
// weak reference to the owner for the object, and takes and drops a strong one.
struct Watcher {
    weak<Probe> owner;
    int* resolved = nullptr;
    ~Watcher() {
        if (auto o = owner.lock()) {
            ++*resolved;
            (void)o->Answer();
        }
    }
};

struct ThrowingProbe : Implements<ThrowingProbe, Probe> {
    Watcher watcher;
    explicit ThrowingProbe(int* resolved, bool fail) {
        watcher.owner = weak<Probe>(this);
        watcher.resolved = resolved;
        {
            auto during = watcher.owner.lock(); // resolves while the constructor runs
            if (!during) throw std::logic_error("no object while it is built");
        }
        if (fail) throw std::runtime_error("construction fails");
    }
};

using Goodbye = Delegate<void(ref<Object>)>;

// Raises an event with itself as the sender from its destructor; a handler keeps and drops it.
struct Announcer : Implements<Announcer, Probe> {
    Event<Goodbye> gone;
    ~Announcer() override { gone.raise(self<Object>(this)); }
};

struct Listener : Implements<Listener, Object> {
    weak<Object> lastSender;
    int heard = 0;
    bool senderResolved = false;
    void OnGone(ref<Object> sender) {
        ++heard;
        lastSender = weak<Object>(sender);
        senderResolved = static_cast<bool>(lastSender.lock());
        ref<Object> kept = sender; // a strong reference taken and dropped while the sender dies
    }
};

} // namespace

TEST(LifetimeTest, FailedConstructionLeavesNoObjectToWeakReferences) {
    int resolved = 0;
    EXPECT_THROW(make<ThrowingProbe>(&resolved, true), std::runtime_error);
    EXPECT_EQ(resolved, 0) << "a weak reference resolved to an object whose constructor was unwinding";

    // A whole object's members, destroyed after its last release, resolve nothing either; while it
    // lives the weak reference resolves.
    auto built = make<ThrowingProbe>(&resolved, false);
    weak<Probe> w(built.get());
    EXPECT_TRUE(w.lock());
    built = nullptr;
    EXPECT_FALSE(w.lock());
    EXPECT_EQ(resolved, 0);
}

TEST(LifetimeTest, ObjectThatRaisesAnEventFromItsDestructorIsReleasedOnce) {
    auto listener = make<Listener>();
    auto announcer = make<Announcer>();
    announcer->gone.add(Goodbye(listener.get(), &Listener::OnGone));
    announcer->gone.add(Goodbye([](ref<Object> sender) {
        ref<Object> copy = sender;
        copy = nullptr;
    }));
    weak<Announcer> w(announcer.get());
    announcer = nullptr; // under ASan a second final release is a double free

    EXPECT_EQ(listener->heard, 1);
    EXPECT_FALSE(listener->senderResolved) << "a weak reference resolved to an object being destroyed";
    EXPECT_FALSE(listener->lastSender.lock());
    EXPECT_FALSE(w.lock());
    EXPECT_TRUE(w.expired());
}

TEST(LifetimeTest, WeakDelegateToAnObjectBeingDestroyedIsDisconnected) {
    // A handler bound weakly to the dying object itself finds it gone rather than half there.
    struct SelfListener : Implements<SelfListener, Object> {
        Event<Goodbye> gone;
        int* calls = nullptr;
        void OnGone(ref<Object>) { ++*calls; }
        ~SelfListener() override {
            gone.add(Goodbye(this, &SelfListener::OnGone));
            gone.raise(self<Object>(this));
        }
    };
    int calls = 0;
    auto o = make<SelfListener>();
    o->calls = &calls;
    o = nullptr;
    EXPECT_EQ(calls, 0);
}
