#pragma once
// Reading the live tree as a person (and a script) sees it: properties by name, the text an
// element shows, and elements by address.
//
// An address names an element by its x:Name, or written @Text by the text it shows or its
// accessible name (@"Text with blanks" when quoted); #N picks the N-th match in document order
// (@Mute#2); [N] picks the N-th item container of an items control (0-based); and '/' scopes the
// next part to the element found so far (ContentFrame1/EqToggle, PlaybackDevicesPageListView[1]/Mute).
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/Object.h"
#include "xaml/Documents/TextElements.h"
#include "xaml/UIElement.h"

namespace CvnHost {

// A command that cannot be carried out; the message is what the host prints after "error: ".
struct CommandError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A property of an element by name: one of its type's members (a framework property, or a member
// of an application type through the metadata providers), or an attached property written
// Owner.Name ("AutomationProperties.Name", "ToolTipService.ToolTip"). Nothing when the element
// has no such property.
std::optional<Platform::ref<Platform::Object>> ReadProperty(const Platform::ref<Platform::Object>& element,
                                                            const Platform::String& name);

// A property as get prints it: its value, and that value's text (below), except that an empty
// string reads "", as does a string property without a value (the empty string), so that "null"
// means only a value that is not there.
struct PropertyReading {
    Platform::ref<Platform::Object> value;
    Platform::String text;
};
std::optional<PropertyReading> ReadPropertyAsPrinted(const Platform::ref<Platform::Object>& element,
                                                     const Platform::String& name);

// A value as a person reads it: a string as it is, True/False, an enumeration by its name, a
// number in its shortest form, "null", an element by its type.
Platform::String ValueText(const Platform::ref<Platform::Object>& value);

// The element's type as the tree shows it: the framework's short name, or an application
// type's class name.
Platform::String TypeLabel(const Platform::Object& element);

// The text the element shows: Text, a string Content, or a string Header, in that order; empty
// when it shows none of them.
Platform::String ShownText(const Platform::ref<Platform::Object>& element);

bool IsCollapsed(const Platform::ref<Windows::UI::Xaml::UIElement>& element);
// An element that its parent in the live tree holds out of it (a dialog declared in a page, while
// it is closed): a person does not see it.
bool IsHeldOut(const Platform::ref<Windows::UI::Xaml::UIElement>& element);
// Neither the element nor any element around it is collapsed or held out: a person sees it.
bool IsShown(const Platform::ref<Windows::UI::Xaml::UIElement>& element);

// Every element of the visual subtree below root, root first, in document order, with its depth
// below root. visit answers whether to go into the element's children.
void ForEachElement(const Platform::ref<Windows::UI::Xaml::UIElement>& root,
                    const std::function<bool(const Platform::ref<Windows::UI::Xaml::UIElement>&, int)>& visit);

// A hyperlink by x:Name (text is no element of the tree: it is found in the markup that declared
// it), optionally after a scope (ContentFrame1/Guide); null when there is none.
Platform::ref<Windows::UI::Xaml::Documents::Hyperlink>
FindHyperlink(const Platform::ref<Windows::UI::Xaml::UIElement>& root, const std::string& address);

// Whether an element can take what a command does with it (a click, a property read).
using Takes = std::function<bool(const Platform::ref<Windows::UI::Xaml::UIElement>&)>;

// The element an address names, searched below root; CommandError when none does. When a text
// (the address's last part, without #N) is shown by several elements, the first that takes the
// command is meant: `click @Speakers` goes to the device tile, not to the caption beside the slider.
Platform::ref<Windows::UI::Xaml::UIElement> FindElement(const Platform::ref<Windows::UI::Xaml::UIElement>& root,
                                                        const std::string& address, const Takes& takes = {});

// What a person sees, bottom to top: the window's content (when there is one), then each popup open
// above it as a root of its own (a flyout's, one opened from code), in the order they opened.
std::vector<Platform::ref<Windows::UI::Xaml::UIElement>>
ShownRoots(const Platform::ref<Windows::UI::Xaml::UIElement>& windowRoot);

// The element an address names in the window, else in an open popup, else in the open dialog;
// CommandError (the window's) when none has it.
Platform::ref<Windows::UI::Xaml::UIElement>
FindShownElement(const Platform::ref<Windows::UI::Xaml::UIElement>& windowRoot, const std::string& address,
                 const Takes& takes = {});
// What to say when the element an address found cannot take the command: "ADDRESS is a TYPE"
// with why, then the nearest element that could, by an address that finds it.
std::string NotTaken(const Platform::ref<Windows::UI::Xaml::UIElement>& windowRoot, const std::string& address,
                     const Platform::ref<Windows::UI::Xaml::UIElement>& element, const Takes& takes,
                     const std::string& why);
// "; did you mean ADDRESS (TYPE #NAME)?" for the shown element nearest to element that takes the
// command, or empty when none near it does.
std::string NearestTaker(const Platform::ref<Windows::UI::Xaml::UIElement>& windowRoot,
                         const Platform::ref<Windows::UI::Xaml::UIElement>& element, const Takes& takes);
// What to add when input went to an element a person cannot see: the element that shows the
// address's text though it is not shown, and the shown one beside it that takes the command (Stop,
// where it replaces Play); empty when the address names a shown element or nothing hidden.
std::string UnshownHint(const Platform::ref<Windows::UI::Xaml::UIElement>& windowRoot, const std::string& address,
                        const Takes& takes);
// A hyperlink by name in the same places; null when there is none.
Platform::ref<Windows::UI::Xaml::Documents::Hyperlink>
FindShownHyperlink(const Platform::ref<Windows::UI::Xaml::UIElement>& windowRoot, const std::string& address);

} // namespace CvnHost
