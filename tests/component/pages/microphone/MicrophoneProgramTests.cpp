// The beam-forming microphone pages as a person first meets them through cvn-host on the
// desktop: a mode tile, echo cancellation with its restart question, and the Mavet Gen4 edition.
#include <gtest/gtest.h>

#include <string>

#include "support/HostProgram.h"

namespace {

// Whether the lines appear in the text in this order.
::testing::AssertionResult InOrder(const std::string& text, std::initializer_list<std::string> lines) {
    // The position after the last match. Each search starts here, so the lines must come in the
    // given order, though other output may stand between them.
    size_t at = 0;
    for (const auto& line : lines) {
        // The added newline ties a match to the end of an output line but not to its start, so
        // "True" would also match a longer line that ends in True. This lets a test give the tail
        // of a line.
        auto found = text.find(line + "\n", at);
        if (found == std::string::npos) return ::testing::AssertionFailure() << "no \"" << line << "\" in\n" << text;
        // This stops at the matched line's newline, not past it. With the output "False\nFalse\n"
        // the first match sets it to 5 and the next search finds the second "False" at 6, so a
        // repeated expectation needs a repeated line.
        at = found + line.size();
    }
    return ::testing::AssertionSuccess();
}

TEST(MicrophoneProgramTest, ATileAndTheRestartQuestionOnTheDesktop) {
    auto r = CvnTest::RunHostProgram("", R"(select RecordingDevicesPageListView 0
pages
click @Conference
core get device[Microphone].CvnCaptureBssEffect.IsCvnBssConfMode
expect @"Far Field Pickup" IsEnabled True
toggle @"Acoustic Echo Cancellation"
dialog
dialog primary
core calls
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // "True" is the answer to core get, while the journal that core calls prints spells its values
    // in lower case. The dialog's parts come before the journal because the script asks for them
    // in that order. Within the journal the echo-cancellation write must precede
    // RestartRecorder(), which shows that the restart waited for the dialog's primary button.
    EXPECT_TRUE(
        InOrder(r.out, {"#ContentFrame1: CvnMicBssPage device Microphone", "True", "Title=\"Information\"",
                        "TextBlock Text=\"Restart the recorder now?\"", "Primary=\"Restart Now\"",
                        "Secondary=\"Cancel\"", "device[Microphone].CvnCaptureBssEffect.IsCvnBssConfMode = true",
                        "device[Microphone].CvnCaptureBssEffect.CvnBssAcousticEchoCancellation = true",
                        "device[Microphone].RestartRecorder()"}));
}

TEST(MicrophoneProgramTest, TheMavetGen4EditionShowsItsOwnPageForTheMicrophone) {
    // The edition flag is set first. Selecting row 1 and then row 0 again makes the microphone's
    // selection a change that happens after the flag, so the page shown is one chosen under the
    // new edition.
    auto r = CvnTest::RunHostProgram("", R"(core set skin.IsMavetGen4Edition true
select RecordingDevicesPageListView 1
select RecordingDevicesPageListView 0
pages
click @"Conference Call"
expect @"Far Field Pickup" IsEnabled True
expect core device[Microphone].CvnCaptureBssEffect.IsCvnBssConfMode true
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(InOrder(r.out, {"#ContentFrame1: Gen4MicMavetPage device Microphone"}));
}

TEST(MicrophoneProgramTest, EachOemEditionShowsItsBeamFormingPageAndTheTwoModePageIsOpenedByName) {
    // The raw string needs its own delimiter: the tile name "Conference (Voice Recognition)"
    // contains a parenthesis followed by a quote, which would end a plain raw string there. The
    // script is one run of the host, so each edition flag is cleared before the next is set. The
    // Dravon flag stays on at the end, since navigate names the last page itself.
    auto r = CvnTest::RunHostProgram("", R"cmd(core set skin.IsMavetEdition true
select RecordingDevicesPageListView 1
select RecordingDevicesPageListView 0
pages
click @"Conference Call"
core get device[Microphone].CvnCaptureBssEffect.IsCvnBssConfMode
core set skin.IsMavetEdition false
core set skin.IsPeloraAmicEdition true
select RecordingDevicesPageListView 1
select RecordingDevicesPageListView 0
pages
click @"Beam Forming Off"
core get device[Microphone].CvnCaptureBssEffect.IsCvnBssOffMode
core set skin.IsPeloraAmicEdition false
core set skin.IsPeloraBssEdition true
select RecordingDevicesPageListView 1
select RecordingDevicesPageListView 0
pages
click @"Speech Recognition"
core get device[Microphone].CvnCaptureBssEffect.IsCvnBssASRMode
core set skin.IsPeloraBssEdition false
core set skin.IsDravonEdition true
select RecordingDevicesPageListView 1
select RecordingDevicesPageListView 0
pages
click @"Conference (Voice Recognition)"
core get device[Microphone].CvnCaptureBssEffect.IsCvnBssVRMode
navigate ContentFrame1 CvnMicBssExtPage Microphone
pages
click @"Noise Suppression"
core get device[Microphone].CvnCaptureBssEffect.IsCvnBssHighQualityRecMode
)cmd");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // Each "True" has to lie between its own page line and the next one, because the search goes
    // only forwards. The five clicks choose five different modes and each reads its own flag, so a
    // mode left over from the page before cannot stand in for the one just clicked.
    EXPECT_TRUE(InOrder(r.out, {"#ContentFrame1: CvnMicBssMavetPage device Microphone", "True",
                                "#ContentFrame1: CvnMicBssPeloraAmicPage device Microphone", "True",
                                "#ContentFrame1: CvnMicBssPeloraPage device Microphone", "True",
                                "#ContentFrame1: CvnMicBssDravonPage device Microphone", "True",
                                "#ContentFrame1: CvnMicBssExtPage device Microphone", "True"}));
}

TEST(MicrophoneProgramTest, TheHeadsetAndThePresetMicrophonesShowTheirEffectPages) {
    // Paths with a device name of two words are quoted to stay one argument of the host line. The
    // #2 picks the second element of that name.
    auto r = CvnTest::RunHostProgram("--scenario microphones", R"(select RecordingDevicesPageListView 1
pages
toggle @"Microphone Noise Suppression"
set @"Long Distance Recording"#2 15
core get "device[Headset Microphone].CvnCaptureEffect.CvnNoiseSuppression"
core get "device[Headset Microphone].CvnCaptureEffect.CvnFfpOutputGain"
select RecordingDevicesPageListView 2
pages
click @"Voice Recording"
core get "device[Preset Microphone].CvnCapturePresetApoEffect.IsPresetModeDisableAll"
core get "device[Preset Microphone].CvnCapturePresetApoEffect.IsPresetModeVoiceRecording"
core get "device[Preset Microphone].CvnCapturePresetApoEffect.IsPresetModeVoiceRecognition"
core get "device[Preset Microphone].CvnCapturePresetApoEffect.IsPresetModeVoiceRecognitionNarrow"
core get "device[Preset Microphone].CvnCapturePresetApoEffect.IsPresetModeVoiceRecognitionWide"
)");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // The first "False" is noise suppression after one toggle, and "15" is the gain just set. The
    // last five values answer the five mode flags in the order the script reads them, with voice
    // recording alone on.
    EXPECT_TRUE(InOrder(r.out, {"#ContentFrame1: CvnMicPage device Headset Microphone", "False", "15",
                                "#ContentFrame1: CvnMicPresetPage device Preset Microphone", "False", "True", "False",
                                "False", "False"}));
}

} // namespace
