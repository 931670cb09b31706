#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "CoreFixture.h"
#include "runtime/Exception.h"

namespace CoreTest {

using Json = nlohmann::ordered_json;

namespace {

std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

String W(const std::string& s) {
    return String::FromUtf8(s);
}

// Every value a scenario gives reads back, unchanged, at its path.
void ExpectValue(Testing::RCoreControl& control, const std::wstring& path, const Json& expected) {
    SCOPED_TRACE(Platform::ToUtf8(path));
    if (expected.is_object()) {
        for (auto& [key, value] : expected.items())
            ExpectValue(control, path + L"." + Platform::FromUtf8(key), value);
        return;
    }
    if (expected.is_array()) {
        auto value = control.GetValue(String(path));
        auto record = [&](auto kind) {
            using Record = decltype(kind);
            if (!Platform::is_boxed<Record>(value)) return false;
            auto actual = Platform::unbox<Record>(value);
            EXPECT_EQ(expected.size(), Record::ValueCount);
            for (uint32_t i = 0; i < Record::ValueCount && i < expected.size(); ++i)
                EXPECT_FLOAT_EQ(actual.Values[i], expected[i].get<float>()) << "at " << i;
            return true;
        };
        if (record(AudioDevice::ApoEffect::ScoreRecord{}) || record(AudioDevice::ApoEffect::CompensationRecord{}))
            return;
        auto items = value.as<Windows::Foundation::Collections::IBindableVector>();
        ASSERT_EQ(items->Size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            ExpectValue(control, path + L"[" + std::to_wstring(i) + L"]", expected[i]);
        return;
    }
    auto actual = control.GetValue(String(path));
    if (expected.is_boolean()) {
        EXPECT_EQ(Platform::unbox<bool>(actual), expected.get<bool>());
    } else if (expected.is_string()) {
        EXPECT_EQ(Platform::unbox<String>(actual), W(expected.get<std::string>()));
    } else if (Platform::is_boxed<float>(actual)) {
        EXPECT_FLOAT_EQ(Platform::unbox<float>(actual), expected.get<float>());
    } else if (Platform::is_boxed<double>(actual)) {
        EXPECT_DOUBLE_EQ(Platform::unbox<double>(actual), expected.get<double>());
    } else if (Platform::is_boxed<int64_t>(actual)) {
        EXPECT_EQ(Platform::unbox<int64_t>(actual), expected.get<int64_t>());
    } else {
        EXPECT_EQ(Platform::unbox<int32_t>(actual), expected.get<int32_t>());
    }
}

Json Without(const Json& object, std::initializer_list<const char*> keys) {
    Json rest = object;
    for (auto* k : keys)
        rest.erase(k);
    return rest;
}

} // namespace

class ScenarioFileTest : public CoreTest, public testing::WithParamInterface<std::string> {};

TEST_P(ScenarioFileTest, EveryGivenValueReadsBack) {
    auto file = std::filesystem::path(CVN_SOURCE_DIR) / "audiocore" / "scenarios" / (GetParam() + ".json");
    Json doc = Json::parse(ReadFile(file), nullptr, true, true);
    // By name, as the host finds a scenario; desktop is the built-in copy of the same file.
    control->LoadScenario(W(GetParam()));
    EXPECT_EQ(control->ScenarioName(), W(doc["name"].get<std::string>()));

    for (const char* section : {"skin", "app", "driver", "apo", "power", "system", "service", "jackinfo"})
        if (doc.contains(section)) ExpectValue(*control, Platform::FromUtf8(section), doc[section]);
    for (auto& jack : doc.value("jacks", Json::array()))
        ExpectValue(*control, L"jack[" + Platform::FromUtf8(jack["id"].get<std::string>()) + L"]",
                    Without(jack, {"id", "panel", "key"}));

    auto platform = RAudioCore::Instance()->MMPlatform();
    for (auto& entry : doc["devices"]) {
        std::wstring path = L"device[" + Platform::FromUtf8(entry["name"].get<std::string>()) + L"]";
        ExpectValue(*control, path, Without(entry, {"id", "name", "flow", "formFactor", "jack", "internal"}));
        EXPECT_EQ(control->GetText(String(path + L".sEndpointId")), L"\"" + W(entry["id"].get<std::string>()) + L"\"");
        EXPECT_EQ(control->GetText(String(path + L".FormFactor")), W(entry["formFactor"].get<std::string>()));
        EXPECT_EQ(Platform::unbox<bool>(control->GetValue(String(path + L".IsRenderDevice"))),
                  entry["flow"] == "render");
    }
    // Exactly one default endpoint per flow that has any.
    for (auto& list : {platform->PlaybackDevices(), platform->RecordingDevices()}) {
        int defaults = 0;
        for (auto& d : list->GetMany())
            defaults += d->IsDefaultDevice();
        EXPECT_EQ(defaults, list->Size() ? 1 : 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioFileTest,
                         testing::Values("desktop", "laptop", "halvor", "ulv", "unsupported", "pelora", "zint",
                                         "kemora", "vendors", "microphones", "sulmar"));

TEST_F(CoreTest, BuiltInDesktopHasTheStandardEndpoints) {
    auto core = RAudioCore::Instance();
    EXPECT_TRUE(core->Skin()->IsStandardEdition());
    EXPECT_FALSE(core->Skin()->IsHalvorEdition());
    auto platform = core->MMPlatform();
    EXPECT_EQ(NamesOf(platform->PlaybackDevices()),
              (std::vector<std::wstring>{L"Speakers", L"Headphones", L"Digital Output"}));
    EXPECT_EQ(NamesOf(platform->RecordingDevices()), (std::vector<std::wstring>{L"Microphone", L"Line In"}));
    EXPECT_EQ(NamesOf(platform->AudioDevices()),
              (std::vector<std::wstring>{L"Speakers", L"Headphones", L"Digital Output", L"Microphone", L"Line In"}));
    EXPECT_TRUE(platform->HasPlaybackDevice() && platform->HasRecordingDevice());
    EXPECT_TRUE(platform->DefaultOrFirstRenderDevice() == DeviceNamed(L"Speakers"));

    // What follows from an endpoint's kind.
    auto mic = DeviceNamed(L"Microphone");
    EXPECT_TRUE(mic->IsMic() && mic->IsExtMic() && !mic->IsIntMic() && mic->IsCaptureDevice());
    EXPECT_TRUE(mic->CvnCaptureBssEffect()->IsSupport());
    EXPECT_EQ(mic->MicBoostStr(), L"+10 dB");
    EXPECT_FALSE(DeviceNamed(L"Line In")->IsMic());
    auto headphones = DeviceNamed(L"Headphones");
    EXPECT_TRUE(headphones->IsHeadphone() && headphones->IsFormFactorHeadphone() && !headphones->IsMic());
    EXPECT_EQ(headphones->FormFactor(), AudioDevice::eEndpointFormFactor::Headphones);
    auto digital = DeviceNamed(L"Digital Output");
    EXPECT_TRUE(digital->IsDigitalDevice() && digital->IsSpdifPassThroughVisible());
    auto speakers = DeviceNamed(L"Speakers");
    EXPECT_TRUE(speakers->HasAAPath() && speakers->HasSpkConfigTab() && speakers->SupportCvnSoundEffect());
    EXPECT_TRUE(speakers->IsDeskTop());
    EXPECT_EQ(speakers->AAPathVector()->GetAt(0)->Name(), L"Rear Line In");
    EXPECT_EQ(speakers->SupportFormatItemList()->GetAt(1)->sFormatDesc(), L"16 Bit, 48000 Hz (DVD Quality)");
}

TEST_F(CoreTest, MalformedScenariosAreRejectedWithPlaceAndReason) {
    struct Case {
        std::string json;
        const char* place;
        const char* reason;
    };
    const std::string device = R"("id": "a", "name": "A", "flow": "render", "formFactor": "Speakers")";
    const Case cases[] = {
        {R"({ "skin": { "IsHalvorEdition": true, } })", "line 1, column 38", "syntax error"},
        {R"({ "skin": { "IsHalvorSkin": true } })", "/skin/IsHalvorSkin", "has no member of that name"},
        {R"({ "skin": { "IsHalvorEdition": 1 } })", "/skin/IsHalvorEdition", "expected true or false"},
        {R"({ "skins": {} })", "/skins", "no part of that name"},
        {R"({ "devices": [ { "id": "a", "flow": "render", "formFactor": "Speakers" } ] })", "/devices/0",
         "needs \"name\""},
        {R"({ "devices": [ { "id": "a", "name": "A", "flow": "sideways", "formFactor": "Speakers" } ] })",
         "/devices/0/flow", "expected \"render\" or \"capture\""},
        {R"({ "devices": [ { "id": "a", "name": "A", "flow": "render", "formFactor": "Loud" } ] })",
         "/devices/0/formFactor", "form factor"},
        {"{ \"devices\": [ { " + device + R"(, "Volume": 1.5 } ] })", "/devices/0/Volume", "between 0 and 1"},
        {"{ \"devices\": [ { " + device + R"(, "VolBalance": 2.5 } ] })", "/devices/0/VolBalance",
         "expected a whole number"},
        {"{ \"devices\": [ { " + device + R"(, "jack": "nowhere" } ] })", "/devices/0/jack",
         "no jack has the id \"nowhere\""},
        {"{ \"devices\": [ { " + device + R"(, "CvnRenderEffect": { "IsSupported": true } } ] })",
         "/devices/0/CvnRenderEffect/IsSupported", "RCvnRenderApoEffect has no member"},
        {"{ \"devices\": [ { " + device + R"(, "AAPathVector": [ { "Volume": -1 } ] } ] })",
         "/devices/0/AAPathVector/0/Volume", "between 0 and 1"},
        {"{ \"devices\": [ { " + device + R"(, "VolumeEventWrapper": {} } ] })", "/devices/0/VolumeEventWrapper",
         "kept by the core"},
        {"{ \"devices\": [ { " + device + " }, { " + device + " } ] }", "/devices/1/id", "a second endpoint"},
        {R"({ "devices": [ { "id": "a", "name": "A", "flow": "render", "formFactor": "Speakers", "IsDefaultDevice": true },
                           { "id": "b", "name": "B", "flow": "render", "formFactor": "Speakers", "IsDefaultDevice": true } ] })",
         "/devices/1/IsDefaultDevice", "a second default"},
        {R"({ "jacks": [ { "id": "j", "panel": "side" } ] })", "/jacks/0/panel", "expected \"digital\""},
        {R"([ 1, 2 ])", "/", "expected an object"},
        // Refused before any value is built: numbers past a double, nesting past a handful of levels.
        {R"({ "skin": { "IsHalvorEdition": 1e400 } })", "line 1, column 32", "the number 1e400 is beyond the range"},
        {"{ \"devices\": [ { " + device + R"(, "Volume": -2E+999 } ] })", "line 1, column 96", "beyond the range"},
        {"{ \"skin\": " + std::string(100000, '[') + std::string(100000, ']') + " }", "line 1, column 26",
         "nested deeper than 16 levels"},
        {"{ \"skin\": // [[[[[[[[[[[[[[[[[[[[\n { \"a\": \"[[[[[[[[[[[[[[[[[[[[\" } }", "/skin/a", "no member"},
        // Nothing given twice, nothing the core would change without a word.
        {R"({ "skin": { "IsHalvorEdition": true, "IsHalvorEdition": false } })", "line 1, column 38",
         "a second \"IsHalvorEdition\" in one object"},
        {R"({ "skin": { "IsUlvEdition": true }, "app": {}, "skin": {} })", "line 1, column 48", "a second \"skin\""},
        // Keys are compared as the parser reads them, escapes decoded.
        {"{ \"devices\": [ { " + device + R"(, "Volume": 0.5, "Vol\u0075me": 0.25 } ] })", "line 1, column 101",
         "a second \"Vol\\u0075me\" in one object"},
        {R"({ "skin": {}, "sk\u0069n": { "IsUlvEdition": true } })", "line 1, column 15", "a second \"sk\\u0069n\""},
        {"{ \"devices\": [ { " + device + R"(, "Meter": -0.5 } ] })", "/devices/0/Meter", "between 0 and 1"},
        {R"({ "app": { "TitleBarHeight": -100 } })", "/app/TitleBarHeight", "not negative"},
        {"{ \"devices\": [ { " + device +
             R"(, "SupportFormatItemList": [ { "sFormatDesc": "x" } ], "SupportFormatItemSelectedIndex": 3 } ] })",
         "/devices/0/SupportFormatItemSelectedIndex", "out of range"},
        {"{ \"devices\": [ { " + device + R"(, "MicBoostNum": 4, "MaxMicBoostNum": 3 } ] })", "/devices/0/MicBoostNum",
         "between 0 and MaxMicBoostNum"},
        {"{ \"devices\": [ { " + device +
             R"( }, { "id": "A", "name": "B", "flow": "render", "formFactor": "Speakers" } ] })",
         "/devices/1/id", "the name of another endpoint"},
        // A flag the file gives is kept, or the file is refused.
        {"{ \"devices\": [ { " + device + R"(, "IsDefaultDevice": false } ] })", "/devices/0/IsDefaultDevice",
         "every present endpoint of this flow is given as not the default"},
        {"{ \"devices\": [ { " + device + R"(, "IsDefaultCommunicationDevice": false } ] })",
         "/devices/0/IsDefaultCommunicationDevice", "as not the default communication endpoint"},
        {R"({ "jacks": [ { "id": "j", "panel": "rear", "nCurrentRtskItemSelectedIndex": 0,
               "RtskItemsVector": [ { "RtskCode": 1 }, { "RtskCode": 2, "IsSelected": true } ] } ] })",
         "/jacks/0/RtskItemsVector/1/IsSelected", "contradicts nCurrentRtskItemSelectedIndex 0"},
        {R"({ "jacks": [ { "id": "j", "panel": "rear", "nCurrentRtskItemSelectedIndex": 1,
               "RtskItemsVector": [ { "RtskCode": 1 }, { "RtskCode": 2, "IsSelected": false } ] } ] })",
         "/jacks/0/RtskItemsVector/1/IsSelected", "contradicts nCurrentRtskItemSelectedIndex 1"},
    };

    // The state before a rejected load stays, untouched.
    DeviceNamed(L"Speakers")->Volume(0.125f);
    for (auto& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            control->LoadScenarioText(W(c.json), L"broken.json");
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidArgumentException& e) {
            std::string message = e.Message().ToUtf8();
            EXPECT_EQ(message.rfind("broken.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.place), std::string::npos) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
    EXPECT_EQ(control->ScenarioName(), L"desktop");
    EXPECT_FLOAT_EQ(DeviceNamed(L"Speakers")->Volume(), 0.125f);
}

TEST_F(CoreTest, ValuesThatDependOnOthersLoadInAnyKeyOrder) {
    // A boost before its maximum, a selection before its list.
    control->LoadScenarioText(
        W(R"({ "devices": [ { "id": "m", "name": "M", "flow": "capture", "formFactor": "Microphone",
        "MicBoostNum": 3, "MaxMicBoostNum": 4,
        "SupportFormatItemSelectedIndex": 1,
        "SupportFormatItemList": [ { "sFormatDesc": "a" }, { "sFormatDesc": "b" } ] } ] })"),
        L"ordered.json");
    EXPECT_EQ(control->GetText(L"device[M].MicBoostNum"), L"3");
    EXPECT_EQ(control->GetText(L"device[M].SupportFormatItemSelectedIndex"), L"1");
}

