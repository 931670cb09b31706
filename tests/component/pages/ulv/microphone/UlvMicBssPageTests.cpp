// The Ulv beam-forming page over the microphone array: the mode tiles placed by capability in
// three columns, one choice written one mode each, and the AI and far-field boxes by mode.
#include <algorithm>
#include <string>
#include <vector>

#include "UlvMicrophonePageFixture.h"
#include "support/ReportedErrors.h"

namespace UlvMicrophonePageTests {
namespace {

// Ties a tile's element to the two members of the effect it depends on, so that the tests can loop
// over the tiles.
struct Tile {
    const char* name;      // x:Name
    const char* supported; // the support flag that places it
    const char* mode;      // the mode member it writes
};
// The order is relied on: the digits of the support strings, the output of Cells() and the cases
// that name kTiles[n] all go by these positions, and the page places the tiles in the same order.
const Tile kTiles[] = {
    {"OffModeTile", "IsOffModeSupported", "IsCvnBssOffMode"},
    {"FocusModeTile", "IsUniModeSupported", "IsCvnBssFocusMode"},
    {"ConferenceModeTile", "IsOmniModeSupported", "IsCvnBssConfMode"},
    {"AsrModeTile", "IsAsrModeSupported", "IsCvnBssASRMode"},
    {"HighQualityModeTile", "IsHighQualityRecModeSupported", "IsCvnBssHighQualityRecMode"},
};

class UlvMicBssPageTest : public UlvMicrophonePageTest {
protected:
    // Hides the base class's Open, hence the qualified call. An empty name opens the page without
    // a device.
    ref<FrameworkElement> Open(const std::string& device = "Microphone Array") {
        return MicrophonePageTest::Open(L"UlvMicBssPage", device);
    }
    // Each tile's cell, in the order of kTiles.
    std::string Cells() {
        // Cells are "row,column". Hidden tiles are included, since a tile's place and its
        // visibility are decided separately.
        std::string cells;
        for (const auto& t : kTiles)
            cells += (cells.empty() ? "" : " ") + Cell(Find(t.name));
        return cells;
    }
    // The tiles a person sees, by x:Name.
    std::string ShownTiles() {
        std::string shown;
        for (const auto& t : kTiles)
            if (Visible(t.name)) shown += (shown.empty() ? "" : " ") + std::string(t.name);
        return shown;
    }
    // Joins the names of all checked tiles, so two checked at once, or none, fail a comparison
    // with a single name.
    std::string CheckedTiles() {
        std::string on;
        for (const auto& t : kTiles)
            if (Read(t.name, L"IsChecked") == "True") on += (on.empty() ? "" : " ") + std::string(t.name);
        return on;
    }
    // The pump delivers what the click set off, such as the core's announcements, before the test
    // reads the page.
    void Click(const std::string& address) {
        Simulate::Click(Find(address));
        Host().Pump();
    }
};

// Supported tiles are counted in the order of kTiles: the first three take row 0, the fourth and
// fifth take columns 1 and 2 of row 1. An unsupported tile takes no place, and its cell stays 0,0.
TEST_F(UlvMicBssPageTest, TheSupportedTilesFillTheFirstRowThenTheSecondFromItsMiddle) {
    struct Case {
        const char* supported; // of off, focus, conference, ASR, high quality: 1 supported
        bool offVisible;
        const char* cells;
        const char* shown;
    };
    // For "10111" the off tile gets 0,0, focus is skipped and stays at 0,0, conference gets 0,1,
    // ASR 0,2 and high quality, the fourth counted, 1,1. In the shown column, focus, conference
    // and ASR follow their own support flags, while the off and high quality tiles both follow
    // offVisible, as "11110" and "00111" show.
    const Case cases[] = {
        {"11111", true, "0,0 0,1 0,2 1,1 1,2",
         "OffModeTile FocusModeTile ConferenceModeTile AsrModeTile HighQualityModeTile"},
        {"11110", true, "0,0 0,1 0,2 1,1 0,0",
         "OffModeTile FocusModeTile ConferenceModeTile AsrModeTile HighQualityModeTile"},
        {"11101", true, "0,0 0,1 0,2 0,0 1,1", "OffModeTile FocusModeTile ConferenceModeTile HighQualityModeTile"},
        {"10111", true, "0,0 0,0 0,1 0,2 1,1", "OffModeTile ConferenceModeTile AsrModeTile HighQualityModeTile"},
        // Off not supported but shown: at the cell nothing wrote, under the focus tile.
        {"01111", true, "0,0 0,0 0,1 0,2 1,1",
         "OffModeTile FocusModeTile ConferenceModeTile AsrModeTile HighQualityModeTile"},
        {"00111", false, "0,0 0,0 0,0 0,1 0,2", "ConferenceModeTile AsrModeTile"},
        {"00010", false, "0,0 0,0 0,0 0,0 0,0", "AsrModeTile"},
        {"00001", true, "0,0 0,0 0,0 0,0 0,0", "OffModeTile HighQualityModeTile"},
        {"00000", false, "0,0 0,0 0,0 0,0 0,0", ""},
        // Placed and counted, but hidden by the off mode's visibility.
        {"11111", false, "0,0 0,1 0,2 1,1 1,2", "FocusModeTile ConferenceModeTile AsrModeTile"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.supported) + (c.offVisible ? " off visible" : " off hidden"));
        // Digit i belongs to kTiles[i]. The flags have to be set before Open(), because the page
        // reads them only while it opens.
        for (size_t i = 0; i < std::size(kTiles); ++i)
            SetCore(kBss + "." + kTiles[i].supported, c.supported[i] == '1' ? "true" : "false");
        SetCore(kBss + ".IsOffModeVisible", c.offVisible ? "true" : "false");
        TakeCoreCalls();
        Open();
        EXPECT_EQ(Cells(), c.cells);
        EXPECT_EQ(ShownTiles(), c.shown);
        // Opening only reads: placing the tiles and setting their state must not write a mode back
        // to the core.
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    }
}

// The support flags and the off mode's visibility are read once. Changing them later, even with an
// announcement, must not move or hide a tile.
TEST_F(UlvMicBssPageTest, CellsAndShownTilesStayForThePagesLife) {
    Open();
    const std::string cells = Cells(), shown = ShownTiles();
    SetCore(kBss + ".IsUniModeSupported", "false");
    SetCore(kBss + ".IsOffModeVisible", "false");
    // Two ways to make the page read again: the effect announcing a change without a name, and the
    // device announcing its effect member.
    Run("core changed " + Quoted(kBss) + "\ncore changed " + Quoted(kArray) + " CvnCaptureBssEffect");
    EXPECT_EQ(Cells(), cells);
    EXPECT_EQ(ShownTiles(), shown);
}

// One round has no device at all, the other a device with the plain capture effect instead of the
// beam-forming one. The labels are still set, but no tile shows and a click reaches no effect.
TEST_F(UlvMicBssPageTest, WithoutADeviceOrItsEffectNothingIsPlacedOrWritten) {
    for (const char* device : {"", "External Microphone"}) {
        SCOPED_TRACE(device);
        Open(device);
        EXPECT_EQ(Cells(), "0,0 0,0 0,0 0,0 0,0");
        EXPECT_EQ(ShownTiles(), "");
        EXPECT_EQ(Read("OffAinrCheckBox", L"Content"), "AI Noise Reduction");
        Click("OffAinrCheckBox");
        EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
    }
    EXPECT_EQ(CvnTest::TakeReportedErrors().size(), 0u);
}

// Goes through the five tiles by click. The far-field and conference AI boxes are enabled in the
// conference mode only, the focus AI box in the focus mode only, and the off label's box in all of
// them.
TEST_F(UlvMicBssPageTest, ATileWritesItsModeAndTheBoxesFollowTheMode) {
    Open();
    EXPECT_EQ(CheckedTiles(), "OffModeTile");
    struct Case {
        const Tile& tile;
        bool farField, conferenceAi, focusAi;
    };
    // The off tile is checked when the page opens, so it comes last: each click then really
    // changes the mode, and previous names the tile that gets cleared.
    const Case cases[] = {
        {kTiles[2], true, true, false},   {kTiles[1], false, false, true},  {kTiles[3], false, false, false},
        {kTiles[4], false, false, false}, {kTiles[0], false, false, false},
    };
    const Tile* previous = &kTiles[0];
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tile.name);
        Click(c.tile.name);
        // The tile the group cleared writes false, which leaves the core's mode alone.
        EXPECT_EQ(TakeCoreCalls(), (std::vector<std::string>{kBss + "." + c.tile.mode + " = true",
                                                             kBss + "." + previous->mode + " = false"}));
        EXPECT_EQ(CheckedTiles(), c.tile.name);
        EXPECT_EQ(Read("FfpCheckBox", L"IsEnabled"), c.farField ? "True" : "False");
        EXPECT_EQ(Read("ConferenceAinrCheckBox", L"IsEnabled"), c.conferenceAi ? "True" : "False");
        EXPECT_EQ(Read("FocusAinrCheckBox", L"IsEnabled"), c.focusAi ? "True" : "False");
        EXPECT_EQ(Read("OffAinrCheckBox", L"IsEnabled"), "True");
        previous = &c.tile;
    }
    // The driver's mode moves the choice.
    SetCore(kBss + ".IsCvnBssASRMode", "true");
    // No click here: the tile group follows a mode that was set in the core.
    EXPECT_EQ(CheckedTiles(), "AsrModeTile");
}

