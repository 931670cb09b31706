// The README's cvn-host section and the program's help as a newcomer reads them: each example
// runs as it stands, and the command table names every command the help lists.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/HostFixture.h"
#include "support/HostProgram.h"

namespace {

using CvnTest::Lines;
using CvnTest::RunHostProgram;

std::string ReadmeSection() {
    std::ifstream f(std::string(CVN_SOURCE_DIR) + "/README.md");
    std::stringstream s;
    s << f.rdbuf();
    std::string text = s.str();
    auto begin = text.find("## Running cvn-host");
    if (begin == std::string::npos) return {};
    auto end = text.find("\n## ", begin + 1);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The section's indented lines: shell lines that start the program, and command lines.
std::vector<std::string> Examples(const std::string& section) {
    std::vector<std::string> examples;
    for (auto& line : Lines(section))
        if (line.rfind("    ", 0) == 0) examples.push_back(line.substr(4));
    return examples;
}

// What help prints as two columns (the command or example, then what it does), below heading.
std::vector<std::string> HelpColumn(const std::string& help, const std::string& heading) {
    std::vector<std::string> first;
    bool in = false;
    for (auto& line : Lines(help)) {
        if (line == heading) {
            in = true;
        } else if (in && line.rfind("  ", 0) == 0) {
            first.push_back(line.substr(2, line.find("  ", 2) - 2));
        } else if (in) {
            break;
        }
    }
    return first;
}

// A shell line from the README, with the program where this build put it.
CvnTest::HostProgramResult RunShellLine(std::string line) {
    const std::string program = "build/default/bin/cvn-host";
    line.replace(0, program.size(), std::string("'") + CVN_BIN_DIR + "/cvn-host'");
    auto dir = std::filesystem::temp_directory_path() / ("cvn-readme-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "example.sh") << line << '\n';
    int raw = std::system(("cd '" + dir.string() + "' && bash example.sh >out 2>err").c_str());
    CvnTest::HostProgramResult r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto read = [&](const char* name) {
        std::ifstream f(dir / name);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    r.out = read("out");
    r.err = read("err");
    std::filesystem::remove_all(dir);
    return r;
}

TEST(HostReadmeTest, EachExampleOfTheReadmeRunsAsItStands) {
    auto examples = Examples(ReadmeSection());
    ASSERT_GE(examples.size(), 2u) << "the README's cvn-host section and its examples";
    for (auto& example : examples) {
        SCOPED_TRACE(example);
        auto r = example.rfind("build/default/bin/cvn-host", 0) == 0 ? RunShellLine(example)
                                                                     : RunHostProgram("", example + "\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
    }
}

TEST(HostReadmeTest, TheHelpListsOneCommandALineAndTheReadmesTableNamesEach) {
    auto help = RunHostProgram("", "help\n");
    ASSERT_EQ(help.status, 0) << help.err;
    auto commands = HelpColumn(help.out, "commands:");
    ASSERT_FALSE(commands.empty()) << help.out;

    // The table as it reads, without the escapes a table needs for '|'.
    std::string table;
    for (auto& line : Lines(ReadmeSection()))
        if (line.rfind("| `", 0) == 0) table += line + "\n";
    for (size_t at; (at = table.find("\\|")) != std::string::npos;)
        table.replace(at, 2, "|");

    for (auto& command : commands) {
        EXPECT_EQ(command.find(", "), std::string::npos) << "one command a line: " << command;
        EXPECT_NE(table.find("`" + command + "`"), std::string::npos) << command << " is not in the README's table";
    }
}

TEST(HostReadmeTest, EachExampleOfTheHelpRunsOnTheBuiltInDesktop) {
    auto help = RunHostProgram("", "help\n");
    auto examples = HelpColumn(help.out, "examples on the built-in desktop:");
    ASSERT_FALSE(examples.empty()) << help.out;
    for (auto& example : examples) {
        SCOPED_TRACE(example);
        auto r = RunHostProgram("", example + "\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

} // namespace
