// The markup of every page and control declares its connected elements in ascending connection
// id: the ids are the elements' numbers in document order, which is also the keyboard focus order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The connection ids of a markup file in document order, comments left out; and the same without
// the data templates, with each template's ids apart.
struct Ids {
    std::vector<int> all, page;
    std::vector<std::vector<int>> templates;
};
std::vector<int> IdsIn(const std::string& markup) {
    static const std::regex id("x:ConnectionId=\"(\\d+)\"");
    std::vector<int> ids;
    for (std::sregex_iterator m(markup.begin(), markup.end(), id), end; m != end; ++m)
        ids.push_back(std::stoi((*m)[1]));
    return ids;
}
Ids ConnectionIds(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    std::string markup = std::regex_replace(text.str(), std::regex("<!--[\\s\\S]*?-->"), "");
    static const std::regex templ("<DataTemplate[\\s\\S]*?</DataTemplate>");
    Ids ids{IdsIn(markup), IdsIn(std::regex_replace(markup, templ, "")), {}};
    for (std::sregex_iterator m(markup.begin(), markup.end(), templ), end; m != end; ++m)
        ids.templates.push_back(IdsIn(m->str()));
    return ids;
}

// The places where an id does not follow the one before it.
std::string OutOfOrder(const std::vector<int>& ids) {
    std::string out;
    for (size_t i = 1; i < ids.size(); ++i)
        if (ids[i] <= ids[i - 1]) out += " " + std::to_string(ids[i]) + " after " + std::to_string(ids[i - 1]) + ";";
    return out;
}

// Markup whose numbers are not yet in document order, each with what holds it back: in document
// order a container numbered n that holds an element numbered m also holds every element numbered
// between them.
const std::map<std::string, std::string> kNotYetInOrder = {
    // Numbered elements whose numbering forces a nesting that hides or disables what must show.
    {"AudioDevicePage.xaml", "the mic boost area would hold the impedance and effect frames"},
    {"AudioSettingsPage.xaml", "the multi-stream area would hold, and disable, the jack configuration"},
    {"BrillaneRenderPage.xaml", "the preset list's items are numbered after the depth choice"},
    {"CvnGen5MicBssPage.xaml", "the always-present enrollment area is numbered between a panel and its contents"},
    {"CvnMicBssPage.xaml", "the first of each pair of alternate panels would hold the second"},
    {"CvnMicPage.xaml", "the noise-suppression check box is numbered inside the far-field panel"},
    {"CvnRenderPage.xaml", "the equaliser section would hold the environment, loudness and pitch sections"},
    {"Gen4MicMavetPage.xaml", "the AI-mode panel would hold the beam-forming panel it alternates with"},
    {"HalvorSpeakerTestPage.xaml", "the room correction's container would hold the speaker lines"},
    {"PeloraZintRenderPage.xaml", "the harmonic-tuning area would hold the equaliser area"},
    {"SpeakerTestPage.xaml", "the room correction's container would hold the speaker lines"},
    {"UlvMainPage.xaml", "the RS5 layout area would hold the non-RS5 one it alternates with"},
    // Elements numbered by this code alone: in order only by numbering the code's elements anew.
    {"ToneListenGraph.xaml", "the plot panel is numbered before the bars it holds"},
};

TEST(MarkupOrderTest, EveryMarkupDeclaresItsElementsInAscendingConnectionId) {
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(CVN_SOURCE_DIR) / "component")) {
        if (entry.path().extension() != ".xaml") continue;
        ++files;
        const std::string name = entry.path().filename().string();
        auto ids = ConnectionIds(entry.path());
        // Either every id in document order, or a data template's elements numbered apart, after
        // the page's.
        std::string outOfOrder = OutOfOrder(ids.all);
        if (!outOfOrder.empty()) {
            std::string apart = OutOfOrder(ids.page);
            for (const auto& t : ids.templates) {
                apart += OutOfOrder(t);
                if (!t.empty() && !ids.page.empty() && t.front() < ids.page.back())
                    apart += " template " + std::to_string(t.front()) + " inside the page's numbers;";
            }
            if (apart.empty()) outOfOrder.clear();
        }
        if (kNotYetInOrder.count(name)) {
            EXPECT_FALSE(outOfOrder.empty()) << name << " is in order now: take it off the list";
            continue;
        }
        EXPECT_TRUE(outOfOrder.empty()) << name << ":" << outOfOrder;
    }
    EXPECT_GT(files, 0) << "no markup found";
}

} // namespace
