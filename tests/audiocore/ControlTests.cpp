#include <algorithm>
#include <functional>

#include "CoreFixture.h"
#include "runtime/Exception.h"

namespace CoreTest {

TEST_F(CoreTest, AnInjectedFailureSurfacesAsItsTypedExceptionAtTheCaller) {
    auto core = RAudioCore::Instance();
    auto speakers = DeviceNamed(L"Speakers");
    control->Fail(L"device[Speakers].Volume", E_ACCESSDENIED);
    EXPECT_THROW(speakers->Volume(), Platform::AccessDeniedException);
    EXPECT_THROW(speakers->Volume(0.1f), Platform::AccessDeniedException);
    // Only that member of that object fails; the driver's side still reads it.
    EXPECT_NO_THROW(speakers->Mute());
    EXPECT_NO_THROW(DeviceNamed(L"Headphones")->Volume());
    EXPECT_FLOAT_EQ(Platform::unbox<float>(control->GetValue(L"device[Speakers].Volume")), 0.6f);

    struct Case {
        const wchar_t* path;
        HRESULT code;
        std::function<void()> call;
        std::function<void(const Platform::Exception&)> check;
    };
    auto expectCode = [](HRESULT code) {
        return [code](const Platform::Exception& e) { EXPECT_EQ(e.HResult(), code); };
    };
    const Case cases[] = {
        {L"skin.IsHalvorEdition", E_FAIL, [&] { core->Skin()->IsHalvorEdition(); }, expectCode(E_FAIL)},
        {L"core.RestoreDefaults", RPC_E_DISCONNECTED, [&] { core->RestoreDefaults(); }, expectCode(RPC_E_DISCONNECTED)},
        {L"device[Speakers].CvnRenderEffect.IsSupport", E_NOTIMPL, [&] { speakers->CvnRenderEffect()->IsSupport(); },
         expectCode(E_NOTIMPL)},
        {L"device[Microphone].StepMicBoost", E_INVALIDARG, [] { DeviceNamed(L"Microphone")->StepMicBoost(1); },
         expectCode(E_INVALIDARG)},
        {L"RMultiLanguage::GetString", E_OUTOFMEMORY, [] { RMultiLanguage::GetString(L"IDS_GENERAL_INFO"); },
         expectCode(E_OUTOFMEMORY)},
        {L"RAudioCore::Instance", E_UNEXPECTED, [] { RAudioCore::Instance(); }, expectCode(E_UNEXPECTED)},
        // A code without a typed exception of its own keeps its value.
        {L"platform.HasPlaybackDevice", static_cast<HRESULT>(0x80070015),
         [&] { core->MMPlatform()->HasPlaybackDevice(); }, expectCode(static_cast<HRESULT>(0x80070015))},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(Platform::ToUtf8(c.path));
        c.call(); // works before
        control->Fail(c.path, c.code);
        try {
            c.call();
            ADD_FAILURE() << "no failure";
        } catch (const Platform::Exception& e) {
            c.check(e);
        }
        control->Fail(c.path, S_OK);
        EXPECT_NO_THROW(c.call());
    }
    control->Fail(L"platform.HasPlaybackDevice", static_cast<HRESULT>(0x80070015));
    EXPECT_THROW(core->MMPlatform()->HasPlaybackDevice(), Platform::COMException);

    EXPECT_THROW(speakers->Volume(), Platform::AccessDeniedException);
    control->ClearFailures();
    EXPECT_NO_THROW(core->MMPlatform()->HasPlaybackDevice());
    EXPECT_NO_THROW(speakers->Volume());
}

TEST_F(CoreTest, JournalListsThePanelsSettersAndMethodsOnly) {
    control->TakeJournal();
    auto core = RAudioCore::Instance();
    auto speakers = DeviceNamed(L"Speakers");
    speakers->Volume(0.5f);
    speakers->Volume(0.5f); // an equal value is still a call
    speakers->Mute();       // getters are not
    speakers->AAPathVector()->GetAt(1)->Mute(false);
    DeviceNamed(L"Microphone")->StepMicBoost(-1);
    core->DriverInformation()->RenderMultiStreamEnable(true);
    core->RestoreDefaults();
    RAudioCorePublicUse::OnActivationArgument(L"AudioSettingsPage");
    RGuiUnitTest::TriggerAllControls(nullptr);
    control->SetValue(L"device[Speakers].Volume", Platform::box(0.3f)); // the driver's change is not
    EXPECT_EQ(Strings(control->TakeJournal()),
              (std::vector<std::wstring>{L"device[Speakers].Volume = 0.5", L"device[Speakers].Volume = 0.5",
                                         L"device[Speakers].AAPathVector[1].Mute = false",
                                         L"device[Microphone].StepMicBoost(-1)",
                                         L"driver.RenderMultiStreamEnable = true", L"core.RestoreDefaults()",
                                         L"RAudioCorePublicUse::OnActivationArgument(\"AudioSettingsPage\")",
                                         L"RGuiUnitTest::TriggerAllControls(null)"}));
    EXPECT_TRUE(control->TakeJournal()->Size() == 0);
}

TEST_F(CoreTest, TriggerAllControlsMakesEveryObjectReportAChange) {
    ChangeLog speakers(DeviceNamed(L"Speakers"));
    ChangeLog skin(RAudioCore::Instance()->Skin());
    ChangeLog path(DeviceNamed(L"Speakers")->AAPathVector()->GetAt(0));
    RGuiUnitTest::TriggerAllControls(nullptr);
    EXPECT_EQ(speakers.names, (std::vector<std::wstring>{L""}));
    EXPECT_EQ(skin.names, (std::vector<std::wstring>{L""}));
    EXPECT_EQ(path.names, (std::vector<std::wstring>{L""}));
}

TEST_F(CoreTest, ControlChangesMembersAsTheDriverWould) {
    // Read-only members too, with their notification; text is read by the member's type.
    ChangeLog skin(RAudioCore::Instance()->Skin());
    control->SetText(L"skin.IsHalvorEdition", L"true");
    EXPECT_TRUE(RAudioCore::Instance()->Skin()->IsHalvorEdition());
    control->SetText(L"device[Digital Output].FormFactor", L"DigitalAudioDisplayDevice");
    EXPECT_EQ(DeviceNamed(L"Digital Output")->FormFactor(),
              AudioDevice::eEndpointFormFactor::DigitalAudioDisplayDevice);
    control->SetText(L"device[{0.0.1.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a11}].MicBoostStr", L"max");
    EXPECT_EQ(DeviceNamed(L"Microphone")->MicBoostStr(), L"max");
    control->SetValue(L"device[Speakers].AAPathVector[0].VolBalance", Platform::box(int32_t{-40}));
    EXPECT_EQ(DeviceNamed(L"Speakers")->AAPathVector()->GetAt(0)->VolBalance(), -40);
    EXPECT_EQ(skin.names, (std::vector<std::wstring>{L"IsHalvorEdition"}));
    EXPECT_EQ(control->GetText(L"device[Speakers].Name"), L"\"Speakers\"");

    auto lines = Strings(control->Describe(L"device[Speakers].CvnRenderEffect"));
    EXPECT_EQ(lines.front(), L"IsSupport: Boolean = true");

    struct Bad {
        std::function<void()> call;
        const char* why;
    };
    const Bad bad[] = {
        {[&] { control->GetValue(L"speakers.Volume"); }, "names nothing"},
        {[&] { control->GetValue(L"device[Nope].Volume"); }, "no endpoint"},
        {[&] { control->GetValue(L"device[Speakers].Loudness"); }, "has no member Loudness"},
        {[&] { control->GetValue(L"device[Speakers].AAPathVector[7].Volume"); }, "no item 7"},
        {[&] { control->GetValue(L"device[Speakers].DtsConnectEffect.IsSupport"); }, "is null"},
        {[&] { control->GetValue(L"device[Speakers]"); }, "names an object"},
        {[&] { control->GetValue(L"device[Speakers.Volume"); }, "without its ']'"},
        {[&] { control->SetText(L"device[Speakers].Volume", L"loud"); }, "is not a Single"},
        {[&] { control->SetText(L"device[Speakers].Volume", L"2"); }, "between 0 and 1"},
        {[&] { control->SetValue(L"device[Speakers].PlaybackDevices", nullptr); }, "has no member"},
        {[&] { control->SetValue(L"platform.PlaybackDevices", nullptr); }, "kept by the core"},
        {[&] { control->Fail(L"NoClass::Thing", E_FAIL); }, "no class"},
        // Numbers a member's type cannot hold are refused, not written as infinity.
        {[&] { control->SetText(L"device[Speakers].Meter", L"1e400"); }, "is not a Single"},
        {[&] { control->SetText(L"device[Speakers].Meter", L"1e39"); }, "is not a Single"},
        {[&] { control->SetText(L"device[Speakers].Meter", L"-0.5"); }, "between 0 and 1"},
        {[&] { control->SetText(L"app.TitleBarHeight", L"inf"); }, "is not a Double"},
        {[&] { control->SetText(L"app.TitleBarHeight", L"-100"); }, "not negative"},
    };
    for (auto& b : bad) {
        try {
            b.call();
            ADD_FAILURE() << "accepted: " << b.why;
        } catch (const Platform::Exception& e) {
            EXPECT_NE(e.Message().ToUtf8().find(b.why), std::string::npos) << e.Message().ToUtf8();
            // An index past the end is out of bounds; everything else is a bad argument.
            EXPECT_EQ(e.HResult(), std::string_view(b.why).starts_with("no item") ? E_BOUNDS : E_INVALIDARG) << b.why;
        }
    }
    // A driver that names an endpoint after another's id makes that key name two: it names none.
    const String headphonesId = DeviceNamed(L"Headphones")->sEndpointId();
    const String speakersId = DeviceNamed(L"Speakers")->sEndpointId();
    control->SetText(L"device[Speakers].Name", headphonesId);
    try {
        control->GetValue(L"device[" + headphonesId + L"].Volume");
        ADD_FAILURE() << "an ambiguous key was taken";
    } catch (const Platform::InvalidArgumentException& e) {
        EXPECT_NE(e.Message().ToUtf8().find("the id of one endpoint and the name of another"), std::string::npos);
    }
    control->SetText(L"device[" + speakersId + L"].Name", L"Speakers");

    // A value boxed as another type is the caller's cast error.
    EXPECT_THROW(control->SetValue(L"device[Speakers].Volume", Platform::box(1.0)), Platform::InvalidCastException);
}

TEST_F(CoreTest, AMethodGivesTheAnswerSetForItUntilItIsCleared) {
    auto mic = DeviceNamed(L"Microphone");
    const wchar_t* method = L"device[Microphone].RestartRecorder";
    control->TakeJournal();
    EXPECT_EQ(mic->RestartRecorder(), 0);

    control->SetAnswer(method, L"1");
    EXPECT_EQ(mic->RestartRecorder(), 1);
    EXPECT_EQ(mic->RestartRecorder(), 1) << "until cleared";
    auto lines = Strings(control->Describe(L"device[Microphone]"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"RestartRecorder(): Int32 answers 1"), lines.end());
    EXPECT_EQ(DeviceNamed(L"Speakers")->RestartRecorder(), 0) << "only that endpoint's";

    // A failure still comes first, and the call is journaled either way.
    control->Fail(method, E_ACCESSDENIED);
    EXPECT_THROW(mic->RestartRecorder(), Platform::AccessDeniedException);
    control->Fail(method, S_OK);
    EXPECT_EQ(mic->RestartRecorder(), 1);

    control->ClearAnswer(method);
    EXPECT_EQ(mic->RestartRecorder(), 0);
    lines = Strings(control->Describe(L"device[Microphone]"));
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"RestartRecorder(): Int32"), lines.end());
    const std::wstring m = L"device[Microphone].RestartRecorder()", s = L"device[Speakers].RestartRecorder()";
    EXPECT_EQ(Strings(control->TakeJournal()), (std::vector<std::wstring>{m, m, m, s, m, m, m}));

    // Only a method that answers takes an answer, and only one of its type.
    const std::pair<const wchar_t*, const char*> refused[] = {
        {L"device[Microphone].Volume", "names no method that answers"},
        {L"device[Microphone].StepMicBoost", "names no method that answers"},
        {L"device[Microphone].Nothing", "has no member Nothing"},
    };
    for (auto& [path, why] : refused) {
        try {
            control->SetAnswer(path, L"1");
            ADD_FAILURE() << "accepted: " << why;
        } catch (const Platform::InvalidArgumentException& e) {
            EXPECT_NE(e.Message().ToUtf8().find(why), std::string::npos) << e.Message().ToUtf8();
        }
    }
    EXPECT_THROW(control->SetAnswer(method, L"one"), Platform::InvalidArgumentException);
    EXPECT_EQ(mic->RestartRecorder(), 0);
}

} // namespace CoreTest
