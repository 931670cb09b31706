/*
 * Turns the argument vector into a HostOptions in one left-to-right pass and supplies the text for
 * --help. An option that takes a value consumes the following argument as it is matched, while a
 * flag just sets its bool. Bad input leaves by std::invalid_argument, so a caller gets a complete
 * result or none.
 */
#include "HostOptions.h"

#include <stdexcept>
#include <string_view>

namespace CvnHost {

HostOptions ParseHostOptions(int argc, const char* const* argv) {
    HostOptions o;
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Moves i onto the argument it returns, so the loop does not read that one as an option:
        // with "--script --trace" the script is named "--trace" and tracing stays off.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::invalid_argument(std::string(a) + " needs a value");
            return argv[++i];
        };
        if (a == "--scenario")
            o.scenario = value();
        else if (a == "--script")
            o.script = value();
        else if (a == "--theme") {
            o.theme = value();
            // Reached only when the option is given, so an empty theme in the result still means
            // that none was asked for.
            if (o.theme != "light" && o.theme != "dark") throw std::invalid_argument("--theme takes light or dark");
        } else if (a == "--trace")
            o.trace = true;
        else if (a == "--protocol")
            o.protocol = value();
        else if (a == "--toast")
            o.toast = value();
        else if (a == "--census")
            o.census = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else
            throw std::invalid_argument("unknown option " + std::string(a));
    }
    // Tested after the loop, so the order of the two does not matter. An empty argument still
    // counts as given, because the optional then holds a value.
    if (o.protocol && o.toast) throw std::invalid_argument("--protocol and --toast are two ways to start: give one");
    return o;
}

std::string HostUsage() {
    return R"(usage: cvn-host [--scenario NAME|FILE] [--script FILE] [--trace] [--theme light|dark]
                [--protocol PATH | --toast ARG] [--census]

Starts the audio control panel in a headless window on the audio core stand-in and runs
commands, one a line, from FILE or standard input ('#' starts a comment). With no input it
prints the main page's tree and exits. Commands from a file or a pipe run on a driven clock (time
moves only with 'wait'); at a terminal the clock is real.

  --scenario NAME|FILE  the core's state: desktop (built in), laptop, halvor, ulv, unsupported, or a file;
                        for the effect pages: pelora, zint, kemora, vendors, microphones, sulmar
  --script FILE         commands from FILE
  --trace               print the component's log lines on standard error
  --theme light|dark    the application's theme, before the first page
  --protocol PATH       start by a protocol activation with that path
  --toast ARG           start by a toast activation with that argument
  --census              after quit, print DllCanUnloadNow's answer and each object of the
                        component still alive ("census: alive CLASS")

The exit status is 1 when a command failed (it printed 'error: ...' on standard error), 2 when
an option is wrong or the scenario does not load (then nothing runs), else 0.
Type 'help' at the prompt for the commands.
)";
}

} // namespace CvnHost
