// Markup of any shape either loads or raises a platform exception; nothing else may escape,
// and nothing may crash or leak. The component's metadata provider is in place, so markup that
// names the component's own types makes them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "../support/FuzzHost.h"
#include "runtime/Exception.h"
#include "xaml/Markup/MarkupLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto& host = CvnFuzz::FuzzHost();
    std::string_view markup(reinterpret_cast<const char*>(data), size);
    try {
        Windows::UI::Xaml::Markup::Details::MarkupLoader::Load(markup, L"fuzz.xaml");
    } catch (const Platform::Exception&) {
    }
    host.Pump();
    return 0;
}
