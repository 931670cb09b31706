#pragma once
#pragma GCC visibility push(default)
// A count of the objects alive, for leak checks from outside a library (cvn-host --census, the
// end-to-end tests): once started, every Platform::Object made is listed until it is destroyed.
// Off by default; it costs one relaxed load per object while off.
#include <vector>

#include "runtime/Api.h"
#include "runtime/String.h"

namespace Platform::Census {

// Objects made from now on are listed. Start it before anything is made.
CVN_API void Start();
CVN_API bool Started() noexcept;
// The runtime class names of the listed objects alive now, sorted. Call it while no other thread
// makes or drops objects.
CVN_API std::vector<String> LiveClassNames();

} // namespace Platform::Census

#pragma GCC visibility pop
