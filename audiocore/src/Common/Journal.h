#pragma once
#include <vector>

#include "runtime/String.h"

namespace CvnAudioCore::Common::Journal {

// The calls the panel made on the core (setters and methods), as the control interface reports
// them. Process-wide, any thread; the most recent 10000 are kept.
void Record(Platform::String entry);
std::vector<Platform::String> Take();
void Clear();

// The getters read, each once in first-read order, once a test asked for them the first time.
bool RecordingReads() noexcept;
void RecordRead(const Platform::String& member);
std::vector<Platform::String> TakeReads();

} // namespace CvnAudioCore::Common::Journal
