// The core's list and record values: what a scenario gives reads back through the published
// interfaces and the control interface, and a malformed one is refused at its place.
#include "CoreFixture.h"
#include "runtime/Exception.h"

namespace CoreTest {

using AudioDevice::ApoEffect::CompensationRecord;
using AudioDevice::ApoEffect::ScoreRecord;

namespace {

// One endpoint with the calibration effect, its members given as JSON text.
String WithCalibration(const std::string& members) {
    return String::FromUtf8(
        R"({ "devices": [ { "id": "s", "name": "Speakers", "flow": "render", "formFactor": "Speakers",
                            "CvnSoundCalibrationEffect": { )" +
        members + " } } ] }");
}

std::string Numbers(int count, int first = 0) {
    std::string out = "[";
    for (int i = 0; i < count; ++i)
        out += (i ? ", " : "") + std::to_string(first + i);
    return out + "]";
}

constexpr const wchar_t* kEffect = L"device[Speakers].CvnSoundCalibrationEffect";

String At(const wchar_t* member) {
    return String(kEffect) + L"." + member;
}

} // namespace

TEST_F(CoreTest, AStringListAndARecordRoundTrip) {
    control->LoadScenarioText(
        WithCalibration(R"("ProfileList": ["Default", "Office \"2\""], "ScoreRecord": )" + Numbers(16, 10)), L"");
    auto effect = DeviceNamed(L"Speakers")->CvnSoundCalibrationEffect();

    EXPECT_EQ(effect->ProfileList()->GetMany(), (std::vector<String>{L"Default", L"Office \"2\""}));
    ScoreRecord score = effect->ScoreRecord();
    EXPECT_FLOAT_EQ(score.At(3, 0), 16.0f); // tone 3: left ear at 6, right ear at 7
    EXPECT_FLOAT_EQ(score.At(3, 1), 17.0f);
    EXPECT_TRUE(effect->CompensationRecord() == CompensationRecord{}) << "not given: all zero";

    // Boxed as exactly its record type; the list's items by index.
    auto boxed = control->GetValue(At(L"ScoreRecord"));
    EXPECT_TRUE(Platform::is_boxed<ScoreRecord>(boxed));
    EXPECT_FALSE(Platform::is_boxed<CompensationRecord>(boxed));
    EXPECT_TRUE(Platform::unbox<ScoreRecord>(boxed) == score);
    EXPECT_EQ(Platform::unbox<String>(control->GetValue(At(L"ProfileList[1]"))), L"Office \"2\"");
    EXPECT_EQ(control->GetText(At(L"ProfileList")), L"[\"Default\", \"Office \\\"2\\\"\"]");
    EXPECT_EQ(control->GetText(At(L"ScoreRecord")),
              L"[10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25]");

    // Written back as the text reads, the same values are no change; others are, once each.
    ChangeLog log(effect);
    control->SetText(At(L"ProfileList"), control->GetText(At(L"ProfileList")));
    control->SetText(At(L"ScoreRecord"), control->GetText(At(L"ScoreRecord")));
    EXPECT_TRUE(log.names.empty());
    control->SetText(At(L"ProfileList"), L"[\"Home\"]");
    control->SetText(At(L"ScoreRecord"), String::FromUtf8(Numbers(16, 50)));
    CompensationRecord levels;
    levels.At(0, 0) = 0.5f;
    control->SetValue(At(L"CompensationRecord"), Platform::box(levels));
    EXPECT_EQ(log.names, (std::vector<std::wstring>{L"ProfileList", L"ScoreRecord", L"CompensationRecord"}));
    EXPECT_EQ(effect->ProfileList()->GetMany(), (std::vector<String>{L"Home"}));
    EXPECT_FLOAT_EQ(effect->ScoreRecord().At(7, 1), 65.0f);
    EXPECT_FLOAT_EQ(effect->CompensationRecord().At(0, 0), 0.5f);

    // An item is changed in place: the list reports it, the effect does not.
    auto list = effect->ProfileList();
    control->SetText(At(L"ProfileList[0]"), L"Car");
    EXPECT_EQ(list->GetAt(0), L"Car");
    EXPECT_EQ(log.names.size(), 3u);
    // A record of the other kind is not this one.
    EXPECT_THROW(control->SetValue(At(L"ScoreRecord"), Platform::box(CompensationRecord{})),
                 Platform::InvalidCastException);
}

TEST_F(CoreTest, AMalformedListOrRecordIsRefusedWithItsPlace) {
    struct Case {
        std::string members;
        const char* place;
        const char* reason;
    };
    const std::string effect = "/devices/0/CvnSoundCalibrationEffect/";
    const Case cases[] = {
        {R"("ScoreRecord": )" + Numbers(15), "ScoreRecord", "expected 16 numbers, found 15"},
        {R"("CompensationRecord": )" + Numbers(17), "CompensationRecord", "expected 16 numbers, found 17"},
        {R"("ScoreRecord": [0, 1, 2, 3, "4", 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15])", "ScoreRecord/4",
         "expected a number, found the string \"4\""},
        {R"("ScoreRecord": { "0": 1 })", "ScoreRecord", "expected an array of 16 numbers, found an object"},
        // Each value is a Single: none past its range is kept as infinity.
        {R"("ScoreRecord": [1e300, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15])", "ScoreRecord/0",
         "the number is beyond the range of Single"},
        {R"("CompensationRecord": [0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -1e39])", "CompensationRecord/15",
         "the number is beyond the range of Single"},
        {R"("ScoreRecord": [0, 1, 2, 3.5e38, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15])", "ScoreRecord/3",
         "the number is beyond the range of Single"},
        {R"("ProfileList": ["Default", 2])", "ProfileList/1", "expected a string, found the number 2"},
        {R"("ProfileList": "Default")", "ProfileList", "expected an array of strings, found the string \"Default\""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.members);
        try {
            control->LoadScenarioText(WithCalibration(c.members), L"broken.json");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidArgumentException& e) {
            EXPECT_EQ(e.Message().ToUtf8(), "broken.json: " + effect + c.place + ": " + c.reason);
        }
    }

    // The control interface reads text the same way, and keeps the value it had.
    control->LoadScenarioText(WithCalibration(R"("ProfileList": ["Default"])"), L"");
    struct Text {
        const wchar_t* member;
        const wchar_t* text;
        const char* reason;
    };
    const Text texts[] = {
        {L"ScoreRecord", L"[1, 2]", "expected 16 numbers, found 2"},
        {L"ScoreRecord", L"loud", "\"loud\" is not a CvnAudioCore.AudioDevice.ApoEffect.ScoreRecord"},
        {L"ProfileList", L"[\"A\", null]", "/1: expected a string, found null"},
        {L"ProfileList[1]", L"A", "no item 1 in ProfileList"},
        {L"ScoreRecord[0]", L"1", "is not a collection"},
        {L"ScoreRecord", L"[0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1e39]",
         "/15: the number is beyond the range"},
    };
    for (auto& t : texts) {
        SCOPED_TRACE(Platform::ToUtf8(t.text));
        try {
            control->SetText(At(t.member), t.text);
            ADD_FAILURE() << "accepted";
        } catch (const Platform::Exception& e) {
            EXPECT_NE(e.Message().ToUtf8().find(t.reason), std::string::npos) << e.Message().ToUtf8();
            EXPECT_EQ(e.HResult(), std::string_view(t.reason).starts_with("no item") ? E_BOUNDS : E_INVALIDARG);
        }
    }
    EXPECT_EQ(control->GetText(At(L"ProfileList")), L"[\"Default\"]");
    EXPECT_TRUE(DeviceNamed(L"Speakers")->CvnSoundCalibrationEffect()->ScoreRecord() == ScoreRecord{});
}

} // namespace CoreTest
