#pragma once
#pragma GCC visibility push(default)
#include "xaml/Controls/Primitives/ToggleButton.h"

namespace Windows::UI::Xaml::Controls {

class CVN_API CheckBox : public Platform::Implements<CheckBox, Primitives::ToggleButton> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.CheckBox")
};

// A toggle button of a group: buttons with the same GroupName anywhere in the same tree, else
// the buttons without a GroupName that share its parent. A click checks it (a checked one stays
// checked). When it becomes checked, by a click or a program, its IsChecked callbacks run
// first; then each checked partner is unchecked in tree order (its callbacks, then its
// Unchecked); then its own Checked; then, for a click, Click.
class CVN_API RadioButton : public Platform::Implements<RadioButton, Primitives::ToggleButton> {
public:
    CVN_TYPE("Windows.UI.Xaml.Controls.RadioButton")
    CVN_DEPENDENCY_PROPERTY(Platform::String, GroupName)

    // The other buttons of its group, in tree order.
    std::vector<Platform::ref<RadioButton>> GroupPartners() const;

protected:
    void OnToggle() override;
    void OnIsCheckedChanged(const Platform::ref<Platform::IBox<bool>>& now) override;

private:
    static void OnGroupNameChanged(Platform::ref<DependencyObject> sender,
                                   Platform::ref<DependencyPropertyChangedEventArgs> e);
    Platform::String joinedGroup_; // the named group this button is found in
};

} // namespace Windows::UI::Xaml::Controls

#pragma GCC visibility pop