TEST_F(CoreTest, AFlowsDefaultGoesToItsFirstEndpointThatDoesNotSayItIsNone) {
    control->LoadScenarioText(W(R"({ "devices": [
        { "id": "a", "name": "A", "flow": "render", "formFactor": "Speakers", "IsDefaultDevice": false },
        { "id": "b", "name": "B", "flow": "render", "formFactor": "Speakers", "IsDefaultCommunicationDevice": false },
        { "id": "c", "name": "C", "flow": "render", "formFactor": "Speakers" } ] })"),
                              L"defaults.json");
    EXPECT_EQ(control->GetText(L"device[A].IsDefaultDevice"), L"false");
    EXPECT_EQ(control->GetText(L"device[B].IsDefaultDevice"), L"true");
    EXPECT_EQ(control->GetText(L"device[A].IsDefaultCommunicationDevice"), L"true");
    EXPECT_EQ(control->GetText(L"device[B].IsDefaultCommunicationDevice"), L"false");
    EXPECT_EQ(control->GetText(L"device[C].IsDefaultDevice"), L"false");
}

TEST_F(CoreTest, AnAddedEndpointWhoseIdOrNameIsAnotherEndpointsIsRefused) {
    const std::string speakers = "{0.0.0.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a01}";
    const std::pair<std::string, std::string> cases[] = {
        {"x", speakers}, {speakers, "X"}, {"Speakers", "X"}, {"x", "Speakers"}};
    for (auto& [id, name] : cases) {
        SCOPED_TRACE(id + " " + name);
        EXPECT_THROW(control->AddDevice(W(R"({ "id": ")" + id + R"(", "name": ")" + name +
                                          R"(", "flow": "render", "formFactor": "Speakers" })")),
                     Platform::InvalidArgumentException);
    }
    EXPECT_EQ(control->GetText(W("device[" + speakers + "].Name")), L"\"Speakers\"");
    EXPECT_EQ(RAudioCore::Instance()->MMPlatform()->PlaybackDevices()->Size(), 3u);
}

