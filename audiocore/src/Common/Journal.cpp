#include "Common/Journal.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace CvnAudioCore::Common::Journal {

namespace {
// A host that never asks must not grow without end: past this many entries the oldest go.
constexpr size_t kMaxEntries = 10000;

struct State {
    std::mutex m;
    std::deque<Platform::String> entries;
};
State& Get() {
    static State* s = new State; // lives as long as the library, which is never unloaded
    return *s;
}

std::atomic<bool> gReads{false};
struct Reads {
    std::mutex m;
    std::vector<Platform::String> order;
    std::unordered_set<std::wstring> seen;
};
Reads& GetReads() {
    static Reads* r = new Reads;
    return *r;
}
} // namespace

void Record(Platform::String entry) {
    auto& s = Get();
    std::lock_guard l(s.m);
    if (s.entries.size() == kMaxEntries) s.entries.pop_front();
    s.entries.push_back(std::move(entry));
}

std::vector<Platform::String> Take() {
    auto& s = Get();
    std::lock_guard l(s.m);
    std::vector<Platform::String> out(std::make_move_iterator(s.entries.begin()),
                                      std::make_move_iterator(s.entries.end()));
    s.entries.clear();
    return out;
}

void Clear() {
    Take();
}

bool RecordingReads() noexcept {
    return gReads.load(std::memory_order_relaxed);
}

void RecordRead(const Platform::String& member) {
    auto& r = GetReads();
    std::lock_guard l(r.m);
    if (r.seen.insert(member.Str()).second) r.order.push_back(member);
}

std::vector<Platform::String> TakeReads() {
    auto& r = GetReads();
    std::lock_guard l(r.m);
    gReads.store(true, std::memory_order_relaxed);
    std::vector<Platform::String> out = std::move(r.order);
    r.order.clear();
    r.seen.clear();
    return out;
}

} // namespace CvnAudioCore::Common::Journal
