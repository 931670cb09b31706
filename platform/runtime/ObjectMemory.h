#pragma once
// The memory of runtime objects: what Object::operator new and the last weak reference use.
#pragma GCC visibility push(default)
#include <cstddef>

#include "runtime/Api.h"

namespace Platform::Details {

// Memory of that many bytes for one object; given back with the same count.
CVN_API void* TakeObjectMemory(size_t bytes);
CVN_API void GiveObjectMemory(void* memory, size_t bytes) noexcept;
// False in the sanitizer builds, which give objects the plain heap.
CVN_API bool ObjectMemoryIsPooled() noexcept;

// For the small lists an object owns, so they sit beside it.
template <class T> struct ObjectMemoryAllocator {
    using value_type = T;
    ObjectMemoryAllocator() noexcept = default;
    template <class U> ObjectMemoryAllocator(const ObjectMemoryAllocator<U>&) noexcept {}
    T* allocate(size_t n) { return static_cast<T*>(TakeObjectMemory(n * sizeof(T))); }
    void deallocate(T* p, size_t n) noexcept { GiveObjectMemory(p, n * sizeof(T)); }
    template <class U> bool operator==(const ObjectMemoryAllocator<U>&) const noexcept { return true; }
};

} // namespace Platform::Details

#pragma GCC visibility pop
