// Scenario text of any shape either becomes the core's state or is refused with the core's
// invalid-argument error; nothing else may escape, and nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzHost.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "runtime/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& host = CvnFuzz::FuzzHost(CvnHost::StartActivation::Kind::None);
    std::string text(reinterpret_cast<const char*>(data), size);
    auto core = CvnAudioCore::Testing::RCoreControl::Get();
    try {
        core->LoadScenarioText(Platform::String::FromUtf8(text), L"fuzz.json");
    } catch (const Platform::InvalidArgumentException&) {
    }
    host.Pump();
    return 0;
}