TEST_F(CoreTest, ScenarioFilesThatAreNoFilesOrTooLargeAreRefusedUnread) {
    auto big = std::filesystem::temp_directory_path() / "cvn-core-big-scenario-test.json";
    std::ofstream(big) << "{}";
    std::filesystem::resize_file(big, (16u << 20) + 1); // sparse: nothing is written
    const std::pair<std::string, const char*> cases[] = {
        {"/dev/zero", "/dev/zero: not a regular file"},
        {std::filesystem::temp_directory_path().string() + "/", "not a regular file"},
        {big.string(), "larger than 16 MiB"},
    };
    for (auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        try {
            control->LoadScenario(W(path));
            ADD_FAILURE() << "accepted";
        } catch (const Platform::InvalidArgumentException& e) {
            EXPECT_NE(e.Message().ToUtf8().find(reason), std::string::npos) << e.Message().ToUtf8();
        }
    }
    std::filesystem::remove(big);
    EXPECT_EQ(control->ScenarioName(), L"desktop");
}

TEST_F(CoreTest, AnAddedEndpointNestedTooDeeplyIsRefusedBeforeItIsBuilt) {
    std::string json = R"({ "id": "x", "name": "X", "flow": "render", "formFactor": "Speakers", "AAPathVector": )" +
                       std::string(50000, '[') + std::string(50000, ']') + " }";
    try {
        control->AddDevice(W(json));
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidArgumentException& e) {
        EXPECT_NE(e.Message().ToUtf8().find("added endpoint: line 1, column "), std::string::npos);
        EXPECT_NE(e.Message().ToUtf8().find("nested deeper than"), std::string::npos);
    }
}

