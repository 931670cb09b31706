// The commands tree, pages and navigate: the visual tree, the frames with their pages, a page shown.
#include "Commands.h"

#include "Commands.Shared.h"
#include "HostTree.h"
#include "runtime/Collections.h"
#include "xaml/Controls/Frame.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

namespace {

// An endpoint of the core by name or id, as the device list holds it.
ref<Platform::Object> Endpoint(const std::string& key) {
    // The key may be a name or an id. The core turns either into an id, and the list is then
    // searched by that id, so the object returned is the list's own item.
    auto core = CoreControl();
    String id = core->GetText(Wide("device[" + key + "].sEndpointId")); // fails for an unknown endpoint
    // If the value is no vector, devices is null, the loop does not run and the endpoint is
    // reported as not present.
    auto devices = core->GetValue(L"platform.AudioDevices").try_as<Windows::Foundation::Collections::IBindableVector>();
    for (uint32_t i = 0; devices && i < devices->Size(); ++i)
        if (core->GetText(Wide("platform.AudioDevices[" + std::to_string(i) + "].sEndpointId")) == id)
            return devices->GetAtObject(i);
    throw CommandError("the endpoint " + key + " is not present");
}

} // namespace

void CommandRunner::Tree(const Args& a) {
    bool all = false;
    std::string name;
    // The flag and the name may come in either order, but each only once: a second --all or a
    // second name gets the usage. The name is taken raw, since an address needs its quotes.
    for (size_t i = 1; i < a.words.size(); ++i) {
        if (a.words[i].text == "--all" && !all)
            all = true;
        else if (a.words[i].text != "--all" && name.empty())
            name = a.words[i].raw;
        else
            throw CommandError("tree [--all] [NAME]");
    }
    // A named element prints its own tree alone, without the popups open above the window.
    if (!name.empty()) {
        out_ << TreeText(Element(host_, name), all);
        return;
    }
    // The window, then what is open above it.
    auto roots = ShownRoots(host_.Root());
    // An open popup alone is not enough: without a root in the window the command fails before it
    // prints.
    if (!host_.Root()) throw CommandError("the window shows nothing");
    for (auto& root : roots)
        out_ << TreeText(root, all);
}

void CommandRunner::Pages(const Args& a) {
    a.Only(1, "pages");
    auto root = host_.Root();
    if (!root) throw CommandError("the window shows nothing");
    ForEachElement(root, [&](const ref<Windows::UI::Xaml::UIElement>& e, int) {
        auto frame = e.try_as<Windows::UI::Xaml::Controls::Frame>();
        if (!frame) return true;
        // The frame at the root reads "(window)" and others "#" with their name. A frame without a
        // name would leave a bare "#", so it reads "(frame)".
        std::string line = e == root ? "(window)" : "#" + frame->Name().ToUtf8();
        if (line == "#") line = "(frame)";
        auto page = frame->Content();
        line += ": " + (page ? TypeLabel(*page).ToUtf8() : std::string("(no page)"));
        if (auto parameter = frame->CurrentParameter()) {
            // A parameter with a Name that is not null is shown as a device, as in "device
            // Speakers"; any other is printed in quotes as its own text.
            auto name = ReadProperty(parameter, L"Name");
            line += " " + (name && *name ? "device " + ValueText(*name).ToUtf8()
                                         : "\"" + ValueText(parameter).ToUtf8() + "\"");
        }
        out_ << line << '\n';
        return true;
    });
}

void CommandRunner::Navigate(const Args& a) {
    // This call is made for its check alone: it throws when the word is missing, so words[1]
    // exists on the next line.
    a.At(1, "a FRAME");
    auto frame = ElementAs<Windows::UI::Xaml::Controls::Frame>(host_, a.words[1].raw, "a frame");
    const std::string& page = a.At(2, "a PAGE");
    ref<Platform::Object> device;
    // An unknown endpoint throws here, before the frame has navigated. Without a DEVICE the page
    // gets a null parameter.
    if (a.words.size() > 3) device = Endpoint(a.words[3].text);
    if (a.words.size() > 4) throw CommandError("navigate FRAME PAGE [DEVICE]");
    // Scripts write the page's short name; the component's namespace is put before it here.
    Windows::UI::Xaml::Interop::TypeName type{Wide("CvnAudioComponent." + page),
                                              Windows::UI::Xaml::Interop::TypeKind::Custom};
    if (!frame->Navigate(type, device)) throw CommandError("the frame did not show " + page);
}

} // namespace CvnHost
