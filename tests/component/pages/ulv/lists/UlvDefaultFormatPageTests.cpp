// The Ulv edition's default-format tab: the endpoint's formats with the one in force, a choice
// written once, the core's changes followed, and a box without a device or without a selection.
#include <gtest/gtest.h>

#include "UlvListsFixture.h"
#include "runtime/Box.h"

namespace CvnUlvListsTest {
namespace {

constexpr const char* kBox = "DefaultFormatComboBox";

class UlvDefaultFormatPageTest : public UlvListsTest {
protected:
    // The main page over the scenario, the device chosen, its default-format tab open.
    void OpenFor(int device) {
        Start();
        if (device != 0) Run("select RS5_DeviceListView " + std::to_string(device));
        TakeCoreCalls();
        Run("select RS5_TabListView 4");
        EXPECT_EQ(CallsWith("SupportFormatItemSelectedIndex"), std::vector<std::string>{})
            << "showing the format writes nothing";
    }
    std::vector<std::string> Formats() {
        std::vector<std::string> texts;
        auto items = Find<Windows::UI::Xaml::Controls::ItemsControl>(kBox)->Items();
        for (uint32_t i = 0; i < items->Size(); ++i)
            texts.push_back(
                items->GetAt(i).as<CvnAudioCore::AudioDevice::RSupportFormatItem>()->sFormatDesc().ToUtf8());
        return texts;
    }
};

TEST_F(UlvDefaultFormatPageTest, TheTabShowsTheFormatsWritesAChoiceOnceAndFollowsTheCore) {
    OpenFor(0);
    EXPECT_EQ(ShownPage(), "UlvDefaultFormatPage Speakers");
    EXPECT_EQ(Text("DefaultFormatCaption"), "Main Volume");
    EXPECT_EQ(Text("DefaultFormatDescription"), "Default Format");
    EXPECT_EQ(Read(kBox, L"AutomationProperties.Name"), "Default Format");
    EXPECT_EQ(Formats(), (std::vector<std::string>{"16 Bit, 44100 Hz (CD Quality)", "16 Bit, 48000 Hz (DVD Quality)",
                                                   "24 Bit, 96000 Hz (Studio Quality)"}));
    EXPECT_EQ(Text(std::string(kBox) + "/@24 Bit, 96000 Hz (Studio Quality)"), "24 Bit, 96000 Hz (Studio Quality)");
    EXPECT_EQ(Selected(kBox), 1);
    EXPECT_TRUE(Enabled(kBox));

    Run(std::string("select ") + kBox + " 2");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"device[Speakers].SupportFormatItemSelectedIndex = 2"});

    // The core's change moves the box; the box hands the same format back once and no more.
    Run("core set device[Speakers].SupportFormatItemSelectedIndex 0");
    EXPECT_EQ(Selected(kBox), 0);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"device[Speakers].SupportFormatItemSelectedIndex = 0"});
    Run("core changed device[Speakers] SupportFormatItemSelectedIndex\ncore changed device[Speakers]");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});

    // The box follows whether a format may be chosen, and keeps showing the one in force.
    Run("core set device[Speakers].IsDefaultFormatEnabled false");
    EXPECT_FALSE(Enabled(kBox));
    EXPECT_EQ(Selected(kBox), 0);
    Run("core set device[Speakers].IsDefaultFormatEnabled true");
    EXPECT_TRUE(Enabled(kBox));
}

TEST_F(UlvDefaultFormatPageTest, AnEndpointWithOneFormatShowsItInADisabledBox) {
    OpenFor(1);
    EXPECT_EQ(ShownPage(), "UlvDefaultFormatPage Headphones");
    EXPECT_EQ(Formats(), std::vector<std::string>{"24 Bit, 48000 Hz (Studio Quality)"});
    EXPECT_EQ(Selected(kBox), 0);
    EXPECT_FALSE(Enabled(kBox));
    EXPECT_EQ(CallsWith("SupportFormatItemSelectedIndex"), std::vector<std::string>{});
}

TEST_F(UlvDefaultFormatPageTest, AFailedFormatIsReportedTheCoreKeepsItsFormatAndTheNextTryWorks) {
    OpenFor(0);
    Run("core fail device[Speakers].SupportFormatItemSelectedIndex E_FAIL");
    Run(std::string("select ") + kBox + " 2", true);
    EXPECT_NE(TakeErrors().find("0x80004005"), std::string::npos);
    EXPECT_EQ(CoreText("device[Speakers].SupportFormatItemSelectedIndex"), "1");
    Run("core fail device[Speakers].SupportFormatItemSelectedIndex 0");
    TakeCoreCalls();
    Run(std::string("select ") + kBox + " 0");
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{"device[Speakers].SupportFormatItemSelectedIndex = 0"});
    EXPECT_EQ(TakeErrors(), "");
}

// Opened without a device the page shows its texts and an empty box, and writes nothing; a
// parameter that is not a device is refused.
TEST_F(UlvDefaultFormatPageTest, WithoutADeviceTheBoxStaysEmpty) {
    StartWithoutMainPage("ulv");
    NavigateTo(L"UlvDefaultFormatPage");
    EXPECT_EQ(Text("DefaultFormatCaption"), "Main Volume");
    EXPECT_EQ(Read(kBox, L"AutomationProperties.Name"), "Default Format");
    EXPECT_EQ(Find<Windows::UI::Xaml::Controls::ItemsControl>(kBox)->Items()->Size(), 0u);
    EXPECT_EQ(Selected(kBox), -1);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});

    EXPECT_THROW(NavigateTo(L"UlvDefaultFormatPage", Platform::box(L"Speakers")), Platform::InvalidCastException);
}

} // namespace
} // namespace CvnUlvListsTest
