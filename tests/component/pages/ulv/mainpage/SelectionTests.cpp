// Choosing a device: the one the page chooses by itself, the core's selection marks, the tabs
// the device has and the page of the first of them; the tab pages for the chosen device.
#include "UlvMainPageFixture.h"
#include "support/ReportedErrors.h"
#include "CvnAudioCore/Jack/RJackItem.h"
#include "xaml/Controls/ItemsControl.h"

namespace CvnUlvMainPageTest {
namespace {

// Every page the content frame navigates to, as "Page Device".
class NavigationRecord {
public:
    // Registers on the frame at once, so navigations made before construction are not in the
    // record. Tests build it after Start() to leave out the page shown at the start.
    explicit NavigationRecord(const ref<Windows::UI::Xaml::Controls::Frame>& frame)
        : frame_(frame) {
        // The handler holds a bare this and appends to pages_, so it must be removed before the
        // object goes. The token is kept for that.
        token_ =
            frame->Navigated([this](ref<Platform::Object>, ref<Windows::UI::Xaml::Navigation::NavigationEventArgs> e) {
                // sizeof counts the terminating null, so 18 characters are cut:
                // "CvnAudioComponent.UlvRenderPage" becomes "UlvRenderPage". A type name shorter
                // than the prefix would make substr throw std::out_of_range.
                std::string page = e->SourcePageType().Name.ToUtf8().substr(sizeof("CvnAudioComponent.") - 1);
                // A parameter that is not a device adds nothing, and the entry is then the page's
                // name alone.
                if (auto device = e->Parameter().try_as<CvnAudioCore::AudioDevice::RAudioDeviceBase>())
                    page += " " + device->Name().ToUtf8();
                pages_.push_back(page);
            });
    }
    // Needed because the frame outlives the record in these tests: a later navigation would
    // otherwise call a handler whose object is gone.
    ~NavigationRecord() { frame_->Navigated(token_); }
    // A copy would hold the same token while the handler went on filling the original, and two
    // destructors would remove one registration.
    NavigationRecord(const NavigationRecord&) = delete;
    NavigationRecord& operator=(const NavigationRecord&) = delete;
    // Hands over the pages and leaves the record empty, so each call covers only the navigations
    // since the one before.
    std::vector<std::string> Take() { return std::exchange(pages_, {}); }

private:
    ref<Windows::UI::Xaml::Controls::Frame> frame_;
    Windows::Foundation::EventRegistrationToken token_;
    std::vector<std::string> pages_;
};

class UlvSelectionTest : public UlvMainPageTest {
protected:
    // Position of a device by its name, for tests in which devices come and go. An unknown name
    // records a failure without stopping the test and gives -1, the value a list has for no
    // selection.
    int32_t IndexOf(const std::string& device) {
        auto items = Devices()->Items();
        for (uint32_t i = 0; i < items->Size(); ++i)
            if (items->GetAt(i).as<CvnAudioCore::AudioDevice::RAudioDeviceBase>()->Name().ToUtf8() == device)
                return static_cast<int32_t>(i);
        ADD_FAILURE() << device << " is not in the device list";
        return -1;
    }
    // The tab items a person sees, by name without the layout prefix.
    std::string ShownTabs() {
        // The names stand in the order of the tab list, which is what the expected strings rely
        // on. Collapsed tabs are left out here but still count in the list's indexes.
        std::string tabs;
        for (const char* tab : {"SpeakerConfig", "SoundEffect", "MicEffect", "RoomCorrection", "DefaultFormat"})
            if (!Collapsed(std::string("RS5_") + tab + "ListViewItem"))
                tabs += (tabs.empty() ? "" : " ") + std::string(tab);
        return tabs;
    }
    // Names in list order, so a comparison also catches a jack that moved, was repeated or is
    // missing.
    std::vector<std::string> JackNames(const char* list) {
        std::vector<std::string> names;
        auto items = Find<Windows::UI::Xaml::Controls::ItemsControl>(list)->Items();
        for (uint32_t i = 0; i < items->Size(); ++i)
            names.push_back(items->GetAt(i).as<CvnAudioCore::Jack::RJackItem>()->JackName().ToUtf8());
        return names;
    }
};

TEST_F(UlvSelectionTest, AtTheStartTheFirstDeviceIsChosenAloneAndItsFirstTabShown) {
    Start();
    EXPECT_EQ(Devices()->SelectedIndex(), 0);
    // Filters the start's calls down to the selection marks. Exactly one is expected: the other
    // devices get no "= false", since none of them was marked before.
    std::vector<std::string> marks;
    for (auto& call : StartCalls())
        if (call.find(".IsSelected") != std::string::npos) marks.push_back(call);
    EXPECT_EQ(marks, (std::vector<std::string>{"device[Speakers].IsSelected = true"}));
    EXPECT_EQ(Tabs()->SelectedIndex(), 0);
    EXPECT_EQ(ShownPage(), "UlvSpkConfigurePage Speakers");
    EXPECT_FALSE(Collapsed("RS5_TabListView"));
    EXPECT_FALSE(Collapsed("RS5_VolumePanelGrid"));
}

// Walks through the devices and checks the tabs, the page and the marks for each. Both microphones
// have the same tabs but different pages, beam forming for the array and the plain one for the
// headset.
TEST_F(UlvSelectionTest, EachDeviceShowsItsTabsAndThePageOfTheFirstOne) {
    Start();
    Run(R"(core add-device {"id":"headset-mic","name":"Headset Microphone","flow":"capture","formFactor":"Microphone"})");
    struct Case {
        const char* device;
        const char* tabs;
        const char* page;
    };
    // Speakers come last because they are already chosen after Start(): selecting them first would
    // be no change and would give no marks to compare.
    const Case cases[] = {
        {"Headphones", "SoundEffect DefaultFormat", "UlvRenderPage Headphones"},
        {"Microphone Array", "MicEffect DefaultFormat", "UlvMicBssPage Microphone Array"},
        {"Headset Microphone", "MicEffect DefaultFormat", "UlvMicPage Headset Microphone"},
        {"Speakers", "SpeakerConfig SoundEffect RoomCorrection DefaultFormat", "UlvSpkConfigurePage Speakers"},
    };
    std::string previous = "Speakers";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // Drops what came before, so that CallsWith sees only the calls this selection causes.
        TakeCoreCalls();
        Run("select RS5_DeviceListView " + std::to_string(IndexOf(c.device)));
        EXPECT_EQ(ShownTabs(), c.tabs);
        EXPECT_EQ(ShownPage(), c.page);
        // The order is part of the rule: the old device loses its mark before the new one gets it.
        // In the first round that is Speakers = false, then Headphones = true.
        EXPECT_EQ(CallsWith(".IsSelected"),
                  (std::vector<std::string>{"device[" + previous + "].IsSelected = false",
                                            std::string("device[") + c.device + "].IsSelected = true"}));
        previous = c.device;
    }
}

TEST_F(UlvSelectionTest, ChoosingAnotherTabShowsItsPageForTheDevice) {
    Start();
    NavigationRecord record(Find<Windows::UI::Xaml::Controls::Frame>("RS5_ContentFrame"));
    // Indexes count the collapsed tabs too, so 2, the microphone tab the speakers do not show, is
    // skipped. Tab 0 comes last because it is the one chosen at the start and has to be left
    // before choosing it navigates.
    for (int32_t tab : {1, 3, 4, 0})
        Run("select RS5_TabListView " + std::to_string(tab));
    EXPECT_EQ(record.Take(),
              (std::vector<std::string>{"UlvRenderPage Speakers", "UlvRoomCorrectionPage Speakers",
                                        "UlvDefaultFormatPage Speakers", "UlvSpkConfigurePage Speakers"}));
    // The same tab for another device: the page again, for that device.
    Run("select RS5_DeviceListView 1");
    // Headphones have no speaker configuration tab, so their first shown tab is the sound effect
    // one. A single entry means that changing device and tab together navigates once.
    EXPECT_EQ(record.Take(), (std::vector<std::string>{"UlvRenderPage Headphones"}));
}

// First a single new jack device, then two flagged at once, where the one nearer the top of the
// list must win.
TEST_F(UlvSelectionTest, ADeviceOfANewlyPluggedJackIsChosenTheFirstOfTwo) {
    Start();
    Run("core plug jack-63");
    EXPECT_EQ(ShownPage(), "UlvRenderPage Studio Headphones");
    EXPECT_EQ(Devices()->SelectedIndex(), IndexOf("Studio Headphones"));

    // The flag of Studio Headphones is cleared to take them out of the running. The array is
    // flagged before Headphones although it stands after them in the list, so being flagged first
    // is not what wins.
    Run("core set \"device[Studio Headphones].IsNewJackDevice\" false\n"
        "core set \"device[Microphone Array].IsNewJackDevice\" true\n"
        "core set device[Headphones].IsNewJackDevice true");
    Run("core unplug jack-35\ncore plug jack-35");
    EXPECT_EQ(Devices()->SelectedIndex(), IndexOf("Headphones"));
    EXPECT_EQ(ShownPage(), "UlvRenderPage Headphones");
}

// The four devices are removed in the setup, before the panel starts, so the page never has a
// device to choose. The next test removes them from a running page instead.
TEST_F(UlvSelectionTest, WithoutDevicesNothingIsChosenAndNothingShown) {
    Start("core remove-device Speakers\ncore remove-device Headphones\ncore remove-device \"Microphone Array\"\n"
          "core remove-device \"External Microphone\"");
    EXPECT_EQ(Devices()->Items()->Size(), 0u);
    EXPECT_EQ(Devices()->SelectedIndex(), -1);
    EXPECT_EQ(ShownPage(), "(no page)");
    EXPECT_TRUE(Collapsed("RS5_TabListView"));
    EXPECT_TRUE(Collapsed("RS5_VolumePanelGrid"));
    for (auto& call : StartCalls())
        EXPECT_EQ(call.find(".IsSelected"), std::string::npos) << call;
}

TEST_F(UlvSelectionTest, TheLastDeviceGoneTheTabsCollapseAndNoTabPageIsShownWithoutADevice) {
    Start();
    NavigationRecord record(Find<Windows::UI::Xaml::Controls::Frame>("RS5_ContentFrame"));
    Run("core remove-device Speakers\ncore remove-device Headphones\ncore remove-device \"Microphone Array\"\n"
        "core remove-device \"External Microphone\"");
    EXPECT_EQ(Devices()->SelectedIndex(), -1);
    EXPECT_TRUE(Collapsed("RS5_TabListView"));
    EXPECT_TRUE(Collapsed("RS5_ContentFrame"));
    EXPECT_TRUE(Collapsed("RS5_VolumePanelGrid"));
    // Only the last mark is checked. How the choice moved on while the other devices were going is
    // left open.
    EXPECT_EQ(CallsWith(".IsSelected").back(), "device[External Microphone].IsSelected = false");
    // Throws away the navigations the removals caused, so that the check below covers the language
    // change alone.
    record.Take();
    // A language change shows the chosen tab's page again, but there is no device to show it for.
    Run("qualifier Language fr-FR\nidle");
    EXPECT_EQ(record.Take(), std::vector<std::string>{});
}

TEST_F(UlvSelectionTest, ALanguageChangeRefreshesTheTextsAndShowsTheTabPageAgain) {
    Start();
    // Moves away from the device chosen at the start, so the page shown again must be for the
    // current choice and not for the first device.
    Run("select RS5_DeviceListView 1");
    NavigationRecord record(Find<Windows::UI::Xaml::Controls::Frame>("RS5_ContentFrame"));
    // The skin's third picture is read by full updates only.
    Run("core set skin.ShowImage3 true");
    // Still collapsed after the value changed: this makes the picture a sign that a full update
    // ran, once it appears after the language change.
    EXPECT_TRUE(Collapsed("RS5_SkinImage3"));
    Run("qualifier Language fr-FR\nidle");
    EXPECT_EQ(record.Take(), (std::vector<std::string>{"UlvRenderPage Headphones"}));
    EXPECT_EQ(ShownPage(), "UlvRenderPage Headphones");
    EXPECT_FALSE(Collapsed("RS5_SkinImage3"));
}

// The 6.3 mm jack has a panel of its own, so the front panel list holds the other two only.
TEST_F(UlvSelectionTest, TheSixPointThreeJackLeavesTheFrontPanelListOnceAndNoOtherJackWithIt) {
    Start();
    EXPECT_EQ(JackNames("RS5_FrontPanelJackList"), (std::vector<std::string>{"3.5 mm Jack", "Mic Jack"}));
    EXPECT_FALSE(Collapsed("RS5_Jack63mmPanel"));
    EXPECT_TRUE(Collapsed("RS5_Jack63mmInImage")) << "the 6.3 mm jack is not plugged";
    // Every jack change asks again; the other front-panel jacks stay.
    Run("core unplug jack-35\ncore plug jack-35\ncore plug jack-63\ncore unplug jack-63");
    EXPECT_EQ(JackNames("RS5_FrontPanelJackList"), (std::vector<std::string>{"3.5 mm Jack", "Mic Jack"}));
}

TEST_F(UlvSelectionTest, WithoutASixPointThreeJackTheFrontPanelKeepsEveryJack) {
    Start("core set skin.IsStandardEdition false\ncore set skin.IsStandardEdition2 false\n"
          "core set skin.IsUlvEdition true",
          "desktop");
    // The 22 characters are the whole first line with its line break, so a page whose name merely
    // begins the same does not match. The test stops here otherwise, as the elements below belong
    // to this page.
    ASSERT_EQ(Run("pages").substr(0, 22), "(window): UlvMainPage\n");
    EXPECT_EQ(JackNames("RS5_FrontPanelJackList"), (std::vector<std::string>{"Front Headphone", "Front Mic"}));
    EXPECT_TRUE(Collapsed("RS5_Jack63mmPanel"));
    Run("core unplug front-green\ncore plug front-green");
    EXPECT_EQ(JackNames("RS5_FrontPanelJackList"), (std::vector<std::string>{"Front Headphone", "Front Mic"}));
}

// Showing the page twice more leaves two earlier ones behind. If one of them still listened to the
// core, the plugged jack would give more marks than the single pair expected here.
TEST_F(UlvSelectionTest, APageShownAgainFollowsTheCoreOnceAndThePagesBeforeItNoMore) {
    Start();
    Run("show \"\" force\nshow \"\" force");
    EXPECT_EQ(ShownPage(), "UlvSpkConfigurePage Speakers");
    TakeCoreCalls();
    Run("core plug jack-63");
    EXPECT_EQ(CallsWith(".IsSelected"), (std::vector<std::string>{"device[Speakers].IsSelected = false",
                                                                  "device[Studio Headphones].IsSelected = true"}));
    EXPECT_EQ(ShownPage(), "UlvRenderPage Studio Headphones");
    EXPECT_TRUE(CvnTest::TakeReportedErrors().empty());
}

} // namespace
} // namespace CvnUlvMainPageTest
