// cvn-host's command lines of any shape, one a line, against a running panel: a line runs or
// is refused with an error; nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "../support/FuzzHost.h"
#include "Commands.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& host = CvnFuzz::FuzzHost();
    std::ostringstream out, err;
    CvnHost::CommandRunner runner(host, out, err);
    std::string_view input(reinterpret_cast<const char*>(data), size);
    while (!input.empty() && !runner.QuitRequested()) {
        auto end = input.find('\n');
        runner.Run(input.substr(0, end));
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    }
    return 0;
}
