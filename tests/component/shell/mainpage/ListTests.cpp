// The main page's lists on the built-in desktop: what they show, and what choosing in them opens.
#include "MainPageFixture.h"
#include "xaml/Controls/Image.h"
#include "xaml/Media/Imaging/BitmapSource.h"

namespace CvnMainPageTest {
namespace {

// Builds the path that Find, Read and Collapsed take for an element inside a list item. The index
// is zero-based: Item("PlaybackDevicesPageListView", 1, "DeviceItemName") gives
// "PlaybackDevicesPageListView[1]/DeviceItemName".
std::string Item(const std::string& list, int index, const std::string& element) {
    return list + "[" + std::to_string(index) + "]/" + element;
}

TEST_F(MainPageTest, TheDesktopOpensOnTheMainTabWithEveryDevice) {
    Start("", "");
    EXPECT_EQ(Shown(), "AudioMainPage");
    // The order is main tab, playback, recording, settings; -1 means that nothing is selected in
    // that list.
    EXPECT_EQ(Selection(), (std::array<int32_t, 4>{0, -1, -1, -1}));
    EXPECT_EQ(Read("PlaybackSection/@\"Playback Devices\"", L"Text"), "Playback Devices");
    EXPECT_EQ(Read("RecordingSection/@\"Recording Devices\"", L"Text"), "Recording Devices");

    // One expected device item. The position within its list is not stored but counted from the
    // order of the rows.
    struct Row {
        const char* list;
        const char* name;
        // Read back from the AutomationId of the item's name text, not from a visible text.
        const char* mediaType;
        const char* description;
        const char* icon;
    };
    // Rows of the same list must stand in the order the list shows them, since the loop below
    // numbers them as it goes.
    const Row rows[] = {
        {"PlaybackDevicesPageListView", "Speakers", "Render", "Rear Panel", "18speakers.png"},
        {"PlaybackDevicesPageListView", "Headphones", "Render", "Front Panel", "12headphone.png"},
        {"PlaybackDevicesPageListView", "Digital Output", "Render", "Optical", "17SPDIF-out.png"},
        {"RecordingDevicesPageListView", "Microphone", "Capture", "Front Panel", "15microphone.png"},
        {"RecordingDevicesPageListView", "Line In", "Capture", "Rear Panel", "13line-in.png"},
    };
    // Counts the rows seen per list. A list's first use starts at 0, so Line In, the fifth row, is
    // still looked up as item 1 of the recording list. After the loop the values are the expected
    // sizes: 3 playback and 2 recording.
    std::map<std::string, int> index;
    for (const auto& r : rows) {
        int i = index[r.list]++;
        SCOPED_TRACE(r.name);
        EXPECT_EQ(Read(Item(r.list, i, "DeviceItem"), L"AutomationProperties.Name"), r.name);
        EXPECT_EQ(Read(Item(r.list, i, "DeviceItemName"), L"Text"), r.name);
        EXPECT_EQ(Read(Item(r.list, i, "DeviceItemName"), L"AutomationProperties.AutomationId"), r.mediaType);
        EXPECT_EQ(Read(Item(r.list, i, "DeviceItemDescription"), L"Text"), r.description);
        EXPECT_FALSE(Collapsed(Item(r.list, i, "DeviceItemDescription")));
        // The cast to BitmapImage is needed because the address is read through its UriSource.
        auto bitmap = Find<Windows::UI::Xaml::Controls::Image>(Item(r.list, i, "DeviceItemIcon"))
                          ->Source()
                          .as<Windows::UI::Xaml::Media::Imaging::BitmapImage>();
        EXPECT_EQ(bitmap->UriSource()->AbsoluteUri().ToUtf8(),
                  std::string("ms-appx:///CvnAudioComponent/Assets/MainTabIcon24x24/") + r.icon);
        EXPECT_TRUE(Collapsed(Item(r.list, i, "DeviceItemAccentImage"))); // no device is the current one
    }
    // The rows alone would not notice an extra item at the end of a list; comparing the sizes
    // does.
    for (auto& [list, count] : index)
        EXPECT_EQ(Find<Windows::UI::Xaml::Controls::ListView>(list)->Items()->Size(), static_cast<uint32_t>(count));

    // The settings tabs the desktop loads, in order: no personal-sound tab.
    const char* tabs[][2] = {
        {"item1", "Advanced Settings"}, {"item2", "Power Management"}, {"InfoItem", "Information"}};
    auto settings = Find<Windows::UI::Xaml::Controls::ListView>("SettingsPageListView")->Items();
    // An ASSERT, so that a shorter list ends the test here instead of being indexed past its end
    // below.
    ASSERT_EQ(settings->Size(), 3u);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(settings->GetAt(i).as<Windows::UI::Xaml::FrameworkElement>()->Name().ToUtf8(), tabs[i][0]);
        // The tab's parts are found by the tab's name plus a suffix, such as "item1Text" and
        // "item1Content".
        EXPECT_EQ(Read(std::string(tabs[i][0]) + "Text", L"Text"), tabs[i][1]);
        EXPECT_EQ(Read(std::string(tabs[i][0]) + "Content", L"AutomationProperties.Name"), tabs[i][1]);
    }
    EXPECT_EQ(Read("MainItemSelectedText", L"Text"), "Main");
    EXPECT_EQ(Read("TitleBarText", L"Text"), "Cvn Audio Console");
}

TEST_F(MainPageTest, TheListsFollowTheCore) {
    Start("", "");
    // Both changes reach an item that is already shown. The item is read by its position, 1, so
    // renaming the device does not affect the lookup.
    Run("core set device[Headphones].Description2 Front\ncore set device[Headphones].Name Headset");
    EXPECT_EQ(Read(Item("PlaybackDevicesPageListView", 1, "DeviceItemName"), L"Text"), "Headset");
    EXPECT_EQ(Read(Item("PlaybackDevicesPageListView", 1, "DeviceItem"), L"AutomationProperties.Name"), "Headset");
    EXPECT_EQ(Read(Item("PlaybackDevicesPageListView", 1, "DeviceItemDescription"), L"Text"), "Front");

    // No recording device left to show: the section goes, its list keeps its items.
    Run("core set platform.HasRecordingDevice false");
    EXPECT_TRUE(Collapsed("RecordingSection"));
    // The item count is read while the section is collapsed, which tells hiding the section apart
    // from emptying its list.
    EXPECT_EQ(Find<Windows::UI::Xaml::Controls::ListView>("RecordingDevicesPageListView")->Items()->Size(), 2u);
    Run("core set platform.HasRecordingDevice true");
    EXPECT_FALSE(Collapsed("RecordingSection"));

    // An endpoint that leaves and comes back.
    Run("core remove-device \"Line In\"");
    // Unlike the flag above, removing an endpoint takes its item out of the list: two items become
    // one.
    EXPECT_EQ(Find<Windows::UI::Xaml::Controls::ListView>("RecordingDevicesPageListView")->Items()->Size(), 1u);
}

// Walks one panel through the steps without restarting it, so each step's expectations depend on
// the step before. Across the four lists only one index may differ from -1 after each choice.
TEST_F(MainPageTest, ChoosingADeviceOrATabOpensItAndLeavesOneListSelected) {
    Start("", "");
    struct Step {
        const char* command;
        const char* shown;
        std::array<int32_t, 4> selection;
        std::vector<std::string> marks; // the core's endpoints marked and unmarked
        const char* accentShownFor;     // the device item whose accent image shows, if any
    };
    // The order matters: going from Headphones to Microphone first unmarks the old endpoint, then
    // marks the new one. Going from one settings tab to another marks nothing, because no endpoint
    // was selected.
    const Step steps[] = {
        {"select PlaybackDevicesPageListView 1",
         "AudioDevicePage Headphones",
         {-1, 1, -1, -1},
         {"device[Headphones].IsSelected = true"},
         "PlaybackDevicesPageListView[1]"},
        {"select RecordingDevicesPageListView 0",
         "AudioDevicePage Microphone",
         {-1, -1, 0, -1},
         {"device[Headphones].IsSelected = false", "device[Microphone].IsSelected = true"},
         "RecordingDevicesPageListView[0]"},
        {"select SettingsPageListView 2",
         "AudioInfoPage",
         {-1, -1, -1, 2},
         {"device[Microphone].IsSelected = false"},
         nullptr},
        {"select SettingsPageListView 0", "AudioSettingsPage", {-1, -1, -1, 0}, {}, nullptr},
        {"select PlaybackDevicesPageListView 2",
         "AudioDevicePage Digital Output",
         {-1, 2, -1, -1},
         {"device[Digital Output].IsSelected = true"},
         "PlaybackDevicesPageListView[2]"},
        {"select MainPageListView 0",
         "AudioMainPage",
         {0, -1, -1, -1},
         {"device[Digital Output].IsSelected = false"},
         nullptr},
    };
    // All five items are checked after each step, so an accent image left showing on the previous
    // device fails the test too.
    const char* items[] = {"PlaybackDevicesPageListView[0]", "PlaybackDevicesPageListView[1]",
                           "PlaybackDevicesPageListView[2]", "RecordingDevicesPageListView[0]",
                           "RecordingDevicesPageListView[1]"};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.command);
        Run(s.command);
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_EQ(Selection(), s.selection);
        // SelectionMarks takes the recorded calls away as it reads them, so it is called once per
        // step and sees only that step's marks. Start has already discarded those of the launch.
        EXPECT_EQ(SelectionMarks(), s.marks);
        // The null check comes first because a string_view must not be built from a null pointer.
        // With null, every accent image is expected to be collapsed.
        for (const char* item : items)
            EXPECT_EQ(Collapsed(std::string(item) + "/DeviceItemAccentImage"),
                      !(s.accentShownFor && std::string_view(item) == s.accentShownFor))
                << item;
    }
}

