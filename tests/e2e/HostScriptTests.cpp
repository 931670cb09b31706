// cvn-host as a script runner: a value reads as exactly what it is, a command refuses words it
// would ignore, a path is typed as the program prints it, and time means one thing whether or
// not the core raises its events on a thread of its own.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/HostProgram.h"

namespace {

using Result = CvnTest::HostProgramResult;
constexpr auto& RunHost = CvnTest::RunHostProgram;

// Each line's output, the commands and what they printed, so that a failure shows the script.
std::string Transcript(const Result& r) {
    return "status " + std::to_string(r.status) + "\nout:\n" + r.out + "err:\n" + r.err;
}

TEST(HostScriptTest, AnEmptyStringReadsAsQuotesANullAsNullAndExpectTakesQuotes) {
    // The preset dialog's name box holds no text yet; a text box has no Tag; a core string is
    // emptied.
    Result r = RunHost("", R"(click @"Speakers"
get PresetNameTextBox Text
expect PresetNameTextBox Text ""
get PresetNameTextBox Tag
expect PresetNameTextBox Tag null
core set device[Speakers].AAPathVector[0].Name ""
core get device[Speakers].AAPathVector[0].Name
expect core device[Speakers].AAPathVector[0].Name ""
core set device[Speakers].AAPathVector[0].Name null
core get device[Speakers].AAPathVector[0].Name
expect core device[Speakers].AAPathVector[0].Name null
)");
    EXPECT_EQ(r.status, 0) << Transcript(r);
    EXPECT_EQ(r.out, "\"\"\nnull\n\"\"\n\"null\"\n") << Transcript(r);

    // An empty text and the text "null" are told apart.
    struct Miss {
        const char* script;
        const char* error;
    };
    const Miss misses[] = {
        {"click @\"Speakers\"\nexpect PresetNameTextBox Text null\n",
         "error: PresetNameTextBox Text is \"\", expected \"null\"\n"},
        {"click @\"Speakers\"\nexpect PresetNameTextBox Tag \"\"\n",
         "error: PresetNameTextBox Tag is \"null\", expected \"\"\n"},
        {"core set device[Speakers].AAPathVector[0].Name null\nexpect core device[Speakers].AAPathVector[0].Name "
         "\"\"\n",
         "error: core device[Speakers].AAPathVector[0].Name is \"null\", expected \"\"\n"},
    };
    for (const auto& m : misses) {
        SCOPED_TRACE(m.script);
        r = RunHost("", m.script);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, m.error);
    }
}

TEST(HostScriptTest, ANumberReadsInItsShortestExactFormAndExpectComparesNumbers) {
    // A Double the size of an Int32, a Single of seven digits (six digits rounded them to
    // 2.14748e+09 and 0.123457), and the volume slider, which holds the core's Single widened.
    Result r = RunHost("", R"(core set app.TitleBarHeight 2147483647
core get app.TitleBarHeight
expect core app.TitleBarHeight 2147483647
expect core app.TitleBarHeight 2147483647.0
core set device[Speakers].Volume 0.1234567
core get device[Speakers].Volume
get @"Speakers Volume" Value
expect core device[Speakers].Volume 0.1234567
expect core device[Speakers].Volume 0.12345670
expect @"Speakers Volume" Value 0.123456701636314390
core calls
set @"Speakers Volume" 0.37
core calls
expect core device[Speakers].VolBalance 0
expect core device[Speakers].VolBalance -0.0
)");
    EXPECT_EQ(r.status, 0) << Transcript(r);
    EXPECT_EQ(r.out.rfind("2147483647\n0.1234567\n0.12345670163631439\n", 0), 0u) << Transcript(r);
    EXPECT_NE(r.out.find("\ndevice[Speakers].Volume = 0.37\n"), std::string::npos) << Transcript(r);

    struct Miss {
        const char* expect;
        const char* error;
    };
    const Miss misses[] = {
        {"expect core app.TitleBarHeight 2147483648",
         "core app.TitleBarHeight is \"2147483647\", expected \"2147483648\""},
        {"expect core device[Speakers].Volume 0.60001",
         "core device[Speakers].Volume is \"0.6\", expected \"0.60001\""},
        {"expect core device[Speakers].Volume 0.6x", "core device[Speakers].Volume is \"0.6\", expected \"0.6x\""},
        // The slider holds the core's Single widened to a Double, which is not the Double 0.6.
        {"expect @\"Speakers Volume\" Value 0.6",
         "@\"Speakers Volume\" Value is \"0.6000000238418579\", expected \"0.6\""},
    };
    for (const auto& m : misses) {
        SCOPED_TRACE(m.expect);
        r = RunHost("", std::string("core set app.TitleBarHeight 2147483647\n") + m.expect + "\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("error: ") + m.error + "\n");
    }
}

TEST(HostScriptTest, ExpectCoreComparesAListOrARecordWithItsJsonTextBlanksAndAll) {
    const std::string device =
        R"(core add-device {"id":"u","name":"USB","flow":"render","formFactor":"Headphones","CvnSoundCalibrationEffect":{}})"
        "\n"
        R"(core set device[USB].CvnSoundCalibrationEffect.ProfileList ["Default", "Office 2"])"
        "\n";
    Result r =
        RunHost("", device + R"(expect core device[USB].CvnSoundCalibrationEffect.ProfileList ["Default", "Office 2"]
expect core device[USB].CvnSoundCalibrationEffect.ProfileList ["Default","Office 2"]
expect core device[USB].CvnSoundCalibrationEffect.ProfileList [ "Default" , "Office 2" ]
core set device[USB].CvnSoundCalibrationEffect.ScoreRecord [40, 40, 90.5, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40]
expect core device[USB].CvnSoundCalibrationEffect.ScoreRecord [40, 40, 90.5, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40]
expect core device[USB].CvnSoundCalibrationEffect.ScoreRecord [40,40,90.50,40,40,40,40,40,40,40,40,40,40,40,40,40.0]
)");
    EXPECT_EQ(r.status, 0) << Transcript(r);

    for (const char* expected : {R"(["Default"])", R"(["Office 2", "Default"])", R"([Default, "Office 2"])"}) {
        SCOPED_TRACE(expected);
        r = RunHost("", device + "expect core device[USB].CvnSoundCalibrationEffect.ProfileList " + expected + "\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("error: core device[USB].CvnSoundCalibrationEffect.ProfileList is "
                                     "\"[\"Default\", \"Office 2\"]\", expected \"") +
                             expected + "\"\n");
    }
}

