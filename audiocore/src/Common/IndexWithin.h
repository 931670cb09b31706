#pragma once
// An index member over a choice of entries (a list, or a fixed number of them): an index outside
// the entries, -1 included, keeps the current one, and the write is reported again, so that a list
// the user left without a selection shows the core's choice once more.
#include <cstdint>
#include <functional>

#include "Common/Property.h"

namespace CvnAudioCore::Common {

inline void KeepIndexWithin(Property<int32_t>& index, std::function<uint32_t()> entries) {
    index.Coerce([&index, entries = std::move(entries)](int32_t v) {
        return v >= 0 && static_cast<uint32_t>(v) < entries() ? v : index.Peek();
    });
}

inline void KeepIndexWithin(Property<int32_t>& index, int32_t entries) {
    KeepIndexWithin(index, [entries] { return static_cast<uint32_t>(entries); });
}

} // namespace CvnAudioCore::Common
