// Protocol paths and toast arguments of any shape through App::OnActivated, as the host passes
// them: the result code may be any, but nothing may escape the boundary, crash or leak. The
// first byte chooses the kind, the rest is the argument.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzHost.h"
#include "appmodel/ActivatedEventArgs.h"
#include "appmodel/ActivationCommand.h"
#include "runtime/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    auto& host = CvnFuzz::FuzzHost();
    std::string argument(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::string command = (data[0] & 1) ? "toast " + argument : "protocol cvnaudio:" + argument;
    Platform::ref<Windows::ApplicationModel::Activation::IActivatedEventArgs> args;
    try {
        args =
            Windows::ApplicationModel::Activation::ActivationArgumentsFromCommand(Platform::String::FromUtf8(command))
                .as<Windows::ApplicationModel::Activation::IActivatedEventArgs>();
    } catch (const Platform::Exception&) {
        return 0; // refused before it reaches the component
    }
    (void)host.App().OnActivated(args);
    host.Pump();
    return 0;
}
