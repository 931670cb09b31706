#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <semaphore>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "runtime/Object.h"
#include "runtime/ObjectMemory.h"

using namespace Platform;

namespace {
template <size_t N> struct Payload : Implements<Payload<N>, Object> { char payload[N] = {}; };
// A size no other object of the suite has, so its free list holds only what the test gave back.
using Sized = Payload<888>;
using Span = std::pair<const char*, const char*>;
template <class T> Span SpanOf(const ref<T>& o) {
    auto* at = reinterpret_cast<const char*>(o.get());
    return {at, at + sizeof(T)};
}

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

// A thread that ends leaves the rest of its slab to the others, however small. Here the rest is
// too small for the largest size, and the next thread to start asks for that size first: no
// object may then reach past the rest into memory that other objects hold.
TEST(ObjectMemoryTest, ASlabsRestTooSmallForAnObjectIsNotCarvedPastItsEnd) {
    if (!Details::ObjectMemoryIsPooled()) GTEST_SKIP() << "the sanitizer builds give objects the plain heap";
    using Small = Payload<136>;            // sizes no other object of the suite has
    using Big = Payload<900>;              // with its weak block, still within the largest pooled size
    constexpr uintptr_t kSlab = 64 * 1024; // slabs are cut at 64 KB boundaries, and carved in order
    std::vector<ref<Object>> alive;
    std::vector<Span> spans;
    auto keep = [&](auto o) {
        spans.push_back(SpanOf(o));
        alive.push_back(o);
        return reinterpret_cast<uintptr_t>(o.get());
    };
    std::thread([&] {
        uintptr_t first = keep(make<Small>()), second = keep(make<Small>());
        uintptr_t chunk = second - first, at = second;
        ASSERT_GT(chunk, 0u);
        ASSERT_LT(chunk, sizeof(Big)) << "the rest must be able to fall short of a large object";
        for (int i = 0; i < 100000; ++i) {
            uintptr_t rest = (at / kSlab + 1) * kSlab - (at + chunk);
            if (rest >= 16 && rest < sizeof(Big)) return; // ends, leaving that rest
            at = keep(make<Small>());
        }
        FAIL() << "no small rest was left";
    }).join();
    std::thread([&] {
        keep(make<Big>());
        for (int i = 0; i < 20; ++i)
            keep(make<Small>());
    }).join();
    for (auto [begin, end] : spans)
        ASSERT_EQ(reinterpret_cast<uintptr_t>(begin) / kSlab, reinterpret_cast<uintptr_t>(end - 1) / kSlab)
            << "an object runs past the end of its slab";
    std::sort(spans.begin(), spans.end());
    for (size_t i = 1; i < spans.size(); ++i)
        ASSERT_LE(spans[i - 1].second, spans[i].first) << "two live objects share memory";
}

// One thread makes objects and another frees them, round after round: the freeing thread gives
// what it keeps beyond a bound back to the others, so the maker reuses that memory instead of
// carving ever more.
TEST(ObjectMemoryTest, MemoryFreedByAnotherThreadThanItsMakerIsReused) {
    if (!Details::ObjectMemoryIsPooled()) GTEST_SKIP() << "the sanitizer builds give objects the plain heap";
    using Made = Payload<200>;
    constexpr int kRounds = 40, kBatch = 2000;
    std::vector<ref<Made>> batch;
    std::binary_semaphore made{0}, freed{0};
    std::set<const void*> seen;
    std::thread maker([&] {
        for (int round = 0; round < kRounds; ++round) {
            for (int i = 0; i < kBatch; ++i)
                batch.push_back(make<Made>());
            made.release();
            freed.acquire();
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        made.acquire();
        for (auto& m : batch)
            seen.insert(m.get());
        batch.clear(); // freed on this thread
        freed.release();
    }
    maker.join();
    EXPECT_LT(seen.size(), size_t{kRounds * kBatch / 4}) << "the maker carved new memory for most objects";
}
