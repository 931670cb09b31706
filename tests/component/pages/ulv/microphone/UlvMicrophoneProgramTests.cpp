// The Ulv edition's microphone pages as a person reaches them through cvn-host: the main page's
// microphone tab for the microphone array (beam forming) and for the external microphone.
#include <gtest/gtest.h>

#include <string>

#include "support/HostProgram.h"

namespace {

TEST(UlvMicrophoneProgramTest, TheMicrophoneTabShowsTheBeamFormingPageOrThePlainOne) {
    auto r = CvnTest::RunHostProgram("--scenario ulv", R"(select RS5_DeviceListView 2
pages
click ConferenceModeTile
expect FfpCheckBox IsEnabled True
expect core "device[Microphone Array].CvnCaptureBssEffect.IsCvnBssConfMode" true
click AecCheckBox
dialog primary
core calls
select RS5_DeviceListView 3
pages
click NoiseSuppressionSwitch
expect NoiseSuppressionCheckBox IsChecked True
expect core "device[External Microphone].CvnCaptureEffect.CvnNoiseSuppression" true
click AecCheckBox
expect EchoOffImage Visibility Visible
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    for (const char* line : {"#RS5_ContentFrame: UlvMicBssPage device Microphone Array\n",
                             "device[Microphone Array].CvnCaptureBssEffect.CvnBssAcousticEchoCancellation = true\n"
                             "device[Microphone Array].RestartRecorder()\n",
                             "#RS5_ContentFrame: UlvMicPage device External Microphone\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << " not in\n" << r.out;
}

} // namespace
