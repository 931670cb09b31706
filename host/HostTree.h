#pragma once
// The "tree" command's view of the live tree: one element a line, indented two spaces a level,
// its type, #Name when it has one, then what a person sees or acts on (texts, check and switch
// states, a range value with its range, the selection, a disabled state, an image, the
// accessible name, automation id and tool tip). Collapsed elements, closed dialogs and everything
// below them are left out unless all is set, in which case they show Visibility=Collapsed or
// "(not shown)".
#include <string>

#include "xaml/UIElement.h"

namespace CvnHost {

std::string DescribeForTree(const Platform::ref<Windows::UI::Xaml::UIElement>& element, bool all);
std::string TreeText(const Platform::ref<Windows::UI::Xaml::UIElement>& root, bool all);

} // namespace CvnHost