TEST_F(UlvMicBssPageTest, TheOffLabelsBoxWritesTheConferenceModesAiValue) {
    Open();
    Click("OffAinrCheckBox");
    EXPECT_EQ(Read("ConferenceAinrCheckBox", L"IsChecked"), "True") << "the core's announcement ticks both";
    // One click, two writes: the clicked box writes the value, the core announces it, and the
    // conference box ticked by that writes the same value again.
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{kBss + ".OmniAinrEnable = true", kBss + ".OmniAinrEnable = true"}));
    // The focus AI box is enabled in the focus mode only, so the mode has to change before the
    // click.
    SetCore(kBss + ".IsCvnBssFocusMode", "true");
    Click("FocusAinrCheckBox");
    EXPECT_EQ(CoreText(kBss + ".UniAinrEnable"), "true");
    // The conference value stays as it was, so the two AI settings are kept apart.
    EXPECT_EQ(CoreText(kBss + ".OmniAinrEnable"), "true");
}

// Each row sets one member in the core and reads one property of one element. A member that drives
// several elements has a row for each of them.
TEST_F(UlvMicBssPageTest, EachTrackedNameRefreshesItsElements) {
    // The table turns echo cancellation on, which ticks AecCheckBox. In this edition a click on
    // that box can bring up a dialog whose primary answer restarts the recorder.
    SetCore(kArray + ".AecNeedsRestart", "false");
    Open();
    struct Case {
        const char* member;
        const char* value;
        const char* element;
        const wchar_t* property;
        const char* shown;
    };
    // The page is opened once and the values stay set from row to row, so the order counts. The
    // rows of one mode stand together, because setting the next mode would disable the boxes
    // again, and the AI mode comes last because it takes the whole standard panel away.
    const Case cases[] = {
        {"CvnBssAcousticEchoCancellationEnabled", "false", "AecCheckBox", L"IsEnabled", "False"},
        {"CvnBssAcousticEchoCancellation", "true", "AecCheckBox", L"IsChecked", "True"},
        {"CvnBssAcousticEchoCancellationVisible", "false", "AecCheckBox", L"Visibility", "Collapsed"},
        {"CvnBssFFP", "true", "FfpCheckBox", L"IsChecked", "True"},
        {"CvnBssFFPVisible", "false", "FfpCheckBox", L"Visibility", "Collapsed"},
        {"IsCvnBssConfMode", "true", "ConferenceModeTile", L"IsChecked", "True"},
        {"IsCvnBssConfMode", "true", "FfpCheckBox", L"IsEnabled", "True"},
        {"IsCvnBssConfMode", "true", "ConferenceAinrCheckBox", L"IsEnabled", "True"},
        {"IsCvnBssFocusMode", "true", "FocusModeTile", L"IsChecked", "True"},
        {"IsCvnBssFocusMode", "true", "FocusAinrCheckBox", L"IsEnabled", "True"},
        {"IsCvnBssASRMode", "true", "AsrModeTile", L"IsChecked", "True"},
        {"IsCvnBssHighQualityRecMode", "true", "HighQualityModeTile", L"IsChecked", "True"},
        {"IsCvnBssOffMode", "true", "OffModeTile", L"IsChecked", "True"},
        {"OmniAinrEnable", "true", "ConferenceAinrCheckBox", L"IsChecked", "True"},
        {"OmniAinrEnable", "true", "OffAinrCheckBox", L"IsChecked", "True"},
        {"IsOmniAinrVisible", "false", "ConferenceAinrCheckBox", L"Visibility", "Collapsed"},
        {"UniAinrEnable", "true", "FocusAinrCheckBox", L"IsChecked", "True"},
        {"IsUniAinrVisible", "false", "FocusAinrCheckBox", L"Visibility", "Collapsed"},
        {"IsCaptureAinrMode", "true", "AecCheckBox", L"Visibility", "Collapsed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value + " on " + c.element);
        SetCore(kBss + "." + c.member, c.value);
        EXPECT_EQ(Read(c.element, c.property), c.shown);
    }
    // The standard panel goes as a whole in the AI mode; the off label's box stays.
    EXPECT_FALSE(Visible("OffModeTile"));
    EXPECT_TRUE(Visible("OffAinrCheckBox"));
    SetCore(kBss + ".IsCaptureAinrMode", "false");
    // The panel was only collapsed, and it returns with its tiles when the AI mode ends.
    EXPECT_TRUE(Visible("OffModeTile"));
}

// Brings page and core apart by refusing both writes of a click, then shows which announcement
// puts the page right again.
TEST_F(UlvMicBssPageTest, OnlyAnEmptyNameRefreshesEveryElementAfterAFailedWrite) {
    Open();
    // The off tile's write is refused too, so nothing brings the core's mode back on its own.
    Run("core fail " + Quoted(kBss + ".IsCvnBssFocusMode") + " E_FAIL\ncore fail " + Quoted(kBss + ".IsCvnBssOffMode") +
        " E_FAIL");
    Run("click FocusModeTile", true);
    // 0x80004005 is the HRESULT value of E_FAIL, the error set for the two members above.
    EXPECT_NE(TakeErrors().find("error: 0x80004005"), std::string::npos);
    EXPECT_EQ(CoreText(kBss + ".IsCvnBssOffMode"), "true") << "the core keeps its mode";
    // Lifts both failures, so the writes the later refresh causes can succeed and be counted.
    Run("core fail " + Quoted(kBss + ".IsCvnBssFocusMode") + " 0\ncore fail " + Quoted(kBss + ".IsCvnBssOffMode") +
        " 0");
    EXPECT_EQ(Read("FocusModeTile", L"IsChecked"), "True");
    // Page and core now differ: the tile is checked by the click, but the box follows the core's
    // mode, which never became focus.
    EXPECT_EQ(Read("FocusAinrCheckBox", L"IsEnabled"), "False");

    // A name the page does not follow changes nothing; an empty one re-reads all of them.
    Run("core changed " + Quoted(kBss) + " CvnBssNS\ncore changed " + Quoted(kBss) + " IsCvnBssVRMode");
    EXPECT_EQ(Read("FocusModeTile", L"IsChecked"), "True");
    TakeCoreCalls();
    Run("core changed " + Quoted(kBss));
    EXPECT_EQ(CheckedTiles(), "OffModeTile");
    // Each tile that moves writes the core's value back.
    auto calls = TakeCoreCalls();
    // Sorted because the order in which the two tiles write back is not part of what is tested.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<std::string>{kBss + ".IsCvnBssFocusMode = false", kBss + ".IsCvnBssOffMode = true"}));
}

// Swaps the effect object under a device that stays the same. The page must follow the new object
// and let go of the old one, while the places of the tiles remain.
TEST_F(UlvMicBssPageTest, AReplacedEffectIsShownListenedToAndWrittenButNotPlacedAgain) {
    Open();
    const std::string cells = Cells();
    // Holds the first effect after the swap, so that it can still be changed below.
    auto old = Device("Microphone Array")->CvnCaptureBssEffect();
    Core()->AddDevice(LR"({"id": "{second}", "name": "Second", "flow": "capture", "formFactor": "Microphone",
        "CvnCaptureBssEffect": {"IsSupport": true, "IsCvnBssConfMode": true, "CvnBssFFPVisible": true,
                                "CvnBssFFP": true}})");
    // The array now refers to the effect object of the second device. That is why the writes at
    // the end are recorded under device[Second] and not under the array.
    Core()->SetValue(String::FromUtf8(kBss), Device("Second")->CvnCaptureBssEffect());
    Host().Pump();
    EXPECT_EQ(CheckedTiles(), "ConferenceModeTile");
    EXPECT_EQ(Read("FfpCheckBox", L"IsChecked"), "True");
    // The second effect's data has no echo cancellation visibility, so the box goes, while
    // FfpCheckBox takes its tick from "CvnBssFFP": true.
    EXPECT_EQ(Read("AecCheckBox", L"Visibility"), "Collapsed");
    EXPECT_EQ(Cells(), cells) << "cells and tile visibility are read once";
    EXPECT_TRUE(Visible("AsrModeTile"));
    TakeCoreCalls();

    old->IsCvnBssASRMode(true);
    Host().Pump();
    EXPECT_EQ(CheckedTiles(), "ConferenceModeTile") << "the old effect is no longer heard";
    // Drops the calls up to here, the change of the old effect among them, before the click's own
    // writes are compared.
    TakeCoreCalls();
    Click("FocusModeTile");
    EXPECT_EQ(TakeCoreCalls(),
              (std::vector<std::string>{"device[Second].CvnCaptureBssEffect.IsCvnBssFocusMode = true",
                                        "device[Second].CvnCaptureBssEffect.IsCvnBssConfMode = false"}));
}

// A boxed integer stands for a parameter of the wrong type. The failed cast has to leave the
// navigation as an exception, for the beam-forming page and the plain one alike.
TEST_F(UlvMicBssPageTest, AParameterThatIsNoEndpointIsRefusedByBothPages) {
    for (const wchar_t* page : {L"UlvMicBssPage", L"UlvMicPage"}) {
        SCOPED_TRACE(String(page).ToUtf8());
        EXPECT_THROW(NavigateTo(page, Platform::box(int32_t{5})), Platform::InvalidCastException);
    }
    // Takes what the refused navigations reported without judging it. The check that counts is
    // that neither page wrote to the core.
    CvnTest::TakeReportedErrors();
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>{});
}

} // namespace
} // namespace UlvMicrophonePageTests