TEST_F(CoreTest, ScenarioFilesAreFoundByNameOrPath) {
    EXPECT_THROW(control->LoadScenario(L"no-such-scenario"), Platform::COMException);
    EXPECT_EQ(control->ScenarioName(), L"desktop");

    auto path = std::filesystem::temp_directory_path() / "cvn-core-scenario-test.json";
    std::ofstream(path) << R"({ "name": "tiny", "skin": { "IsUlvEdition": true } })";
    control->LoadScenario(W(path.string()));
    EXPECT_EQ(control->ScenarioName(), L"tiny");
    EXPECT_TRUE(RAudioCore::Instance()->Skin()->IsUlvEdition());
    EXPECT_FALSE(RAudioCore::Instance()->MMPlatform()->HasPlaybackDevice());
    EXPECT_TRUE(RAudioCore::Instance()->MMPlatform()->DefaultOrFirstRenderDevice() == nullptr);

    std::ofstream(path) << R"({ "skin": )";
    try {
        control->LoadScenario(W(path.string()));
        ADD_FAILURE() << "accepted";
    } catch (const Platform::InvalidArgumentException& e) {
        EXPECT_NE(e.Message().ToUtf8().find(path.string()), std::string::npos);
    }
    std::filesystem::remove(path);
}

} // namespace CoreTest
