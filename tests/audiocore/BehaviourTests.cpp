#include <algorithm>
#include <functional>
#include <thread>

#include "CoreFixture.h"
#include "runtime/Exception.h"

namespace CoreTest {

namespace {
bool Contains(const ObservableVector<AudioDevice::RAudioDevice>& list, const ref<AudioDevice::RAudioDevice>& d) {
    uint32_t i;
    return list->IndexOf(d, i);
}
} // namespace

TEST_F(CoreTest, MakingAnEndpointDefaultTakesTheFlagFromThePreviousOne) {
    auto speakers = DeviceNamed(L"Speakers");
    auto headphones = DeviceNamed(L"Headphones");
    auto mic = DeviceNamed(L"Microphone");
    ChangeLog speakerLog(speakers);
    ChangeLog platformLog(RAudioCore::Instance()->MMPlatform());

    headphones->IsDefaultDevice(true);
    EXPECT_TRUE(headphones->IsDefaultDevice());
    EXPECT_FALSE(speakers->IsDefaultDevice());
    EXPECT_EQ(speakerLog.names, (std::vector<std::wstring>{L"IsDefaultDevice"}));
    EXPECT_TRUE(RAudioCore::Instance()->MMPlatform()->DefaultOrFirstRenderDevice() == headphones);
    EXPECT_EQ(platformLog.names, (std::vector<std::wstring>{L"DefaultOrFirstRenderDevice"}));
    // The communication default and the other flow are separate.
    EXPECT_TRUE(speakers->IsDefaultCommunicationDevice());
    EXPECT_TRUE(mic->IsDefaultDevice());

    DeviceNamed(L"Line In")->IsDefaultCommunicationDevice(true);
    EXPECT_FALSE(mic->IsDefaultCommunicationDevice());
    EXPECT_TRUE(mic->IsDefaultDevice());
}

TEST_F(CoreTest, VolumeAndMuteBelongToOneEndpointAndPersist) {
    auto speakers = DeviceNamed(L"Speakers");
    auto headphones = DeviceNamed(L"Headphones");
    speakers->Mute(true);
    speakers->Volume(0.2f);
    EXPECT_FALSE(headphones->Mute());
    EXPECT_FLOAT_EQ(headphones->Volume(), 0.4f);

    // Read again from the top, later: the same objects with the same values.
    auto again = DeviceNamed(L"Speakers");
    EXPECT_TRUE(again == speakers);
    EXPECT_TRUE(again->Mute() && again->MasterMute());
    EXPECT_FLOAT_EQ(again->Volume(), 0.2f);

    // The endpoint's volume event reports its own id.
    std::vector<std::wstring> ids;
    auto token = headphones->VolumeEventWrapper()->VolumeChanged([&](String id) { ids.emplace_back(id.View()); });
    headphones->Volume(0.5f);
    headphones->Mute(true);
    headphones->VolumeEventWrapper()->VolumeChanged(token);
    EXPECT_EQ(ids.size(), 2u);
    EXPECT_EQ(ids.front(), headphones->sEndpointId().View());
}

TEST_F(CoreTest, MicBoostStepsStayWithinRange) {
    auto mic = DeviceNamed(L"Microphone");
    ASSERT_EQ(mic->MaxMicBoostNum(), 3);
    for (int i = 0; i < 5; ++i)
        mic->StepMicBoost(1);
    EXPECT_EQ(mic->MicBoostNum(), 3);
    EXPECT_EQ(mic->MicBoostStr(), L"+30 dB");
    for (int i = 0; i < 5; ++i)
        mic->StepMicBoost(-1);
    EXPECT_EQ(mic->MicBoostNum(), 0);
    EXPECT_EQ(mic->MicBoostStr(), L"0 dB");
    EXPECT_THROW(mic->MicBoostNum(4), Platform::InvalidArgumentException);
    mic->MicBoostNum(2);
    EXPECT_EQ(mic->MicBoostStr(), L"+20 dB");
}

TEST_F(CoreTest, TheNoiseReductionClearvaleAndDtsConnectValuesStayInTheirRanges) {
    Control()->LoadScenario(L"kemora");
    auto render = DeviceNamed(L"Speakers")->CvnRenderEffect();
    auto dts = DeviceNamed(L"Headphones")->DtsConnectEffect();
    struct Case {
        const char* what;
        std::function<void(int32_t)> set;
        int32_t low, high;
    };
    const Case cases[] = {
        {"CvnBssSpkAinrLevel", [&](int32_t v) { render->CvnBssSpkAinrLevel(v); }, 0, 2},
        {"RenderAinrMode", [&](int32_t v) { render->RenderAinrMode(v); }, 0, 2},
        {"ClearvaleMode", [&](int32_t v) { render->ClearvaleMode(v); }, 1, 3},
        {"NpcCenterWidth", [&](int32_t v) { dts->NpcCenterWidth(v); }, 0, 100},
        {"NeoPcMode", [&](int32_t v) { dts->NeoPcMode(v); }, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NO_THROW(c.set(c.low));
        EXPECT_NO_THROW(c.set(c.high));
        EXPECT_THROW(c.set(c.low - 1), Platform::InvalidArgumentException);
        EXPECT_THROW(c.set(c.high + 1), Platform::InvalidArgumentException);
    }
}

TEST_F(CoreTest, TheDtsConnectResetPutsTheScenariosNeoPcValuesBack) {
    Control()->LoadScenario(L"kemora");
    auto dts = DeviceNamed(L"Headphones")->DtsConnectEffect();
    dts->NeoPcEnable(false);
    EXPECT_FALSE(dts->IsNpcCenterWidthEnabled()) << "the centre width follows Neo PC";
    dts->NpcCenterWidth(90);
    dts->NeoPcMode(1);
    ChangeLog log(dts);
    EXPECT_EQ(dts->Reset(), 0);
    EXPECT_TRUE(dts->NeoPcEnable());
    EXPECT_TRUE(dts->IsNpcCenterWidthEnabled());
    EXPECT_EQ(dts->NpcCenterWidth(), 40);
    EXPECT_EQ(dts->NeoPcMode(), 2);
    for (const wchar_t* name : {L"NeoPcEnable", L"IsNpcCenterWidthEnabled", L"NpcCenterWidth", L"NeoPcMode"})
        EXPECT_NE(std::find(log.names.begin(), log.names.end(), name), log.names.end()) << "notified";
}

TEST_F(CoreTest, TheHeadphonePowerAndAmplifierChoicesKeepToTheirThreeValues) {
    auto speaker = DeviceNamed(L"Headphones")->SpeakerConfigure();
    struct Case {
        const char* what;
        std::function<void(int32_t)> set;
        std::function<int32_t()> get;
        const wchar_t* name;
    };
    const Case cases[] = {
        {"HeadphonePowerIndex", [&](int32_t v) { speaker->HeadphonePowerIndex(v); },
         [&] { return speaker->HeadphonePowerIndex(); }, L"HeadphonePowerIndex"},
        {"PeloraZintAmpLevelMode", [&](int32_t v) { speaker->PeloraZintAmpLevelMode(v); },
         [&] { return speaker->PeloraZintAmpLevelMode(); }, L"PeloraZintAmpLevelMode"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.set(2);
        EXPECT_EQ(c.get(), 2);
        ChangeLog log(speaker);
        // Outside 0..2 the current choice stays, and is reported so a list reads it back.
        for (int32_t outside : {3, -1, 1000}) {
            c.set(outside);
            EXPECT_EQ(c.get(), 2) << outside;
        }
        EXPECT_EQ(log.names, std::vector<std::wstring>(3, c.name));
        c.set(0);
        EXPECT_EQ(c.get(), 0);
    }
}

TEST_F(CoreTest, TheFormatResetPutsTheScenariosFormatBack) {
    auto speakers = DeviceNamed(L"Speakers");
    speakers->SupportFormatItemSelectedIndex(2);
    ChangeLog log(speakers);
    speakers->ResetFormat();
    EXPECT_EQ(speakers->SupportFormatItemSelectedIndex(), 1);
    EXPECT_EQ(log.names, std::vector<std::wstring>{L"SupportFormatItemSelectedIndex"});
}

TEST_F(CoreTest, RestoreDefaultsPutsTheScenarioValuesBack) {
    auto core = RAudioCore::Instance();
    auto speakers = DeviceNamed(L"Speakers");
    auto path = speakers->AAPathVector()->GetAt(0);
    bool combined = core->DriverInformation()->CombinedMultiStreamEnable();
    speakers->Volume(0.9f);
    speakers->Mute(true);
    path->Mute(false);
    core->DriverInformation()->CombinedMultiStreamEnable(!combined);
    DeviceNamed(L"Headphones")->IsDefaultDevice(true);

    ChangeLog log(speakers);
    core->RestoreDefaults();
    EXPECT_FLOAT_EQ(speakers->Volume(), 0.6f);
    EXPECT_FALSE(speakers->Mute());
    EXPECT_TRUE(path->Mute());
    EXPECT_EQ(core->DriverInformation()->CombinedMultiStreamEnable(), combined);
    EXPECT_TRUE(DeviceNamed(L"Headphones")->IsDefaultDevice()); // the user's choice of default stays
    EXPECT_NE(std::find(log.names.begin(), log.names.end(), L"Volume"), log.names.end());
}

TEST_F(CoreTest, UnpluggingAndPluggingAJackMovesItsEndpoints) {
    auto core = RAudioCore::Instance();
    auto platform = core->MMPlatform();
    auto headphones = DeviceNamed(L"Headphones");
    std::vector<std::wstring> events;
    bool listedAtEvent = true;
    auto deviceToken = platform->DeviceChangedEventWrapper()->DeviceChanged([&] {
        events.push_back(L"devices");
        listedAtEvent = Contains(platform->PlaybackDevices(), headphones);
    });
    auto jackToken =
        core->JackInfo()->JackInfoChanged([&](int32_t key) { events.push_back(L"jack " + std::to_wstring(key)); });

    control->PlugJack(L"front-green", false);
    EXPECT_FALSE(headphones->IsPlugged());
    EXPECT_FALSE(Contains(platform->PlaybackDevices(), headphones));
    EXPECT_FALSE(Contains(platform->AudioDevices(), headphones));
    EXPECT_FALSE(listedAtEvent); // the collection changed before the event
    EXPECT_FALSE(core->JackInfo()->FrontPanelJackItems()->GetAt(0)->IsPlugged());
    EXPECT_EQ(events, (std::vector<std::wstring>{L"jack 3", L"devices"}));

    events.clear();
    control->PlugJack(L"Front Headphone", true); // by the jack's name as well
    EXPECT_TRUE(listedAtEvent);
    EXPECT_TRUE(headphones->IsPlugged() && headphones->IsNewJackDevice());
    EXPECT_FALSE(DeviceNamed(L"Speakers")->IsNewJackDevice());
    EXPECT_EQ(NamesOf(platform->PlaybackDevices()),
              (std::vector<std::wstring>{L"Speakers", L"Digital Output", L"Headphones"}));
    EXPECT_EQ(NamesOf(platform->AudioDevices()),
              (std::vector<std::wstring>{L"Speakers", L"Digital Output", L"Headphones", L"Microphone", L"Line In"}));
    EXPECT_EQ(events, (std::vector<std::wstring>{L"jack 3", L"devices"}));

    // The default endpoint unplugged: the first one left takes the flag.
    control->PlugJack(L"rear-green", false);
    EXPECT_TRUE(DeviceNamed(L"Digital Output")->IsDefaultDevice());
    EXPECT_TRUE(platform->DefaultOrFirstRenderDevice() == DeviceNamed(L"Digital Output"));

    platform->DeviceChangedEventWrapper()->DeviceChanged(deviceToken);
    core->JackInfo()->JackInfoChanged(jackToken);
}

// New are the endpoints of the latest plug, until a device change that is not theirs.
TEST_F(CoreTest, OnlyTheLatestPlugsEndpointsAreNew) {
    auto headphones = DeviceNamed(L"Headphones");
    control->PlugJack(L"front-green", false);
    control->PlugJack(L"front-green", true);
    EXPECT_TRUE(headphones->IsNewJackDevice());
    control->AddDevice(LR"({ "id": "{usb-out}", "name": "USB Speakers", "flow": "render", "formFactor": "Speakers" })");
    EXPECT_FALSE(headphones->IsNewJackDevice()) << "an endpoint added";
    EXPECT_FALSE(DeviceNamed(L"USB Speakers")->IsNewJackDevice());

    control->PlugJack(L"front-green", false);
    control->PlugJack(L"front-green", true);
    control->RemoveDevice(L"USB Speakers");
    EXPECT_FALSE(headphones->IsNewJackDevice()) << "an endpoint removed";

    control->PlugJack(L"front-green", false);
    control->PlugJack(L"front-green", true);
    control->PlugJack(L"rear-blue", false);
    EXPECT_FALSE(headphones->IsNewJackDevice()) << "another jack";
}

TEST_F(CoreTest, AJacksChoiceInForceFollowsItsIndexAndAnUnpluggedJackIsDrawnFaint) {
    auto jacks = RAudioCore::Instance()->JackInfo();
    auto front = jacks->FrontPanelJackItems()->GetAt(0); // front-green, three choices, the first in force
    auto choices = front->RtskItemsVector();
    EXPECT_TRUE(front->CurrentRtskItem() == choices->GetAt(0));
    ChangeLog log(front);
    front->nCurrentRtskItemSelectedIndex(2);
    EXPECT_TRUE(front->CurrentRtskItem() == choices->GetAt(2));
    EXPECT_EQ(log.names, (std::vector<std::wstring>{L"nCurrentRtskItemSelectedIndex", L"CurrentRtskItem"}));
    log.names.clear();
    front->nCurrentRtskItemSelectedIndex(3); // no such choice: the core keeps the one in force
    EXPECT_TRUE(front->CurrentRtskItem() == choices->GetAt(2));
    EXPECT_EQ(log.names, std::vector<std::wstring>{L"nCurrentRtskItemSelectedIndex"});
    EXPECT_FALSE(jacks->RearPanelJackItems()->GetAt(0)->CurrentRtskItem()) << "a jack without choices has none";

    EXPECT_EQ(front->IconOpacityLow(), 1.0);
    control->PlugJack(L"front-green", false);
    EXPECT_LT(front->IconOpacityLow(), front->IconOpacity());
    EXPECT_LT(front->IconOpacity(), 1.0);
    control->PlugJack(L"front-green", true);
    EXPECT_EQ(front->IconOpacityLow(), 1.0);
    EXPECT_EQ(front->IconOpacity(), 1.0);
}

TEST_F(CoreTest, AddedAndRemovedEndpointsChangeTheListsBeforeTheEvent) {
    auto platform = RAudioCore::Instance()->MMPlatform();
    std::vector<std::vector<std::wstring>> seen;
    auto token = platform->DeviceChangedEventWrapper()->DeviceChanged(
        [&] { seen.push_back(NamesOf(platform->RecordingDevices())); });

    String id = control->AddDevice(LR"({ "id": "{usb-mic}", "name": "USB Microphone", "flow": "capture",
                                         "formFactor": "Microphone", "IsBtOrUSB": true, "Volume": 0.9 })");
    EXPECT_EQ(id, L"{usb-mic}");
    auto usb = DeviceNamed(L"USB Microphone");
    ASSERT_TRUE(usb);
    EXPECT_TRUE(usb->IsBtOrUSB() && usb->IsMic() && !usb->IsDefaultDevice());
    EXPECT_THROW(
        control->AddDevice(LR"({ "id": "{usb-mic}", "name": "Other", "flow": "capture", "formFactor": "Microphone" })"),
        Platform::InvalidArgumentException);
    EXPECT_THROW(control->AddDevice(LR"({ "id": "x", "name": "X", "flow": "capture" })"),
                 Platform::InvalidArgumentException);

    control->RemoveDevice(L"{usb-mic}");
    EXPECT_FALSE(DeviceNamed(L"USB Microphone"));
    EXPECT_THROW(control->RemoveDevice(L"{usb-mic}"), Platform::InvalidArgumentException);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (std::vector<std::wstring>{L"Microphone", L"Line In", L"USB Microphone"}));
    EXPECT_EQ(seen[1], (std::vector<std::wstring>{L"Microphone", L"Line In"}));
    platform->DeviceChangedEventWrapper()->DeviceChanged(token);
}

TEST_F(CoreTest, DtsSupportIsAskedByEndpointId) {
    control->LoadScenario(L"laptop");
    auto speakers = DeviceNamed(L"Speakers");
    EXPECT_TRUE(AudioDevice::ApoEffect::RDtsRenderApoEffect::IsSupported(speakers->sEndpointId()));
    EXPECT_FALSE(AudioDevice::ApoEffect::RDtsV4RenderApoEffect::IsSupported(speakers->sEndpointId()));
    EXPECT_FALSE(AudioDevice::ApoEffect::RDtsRenderApoEffect::IsSupported(L"Speakers")); // a name is not an id
    EXPECT_FALSE(
        AudioDevice::ApoEffect::RDtsRenderApoEffect::IsSupported(DeviceNamed(L"Microphone Array")->sEndpointId()));
    // An endpoint whose id the driver changes is asked by its new id only.
    String old = speakers->sEndpointId();
    control->SetValue(L"device[Speakers].sEndpointId", Platform::box(String(L"{renamed-speakers}")));
    EXPECT_TRUE(AudioDevice::ApoEffect::RDtsRenderApoEffect::IsSupported(L"{renamed-speakers}"));
    EXPECT_FALSE(AudioDevice::ApoEffect::RDtsRenderApoEffect::IsSupported(old));
}

TEST(CoreStaticsTest, StringToIntReadsTheLeadingNumber) {
    RegisterCore();
    const std::pair<const wchar_t*, int32_t> cases[] = {
        {L"7", 7},
        {L"  -12", -12},
        {L"+3x", 3},
        {L"x3", 0},
        {L"", 0},
        {L"99999999999", INT32_MAX},
        {L"-99999999999", INT32_MIN},
        {L"2147483647", INT32_MAX},
        {L"-2147483648", INT32_MIN},
    };
    for (auto& [text, expected] : cases)
        EXPECT_EQ(Common::RUtils::StringToInt(text), expected) << Platform::ToUtf8(text);
}

TEST(CoreStaticsTest, UnknownTextKeysComeBackAsTheKey) {
    RegisterCore();
    EXPECT_EQ(RMultiLanguage::GetString(L"IDS_RPC_CONNECT_FAILED"),
              L"Cannot connect to the audio service. Please restart the computer and try again.");
    EXPECT_EQ(RMultiLanguage::GetString(L"IDS_NO_SUCH_TEXT"), L"IDS_NO_SUCH_TEXT");
    EXPECT_EQ(RMultiLanguage::GetString(L""), L"");
}

TEST_F(CoreTest, ServiceSuspendsAndResumes) {
    auto service = RAudioCore::Instance()->Service();
    std::vector<std::wstring> events;
    auto s = service->RpcOnSuspending([&] { events.push_back(L"suspending"); });
    auto r = service->RpcOnResuming([&] { events.push_back(L"resuming"); });
    EXPECT_TRUE(RAudioCore::Startup());
    control->SuspendService();
    EXPECT_FALSE(service->IsConnected());
    EXPECT_FALSE(RAudioCore::EnsureServiceConnected());
    control->ResumeService();
    EXPECT_TRUE(RAudioCore::EnsureServiceConnected());
    EXPECT_EQ(events, (std::vector<std::wstring>{L"suspending", L"resuming"}));
    service->RpcOnSuspending(s);
    service->RpcOnResuming(r);
}

TEST_F(CoreTest, ServiceEventsCanComeFromTheCoresOwnThread) {
    auto service = RAudioCore::Instance()->Service();
    std::mutex m;
    std::vector<std::thread::id> threads;
    std::vector<int32_t> values;
    auto token = service->ServiceChanged([&](String text, int32_t command, int32_t value) {
        std::lock_guard l(m);
        threads.push_back(std::this_thread::get_id());
        EXPECT_EQ(text, L"progress");
        EXPECT_EQ(command, 0x1000027C);
        values.push_back(value);
    });
    auto headphones = DeviceNamed(L"Headphones");
    std::vector<std::thread::id> volumeThreads;
    auto volumeToken = headphones->VolumeEventWrapper()->VolumeChanged([&](String) {
        std::lock_guard l(m);
        volumeThreads.push_back(std::this_thread::get_id());
    });

    control->RaiseServiceChanged(L"progress", 0x1000027C, 1); // the caller's thread
    control->RaiseOnCoreThread(true);
    for (int32_t v = 2; v <= 4; ++v)
        control->RaiseServiceChanged(L"progress", 0x1000027C, v);
    control->SetValue(L"device[Headphones].Volume", Platform::box(0.1f));
    control->WaitForCoreThread();

    std::lock_guard l(m);
    EXPECT_EQ(values, (std::vector<int32_t>{1, 2, 3, 4})); // in order
    ASSERT_EQ(threads.size(), 4u);
    EXPECT_EQ(threads[0], std::this_thread::get_id());
    EXPECT_NE(threads[1], std::this_thread::get_id());
    EXPECT_EQ(threads[1], threads[3]);
    ASSERT_EQ(volumeThreads.size(), 1u);
    EXPECT_EQ(volumeThreads[0], threads[1]);
    service->ServiceChanged(token);
    headphones->VolumeEventWrapper()->VolumeChanged(volumeToken);
}

} // namespace CoreTest
