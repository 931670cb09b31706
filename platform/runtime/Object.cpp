#include "runtime/Object.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <new>
#include <unordered_set>

#include "runtime/Exception.h"
#include "runtime/ObjectCensus.h"
#include "runtime/ObjectMemory.h"

namespace Platform {

namespace {
std::atomic<bool> gCensus{false};
std::mutex& CensusLock() {
    static auto* m = new std::mutex; // outlives every object, even those of static destructors
    return *m;
}
std::unordered_set<const Object*>& CensusList() {
    static auto* s = new std::unordered_set<const Object*>;
    return *s;
}
} // namespace

namespace Census {
void Start() {
    gCensus.store(true);
}
bool Started() noexcept {
    return gCensus.load();
}
std::vector<String> LiveClassNames() {
    std::vector<String> names;
    std::lock_guard l(CensusLock());
    for (const Object* o : CensusList())
        names.push_back(o->GetRuntimeClassName());
    std::sort(names.begin(), names.end(), [](const String& a, const String& b) { return a.View() < b.View(); });
    return names;
}
} // namespace Census

namespace {
uint64_t ThisThread() noexcept {
    static std::atomic<uint64_t> next{1};
    __attribute__((tls_model("initial-exec"))) thread_local uint64_t id = next.fetch_add(1, std::memory_order_relaxed);
    return id;
}
} // namespace

namespace Details {
bool ConstructionFailing(const WeakBlock& b) noexcept {
    int32_t base = b.unwindBase.load(std::memory_order_relaxed);
    return base >= 0 && b.builder.load(std::memory_order_relaxed) == ThisThread() && std::uncaught_exceptions() > base;
}
void Built(Object* o) noexcept {
    o->GetWeakBlock()->unwindBase.store(-1, std::memory_order_relaxed);
}
void DropWeak(WeakBlock* b) noexcept {
    if (b->weak.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    if (void* memory = b->allocation) {
        size_t bytes = b->allocationBytes;
        b->~WeakBlock();
        GiveObjectMemory(memory, bytes);
    } else {
        delete b;
    }
}
} // namespace Details

namespace {
// The weak block placed after an object of that size, in the memory operator new gave it.
struct alignas(16) InlineBlock {
    Details::WeakBlock block;
    bool adopted = false; // the object's constructor took it
};
size_t BlockOffset(size_t size) noexcept {
    return (size + alignof(InlineBlock) - 1) & ~(alignof(InlineBlock) - 1);
}
// What operator new takes for an object of that size: the object, then its block.
size_t AllocationBytes(size_t size) noexcept {
    return BlockOffset(size) + sizeof(InlineBlock);
}
InlineBlock* BlockAfter(void* memory, size_t size) noexcept {
    return reinterpret_cast<InlineBlock*>(static_cast<char*>(memory) + BlockOffset(size));
}
// The allocation the next object's constructor on this thread adopts the block of: its Object
// subobject is built first, before anything the new-expression's arguments could make.
struct PendingBlock {
    char* memory = nullptr;
    size_t size = 0;
};
// The library is loaded with the program, never opened later, so its thread's variables sit at
// a fixed offset: no lookup call per object.
__attribute__((tls_model("initial-exec"))) thread_local PendingBlock tPending;

Details::WeakBlock* AdoptOrMakeBlock(const Object* self) {
    auto* at = reinterpret_cast<const char*>(self);
    if (tPending.memory && at >= tPending.memory && at < tPending.memory + tPending.size) {
        InlineBlock* inline_ = BlockAfter(tPending.memory, tPending.size);
        tPending = {};
        inline_->adopted = true;
        return &inline_->block;
    }
    return new Details::WeakBlock; // on the stack, in a container, or placed by someone else
}
} // namespace

void* Object::operator new(size_t size) {
    size_t bytes = AllocationBytes(size);
    void* memory = Details::TakeObjectMemory(bytes);
    auto* inline_ = new (BlockAfter(memory, size)) InlineBlock;
    inline_->block.allocation = memory;
    inline_->block.allocationBytes = static_cast<uint32_t>(bytes);
    tPending = {static_cast<char*>(memory), size};
    return memory;
}

void Object::operator delete(void* memory, size_t size) noexcept {
    InlineBlock* inline_ = BlockAfter(memory, size);
    if (!inline_->adopted) { // the constructor never ran: nothing else knows the block
        if (tPending.memory == memory) tPending = {};
        inline_->~InlineBlock();
        Details::GiveObjectMemory(memory, AllocationBytes(size));
        return;
    }
    Details::DropWeak(&inline_->block); // the object's own weak count
}

Object::Object()
    : block_(AdoptOrMakeBlock(this)) {
    block_->object = this;
    block_->builder.store(ThisThread(), std::memory_order_relaxed);
    block_->unwindBase.store(std::uncaught_exceptions(), std::memory_order_relaxed);
    if (gCensus.load(std::memory_order_relaxed)) {
        std::lock_guard l(CensusLock());
        CensusList().insert(this);
    }
}

Object::~Object() {
    if (gCensus.load(std::memory_order_relaxed)) {
        std::lock_guard l(CensusLock());
        CensusList().erase(this);
    }
    // A constructor that threw leaves the construction reference behind; weak references must
    // not resolve to the freed object.
    block_->strong.store(Details::kDestroying, std::memory_order_release);
    block_->object = nullptr;
    // A block in the object's memory loses the object's weak count once that memory is given back.
    if (!block_->allocation) Details::DropWeak(block_);
}

void Object::Release() noexcept {
    if (block_->strong.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    // From here weak references resolve to nothing and a reference taken and dropped while the
    // object goes (a sender passed to its own event, a handler's guard) does not release it again.
    block_->strong.store(Details::kDestroying, std::memory_order_release);
    // Out of the census before any destructor runs: the census reads each listed object's class
    // name, and a destructor on another thread rewrites what that reads.
    if (gCensus.load(std::memory_order_relaxed)) {
        std::lock_guard l(CensusLock());
        CensusList().erase(this);
    }
    OnFinalRelease();
}

void Object::OnFinalRelease() noexcept {
    delete this;
}

void* Object::QueryInterface(const Guid& iid) noexcept {
    return iid == IID ? this : nullptr;
}

String Object::GetRuntimeClassName() const {
    return L"Platform.Object";
}

namespace Details {
void ThrowInvalidCast(std::string_view to, const Object* from) {
    std::wstring msg = L"cannot cast ";
    msg += from ? from->GetRuntimeClassName().Str() : L"null";
    msg += L" to ";
    msg += FromUtf8(to);
    throw InvalidCastException(String(msg));
}
void ThrowNullReference() {
    throw NullReferenceException();
}
} // namespace Details

} // namespace Platform
