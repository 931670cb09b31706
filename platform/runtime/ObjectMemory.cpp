// Objects of up to 1 KB are carved one after another from slabs of the thread that makes them,
// and go onto that size's free list of the thread that frees them, taken again last in, first
// out. A page's elements so sit together however scattered the holes in the heap are: after a
// long list is freed, the allocator would otherwise spread each new page across them, and walks
// over the tree would cost a page-table walk per element. Slabs are never given back; what a
// thread keeps when it ends, or beyond a megabyte of one size, goes to the other threads. The
// sanitizer builds use the plain heap, so that they still see every use of freed memory.
#include "runtime/ObjectMemory.h"

#include <sys/mman.h>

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

// A free list that knows its length. It moves between threads whole, never walked: its chunks
// have been out of the caches for a while.
struct FreeList {
    FreeChunk* first = nullptr;
    size_t count = 0;
};

void Push(FreeList& list, void* memory) noexcept {
    auto* chunk = static_cast<FreeChunk*>(memory);
    chunk->next = list.first;
    list.first = chunk;
    ++list.count;
}

FreeChunk* Pop(FreeList& list) noexcept {
    FreeChunk* chunk = list.first;
    list.first = chunk->next;
    --list.count;
    return chunk;
}

size_t SizeIndex(size_t bytes) noexcept {
    return (bytes + kGranule - 1) / kGranule - 1;
}
size_t Rounded(size_t index) noexcept {
    return (index + 1) * kGranule;
}

// Constant-initialised and trivially destructible: valid until the thread's very end, after every
// destructor of its other thread variables (which may still free objects).
struct ThreadMemory {
    FreeList free[kSizes];
    char* next = nullptr; // the slab being carved
    char* end = nullptr;
    bool handOverArmed = false;
    bool ended = false; // what it kept went to the other threads: from now on it uses the shared lists
};
__attribute__((tls_model("initial-exec"))) thread_local constinit ThreadMemory tMemory;

// What threads gave away, for the others to take: whole lists as they gave them, and single
// chunks that ending threads freed.
struct Left {
    std::mutex m;
    std::vector<FreeList> lists[kSizes];
    FreeList loose[kSizes];
    std::vector<std::pair<char*, char*>> slabs; // uncarved rests of slabs, each big enough for any size
};
Left& TheLeft() {
    static auto* left = new Left; // outlives every thread
    return *left;
}
std::atomic<bool> gAnythingLeft{false};

// Gives a thread's list of one size to the others; the lock is held.
void Give(Left& left, ThreadMemory& t, size_t index) {
    if (t.free[index].first) left.lists[index].push_back(std::exchange(t.free[index], {}));
}

void HandOver(ThreadMemory& t) {
    Left& left = TheLeft();
    std::lock_guard l(left.m);
    for (size_t i = 0; i < kSizes; ++i)
        Give(left, t, i);
    // A rest too small for every size is a chunk of its own size; a slab taken again fits any.
    if (size_t rest = static_cast<size_t>(t.end - t.next); rest > kMaxPooled)
        left.slabs.emplace_back(t.next, t.end);
    else if (rest >= kGranule)
        Push(left.loose[SizeIndex(rest)], t.next);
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

// A list of that size that other threads gave away, if any.
bool TakeLeft(ThreadMemory& t, size_t index) {
    if (!gAnythingLeft.load(std::memory_order_acquire)) return false;
    Left& left = TheLeft();
    std::lock_guard l(left.m);
    if (auto& lists = left.lists[index]; !lists.empty()) {
        t.free[index] = lists.back();
        lists.pop_back();
    } else {
        t.free[index] = std::exchange(left.loose[index], {});
    }
    return t.free[index].first != nullptr;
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
    if (t.free[index].first || TakeLeft(t, index)) return Pop(t.free[index]);
    ArmHandOver(t);
    if (t.end - t.next < static_cast<std::ptrdiff_t>(Rounded(index))) {
        if (size_t rest = static_cast<size_t>(t.end - t.next); rest >= kGranule) // the old slab's rest, as a chunk
            Push(t.free[SizeIndex(rest)], t.next);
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
        Push(left.loose[index], memory);
        gAnythingLeft.store(true, std::memory_order_release);
        return;
    }
    ArmHandOver(t);
    Push(t.free[index], memory);
    if (t.free[index].count * Rounded(index) > kKeptBytes) {
        Left& left = TheLeft();
        std::lock_guard l(left.m);
        Give(left, t, index);
        gAnythingLeft.store(true, std::memory_order_release);
    }
}

} // namespace Platform::Details
