// The English texts: a key given twice would let the later text win unseen, and a key the
// component uses without a text shows the key itself to the user.
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

const fs::path& StringsFile() {
    static const fs::path file = fs::path(CVN_SOURCE_DIR) / "audiocore" / "strings" / "en-US.json";
    return file;
}

} // namespace

TEST(EnglishStringsTest, EachKeyIsGivenOnce) {
    std::map<std::string, int> seen;
    int depth = 0;
    auto text = ReadFile(StringsFile());
    ASSERT_FALSE(text.empty()) << StringsFile();
    auto parsed = nlohmann::json::parse(text, [&](int, nlohmann::json::parse_event_t event, nlohmann::json& value) {
        if (event == nlohmann::json::parse_event_t::object_start) ++depth;
        if (event == nlohmann::json::parse_event_t::object_end) --depth;
        if (event == nlohmann::json::parse_event_t::key && depth == 1) ++seen[value.get<std::string>()];
        return true;
    });
    EXPECT_TRUE(parsed.is_object());
    for (auto& [key, count] : seen)
        EXPECT_EQ(count, 1) << key << " is given " << count << " times";
}

TEST(EnglishStringsTest, EveryKeyTheComponentNamesHasAText) {
    auto strings = nlohmann::json::parse(ReadFile(StringsFile()));
    const std::regex key(R"(IDS_[A-Z0-9_]*[A-Z0-9])");
    std::set<std::string> missing;
    size_t named = 0;
    for (auto& entry : fs::recursive_directory_iterator(fs::path(CVN_SOURCE_DIR) / "component")) {
        auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".xaml" && ext != ".cpp" && ext != ".h")) continue;
        auto text = ReadFile(entry.path());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), key); it != std::sregex_iterator(); ++it) {
            ++named;
            if (!strings.contains(it->str())) missing.insert(it->str() + " (" + entry.path().filename().string() + ")");
        }
    }
    EXPECT_GT(named, 0u);
    for (auto& m : missing)
        ADD_FAILURE() << "no English text for " << m;
}
