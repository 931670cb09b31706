// The table that names cvn-host's commands, their help, and a command line read into words and run.
#include "Commands.h"

#include <algorithm>

#include "Commands.Shared.h"
#include "runtime/Exception.h"

namespace CvnHost {

using Platform::ref;
using Platform::String;

namespace {

// The carriage return counts as a blank, so a line that ends in CR LF leaves no stray character on
// its last word.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The word from begin. With holdBrackets, a blank between '[' and its ']' does not end it
// (device[Line In].Volume, a JSON list); false when a '[' of it is never closed.
bool ReadWord(std::string_view line, size_t begin, bool holdBrackets, Word& w) {
    // SplitWords may call twice with the same Word, so what a first, failed attempt gathered must
    // go.
    w = {};
    size_t i = begin;
    int open = 0;
    // Only a blank outside brackets ends the word. The depth is counted, so in [[1, 2], [3, 4]]
    // the first ']' does not yet let a blank split the list.
    while (i < line.size() && (open > 0 || !IsBlank(line[i]))) {
        // A quoted stretch is taken in one step, so blanks, brackets and '#' inside it have no
        // effect. @"Mute Speakers" gives that same raw, and the text @Mute Speakers. There is no
        // escape: the next quote closes the stretch, and a missing one throws whichever way
        // brackets are treated.
        if (line[i] == '"') {
            auto close = line.find('"', i + 1);
            if (close == std::string_view::npos) throw CommandError("unclosed quote");
            w.raw.append(line.substr(i, close - i + 1));
            w.text.append(line.substr(i + 1, close - i - 1));
            i = close + 1;
            continue;
        }
        if (holdBrackets && line[i] == '[') ++open;
        // A ']' without its '[' is an ordinary character; the depth stays at zero or above.
        if (holdBrackets && line[i] == ']' && open > 0) --open;
        w.raw += line[i];
        w.text += line[i];
        ++i;
    }
    // One past the word's last character, counted from the start of the line and not of the word;
    // Rest cuts the line by it.
    w.end = i;
    return open == 0;
}

} // namespace

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && IsBlank(line[i]))
            ++i;
        // A '#' begins a comment only here, where a word would start, so @Mute#2 stays whole while
        // "idle # note" has one word.
        if (i == line.size() || line[i] == '#') break;
        Word w;
        // A '[' left open splits at blanks as any word, and the command says what is missing.
        if (!ReadWord(line, i, true, w)) ReadWord(line, i, false, w);
        // The character at i was no blank, so the word took at least that one and the loop always
        // moves on.
        i = w.end;
        words.push_back(std::move(w));
    }
    return words;
}

// The text comes back without its quotes; a caller that needs an address uses this for the check
// and then reads raw. words[0] must exist, which Run ensures by leaving on an empty line. The
// reference points into words and lasts no longer than they do.
const std::string& CommandRunner::Args::At(size_t i, const char* what) const {
    if (i >= words.size()) throw CommandError(words[0].text + " needs " + what);
    return words[i].text;
}

// The count includes the command itself, so Only(1, ...) allows no arguments at all.
void CommandRunner::Args::Only(size_t count, const char* usage) const {
    if (words.size() > count) throw CommandError(usage);
}

// For values that may hold blanks outside quotes, such as JSON. The index must be at least 1,
// because the end of the word before it marks where the cutting starts.
std::string CommandRunner::Args::Rest(size_t i) const {
    if (i >= words.size()) return {};
    if (i + 1 == words.size()) {
        // One word wholly in quotes loses them; quotes inside a word (JSON) stay as written.
        const std::string& raw = words[i].raw;
        // The quote after the first must be the last character. So "a b" gives a b, and "" gives
        // the empty string, but "a""b" is closed earlier and stays as written, and ["x","y"] does
        // not begin with a quote.
        bool quoted = raw.size() >= 2 && raw.front() == '"' && raw.find('"', 1) == raw.size() - 1;
        return quoted ? words[i].text : raw;
    }
    // Several words are cut from the line itself and not joined again, which keeps the blanks
    // between them as typed. In expect core PATH {"a": 1,  "b": 2} # note, braces do not hold
    // blanks, so the value is split into words; the cut from the end of PATH restores it, and
    // ending at the last word drops the comment.
    size_t begin = words[i - 1].end;
    while (begin < line.size() && IsBlank(line[begin]))
        ++begin;
    return std::string(line.substr(begin, words.back().end - begin));
}

