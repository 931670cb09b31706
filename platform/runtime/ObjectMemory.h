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

} // namespace Platform::Details

#pragma GCC visibility pop
