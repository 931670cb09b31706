// The Forte, Pelora Forte, Lumet Fenna and Synaptics microphone pages as a person reaches them
// through cvn-host over the microphones scenario, and the one setter each edit calls.
#include <gtest/gtest.h>

#include <string>

#include "support/HostProgram.h"

namespace {

struct Case {
    const char* name;
    const char* reach;  // the lines that show the page
    const char* shown;  // the frame's line in "pages"
    const char* edit;   // a person's edit
    const char* called; // what "core calls" shows of it, alone
};

TEST(VendorMicrophoneProgramTest, EachPageIsReachedAndItsEditCallsOneSetter) {
    const Case cases[] = {
        {"Forte", "select RecordingDevicesPageListView 3", "#ContentFrame1: ForteMicPage device Forte Microphone",
         "toggle @\"Forte Bypass\"", "device[Forte Microphone].FtCaptureApoEffect.ForteMicBYPASSEnable = true"},
        {"Pelora Forte",
         "select RecordingDevicesPageListView 3\nnavigate ContentFrame1 PeloraForteMicPage \"Forte Microphone\"",
         "#ContentFrame1: PeloraForteMicPage device Forte Microphone", "toggle @\"Acoustic Echo Cancellation\"",
         "device[Forte Microphone].FtCaptureApoEffect.ForteMicAECEnable = true"},
        {"Lumet Fenna", "core set skin.IsLumetFennaEdition true\nselect RecordingDevicesPageListView 1",
         "#ContentFrame1: LumetFennaMicPage device Headset Microphone", "toggle @\"Microphone Noise Suppression\"",
         "device[Headset Microphone].CvnCaptureEffect.CvnNoiseSuppression = false"},
        {"Synaptics", "select RecordingDevicesPageListView 4",
         "#ContentFrame1: SynapticsMicPage device Synaptics Microphone", "click @\"Only My Voice\"",
         "device[Synaptics Microphone].SyCaptureApoEffect.MultiVoice = false"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare "True" marks where the start's journal ends.
        auto r = CvnTest::RunHostProgram(
            "--scenario microphones", std::string(c.reach) + "\npages\ncore calls\ncore get skin.IsStandardEdition\n" +
                                          c.edit + "\ncore calls\n");
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find(std::string(c.shown) + "\n"), std::string::npos) << r.out;
        auto mark = r.out.rfind("\nTrue\n");
        ASSERT_NE(mark, std::string::npos) << r.out;
        EXPECT_EQ(r.out.substr(mark + 6), std::string(c.called) + "\n") << "the edit's calls, exactly";
        EXPECT_EQ(r.out.find(c.called), mark + 6) << "the opening wrote it already";
    }
}

} // namespace
