#pragma once
// Resolves the control interface's paths (see CvnAudioCore/Testing/RCoreControl.h) to a core
// object and, when the path ends in one, a member of it.
#include <optional>
#include <vector>

#include "Common/Member.h"
#include "RAudioCore.h"

namespace CvnAudioCore::Testing {

struct Target {
    Common::MemberTable* table = nullptr;
    Common::MemberBase* member = nullptr; // null when the path names the object itself
    ref<Platform::Object> keepAlive;      // the object, while the caller works on it
    std::optional<uint32_t> item = {};    // NAME[N] of a member that holds values
};

// InvalidArgumentException naming the part of the path that does not resolve.
Target Resolve(RAudioCoreImpl& core, const String& path);
// The first words a path can begin with, as a person writes them (device[KEY]).
std::vector<String> RootNames();
// The same, for a path that must end in a member.
Target ResolveMember(RAudioCoreImpl& core, const String& path);

} // namespace CvnAudioCore::Testing
