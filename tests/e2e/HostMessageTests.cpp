// What cvn-host answers where a newcomer goes wrong: each message says what would have worked,
// through the program as a person runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HostFixture.h"
#include "support/HostProgram.h"

namespace {

using CvnTest::Lines;
using CvnTest::RunHostProgram;

// Every case runs in a fresh program with a single command, so the exit status and the whole error
// stream belong to that command. The cases cover three answers: a close name is offered, a name
// with nothing near it gets the listing command, and a null member is reported as null with no
// suggestion.
TEST(HostMessageTest, AMisspeltCoreMemberNamesTheClosestMembersAndCoreList) {
    struct Case {
        const char* command;
        const char* error; // the whole line
    };
    const Case cases[] = {
        {"core get device[Speakers].CvnRenderApoEffect.Preset",
         "error: 0x80070057 core path \"device[Speakers].CvnRenderApoEffect.Preset\": RAudioDevice has no member "
         "CvnRenderApoEffect; did you mean CvnRenderEffect? (core list device[Speakers] lists its members)"},
        {"core set device[Speakers].Volum 0.3",
         "error: 0x80070057 core path \"device[Speakers].Volum\": RAudioDevice has no member Volum; did you mean "
         "Volume? (core list device[Speakers] lists its members)"},
        // Nothing close: where the members are.
        {"core fail device[Speakers].CvnRenderEffect.Bogus E_FAIL",
         "error: 0x80070057 core path \"device[Speakers].CvnRenderEffect.Bogus\": RCvnRenderApoEffect has no member "
         "Bogus; core list device[Speakers].CvnRenderEffect lists its members"},
        // A member that is there but holds nothing is no misspelling.
        {"core get device[Speakers].BrRenderEffect.Preset",
         "error: 0x80070057 core path \"device[Speakers].BrRenderEffect.Preset\": BrRenderEffect is null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        auto r = RunHostProgram("", std::string(c.command) + "\n");
        EXPECT_EQ(r.status, 1);
        // The full list of lines is compared, so a second message or a changed hint fails the case
        // as surely as a wrong code.
        EXPECT_EQ(Lines(r.err), std::vector<std::string>{c.error});
    }
}

// One script mixes refused and accepted values, and the calls log read between them shows which
// values reached the core. The first log holds just the two startup calls; the second holds just
// the write of 1, so a log that was printed does not come back.
TEST(HostMessageTest, ASliderRefusesAValueOutsideItsRangeWithThatRange) {
    auto r = RunHostProgram("", "set @\"Speakers Volume\" 30\nset @\"Speakers Volume\" 30%\n"
                                "set @\"Speakers Balance\" 101\ncore calls\n"
                                "get @\"Speakers Volume\" Value\nset @\"Speakers Volume\" 1\ncore calls\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Lines(r.err),
              (std::vector<std::string>{
                  "error: VALUE for the Slider @\"Speakers Volume\" must be a number from 0 to 1, not \"30\"",
                  "error: VALUE for the Slider @\"Speakers Volume\" must be a number from 0 to 1, not \"30%\"",
                  "error: no element showing Speakers Balance"}))
        << "the balance slider is on the device page only";
    // Nothing was written for the refused values (the slider holds the core's Single 0.6, widened);
    // the range's end is taken.
    EXPECT_EQ(Lines(r.out), (std::vector<std::string>{"RAudioCore::Startup()", "RAudioCore::EnsureServiceConnected()",
                                                      "0.6000000238418579", "device[Speakers].Volume = 1"}));

    // Opening the device page first makes the balance slider findable. There 101 is refused by the
    // range, while -100, the low end itself, adds no error line.
    r = RunHostProgram("", "click @\"Speakers\"\nset @\"Speakers Balance\" 101\nset @\"Speakers Balance\" -100\n");
    EXPECT_EQ(Lines(r.err),
              std::vector<std::string>{
                  "error: VALUE for the Slider @\"Speakers Balance\" must be a number from -100 to 100, not \"101\""});
}

// The four accepted spellings are one 32-bit value: 2147500037 is 0x80004005 read as unsigned, and
// 2147500037 - 4294967296 = -2147467259 is the same bits read as signed. The refused ones have the
// top bit clear, which marks success in an HRESULT; 0x7FFFFFFF is the largest of them.
TEST(HostMessageTest, CoreFailTakesFailureCodesInEachFormAndRefusesSuccessCodes) {
    // Each form injects the failure the panel's next write meets.
    for (const char* code : {"0x80004005", "E_FAIL", "-2147467259", "2147500037"}) {
        SCOPED_TRACE(code);
        // The first command only arms the failure. The error comes from the second, when the check
        // box writes Mute, so the code in the message shows how the spelling was parsed.
        auto r = RunHostProgram("", std::string("core fail device[Speakers].Mute ") + code +
                                        "\ncheck PlaybackDeviceList/MuteCheckBox\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(Lines(r.err),
                  std::vector<std::string>{"error: 0x80004005 injected failure of device[Speakers].Mute"});
    }
    // Shared by two messages: the refusal of a success code and the refusal of a word that is no
    // code. They differ in the words around it.
    const std::string forms = "a failure code in hexadecimal (0x80004005), by its name (E_FAIL, E_INVALIDARG, "
                              "RPC_E_DISCONNECTED, ...) or as a negative decimal (-2147467259), or 0 to clear";
    for (const char* code : {"1", "S_FALSE", "0x7FFFFFFF"}) {
        SCOPED_TRACE(code);
        // The check box and the expect after the refused command must both succeed. Had the code
        // been armed anyway, their errors would join the single line compared below.
        auto r = RunHostProgram("", std::string("core fail device[Speakers].Mute ") + code +
                                        "\ncheck PlaybackDeviceList/MuteCheckBox\nexpect core device[Speakers].Mute "
                                        "True\n");
        EXPECT_EQ(Lines(r.err), std::vector<std::string>{"error: CODE " + std::string(code) +
                                                         " is a success code, which fails nothing: give " + forms});
    }
    auto r = RunHostProgram("", "core fail device[Speakers].Mute fail\n");
    EXPECT_EQ(Lines(r.err), std::vector<std::string>{"error: CODE must be " + forms + ", not \"fail\""});
    // 0 and S_OK clear a failure.
    r = RunHostProgram("", "core fail device[Speakers].Mute E_FAIL\ncore fail device[Speakers].Mute S_OK\n"
                           "check PlaybackDeviceList/MuteCheckBox\nexpect core device[Speakers].Mute True\n");
    // Status 0 needs the second command to undo the first: with E_FAIL still armed, checking the
    // box would report the injected failure and end in status 1.
    EXPECT_EQ(r.status, 0) << r.err;
}

TEST(HostMessageTest, AFailureInAPagesLoadingPrintsItsCodeOnce) {
    // The device page's bindings read the volume while the page loads.
    auto r = RunHostProgram("", "core fail device[Headphones].Volume E_FAIL\nclick @\"Headphones\"\n");
    EXPECT_EQ(r.status, 1);
    // A search, not an equality, so other lines on the error stream do not matter here; the ending
    // newline still fixes where the message stops.
    EXPECT_NE(r.err.find("error: unhandled in Loading: 0x80004005 injected failure of device[Headphones].Volume\n"),
              std::string::npos)
        << r.err;
    // The failure's text already begins with its code, so a report that put the code in front
    // again would print it twice.
    EXPECT_EQ(r.err.find("0x80004005 0x80004005"), std::string::npos) << r.err;
}

// Of the eight commands three must fail: the second click by text, the click by name and the tap,
// all sent while the test plays. Stop and the last click on Play must work, since an error from
// either would lengthen the list.
TEST(HostMessageTest, InputToAButtonThatAnotherReplacesNamesTheShownOne) {
    // While the speaker test plays, Stop stands where Play was.
    auto r = RunHostProgram("", "click @\"Speakers\"\nclick @Play\nclick @Play\nclick ButtonTestAllSpeakers\n"
                                "tap @Play\nclick @Stop\nwait 2000\nclick @Play\n");
    EXPECT_EQ(r.status, 1);
    // The same hint ends all three errors, whether the button was addressed by its text or by its
    // name.
    const std::string stop = "did you mean @\"Stop\" (Button #ButtonStopTestAllSpeakers)?";
    // The order is that of the script. An address by text finds no shown element and fails in the
    // lookup; the name does find the collapsed button, so that error comes from the click and
    // carries a code.
    EXPECT_EQ(Lines(r.err),
              (std::vector<std::string>{
                  "error: no element showing Play; the Button #ButtonTestAllSpeakers that shows it is not shown (tree "
                  "--all shows it); " +
                      stop,
                  "error: 0x80070005 Click: the Button \"ButtonTestAllSpeakers\" is collapsed; " + stop,
                  "error: no element showing Play; the Button #ButtonTestAllSpeakers that shows it is not shown (tree "
                  "--all shows it); " +
                      stop}));
}

TEST(HostMessageTest, TreeReadsASelectedItemOfTheMarkupByTheTextItShows) {
    auto r = RunHostProgram("", "tree MainPageListView\n");
    EXPECT_EQ(r.status, 0) << r.err;
    // Just the first line is compared, the one for the list itself; what the tree prints below it
    // is free to change.
    EXPECT_EQ(Lines(r.out).front(), "ListView #MainPageListView SelectedIndex=0 (\"Main\")");
    // An item of data, as before: the device tile by the device's name.
    r = RunHostProgram("--scenario ulv", "tree RS5_DeviceListView\n");
    EXPECT_EQ(Lines(r.out).front(), "ListView #RS5_DeviceListView SelectedIndex=0 (\"Speakers\")");
}

} // namespace
