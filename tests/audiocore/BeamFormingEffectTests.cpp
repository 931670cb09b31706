// The beam-forming effect's modes: one at a time, switched by a mode Boolean or by the mode
// number, never by writing false.
#include <string>
#include <vector>

#include "CoreFixture.h"

namespace CoreTest {
namespace {

using AudioDevice::ApoEffect::RCvnCaptureBssApoEffect;

ref<RCvnCaptureBssApoEffect> Effect() {
    return DeviceNamed(L"Microphone")->CvnCaptureBssEffect();
}

// The modes that are on, and the mode number.
std::string Modes(const ref<RCvnCaptureBssApoEffect>& e) {
    std::string on;
    auto add = [&](bool v, const char* name) {
        if (v) on += std::string(on.empty() ? "" : " ") + name;
    };
    add(e->IsCvnBssOffMode(), "off");
    add(e->IsCvnBssFocusMode(), "focus");
    add(e->IsCvnBssConfMode(), "conference");
    add(e->IsCvnBssASRMode(), "asr");
    add(e->IsCvnBssHighQualityRecMode(), "high-quality");
    add(e->IsCvnBssVRMode(), "vr");
    return on + " / " + std::to_string(e->CvnBssMode());
}

TEST_F(CoreTest, OneBeamFormingModeAtATime) {
    struct Case {
        const char* member;
        const char* value;
        const char* modes; // afterwards
    };
    // One sequence from the desktop's off mode with the open-office number 5.
    const Case cases[] = {
        {"IsCvnBssConfMode", "true", "conference / 5"},
        {"IsCvnBssConfMode", "false", "conference / 5"}, // false is no choice
        {"IsCvnBssOffMode", "false", "conference / 5"},
        {"IsCvnBssASRMode", "true", "asr / 5"},
        {"IsCvnBssFocusMode", "true", "focus / 2"},
        {"IsCvnBssHighQualityRecMode", "true", "high-quality / 2"},
        {"IsCvnBssVRMode", "true", "vr / 2"},
        {"CvnBssMode", "7", "vr / 7"}, // a presenter mode
        {"CvnBssMode", "0", "off / 0"},
        {"CvnBssMode", "1", "asr / 1"},
        {"CvnBssMode", "3", "conference / 3"},
        {"CvnBssMode", "20", "high-quality / 20"},
        {"CvnBssMode", "2", "focus / 2"},
        {"CvnBssMode", "19", "high-quality / 19"},
        {"CvnBssMode", "22", "high-quality / 22"},
        {"CvnBssMode", "21", "high-quality / 21"},
        {"IsCvnBssOffMode", "true", "off / 21"},
    };
    auto effect = Effect();
    ASSERT_EQ(Modes(effect), "off / 5");
    const std::string path = "device[Microphone].CvnCaptureBssEffect.";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value);
        control->SetText(String::FromUtf8(path + c.member), String::FromUtf8(c.value));
        EXPECT_EQ(Modes(effect), c.modes);
    }
}

TEST_F(CoreTest, AModeWriteReportsEveryModeItChanged) {
    auto effect = Effect();
    {
        ChangeLog log(effect);
        effect->IsCvnBssFocusMode(true);
        EXPECT_EQ(log.names, (std::vector<std::wstring>{L"IsCvnBssOffMode", L"IsCvnBssFocusMode", L"CvnBssMode"}))
            << "the mode left first";
    }
    {
        // Refused: the mode stays, and is reported so that a page reads it back.
        ChangeLog log(effect);
        effect->IsCvnBssFocusMode(false);
        EXPECT_TRUE(effect->IsCvnBssFocusMode());
        EXPECT_EQ(log.names, std::vector<std::wstring>{L"IsCvnBssFocusMode"});
    }
    {
        // A mode that is off already: nothing to report.
        ChangeLog log(effect);
        effect->IsCvnBssConfMode(false);
        EXPECT_EQ(log.names, std::vector<std::wstring>{});
    }
    EXPECT_EQ(Strings(control->TakeJournal()),
              (std::vector<std::wstring>{L"device[Microphone].CvnCaptureBssEffect.IsCvnBssFocusMode = true",
                                         L"device[Microphone].CvnCaptureBssEffect.IsCvnBssFocusMode = false",
                                         L"device[Microphone].CvnCaptureBssEffect.IsCvnBssConfMode = false"}));
}

} // namespace
} // namespace CoreTest
