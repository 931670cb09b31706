#pragma once
// cvn-host's commands, one a line ('#' at the start of a word begins a comment). A command that
// fails prints "error: ..." on the error stream and the next one runs; Failed() then stays true.
// Between commands the dispatcher is pumped, so what a command set in motion on the UI thread
// has happened before the next one reads the tree.
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ElementQuery.h"
#include "Host.h"

namespace CvnHost {

// One word of a command line. A word in double quotes may hold blanks; raw keeps the quotes
// (an address reads them), text is the word without them.
struct Word {
    std::string raw;
    std::string text;
    size_t end = 0; // where the word ends in the line
};

// The words of a line up to a comment.
std::vector<Word> SplitWords(std::string_view line);

class CommandRunner {
public:
    CommandRunner(Host& host, std::ostream& out, std::ostream& err);

    // Runs one line; false when the command failed (the error is already printed).
    bool Run(std::string_view line);
    bool Failed() const { return failed_; }
    bool QuitRequested() const { return quit_; }

    // What "help" prints.
    static std::string CommandList();

private:
    struct Args {
        std::string_view line;
        std::vector<Word> words; // words[0] is the command
        const std::string& At(size_t i, const char* what) const;
        std::string Rest(size_t i) const;                 // the line after word i-1, as written, without the comment
        void Only(size_t count, const char* usage) const; // more words than count: CommandError(usage)
    };
    using Handler = std::function<void(CommandRunner&, const Args&)>;
    static const std::map<std::string, Handler, std::less<>>& Table();

    // Each command, a group to a file as help lists them.
    // Commands.Tree.cpp
    void Tree(const Args& a);
    void Pages(const Args& a);
    void Navigate(const Args& a);
    // Commands.Input.cpp
    void Input(const Args& a);
    void InputAction(const Args& a);
    // Commands.Dialogs.cpp
    void Dialog(const Args& a);
    // Commands.Activations.cpp
    void Protocol(const Args& a);
    void Toast(const Args& a);
    void Show(const Args& a);
    void Prelaunch(const Args& a);
    void Background(const Args& a);
    void AppCommand(const Args& a);
    void Activate(const std::string& command);
    // Commands.Core.cpp
    void Core(const Args& a);
    void CoreAction(const Args& a);
    // Commands.System.cpp
    void Qualifier(const Args& a);
    void TitleBar(const Args& a);
    void Accent(const Args& a);
    void WindowCommand(const Args& a);
    // Commands.Reading.cpp
    void Get(const Args& a);
    void Expect(const Args& a);
    void Wait(const Args& a);
    void Idle(const Args& a);
    void Launches(const Args& a);
    // An element's property by address: of several elements showing one text, the one that has it.
    PropertyReading PropertyOf(const std::string& address, const std::string& prop);

    Host& host_;
    std::ostream& out_;
    std::ostream& err_;
    bool failed_ = false;
    bool quit_ = false;
};

} // namespace CvnHost