TEST(HostScriptTest, ExtraWordsAreRefusedWithTheUsageLineAndNothingRuns) {
    const std::map<std::string, std::string> refused{
        {"help me", "help"},
        {"quit now", "quit"},
        {"launches all", "launches"},
        {"idle 100", "idle"},
        {"pages all", "pages"},
        {"core suspend now", "core suspend"},
        {"core resume now", "core resume"},
        {"core calls all", "core calls"},
        {"tree --all --all", "tree [--all] [NAME]"},
        {"tree --all Speakers Headphones", "tree [--all] [NAME]"},
        {"expect @\"Speakers Volume\" Value 0.6 0.7", "expect NAME PROP VALUE (a VALUE with blanks in quotes)"},
    };
    for (const auto& [line, usage] : refused) {
        SCOPED_TRACE(line);
        // What ran on would print the service's state after the line.
        Result r = RunHost("", line + "\ncore get service.IsConnected\n");
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "error: " + usage + "\n");
        EXPECT_EQ(r.out, "True\n") << "the line ran nothing, and the script went on";
    }
}

TEST(HostScriptTest, ABracketOfAPathOrAnAddressHoldsItsBlanks) {
    // As core calls prints the path, so a script types it; quotes still do.
    Result r = RunHost("", R"(core set device[Line In].Volume 0.5
core get device[Line In].Volume
expect core device[Line In].Volume 0.5
core calls
set RecordingDeviceList[ 1 ]/VolumeSlider 0.25
core calls
core get "device[Line In].Volume"
get RecordingDeviceList[1]/VolumeSlider Value
)");
    EXPECT_EQ(r.status, 0) << Transcript(r);
    EXPECT_NE(r.out.find("\ndevice[Line In].Volume = 0.25\n0.25\n0.25\n"), std::string::npos) << Transcript(r);
    EXPECT_EQ(r.out.rfind("0.5\n", 0), 0u) << Transcript(r);

    // A bracket left open splits at blanks, and the core says what is missing.
    r = RunHost("", "core get device[Line In\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "error: 0x80070057 core path \"device[Line\": a '[' without its ']'\n") << Transcript(r);
}

TEST(HostScriptTest, AWaitWhoseEndThePageHasPassedOnTheClockEndsAtOnce) {
    // The second step ends on the tick at 200 ms; the page then blocks the UI thread for 100 ms
    // on the driven clock, beyond the end of a wait of 250 ms.
    Result r = RunHost("--scenario pelora", R"(core enroll-rate 0
navigate MainContentFrame CvnGen5MicBssPeloraPage "Microphone Array"
click UniOpenEnrollDialogButton
click EnrollStartButton
core set device[Microphone Array].CvnCaptureBssEffect.SpkEnrollTrainProgress 500
wait 200
core set device[Microphone Array].CvnCaptureBssEffect.SpkEnrollTrainProgress 600
wait 200
core set device[Microphone Array].CvnCaptureBssEffect.SpkEnrollTrainProgress 1000
wait 250
get EnrollTitleText Text
expect core device[Microphone Array].CvnCaptureBssEffect.SpkEnrollState 200
wait 0
wait 1
)");
    EXPECT_EQ(r.status, 0) << Transcript(r);
    EXPECT_EQ(r.out, "Record your voice (3/3)\n") << Transcript(r);
}

// The calibration of the plugged-in headphones, whose tones the core reports as they start and
// stop, from its own thread: what the wave graph shows after each wait.
const char* const kThreadedCalibration = R"(core plug combo
core set device[Headphones].IsDefaultDevice true
navigate MainContentFrame CvnPersonalAudioPage
core thread on
click StartTestBtn
click ToneStartBtn
wait 200
get TestWaveGraph/WaveList Opacity
wait 700
get TestWaveGraph/WaveList Opacity
wait 500
get TestWaveGraph/WaveList Opacity
core set device[Headphones].Volume 0.25
idle
get TestWaveGraph/WaveList Opacity
get TestProgressBar Value
core thread off
)";

TEST(HostScriptTest, WaitAndIdleUnderTheCoresOwnThreadGiveOneResultFiftyTimesInARow) {
    const std::string once = "1\n0\n1\n1\n12.5\n";
    for (int run = 0; run < 50; ++run) {
        Result r = RunHost("--scenario laptop", kThreadedCalibration);
        ASSERT_EQ(r.status, 0) << "run " << run << "\n" << Transcript(r);
        ASSERT_EQ(r.out, once) << "run " << run << "\n" << Transcript(r);
    }
}

} // namespace
