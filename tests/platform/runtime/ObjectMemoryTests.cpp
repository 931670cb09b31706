#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "runtime/Object.h"
#include "runtime/ObjectMemory.h"

using namespace Platform;

namespace {
// A size no other object of the suite has, so its free list holds only what the test gave back.
struct Sized : Implements<Sized, Object> {
    char payload[888] = {};
};

std::set<const void*> MakeAndFree(int count) {
    std::vector<ref<Sized>> made;
    for (int i = 0; i < count; ++i)
        made.push_back(make<Sized>());
    std::set<const void*> at;
    for (auto& m : made)
        at.insert(m.get());
    return at; // freed here
}
} // namespace

// Memory given back is taken again by the next objects of its size, on the thread that freed it
// and, once that thread has ended, on the others: an ending thread loses nothing.
TEST(ObjectMemoryTest, FreedMemoryIsTakenAgainAndAnEndedThreadsGoesToTheOthers) {
    if (!Details::ObjectMemoryIsPooled()) GTEST_SKIP() << "the sanitizer builds give objects the plain heap";
    std::set<const void*> freedThere, takenThereAgain;
    std::thread([&] {
        freedThere = MakeAndFree(50);
        takenThereAgain = MakeAndFree(50);
    }).join();
    EXPECT_EQ(takenThereAgain, freedThere);
    EXPECT_EQ(MakeAndFree(50), freedThere) << "what the ended thread kept was not used by this one";
}