// The host and both streams are held by reference and must outlive the runner.
CommandRunner::CommandRunner(Host& host, std::ostream& out, std::ostream& err)
    : host_(host)
    , out_(out)
    , err_(err) {}

// Built on the first call and shared by every runner, which is why a handler is given the runner
// to act on. Where several commands share one handler, as click and tap do, words[0] is what tells
// them apart. CommandList has its own rows, so a new command needs an entry in both.
const std::map<std::string, CommandRunner::Handler, std::less<>>& CommandRunner::Table() {
    static const std::map<std::string, Handler, std::less<>> table{
        {"tree", &CommandRunner::Tree},
        {"pages", &CommandRunner::Pages},
        {"navigate", &CommandRunner::Navigate},
        {"click", &CommandRunner::Input},
        {"toggle", &CommandRunner::Input},
        {"check", &CommandRunner::Input},
        {"uncheck", &CommandRunner::Input},
        {"tap", &CommandRunner::Input},
        {"set", &CommandRunner::Input},
        {"select", &CommandRunner::Input},
        {"key", &CommandRunner::Input},
        {"press", &CommandRunner::Input},
        {"release", &CommandRunner::Input},
        {"move", &CommandRunner::Input},
        {"cancel", &CommandRunner::Input},
        {"focus", &CommandRunner::Input},
        {"type", &CommandRunner::Input},
        {"leave", &CommandRunner::Input},
        {"dialog", &CommandRunner::Dialog},
        {"protocol", &CommandRunner::Protocol},
        {"toast", &CommandRunner::Toast},
        {"show", &CommandRunner::Show},
        {"prelaunch", &CommandRunner::Prelaunch},
        {"background", &CommandRunner::Background},
        {"core", &CommandRunner::Core},
        {"app", &CommandRunner::AppCommand},
        {"qualifier", &CommandRunner::Qualifier},
        {"titlebar", &CommandRunner::TitleBar},
        {"accent", &CommandRunner::Accent},
        {"window", &CommandRunner::WindowCommand},
        {"get", &CommandRunner::Get},
        {"expect", &CommandRunner::Expect},
        {"wait", &CommandRunner::Wait},
        {"idle", &CommandRunner::Idle},
        {"launches", &CommandRunner::Launches},
        {"quit",
         [](CommandRunner& r, const Args& a) {
             a.Only(1, "quit");
             // This only sets the flag: Run still pumps and flushes, and stopping is up to the
             // caller that reads QuitRequested().
             r.quit_ = true;
         }},
        {"help",
         [](CommandRunner& r, const Args& a) {
             a.Only(1, "help");
             r.out_ << CommandList();
         }},
    };
    return table;
}

