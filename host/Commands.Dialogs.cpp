// The dialog command: the open dialog read, or answered with one of its buttons.
#include "Commands.h"

#include <map>

#include "HostTree.h"
#include "xaml/Controls/ContentDialog.h"
#include "xaml/Input/InputSimulation.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

void CommandRunner::Dialog(const Args& a) {
    using Windows::UI::Xaml::Controls::ContentDialog;
    using Windows::UI::Xaml::Controls::ContentDialogButton;
    if (a.words.size() > 1) {
        static const std::map<std::string, ContentDialogButton, std::less<>> kButtons{
            {"primary", ContentDialogButton::Primary},
            {"secondary", ContentDialogButton::Secondary},
            {"close", ContentDialogButton::Close}};
        auto it = kButtons.find(a.words[1].text);
        if (it == kButtons.end()) throw CommandError("dialog primary|secondary|close");
        Windows::UI::Xaml::Input::Simulate::AnswerDialog(it->second);
        return;
    }
    auto dialog = ContentDialog::OpenDialog();
    if (!dialog) throw CommandError("no dialog is open");
    out_ << "Title=\"" << ValueText(dialog->Title()).ToUtf8() << "\"\n";
    auto content = dialog->Content();
    if (auto element = content.try_as<Windows::UI::Xaml::UIElement>()) {
        out_ << "Content:\n" << TreeText(element, false);
    } else {
        out_ << "Content=\"" << ValueText(content).ToUtf8() << "\"\n";
    }
    auto button = [&](const char* label, const Platform::String& text, bool enabled) {
        if (text.IsEmpty()) return;
        out_ << label << "=\"" << text.ToUtf8() << "\"" << (enabled ? "" : " IsEnabled=False") << '\n';
    };
    button("Primary", dialog->PrimaryButtonText(), dialog->IsPrimaryButtonEnabled());
    button("Secondary", dialog->SecondaryButtonText(), dialog->IsSecondaryButtonEnabled());
    button("Close", dialog->CloseButtonText(), true);
}

} // namespace CvnHost
