#include "runtime/Object.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <unordered_set>

#include "runtime/Exception.h"
#include "runtime/ObjectCensus.h"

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
    thread_local uint64_t id = next.fetch_add(1, std::memory_order_relaxed);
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
} // namespace Details

Object::Object()
    : block_(new Details::WeakBlock) {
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
    if (block_->weak.fetch_sub(1, std::memory_order_acq_rel) == 1) delete block_;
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
