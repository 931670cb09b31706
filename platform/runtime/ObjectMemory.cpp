// Objects of up to 1 KB are carved one after another from slabs of the thread that makes them,
// and go onto that size's free list of the thread that frees them, taken again last in, first
// out. A page's elements so sit together however scattered the holes in the heap are: after a
// long list is freed, the allocator would otherwise spread each new page across them, and walks
// over the tree would cost a page-table walk per element. Slabs are never given back; what a
// thread keeps when it ends, or beyond a megabyte of one size, goes to the other threads. The
// sanitizer builds use the plain heap, so that they still see every use of freed memory.
#include "runtime/ObjectMemory.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace Platform::Details {

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr size_t kGranule = 16;
constexpr size_t kMaxPooled = 1024;
constexpr size_t kSizes = kMaxPooled / kGranule;
constexpr size_t kSlabBytes = 64 * 1024;
// What a thread keeps of one size before it gives its list to the others: a thread that frees
// what another makes would otherwise keep ever more while the other carves ever more.
constexpr size_t kKeptBytes = 1024 * 1024;

struct FreeChunk {
    FreeChunk* next;
};

size_t SizeIndex(size_t bytes) noexcept {
    return (bytes + kGranule - 1) / kGranule - 1;
}
size_t Rounded(size_t index) noexcept {
    return (index + 1) * kGranule;
}

// Zero-initialised and trivially destructible: valid until the thread's very end, after every
// destructor of its other thread variables (which may still free objects).
struct ThreadMemory {
    FreeChunk* free[kSizes];
    size_t count[kSizes];
    char* next; // the slab being carved
    char* end;
    bool handOverArmed;
    bool ended; // what it kept went to the other threads: from now on it uses the shared lists
};
__attribute__((tls_model("initial-exec"))) thread_local ThreadMemory tMemory;

// What ended threads left, for the others to take.
struct Left {
    std::mutex m;
    FreeChunk* free[kSizes] = {};
    size_t count[kSizes] = {};
    std::vector<std::pair<char*, char*>> slabs; // uncarved rests of slabs, each big enough for any size
};
Left& TheLeft() {
    static auto* left = new Left; // outlives every thread
    return *left;
}
std::atomic<bool> gAnythingLeft{false};

void Push(FreeChunk*& list, void* memory) noexcept {
    auto* chunk = static_cast<FreeChunk*>(memory);
    chunk->next = list;
    list = chunk;
}

// Moves a thread's list of one size to the front of the shared one; the lock is held.
void Give(Left& left, ThreadMemory& t, size_t index) noexcept {
    FreeChunk* list = std::exchange(t.free[index], nullptr);
    if (!list) return;
    FreeChunk* last = list;
    while (last->next)
        last = last->next;
    last->next = left.free[index];
    left.free[index] = list;
    left.count[index] += std::exchange(t.count[index], 0);
}

void HandOver(ThreadMemory& t) {
    Left& left = TheLeft();
    std::lock_guard l(left.m);
    for (size_t i = 0; i < kSizes; ++i)
        Give(left, t, i);
    // A rest too small for every size is a chunk of its own size; a slab taken again fits any.
    if (size_t rest = static_cast<size_t>(t.end - t.next); rest > kMaxPooled)
        left.slabs.emplace_back(t.next, t.end);
    else if (rest >= kGranule) {
        Push(left.free[SizeIndex(rest)], t.next);
        ++left.count[SizeIndex(rest)];
    }
    t.next = t.end = nullptr;
    gAnythingLeft.store(true, std::memory_order_release);
}

struct HandOverAtExit {
    bool armed = false;
    ~HandOverAtExit() {
        HandOver(tMemory);
        tMemory.ended = true;
    }
};
thread_local HandOverAtExit tHandOver;

void ArmHandOver(ThreadMemory& t) {
    if (t.handOverArmed) return;
    t.handOverArmed = true;
    tHandOver.armed = true; // constructs it, so it runs when the thread ends
}

