#pragma once
// cvn-host's command line.
#include <optional>
#include <string>

namespace CvnHost {

struct HostOptions {
    std::string scenario;                // --scenario NAME|FILE; empty: the built-in desktop
    std::string script;                  // --script FILE; empty: standard input
    bool trace = false;                  // --trace
    std::string theme;                   // --theme light|dark; empty: the application's default
    std::optional<std::string> protocol; // --protocol PATH: start by that activation
    std::optional<std::string> toast;    // --toast ARG
    bool census = false;                 // --census: list the component's objects left after quit
    bool help = false;                   // --help
};

// Raises std::invalid_argument, naming the option, for anything it does not know or an option
// that lacks its value.
HostOptions ParseHostOptions(int argc, const char* const* argv);

// What --help prints.
std::string HostUsage();

} // namespace CvnHost