// Though static, this needs the core: the roots a PATH may begin with are asked of it at each
// call, so the help names those the core really has.
std::string CommandRunner::CommandList() {
    // One command a line with what it does.
    static constexpr std::pair<const char*, const char*> kCommands[] = {
        {"tree [--all] [NAME]",
         "the visual tree: the window, then each open flyout or popup (--all: collapsed parts too)"},
        {"pages", "every frame with its page and navigation parameter"},
        {"navigate FRAME PAGE [DEVICE]", "shows the component's PAGE in FRAME, for that endpoint (its name or id)"},
        {"click NAME", "a click with the mouse's left button (a Hyperlink by its x:Name too)"},
        {"tap NAME", "a tap with a finger"},
        {"toggle NAME", "a click on a toggle switch or a toggle button"},
        {"check NAME", "clicks a check box or toggle button until it is checked"},
        {"uncheck NAME", "clicks a check box or toggle button until it is unchecked"},
        {"set NAME VALUE", "drags a slider to VALUE, or types VALUE over a text box's text and leaves it"},
        {"select NAME INDEX", "chooses the item at INDEX (from 0) of a list view or combo box"},
        {"key NAME KEY", "presses KEY (Enter, Space, Tab, Left, A, ...) on the element"},
        {"press NAME [mouse|right|touch|pen]", "a pointer goes down on the element"},
        {"release NAME", "the pointer comes up over the element"},
        {"move NAME", "the pointer moves over the element"},
        {"cancel NAME", "the system takes the pointer away"},
        {"focus NAME", "gives the element the keyboard focus"},
        {"type NAME TEXT", "types TEXT into a text box; the focus stays"},
        {"leave NAME", "the focus leaves a text box"},
        {"dialog", "the open dialog: its title, content and buttons"},
        {"dialog primary|secondary|close", "answers the open dialog with that button"},
        {"protocol PATH", "a protocol activation (cvnaudio:PATH)"},
        {"toast ARG", "a toast activation with ARG"},
        {"show ARG [force]", "the host shows the main page with ARG (\"\" for none)"},
        {"prelaunch ARG", "a prelaunch activation"},
        {"background ARG", "a background activation"},
        {"core get PATH", "a core value; an object's members with their values; a list of objects by name"},
        {"core list PATH", "an object's members with their values, one a line; a list of objects by name"},
        {"core set PATH VALUE", "changes a value as the driver would (a list or a record as JSON)"},
        {"core plug JACK", "plugs a jack: its endpoints appear"},
        {"core unplug JACK", "unplugs a jack: its endpoints go"},
        {"core add-device JSON", "adds an endpoint described as a scenario's device; prints its id"},
        {"core remove-device NAME", "removes an endpoint"},
        {"core suspend", "the audio service's connection goes away"},
        {"core resume", "the audio service's connection comes back"},
        {"core notify CODE VALUE [TEXT]", "a service event"},
        {"core fail PATH CODE",
         "the panel's calls of the member or method fail with CODE (0x80004005, E_FAIL, -2147467259; 0: no longer)"},
        {"core answer PATH [VALUE]", "a method's answer from now on (without VALUE: its own again)"},
        {"core changed PATH [NAME]", "the core raises a change notification without a change"},
        {"core calls", "the panel's calls on the core since the last core calls"},
        {"core thread on|off", "service and driver events on the core's own thread (off: the caller's)"},
        {"core enroll-rate N", "voice-enrollment units per 200 ms (0: counters only by core set)"},
        {"app dialog-flag on|off|get", "the App's speaker-tracking dialog flag"},
        {"app rpc-text", "the App's text for a failed service connection"},
        {"qualifier KEY VALUE", "a resource qualifier changes (Language, Contrast, ...)"},
        {"titlebar HEIGHT RIGHTINSET [LEFTINSET]", "the system's title bar changes its size"},
        {"accent R G B", "the system's accent colour changes"},
        {"window", "the window's theme, title bar and activations"},
        {"window close", "the user presses the close button (prints CloseAllowed=True|False)"},
        {"get NAME PROP", "an element's property"},
        {"expect NAME PROP VALUE", "fails unless the element's property reads VALUE (\"\" for an empty string)"},
        {"expect core PATH VALUE",
         "fails unless the core value reads VALUE (a string without its quotes, a list as JSON)"},
        {"wait MS", "what the core's thread raised arrives, then time passes (on a script's driven clock at once)"},
        {"idle", "what the core's thread raised arrives, and what waits on the dispatcher runs"},
        {"launches", "the URIs the panel launched"},
        {"help", "this list"},
        {"quit", "ends the program"},
    };
    static constexpr std::pair<const char*, const char*> kExamples[] = {
        {"click @\"Speakers\"", "the Speakers tile: their device page"},
        {"get @\"Mute Speakers\" IsChecked", "the main tab's mute box for the speakers"},
        {"set @\"Speakers Volume\" 0.5", "drags the speakers' volume slider"},
        {"get AudioOffloadPanel Visibility", "a collapsed panel, by its x:Name"},
        {"core get device[Speakers]", "every member of the speakers' endpoint with its value"},
        {"core get platform.PlaybackDevices", "the playback endpoints by name"},
    };
    // Two passes: the first finds the longest left column, the second pads each row to two blanks
    // beyond it. With a longest entry of 10 characters, one of 4 gets 8 blanks. Each table is
    // measured by itself, so long commands do not push the examples to the right. The parameter is
    // auto& because the tables are arrays of different lengths.
    auto lines = [](auto& rows) {
        size_t width = 0;
        for (auto [first, second] : rows)
            width = std::max(width, std::string_view(first).size());
        std::string text;
        for (auto [first, second] : rows)
            text += "  " + std::string(first) + std::string(width + 2 - std::string_view(first).size(), ' ') + second +
                    "\n";
        return text;
    };
    std::string roots;
    auto names = CoreControl()->Roots();
    // The separator goes before each name but the first, so none is left at the end.
    for (uint32_t i = 0; i < names->Size(); ++i)
        roots += (i ? ", " : "") + names->GetAt(i).ToUtf8();
    // Inside the raw strings line breaks and leading blanks are printed as they stand, so
    // indenting them with the code would change the help.
    return "commands:\n" + lines(kCommands) + R"(
VALUE as get prints it: "" an empty string, null a value that is not there, a number in its
      shortest form; expect compares numbers as numbers (0.50 is 0.5), true and True alike.
NAME  an element: its x:Name, or @Text (@"with blanks") for the text or accessible name it shows;
      #N for the N-th match (@Mute#2), [N] for an item container (PlaybackDevicesPageListView[0]),
      '/' to look inside the element before it (PlaybackDeviceList/MuteCheckBox). Where a text
      matches several elements, the first that takes the command is meant (a control for click).
      @Text sees only shown elements: tree --all lists the collapsed ones too; reach one by its
      x:Name (get AudioOffloadPanel Visibility).
PATH  a core value or object, beginning with one of
      )" + roots +
           R"(
      then .Member, and [N] for an item (device[Speakers].Volume, platform.PlaybackDevices[0].Name).
      A [...] holds its blanks, in a PATH and a NAME alike: core set device[Line In].Volume 0.5.
