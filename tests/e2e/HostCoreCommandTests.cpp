// cvn-host's core commands: what a script reads, sets and answers in place of the core.
#include <gtest/gtest.h>

#include "CvnAudioCore/CvnAudioCore.h"
#include "support/HostFixture.h"
#include "support/HostProgram.h"

namespace {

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
