#pragma once
// cvn-host as a person runs it: the built program with its arguments and standard input, in a
// folder of its own; what it printed and its exit status.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace CvnTest {

struct HostProgramResult {
    int status = -1;
    std::string out, err;
};

// Runs cvn-host with the arguments (already quoted for the shell) and input as its standard input.
// With oneStream, both output streams go to one file (out), as to a terminal or a pipe.
inline HostProgramResult RunHostProgramOn(const std::string& arguments, const std::string& input, bool oneStream) {
    auto read = [](const std::filesystem::path& p) {
        std::ifstream f(p);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    auto dir = std::filesystem::temp_directory_path() / ("cvn-host-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "in") << input;
    std::string command = std::string("cd '") + dir.string() + "' && '" + CVN_BIN_DIR + "/cvn-host' " + arguments +
                          (oneStream ? " <in >out 2>&1" : " <in >out 2>err");
    int raw = std::system(command.c_str());
    HostProgramResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = read(dir / "out");
    r.err = read(dir / "err");
    std::filesystem::remove_all(dir);
    return r;
}

inline HostProgramResult RunHostProgram(const std::string& arguments, const std::string& input) {
    return RunHostProgramOn(arguments, input, false);
}

} // namespace CvnTest
