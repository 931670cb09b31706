#pragma once
// What the groups of cvn-host's commands share: the core's test control, an element found by its
// address that takes the command, a word read as on or off, a core value as get prints it.
#include <string>

#include "CvnAudioCore/Testing/RCoreControl.h"
#include "ElementQuery.h"
#include "Host.h"

namespace CvnHost {

Platform::String Wide(const std::string& s);

bool ParseOnOff(const std::string& text);

Platform::ref<CvnAudioCore::Testing::RCoreControl> CoreControl();

// An element by address: in the window, else in an open popup, else in the open dialog. Of
// several that show one text, the first that takes the command.
Platform::ref<Windows::UI::Xaml::UIElement> Element(Host& host, const std::string& address, const Takes& takes = {});

// An element that must take the command; else what was found, and what near it would.
Platform::ref<Windows::UI::Xaml::UIElement> Needed(Host& host, const std::string& address, const Takes& takes,
                                                   const std::string& why);

template <class... T> Takes AnyOf() {
    return
        [](const Platform::ref<Windows::UI::Xaml::UIElement>& e) { return (static_cast<bool>(e.try_as<T>()) || ...); };
}

template <class T> Platform::ref<T> ElementAs(Host& host, const std::string& address, const char* kind) {
    return Needed(host, address, AnyOf<T>(), std::string(", not ") + kind).template as<T>();
}

// A core value as get prints it: a boolean as an element's reads, anything else as the core writes it.
std::string CoreValueText(const Platform::String& path);

} // namespace CvnHost