examples on the built-in desktop:
)" + lines(kExamples);
}

// Failures that derive from std::exception, and those of the platform, end as an error line and a
// false result, so a script can go on with its next line.
bool CommandRunner::Run(std::string_view line) {
    bool ok = true;
    try {
        // The line is split inside the try, so an unclosed quote is reported like any other
        // failure. Args only views the line, while its words are copies.
        Args args{line, SplitWords(line)};
        // A blank line or a pure comment succeeds at once, without a pump or a flush.
        if (args.words.empty()) return true;
        // The lookup uses the text, so case matters and a command written in quotes is still
        // found.
        auto it = Table().find(args.words[0].text);
        if (it == Table().end()) throw CommandError("unknown command " + args.words[0].text + " (try help)");
        it->second(*this, args);
    } catch (const CommandError& e) {
        err_ << "error: " << e.what() << '\n';
        ok = false;
    } catch (const Platform::Exception& e) {
        // A platform failure also carries a result code, which is printed before its message.
        err_ << "error: " << ResultText(e.HResult()) << " " << e.Message().ToUtf8() << '\n';
        ok = false;
    } catch (const std::exception& e) {
        err_ << "error: " << e.what() << '\n';
        ok = false;
    }
    // Whatever the command set going on the UI thread has run before the next one.
    try {
        // This happens after a failed command too, since it may have posted work before it threw.
        // An exception from that work counts against this line, so one command can print two
        // errors.
        host_.Pump();
    } catch (const std::exception& e) {
        err_ << "error: " << e.what() << '\n';
        ok = false;
    }
    // The flag is set but not cleared, so one failure marks the whole run, whatever succeeds
    // later.
    if (!ok) failed_ = true;
    // Both streams are flushed after each command, so whoever reads them through a pipe sees its
    // output before the next line runs.
    err_.flush();
    out_.flush();
    return ok;
}

} // namespace CvnHost
