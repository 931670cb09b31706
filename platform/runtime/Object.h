#pragma once
#pragma GCC visibility push(default)
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "runtime/Api.h"
#include "runtime/Guid.h"
#include "runtime/String.h"

// Declares a type's runtime name and the interface id derived from it. Every class or
// interface that code casts to carries one, so casts work by id across libraries.
#define CVN_TYPE(NameLiteral)                                                                                          \
    static constexpr std::string_view TypeNameLiteral = NameLiteral;                                                   \
    static constexpr ::Platform::Guid IID = ::Platform::GuidFromName(NameLiteral);

namespace Platform {

class Object;

namespace Details {
// Shared by an object and its weak references; outlives the object while weak references exist.
struct WeakBlock {
    std::atomic<int32_t> strong{1}; // the construction reference, adopted by make<T>
    std::atomic<int32_t> weak{1};   // one held by the object itself
    Object* object = nullptr;
    // While the object is being built: the exceptions in flight on the building thread when its
    // construction began (-1 once built). One more in flight there means the constructor unwinds.
    std::atomic<int32_t> unwindBase{-1};
    uint32_t allocationBytes = 0;
    std::atomic<uint64_t> builder{0};
    void* allocation = nullptr; // the object's own memory, when the block lives in it
};
// Drops one weak count; the last frees the block (and the memory of an object that held it).
CVN_API void DropWeak(WeakBlock* b) noexcept;
// The count of an object whose final release has begun: far enough below zero that references
// taken and dropped while it goes never bring it back to one and never release it again.
inline constexpr int32_t kDestroying = INT32_MIN / 2;
struct AdoptTag {};   // adopts the construction reference of an object just built
struct CountedTag {}; // adopts a count already taken
// True while the object's construction unwinds on this thread: it is no longer there to reach.
CVN_API bool ConstructionFailing(const WeakBlock& b) noexcept;
// make<T> (or whoever adopts the construction reference) has the object whole.
CVN_API void Built(Object* o) noexcept;
} // namespace Details

// Root of every runtime object. Interfaces derive from it virtually, so an object has one
// count however many interfaces it implements.
class CVN_API Object {
public:
    CVN_TYPE("Platform.Object")

    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void AddRef() noexcept { block_->strong.fetch_add(1, std::memory_order_relaxed); }
    void Release() noexcept;

    // An object made by new carries its weak block in the same allocation, just after its last
    // subobject: one allocation, not two, and the count beside the object it counts. The memory
    // goes when the object has gone and no weak reference is left.
    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size) noexcept;

    // The interface asked for, as a pointer to that interface's subobject, or null. No count is taken.
    virtual void* QueryInterface(const Guid& iid) noexcept;
    virtual String GetRuntimeClassName() const;
    virtual String ToString() const { return GetRuntimeClassName(); }

    Details::WeakBlock* GetWeakBlock() const noexcept { return block_; }
    int32_t RefCount() const noexcept {
        int32_t n = block_->strong.load(std::memory_order_relaxed);
        return n > 0 ? n : 0;
    }

protected:
    // Runs when the last strong reference goes. The default deletes the object; an object that
    // must die on its own thread overrides it and posts the deletion.
    virtual void OnFinalRelease() noexcept;

private:
    Details::WeakBlock* block_;
};

template <class T> class ref;
template <class T> class weak;

namespace Details {
template <class To, class From> To* QueryAs(From* p) noexcept {
    if (!p) return nullptr;
    if constexpr (std::is_convertible_v<From*, To*>) {
        return p;
    } else {
        Object* o = p; // From derives (virtually) from Object
        return static_cast<To*>(o->QueryInterface(To::IID));
    }
}
[[noreturn]] CVN_API void ThrowInvalidCast(std::string_view to, const Object* from);
[[noreturn]] CVN_API void ThrowNullReference();
} // namespace Details

