// The commands of the system and the window: resource qualifiers, title bar, accent colour, window, close button.
#include "Commands.h"

#include <cstdio>
#include <optional>

#include "Commands.Shared.h"
#include "HostTree.h"
#include "NumberArgs.h"
#include "appmodel/ApplicationView.h"
#include "appmodel/CoreApplication.h"
#include "appmodel/ResourceManager.h"
#include "appmodel/SystemNavigationManagerPreview.h"
#include "appmodel/UISettings.h"
#include "runtime/Box.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

namespace {

// Alpha comes first, so opaque red reads #FFFF0000; its nine characters and the terminator fit the
// buffer. An empty optional means that no colour was set, and reads "system".
std::string ColorText(const std::optional<Windows::UI::Color>& c) {
    if (!c) return "system";
    char text[16];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c->A, c->R, c->G, c->B);
    return text;
}

} // namespace

void CommandRunner::Qualifier(const Args& a) {
    auto values =
        Windows::ApplicationModel::Resources::Core::ResourceManager::Current()->DefaultContext()->QualifierValues();
    // Both words are read before Insert is called, so a missing VALUE leaves the qualifiers as
    // they were.
    values->Insert(Wide(a.At(1, "a KEY")), Wide(a.At(2, "a VALUE")));
}

void CommandRunner::TitleBar(const Args& a) {
    // Lengths on the screen: finite and not negative.
    double height = ParseFiniteNumber(a.At(1, "a HEIGHT"), "HEIGHT", 0);
    // All the lengths are parsed before the bar is touched, so a bad one changes nothing.
    double right = ParseFiniteNumber(a.At(2, "a RIGHTINSET"), "RIGHTINSET", 0);
    auto bar = Windows::ApplicationModel::Core::CoreApplication::GetCurrentView()->TitleBar();
    // SetLayoutMetrics takes all three lengths, so without LEFTINSET the bar's present left inset
    // is handed back to it.
    double left =
        a.words.size() > 3 ? ParseFiniteNumber(a.words[3].text, "LEFTINSET", 0) : bar->SystemOverlayLeftInset();
    // The order differs from the command's: the script writes right before left, this call takes
    // left before right.
    bar->SetLayoutMetrics(height, left, right);
}

void CommandRunner::Accent(const Args& a) {
    // The name serves both errors, so "accent 255 0" fails with "accent needs B". The range is
    // checked before the cast, which therefore cannot cut a value off.
    auto channel = [&](size_t i, const char* name) {
        return static_cast<uint8_t>(ParseWholeNumber(a.At(i, name), name, 0, 255));
    };
    // The first member is alpha, fixed at opaque. Braces evaluate from left to right, so of
    // several bad channels the first is the one reported.
    Windows::UI::Color c{255, channel(1, "R"), channel(2, "G"), channel(3, "B")};
    // Returns once the system's notification has been handled; what it posted runs on the pump.
    Windows::UI::ViewManagement::UISettings::SetAccentColor(c);
}

void CommandRunner::WindowCommand(const Args& a) {
    if (a.words.size() > 1) {
        // Only "window" and "window close" exist; "window open" and "window close now" both get
        // the usage.
        if (a.words[1].text != "close" || a.words.size() > 2) throw CommandError("window [close]");
        // The user pressed the close button; the window stays, so the script goes on.
        auto op = Windows::UI::Core::Preview::SystemNavigationManagerPreview::GetForCurrentView()->RequestClose();
        // The app's handlers may finish their work on the dispatcher, so it is pumped before the
        // status is read. A request still not completed is an error, and its result is not asked
        // for.
        host_.Pump();
        if (op->Status() != Windows::Foundation::AsyncStatus::Completed)
            throw CommandError("the close request is still deferred");
        out_ << "CloseAllowed=" << (op->GetResults() ? "True" : "False") << '\n';
        return;
    }
    using Part = Windows::UI::ViewManagement::ApplicationViewTitleBar::Part;
    // Two title bars are read here: this one, of the core view, has the lengths, and the one of
    // the ApplicationView below has the button colours.
    auto coreBar = Windows::ApplicationModel::Core::CoreApplication::GetCurrentView()->TitleBar();
    auto app = Windows::UI::Xaml::Application::Current();
    // Without an Application object the theme reads Light.
    bool dark = app && app->RequestedTheme() == Windows::UI::Xaml::ApplicationTheme::Dark;
    out_ << "Theme=" << (dark ? "Dark" : "Light") << '\n';
    out_ << "ExtendViewIntoTitleBar=" << (coreBar->ExtendViewIntoTitleBar() ? "True" : "False") << '\n';
    // The lengths are boxed because ValueText formats objects, not plain numbers.
    out_ << "TitleBarHeight=" << ValueText(Platform::box(coreBar->Height())).ToUtf8()
         << " SystemOverlayLeftInset=" << ValueText(Platform::box(coreBar->SystemOverlayLeftInset())).ToUtf8()
         << " SystemOverlayRightInset=" << ValueText(Platform::box(coreBar->SystemOverlayRightInset())).ToUtf8()
         << '\n';
    auto bar = Windows::UI::ViewManagement::ApplicationView::GetForCurrentView()->TitleBar();
    // The lines come out in the order of this table.
    static constexpr std::pair<Part, const char*> kButtons[] = {
        {Part::ButtonBackground, "ButtonBackgroundColor"},
        {Part::ButtonForeground, "ButtonForegroundColor"},
        {Part::ButtonHoverBackground, "ButtonHoverBackgroundColor"},
        {Part::ButtonHoverForeground, "ButtonHoverForegroundColor"},
        {Part::ButtonPressedBackground, "ButtonPressedBackgroundColor"},
        {Part::ButtonPressedForeground, "ButtonPressedForegroundColor"},
        {Part::ButtonInactiveBackground, "ButtonInactiveBackgroundColor"},
        {Part::ButtonInactiveForeground, "ButtonInactiveForegroundColor"},
    };
    for (auto [part, name] : kButtons)
        out_ << name << "=" << ColorText(bar->Peek(part)) << '\n';
    auto window = host_.Window();
    // This is the element the window uses as its title bar, not a system object; with none set the
    // line reads "(none)".
    auto titleBar = window->TitleBar();
    out_ << "TitleBar=" << (titleBar ? DescribeForTree(titleBar, true) : std::string("(none)")) << '\n';
    out_ << "Activated=" << window->ActivationCount() << '\n';
}

} // namespace CvnHost
