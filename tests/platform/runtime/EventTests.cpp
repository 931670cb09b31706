#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/Delegate.h"
#include "runtime/Event.h"
#include "support/ReportedErrors.h"

using namespace Platform;

namespace {

using Handler = Delegate<void(ref<Object> sender, int value)>;

// Subscribes inside its own constructor, holding itself weakly, as pages do.
class Subscriber : public Implements<Subscriber, Object> {
public:
    Subscriber(Event<Handler>& source, std::vector<int>& log)
        : log_(log) {
        token = source.add(Handler(this, &Subscriber::OnRaised));
    }
    void OnRaised(ref<Object>, int v) { log_.push_back(v); }

    EventRegistrationToken token;

private:
    std::vector<int>& log_;
};

struct Sender : Implements<Sender, Object> {};

} // namespace

TEST(EventTest, WeakHandlerOfAGoneTargetIsDroppedAndTheRaiseGoesOn) {
    Event<Handler> ev;
    std::vector<int> log;
    auto sub = make<Subscriber>(ev, log);
    auto lambdaTarget = make<Sender>();
    int lambdaCalls = 0;
    ev.add(Handler::WeakLambda(lambdaTarget.get(), [&](Sender*, ref<Object>, int) { ++lambdaCalls; }));
    int after = 0;
    ev.add([&](ref<Object>, int) { ++after; });

    ev.raise(nullptr, 1);
    EXPECT_EQ(log, std::vector<int>{1});
    EXPECT_EQ(lambdaCalls, 1);

    sub = nullptr;
    lambdaTarget = nullptr;
    ev.raise(nullptr, 2);
    EXPECT_EQ(log, std::vector<int>{1});
    EXPECT_EQ(after, 2) << "the raise goes on past a disconnected handler";
    EXPECT_EQ(ev.size(), 1u) << "both disconnected handlers are removed";
}

TEST(EventTest, DisconnectedCodesAreDroppedOtherFailuresPropagate) {
    Event<Handler> ev;
    int later = 0;
    ev.add([](ref<Object>, int) { ThrowHResult(JSCRIPT_E_CANTEXECUTE); });
    ev.add([](ref<Object>, int v) {
        if (v == 2) throw ObjectDisposedException();
    });
    ev.add([&](ref<Object>, int) { ++later; });
    ev.raise(nullptr, 1);
    EXPECT_EQ(ev.size(), 2u);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 1u) << "a live handler's drop is reported";
    EXPECT_THROW(ev.raise(nullptr, 2), ObjectDisposedException);
    EXPECT_EQ(later, 1) << "a failure stops the raise";
    EXPECT_EQ(ev.size(), 2u) << "and its handler stays";
}

TEST(EventTest, ALiveHandlerDroppedForTheDisconnectedErrorIsReportedOnce) {
    // A handler whose call into a peer fails with the disconnected error is gone for good, as on
    // the real platform; unlike a gone target's, its drop never goes unnoticed.
    Event<Handler> ev;
    auto target = make<Sender>();
    int calls = 0;
    ev.add(Handler::WeakLambda(target.get(), [&](Sender*, ref<Object>, int) {
        ++calls;
        throw DisconnectedException(L"the service went away");
    }));
    ev.raise(nullptr, 1);
    ev.raise(nullptr, 2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ev.empty());
    auto reported = CvnTest::TakeReportedErrors();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0].code, RPC_E_DISCONNECTED);
    EXPECT_NE(reported[0].message.find("the service went away"), std::string::npos);
    EXPECT_NE(reported[0].where.find("dropped"), std::string::npos);
}

TEST(EventTest, AddedDuringARaiseWaitsForTheNextRemovedIsGoneAfterIt) {
    Event<Handler> ev;
    std::vector<std::string> calls;
    EventRegistrationToken second;
    ev.add([&](ref<Object>, int) {
        calls.push_back("first");
        if (calls.size() == 1) {
            ev.add([&](ref<Object>, int) { calls.push_back("added"); });
            ev.remove(second);
        }
    });
    second = ev.add([&](ref<Object>, int) { calls.push_back("second"); });
    ev.raise(nullptr, 0);
    // "second" may or may not run in the raise that removed it; "added" must not.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "added"), 0);
    calls.clear();
    ev.raise(nullptr, 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
    EXPECT_THROW(ev.add(Handler()), InvalidArgumentException);
}

TEST(EventTest, RaiseKeepsTheSenderAlive) {
    Event<Handler> ev;
    auto sender = make<Sender>();
    weak<Sender> watch(sender);
    Sender* raw = sender.get();
    bool aliveForSecond = false;
    ev.add([&](ref<Object>, int) { sender = nullptr; }); // the raiser's own reference goes
    ev.add([&](ref<Object> s, int) { aliveForSecond = s && watch.lock(); });
    ev.raise(raw, 1);
    EXPECT_TRUE(aliveForSecond);
    EXPECT_FALSE(watch.lock()) << "released when the raise is over";
}

namespace {
// Its only strong reference is its own; its handler drops it.
struct SelfReleasing : Implements<SelfReleasing, Object> {
    ref<SelfReleasing> keeper;
    bool* destroyed = nullptr;
    bool* aliveAfterRelease = nullptr;
    ~SelfReleasing() override { *destroyed = true; }
    void On(ref<Object>, int) {
        keeper = nullptr;
        *aliveAfterRelease = !*destroyed;
    }
};
} // namespace

TEST(EventTest, RaiseKeepsAWeakTargetAliveThroughItsHandler) {
    bool destroyed = false, aliveAfterRelease = false;
    Event<Handler> ev;
    {
        auto obj = make<SelfReleasing>();
        obj->keeper = obj;
        obj->destroyed = &destroyed;
        obj->aliveAfterRelease = &aliveAfterRelease;
        ev.add(Handler(obj.get(), &SelfReleasing::On));
    }
    ev.raise(nullptr, 1);
    EXPECT_TRUE(aliveAfterRelease);
    EXPECT_TRUE(destroyed);
    ev.raise(nullptr, 2); // now disconnected: dropped quietly
    EXPECT_TRUE(ev.empty());
}