// Strong reference, as a hat pointer. Dereferencing a null one raises NullReferenceException.
template <class T> class ref {
public:
    using element_type = T;

    ref() noexcept = default;
    ref(std::nullptr_t) noexcept {}
    ref(T* p) noexcept : p_(p) {
        if (p_) Obj()->AddRef();
    }
    ref(T* p, Details::AdoptTag) noexcept : p_(p) {
        if (p_) Details::Built(Obj());
    }
    ref(T* p, Details::CountedTag) noexcept : p_(p) {}
    ref(const ref& o) noexcept : ref(o.p_) {}
    ref(ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    ref(const ref<U>& o) noexcept : ref(static_cast<T*>(o.get())) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    ref(ref<U>&& o) noexcept : p_(o.detach()) {}
    ~ref() {
        if (p_) Obj()->Release();
    }

    ref& operator=(const ref& o) noexcept {
        ref(o).swap(*this);
        return *this;
    }
    ref& operator=(ref&& o) noexcept {
        ref(std::move(o)).swap(*this);
        return *this;
    }
    ref& operator=(std::nullptr_t) noexcept {
        ref().swap(*this);
        return *this;
    }

    T* get() const noexcept { return p_; }
    T* operator->() const {
        if (!p_) Details::ThrowNullReference();
        return p_;
    }
    T& operator*() const {
        if (!p_) Details::ThrowNullReference();
        return *p_;
    }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    T* detach() noexcept { return std::exchange(p_, nullptr); }
    void swap(ref& o) noexcept { std::swap(p_, o.p_); }

    // Checked cast: null stays null, a wrong type raises InvalidCastException.
    template <class U> ref<U> as() const {
        if (!p_) return nullptr;
        U* u = Details::QueryAs<U>(p_);
        if (!u) Details::ThrowInvalidCast(U::TypeNameLiteral, Obj());
        return ref<U>(u);
    }
    // Soft cast: null for a wrong type.
    template <class U> ref<U> try_as() const noexcept { return ref<U>(Details::QueryAs<U>(p_)); }

    Object* Obj() const noexcept { return p_; }

private:
    T* p_ = nullptr;
};

// Identity comparison, through the root object.
template <class T, class U> bool operator==(const ref<T>& a, const ref<U>& b) noexcept {
    return static_cast<const Object*>(a.get()) == static_cast<const Object*>(b.get());
}
template <class T> bool operator==(const ref<T>& a, std::nullptr_t) noexcept { return !a; }

template <class T, class... A> ref<T> make(A&&... a) {
    return ref<T>(new T(std::forward<A>(a)...), Details::AdoptTag{});
}

// A reference to this object from inside one of its members (or its constructor).
template <class T> ref<T> self(T* p) noexcept { return ref<T>(p); }

// Weak reference: resolves to null once the object's last strong reference has gone, and while
// its constructor unwinds.
template <class T> class weak {
public:
    weak() noexcept = default;
    weak(std::nullptr_t) noexcept {}
    weak(T* p) noexcept { Reset(p); }
    weak(const ref<T>& r) noexcept { Reset(r.get()); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    weak(const ref<U>& r) noexcept {
        Reset(static_cast<T*>(r.get()));
    }
    weak(const weak& o) noexcept : b_(o.b_), p_(o.p_) {
        if (b_) b_->weak.fetch_add(1, std::memory_order_relaxed);
    }
    weak(weak&& o) noexcept : b_(std::exchange(o.b_, nullptr)), p_(std::exchange(o.p_, nullptr)) {}
    weak& operator=(weak o) noexcept {
        std::swap(b_, o.b_);
        std::swap(p_, o.p_);
        return *this;
    }
    ~weak() { Drop(); }

    ref<T> lock() const noexcept {
        if (!b_) return nullptr;
        if (b_->unwindBase.load(std::memory_order_relaxed) >= 0 && Details::ConstructionFailing(*b_)) return nullptr;
        int32_t n = b_->strong.load(std::memory_order_relaxed);
        while (n > 0) {
            if (b_->strong.compare_exchange_weak(n, n + 1, std::memory_order_acquire, std::memory_order_relaxed))
                return ref<T>(p_, Details::CountedTag{});
        }
        return nullptr;
    }
    bool expired() const noexcept { return !b_ || b_->strong.load(std::memory_order_acquire) <= 0; }
    explicit operator bool() const noexcept { return b_ != nullptr; }

private:
    void Reset(T* p) noexcept {
        if (!p) return;
        p_ = p;
        b_ = static_cast<Object*>(p)->GetWeakBlock();
        b_->weak.fetch_add(1, std::memory_order_relaxed);
    }
    void Drop() noexcept {
        if (b_) Details::DropWeak(b_);
        b_ = nullptr;
    }
    Details::WeakBlock* b_ = nullptr;
    T* p_ = nullptr;
};

template <class T> weak<T> make_weak(T* p) noexcept { return weak<T>(p); }

template <class... T> struct TypeList {};

namespace Details {
template <class I>
concept HasRequired = requires { typename I::Required; };

template <class I> void* QueryOne(I* p, const Guid& iid) noexcept;

template <class I, class... R> void* QueryRequiredFrom(I* p, const Guid& iid, TypeList<R...>) noexcept {
    void* r = nullptr;
    ((r || (r = QueryOne<R>(static_cast<R*>(p), iid))), ...);
    return r;
}

template <class I> void* QueryOne(I* p, const Guid& iid) noexcept {
    if (iid == I::IID) return p;
    if constexpr (HasRequired<I>) {
        return QueryRequiredFrom(p, iid, typename I::Required{});
    } else {
        return nullptr;
    }
}
} // namespace Details

namespace Details {
// The root joins the interfaces' shared virtual base rather than adding a second one.
struct VirtualObject : virtual Object {};
template <class B> using BaseFor = std::conditional_t<std::is_same_v<B, Object>, VirtualObject, B>;
} // namespace Details

// Base of a runtime class: Self's own id, then each interface it lists (and the interfaces
// those require, named in their Required list), then Base's. A class that lists interfaces
// declares its own CVN_TYPE.
template <class Self, class Base, class... Interfaces>
class Implements : public Details::BaseFor<Base>, public Interfaces... {
    using BaseClass = Details::BaseFor<Base>;

public:
    using BaseClass::BaseClass;

    void* QueryInterface(const Guid& iid) noexcept override {
        Self* self = static_cast<Self*>(this);
        if constexpr (!(Self::IID == Base::IID)) {
            if (iid == Self::IID) return self;
        }
        void* r = nullptr;
        ((r || (r = Details::QueryOne<Interfaces>(static_cast<Interfaces*>(self), iid))), ...);
        return r ? r : BaseClass::QueryInterface(iid);
    }
    String GetRuntimeClassName() const override {
        if constexpr (!(Self::IID == Base::IID)) {
            return String::FromUtf8(Self::TypeNameLiteral);
        } else {
            return BaseClass::GetRuntimeClassName();
        }
    }
};

} // namespace Platform

#pragma GCC visibility pop
