// The README's cvn-host section and the program's help as a newcomer reads them: each example
// runs as it stands, and the command table names every command the help lists.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/HostFixture.h"
#include "support/HostProgram.h"

namespace {

using CvnTest::Lines;
using CvnTest::RunHostProgram;

// Read from the source tree when the test runs. A file that cannot be opened gives an empty
// string, which leaves the sections empty and trips the size assertions in the tests instead of
// letting their loops pass over nothing.
std::string Readme() {
    std::ifstream f(std::string(CVN_SOURCE_DIR) + "/README.md");
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The README's section under heading, up to the next one.
std::string ReadmeSection(const std::string& heading = "## Running cvn-host") {
    std::string text = Readme();
    auto begin = text.find(heading + "\n");
    if (begin == std::string::npos) return {};
    // The blank after the two signs matters: a "### " line does not match, so subsections stay
    // inside their section, and TableRows finds the scenario headings there.
    auto end = text.find("\n## ", begin + 1);
    return text.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// The section's indented lines: shell lines that start the program, and command lines.
std::vector<std::string> Examples(const std::string& section) {
    // Four blanks are what Markdown takes for a code block. They are cut off, and any deeper
    // indentation stays part of the example.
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
            // The first run of two blanks after the indent ends the column: in "  idle   waits" it
            // is found at 6, and 6 - 2 = 4 characters give "idle". With no such run the rest of
            // the line is taken. A continuation line indented by four blanks would yield an empty
            // entry, so a row has to stay on one line.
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
    // The replacement does not look at what it overwrites: the caller must pass a line that begins
    // with the program's path. The quotes keep a build folder with blanks in its name as one word.
    line.replace(0, program.size(), std::string("'") + CVN_BIN_DIR + "/cvn-host'");
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("cvn-readme-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The example goes into a file so that its own quotes need no second escaping. The temporary
    // stream is closed at the end of this statement, before bash opens the script.
    std::ofstream(dir / "example.sh") << line << '\n';
    int raw = std::system(("cd '" + dir.string() + "' && bash example.sh >out 2>err").c_str());
    CvnTest::HostProgramResult r;
    // std::system returns a wait status, not the exit code itself; -1 stands for a shell that did
    // not exit normally.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    auto read = [&](const char* name) {
        std::ifstream f(dir / name);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    };
    // Both files must be read before the folder is removed below.
    r.out = read("out");
    r.err = read("err");
    std::filesystem::remove_all(dir);
    return r;
}

// A row of a table in a section: its cells, and the scenario of the "### `NAME`" heading above it
// (empty: the built-in desktop).
struct TableRow {
    // Holds the complete option, such as "--scenario laptop", ready to be passed to the program.
    std::string scenario;
    std::vector<std::string> cells;
};

std::vector<TableRow> TableRows(const std::string& section) {
    std::vector<TableRow> rows;
    std::string scenario;
    auto lines = Lines(section);
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.rfind("### `", 0) == 0) scenario = line.substr(5, line.find('`', 5) - 5);
        // A header is known by the line after it. The "|---" line itself needs no test, since it
        // does not begin with "| ".
        bool header = i + 1 < lines.size() && lines[i + 1].rfind("|---", 0) == 0;
        if (line.rfind("| ", 0) != 0 || header) continue;
        // Above the first heading the name is empty and this gives an option without a value, so a
        // table with no such heading must not use the field; the flows test takes the scenario
        // from a cell instead.
        TableRow row{scenario == "desktop" ? "" : "--scenario " + scenario, {}};
        // Here at stands just after a bar. In "| a | b |" it starts at 1, the next " |" is at 3
        // and the cell is the 3 - 1 - 1 = 1 character at 2; then at is 5 and gives "b". A cell
        // that itself contains " |" would be split there.
        for (size_t at = 1; at < line.size();) {
            size_t end = line.find(" |", at);
            if (end == std::string::npos) break;
            row.cells.push_back(line.substr(at + 1, end - at - 1));
            at = end + 2;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The spans in backticks of a cell.
std::vector<std::string> Quoted(const std::string& cell) {
    std::vector<std::string> spans;
    // Text between spans is dropped, and a backtick without a partner ends the search with the
    // spans found so far.
    for (size_t at = cell.find('`'); at != std::string::npos;) {
        size_t end = cell.find('`', at + 1);
        if (end == std::string::npos) break;
        spans.push_back(cell.substr(at + 1, end - at - 1));
        at = cell.find('`', end + 1);
    }
    return spans;
}

// Each span becomes one command line in the order of the cell, so the cell can carry prose between
// its commands.
std::string ScriptOf(const std::string& cell) {
    std::string script;
    for (auto& line : Quoted(cell))
        script += line + "\n";
    return script;
}

// The check runs both ways: what a row names must be shown, and a page shown in a frame must be
// named by the row. The window's own page may be left out.
TEST(HostReadmeTest, EachRowOfThePageTablesShowsItsPagesFromTheStart) {
    auto rows = TableRows(ReadmeSection("## Where each page lives"));
    ASSERT_GE(rows.size(), 11u) << "a table per scenario";
    for (auto& row : rows) {
        ASSERT_EQ(row.cells.size(), 3u) << row.cells.front();
        SCOPED_TRACE(row.scenario + " " + row.cells[0]);
        auto r = RunHostProgram(row.scenario, ScriptOf(row.cells[2]) + "pages\ntree\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
        // What pages lists: the window's page, then each frame's.
        std::string window;
        std::set<std::string> frames;
        for (auto& line : Lines(r.out)) {
            auto colon = line.find(": ");
            // The output of tree follows that of pages, so lines are picked by shape: a leading
            // '#' or '(' and a colon with a blank.
            if (colon == std::string::npos || (line[0] != '#' && line[0] != '(')) continue;
            // The first word after the colon: "#MainContentFrame: AudioDevicePage device Speakers"
            // gives AudioDevicePage. If that word is "(no", the frame is not counted as showing a
            // page.
            std::string page = line.substr(colon + 2, line.find(' ', colon + 2) - colon - 2);
            if (line.rfind("(window): ", 0) == 0)
                window = page;
            else if (page != "(no")
                frames.insert(page);
        }
        std::set<std::string> pages;
        for (auto& name : Quoted(row.cells[1])) {
            if (name.ends_with("Page")) {
                pages.insert(name);
                EXPECT_TRUE(frames.count(name) || name == window) << name << " is not shown\n" << r.out;
            } else {
                // A dialog or a flyout, by the x:Name the tree shows it with.
                bool shown = r.out.find("#" + name + " ") != std::string::npos ||
                             r.out.find("#" + name + "\n") != std::string::npos;
                // The blank or newline required after the name keeps a longer name with the same
                // beginning from counting as a match.
                EXPECT_TRUE(shown) << name << " is not shown";
            }
        }
        for (auto& page : frames)
            EXPECT_TRUE(pages.count(page)) << "the row does not name " << page;
    }
}

TEST(HostReadmeTest, EachFlowOnTheClockEndsWithinTheWaitsItsRowGives) {
    auto rows = TableRows(ReadmeSection("## Flows that take time"));
    ASSERT_GE(rows.size(), 3u);
    for (auto& row : rows) {
        ASSERT_EQ(row.cells.size(), 4u) << row.cells.front();
        SCOPED_TRACE(row.cells[0]);
        auto scenario = Quoted(row.cells[1]);
        ASSERT_EQ(scenario.size(), 1u);
        // The second cell holds exactly one quoted scenario and the fourth the script, waits
        // included; the script is run as written, with nothing appended.
        auto r = RunHostProgram(scenario[0] == "desktop" ? "" : "--scenario " + scenario[0], ScriptOf(row.cells[3]));
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
    }
}

TEST(HostReadmeTest, EachExampleOfTheReadmeRunsAsItStands) {
    auto examples = Examples(ReadmeSection());
    ASSERT_GE(examples.size(), 2u) << "the README's cvn-host section and its examples";
    for (auto& example : examples) {
        SCOPED_TRACE(example);
        // A command line gets a program of its own, so no example can lean on the state left by
        // the one before it.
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
    // Runs until no escaped bar is left, so "a\|b" reads "a|b" as the help prints it.
    for (size_t at; (at = table.find("\\|")) != std::string::npos;)
        table.replace(at, 2, "|");

    for (auto& command : commands) {
        EXPECT_EQ(command.find(", "), std::string::npos) << "one command a line: " << command;
        // The backticks are part of the search: a command must fill a whole span, and a longer
        // command that merely begins with it does not count.
        EXPECT_NE(table.find("`" + command + "`"), std::string::npos) << command << " is not in the README's table";
    }
}

TEST(HostReadmeTest, EachExampleOfTheHelpRunsOnTheBuiltInDesktop) {
    auto help = RunHostProgram("", "help\n");
    // The heading has to match a line of the help exactly; otherwise the list is empty and the
    // assertion below stops the test.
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
