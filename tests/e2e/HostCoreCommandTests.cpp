// cvn-host's core commands: what a script reads, sets and answers in place of the core.
#include <gtest/gtest.h>

#include "CvnAudioCore/CvnAudioCore.h"
#include "support/HostFixture.h"
#include "support/HostProgram.h"

namespace {

using CvnTest::Lines;

class HostCoreCommandTest : public CvnTest::HostFixture {
protected:
    void SetUp() override { MakeHost(); }
};

Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice> Microphone() {
    return CvnAudioCore::RAudioCore::Instance()->MMPlatform()->RecordingDevices()->GetAt(0);
}

TEST_F(HostCoreCommandTest, ExpectComparesAStringAsItReads) {
    Run("expect core device[Speakers].Name Speakers\nexpect core device[Speakers].Volume 0.6\n"
        "expect core skin.IsStandardEdition true");
    Run("expect core device[Speakers].Name Headphones", true);
    EXPECT_NE(TakeErrors().find("core device[Speakers].Name is \"Speakers\", expected \"Headphones\""),
              std::string::npos);
}

TEST_F(HostCoreCommandTest, AnAnswerHoldsUntilClearedWithoutAValue) {
    ASSERT_EQ(Microphone()->Name(), L"Microphone");
    Run("core answer device[Microphone].RestartRecorder 1");
    EXPECT_EQ(Microphone()->RestartRecorder(), 1);
    EXPECT_EQ(Microphone()->RestartRecorder(), 1);
    Run("core answer device[Microphone].RestartRecorder");
    EXPECT_EQ(Microphone()->RestartRecorder(), 0);
    EXPECT_EQ(TakeCoreCalls(), std::vector<std::string>(3, "device[Microphone].RestartRecorder()"));

    Run("core answer device[Microphone].Volume 1", true);
    EXPECT_NE(TakeErrors().find("names no method that answers"), std::string::npos);
}

TEST_F(HostCoreCommandTest, AListIsSetAsJsonAndReadByItem) {
    Run(R"(core add-device {"id":"u","name":"USB","flow":"render","formFactor":"Headphones","CvnSoundCalibrationEffect":{}})");
    Run(R"(core set device[USB].CvnSoundCalibrationEffect.ProfileList ["Default", "Office 2"])");
    Run("expect core device[USB].CvnSoundCalibrationEffect.ProfileList[1] \"Office 2\"");
    EXPECT_EQ(Run("core get device[USB].CvnSoundCalibrationEffect.ProfileList"), "[\"Default\", \"Office 2\"]\n");
}

TEST_F(HostCoreCommandTest, AnObjectListsItsMembersWithTheirValuesAndAListOfObjectsItsItemsByName) {
    // An endpoint, an object a member holds, and the core itself: one member a line, as the
    // core declares them, a boolean as an element's reads.
    std::string speakers = Run("core get device[Speakers]");
    for (const char* line : {"Name: String = \"Speakers\"\n", "Volume: Single = 0.6\n", "Mute: Boolean = False\n",
                             "RestartRecorder(): Int32\n", "CvnRenderEffect: "})
        EXPECT_NE(speakers.find(line), std::string::npos) << line << " in\n" << speakers;
    EXPECT_EQ(Run("core list device[Speakers]"), speakers);
    EXPECT_EQ(Lines(Run("core get device[Speakers].AAPathVector[0]")).front(), "Name: String = \"Rear Line In\"");
    EXPECT_NE(Run("core list core").find("RestoreDefaults()\n"), std::string::npos);

    EXPECT_EQ(Run("core get platform.PlaybackDevices"), "[0] Speakers\n[1] Headphones\n[2] Digital Output\n");
    Run("core remove-device Headphones");
    EXPECT_EQ(Run("core list platform.PlaybackDevices"), "[0] Speakers\n[1] Digital Output\n");
    EXPECT_EQ(Run("core get jackinfo.FrontPanelJackItems"), "[0] Front Headphone\n[1] Front Mic\n");
    // A value still reads on one line.
    EXPECT_EQ(Run("core get device[Speakers].Volume"), "0.6\n");

    struct Miss {
        const char* command;
        const char* error;
    };
    const Miss misses[] = {
        {"core list device[Speakers].Volume",
         "error: core path \"device[Speakers].Volume\" names a value, not an object or a list: try core get\n"},
        {"core get device[Nobody]",
         "error: 0x80070057 core path \"device[Nobody]\": no endpoint has the id or name \"Nobody\"\n"},
        {"core get device[Speakers].NoSuchMember",
         "error: 0x80070057 core path \"device[Speakers].NoSuchMember\": RAudioDevice has no member NoSuchMember; "
         "core list device[Speakers] lists its members\n"},
    };
    for (const auto& m : misses) {
        Run(m.command, true);
        EXPECT_EQ(TakeErrors(), m.error) << m.command;
    }
}

TEST(HostCoreProgramTest, TheHelpNamesTheCoresRootsAndAFailureIsPrintedOnceWithItsCode) {
    auto r = CvnTest::RunHostProgram("", "help\n");
    EXPECT_NE(r.out.find("core, skin, app, driver, apo, power, system, service, platform, jackinfo, device[KEY], "
                         "jack[KEY], Class::Member"),
              std::string::npos)
        << r.out;

    // A core set whose member fails when the panel reads it back, and one the core refuses.
    for (const char* script : {"core fail device[Speakers].Volume E_FAIL\ncore set device[Speakers].Volume 0.3\n",
                               "core set device[Speakers].Volume abc\n"}) {
        SCOPED_TRACE(script);
        r = CvnTest::RunHostProgram("", script);
        EXPECT_EQ(r.status, 1);
        auto lines = Lines(r.err);
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_EQ(lines[0].rfind("error: 0x8", 0), 0u) << lines[0];
        EXPECT_EQ(lines[0].find("0x", 10), std::string::npos) << "the code once: " << lines[0];
    }
}

TEST(HostCoreScriptTest, AHearingTestRunsOnTheScriptsClock) {
    const char* script = R"(core set device[Speakers].CvnSoundCalibrationEffect.FlowState 9
wait 9000
core set device[Speakers].CvnSoundCalibrationEffect.FlowState 4
core get device[Speakers].CvnSoundCalibrationEffect.ScoreRecord
core get device[Speakers].CvnSoundCalibrationEffect.CompensationRecord
expect core device[Speakers].CvnSoundCalibrationEffect.Freq8KGain_R 6
)";
    auto file = std::filesystem::temp_directory_path() / ("cvn-calibration-" + std::to_string(::getpid()) + ".txt");
    std::ofstream(file) << script;
    auto r = CvnTest::RunHostProgram("--scenario laptop --script '" + file.string() + "'", "");
    std::filesystem::remove(file);
    EXPECT_EQ(r.status, 0) << r.err;
    // No tone was confirmed: every score is the missed one's; the compensation waits to be applied.
    EXPECT_EQ(r.out, "[40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40, 40]\n"
                     "[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]\n");
}

} // namespace
