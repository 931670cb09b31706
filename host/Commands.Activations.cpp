// The commands that call the App: activations, its main page shown, its dialog flag, its text for a failed connection.
#include "Commands.h"

#include "Commands.Shared.h"
#include "appmodel/ActivatedEventArgs.h"
#include "appmodel/ActivationCommand.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

void CommandRunner::Activate(const std::string& command) {
    auto args = Windows::ApplicationModel::Activation::ActivationArgumentsFromCommand(Wide(command));
    CheckResult(host_.App().OnActivated(args.as<Windows::ApplicationModel::Activation::IActivatedEventArgs>()),
                "App::OnActivated");
}

void CommandRunner::Protocol(const Args& a) {
    Activate("protocol cvnaudio:" + a.Rest(1));
}

void CommandRunner::Toast(const Args& a) {
    Activate("toast " + a.Rest(1));
}

void CommandRunner::Show(const Args& a) {
    const std::string& argument = a.At(1, "an argument (\"\" for none)");
    bool force = false;
    if (a.words.size() > 2) {
        if (a.words[2].text != "force") throw CommandError("show ARG [force]");
        force = true;
    }
    CheckResult(host_.App().ShowMainPage(Wide(argument), force), "App::ShowMainPage");
}

void CommandRunner::Prelaunch(const Args& a) {
    auto args = Platform::make<Windows::ApplicationModel::Activation::LaunchActivatedEventArgs>(Wide(a.Rest(1)), true);
    CheckResult(host_.App().OnPrelaunch(args), "App::OnPrelaunch");
}

void CommandRunner::Background(const Args& a) {
    auto args = Windows::ApplicationModel::Activation::ActivationArgumentsFromCommand(Wide("background " + a.Rest(1)));
    CheckResult(host_.App().OnBackgroundActivated(args), "App::OnBackgroundActivated");
}

void CommandRunner::AppCommand(const Args& a) {
    const std::string& sub = a.At(1, "dialog-flag or rpc-text");
    auto& app = host_.App();
    if (sub == "dialog-flag") {
        const std::string& what = a.At(2, "on, off or get");
        if (what == "get") {
            bool value = false;
            CheckResult(app.get_SpeakerTrackingDialogIsOpened(&value), "App::SpeakerTrackingDialogIsOpened");
            out_ << (value ? "on" : "off") << '\n';
        } else {
            CheckResult(app.put_SpeakerTrackingDialogIsOpened(ParseOnOff(what)), "App::SpeakerTrackingDialogIsOpened");
        }
    } else if (sub == "rpc-text") {
        String text;
        CheckResult(app.get_RpcConnectFailedString(&text), "App::RpcConnectFailedString");
        out_ << text.ToUtf8() << '\n';
    } else {
        throw CommandError("unknown app command " + sub + " (try help)");
    }
}

} // namespace CvnHost
