#pragma once
// The Ulv edition's microphone pages in a bare frame over the "ulv" scenario: its microphone
// array with the beam-forming effect and its external microphone with the plain capture effect.
#include <string>

#include "component/pages/microphone/MicrophonePageFixture.h"

namespace UlvMicrophonePageTests {

using namespace MicrophonePageTests;

inline const std::string kArray = "device[Microphone Array]";
inline const std::string kBss = kArray + ".CvnCaptureBssEffect";
inline const std::string kExternal = "device[External Microphone]";
inline const std::string kCapture = kExternal + ".CvnCaptureEffect";

// A core path as a host command line takes it: quoted, for the blanks in the names.
inline std::string Quoted(const std::string& path) {
    return "\"" + path + "\"";
}

class UlvMicrophonePageTest : public MicrophonePageTest {
protected:
    std::string Scenario() const override { return "ulv"; }
};

} // namespace UlvMicrophonePageTests