// Chunks of that size that other threads left, if any: half of what a thread keeps, so that a
// thread that takes and gives in turn does not walk the whole shared list each time.
bool TakeLeft(ThreadMemory& t, size_t index) {
    if (!gAnythingLeft.load(std::memory_order_acquire)) return false;
    Left& left = TheLeft();
    std::lock_guard l(left.m);
    FreeChunk* list = left.free[index];
    if (!list) return false;
    size_t taken = 1, most = std::max<size_t>(1, kKeptBytes / 2 / Rounded(index));
    FreeChunk* last = list;
    for (; taken < most && last->next; ++taken)
        last = last->next;
    left.free[index] = std::exchange(last->next, nullptr);
    left.count[index] -= taken;
    t.free[index] = list;
    t.count[index] = taken;
    return true;
}

// Slabs are cut from regions of 2 MB that the kernel may back with huge pages: one page-table
// entry then covers thousands of objects.
constexpr size_t kRegionBytes = 2 * 1024 * 1024;
char* CarveSlab() {
    static std::mutex m;
    static char* next = nullptr;
    static char* end = nullptr;
    std::lock_guard l(m);
    if (next == end) {
        void* mapped = ::mmap(nullptr, 2 * kRegionBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED) throw std::bad_alloc();
        auto* base = static_cast<char*>(mapped);
        auto* aligned = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(base) + kRegionBytes - 1) &
                                                ~(uintptr_t{kRegionBytes} - 1));
        if (aligned > base) ::munmap(base, static_cast<size_t>(aligned - base));
        if (char* tail = aligned + kRegionBytes; tail < base + 2 * kRegionBytes)
            ::munmap(tail, static_cast<size_t>(base + 2 * kRegionBytes - tail));
        ::madvise(aligned, kRegionBytes, MADV_HUGEPAGE); // a hint; 4 KB pages serve as well
        next = aligned;
        end = aligned + kRegionBytes;
    }
    char* slab = next;
    next += kSlabBytes;
    return slab;
}

void NewSlab(ThreadMemory& t) {
    if (gAnythingLeft.load(std::memory_order_acquire)) {
        Left& left = TheLeft();
        std::lock_guard l(left.m);
        if (!left.slabs.empty()) {
            std::tie(t.next, t.end) = left.slabs.back();
            left.slabs.pop_back();
            return;
        }
    }
    t.next = CarveSlab();
    t.end = t.next + kSlabBytes;
}

} // namespace

bool ObjectMemoryIsPooled() noexcept {
    return kPooled;
}

void* TakeObjectMemory(size_t bytes) {
    if (!kPooled || bytes > kMaxPooled) return ::operator new(bytes);
    size_t index = SizeIndex(bytes);
    ThreadMemory& t = tMemory;
    if (t.ended) return ::operator new(Rounded(index)); // freed onto a list later, like any chunk
    if (t.free[index] || TakeLeft(t, index)) {
        FreeChunk* chunk = t.free[index];
        t.free[index] = chunk->next;
        --t.count[index];
        return chunk;
    }
    ArmHandOver(t);
    if (t.end - t.next < static_cast<std::ptrdiff_t>(Rounded(index))) {
        if (size_t rest = static_cast<size_t>(t.end - t.next); rest >= kGranule) { // the old slab's rest, as a chunk
            Push(t.free[SizeIndex(rest)], t.next);
            ++t.count[SizeIndex(rest)];
        }
        NewSlab(t);
    }
    void* memory = t.next;
    t.next += Rounded(index);
    return memory;
}

void GiveObjectMemory(void* memory, size_t bytes) noexcept {
    if (!kPooled || bytes > kMaxPooled) {
        ::operator delete(memory);
        return;
    }
    size_t index = SizeIndex(bytes);
    ThreadMemory& t = tMemory;
    if (t.ended) {
        Left& left = TheLeft();
        std::lock_guard l(left.m);
        Push(left.free[index], memory);
        ++left.count[index];
        gAnythingLeft.store(true, std::memory_order_release);
        return;
    }
    ArmHandOver(t);
    Push(t.free[index], memory);
    if (++t.count[index] * Rounded(index) > kKeptBytes) {
        Left& left = TheLeft();
        std::lock_guard l(left.m);
        Give(left, t, index);
        gAnythingLeft.store(true, std::memory_order_release);
    }
}

} // namespace Platform::Details