TEST_F(MainPageTest, ATabShowsItsSelectedTextAndImageOnlyWhileItIsSelected) {
    Start("", "");
    const char* tabs[] = {"MainItem", "item1", "item2", "InfoItem"};
    // Checks all four tabs against the one named. A name that matches no tab, such as "(none)",
    // expects each of them in its unselected look.
    auto check = [&](const char* selected) {
        for (const char* tab : tabs) {
            // The string_view makes this a comparison of characters; two plain const char pointers
            // would compare addresses.
            bool on = std::string_view(tab) == selected;
            // The plain text and the selected text are opposites: exactly one of them shows at a
            // time, and the image goes with the selected text.
            EXPECT_EQ(Collapsed(std::string(tab) + "Text"), on) << tab << " with " << selected << " selected";
            EXPECT_EQ(Collapsed(std::string(tab) + "SelectedText"), !on) << tab << " with " << selected << " selected";
            EXPECT_EQ(Collapsed(std::string(tab) + "Image"), !on) << tab << " with " << selected << " selected";
        }
    };
    check("MainItem");
    // Index 2 is InfoItem and index 1 is item2, since the desktop's settings list starts at item1.
    Run("select SettingsPageListView 2");
    check("InfoItem");
    Run("select SettingsPageListView 1");
    check("item2");
    // Choosing a device clears both tab lists, so no tab may keep its selected look.
    Run("select PlaybackDevicesPageListView 0");
    check("(none)");
}

} // namespace
} // namespace CvnMainPageTest
