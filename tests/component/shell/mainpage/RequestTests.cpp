// Page-name requests, device changes and re-navigation: what the main page selects and shows
// when the panel is launched by name, when endpoints come and go, and when resources change.
#include <algorithm>
#include <cctype>

#include "CvnAudioCore/Common/RUniqueDispatcher.h"
#include "MainPageFixture.h"
#include "appmodel/ActivationCommand.h"
#include "support/ReportedErrors.h"

namespace CvnMainPageTest {
namespace {

TEST_F(MainPageTest, PageNameRequestsBecomeSelectionsOnceTheirListsAreReady) {
    struct Case {
        const char* scenario;
        const char* setup;   // the core before the launch
        const char* request; // the launch's page name
        const char* shown;   // what the content frame shows after the launch
        const char* later;   // a change of the core after it
        const char* shownLater;
    };
    const Case cases[] = {
        // Waiting for the list it searches, then served at the device change that follows.
        {"", "core set platform.IsRecordingDevicesReady false", "CvnMicPage", "AudioMainPage",
         "core set platform.IsRecordingDevicesReady true", "AudioDevicePage Microphone"},
        {"", "core set platform.IsPlaybackDevicesReady false", "CvnHeadsetSpkPage", "AudioMainPage",
         "core set platform.IsPlaybackDevicesReady true", "AudioDevicePage Headphones"},
        {"", "core set platform.IsPlaybackDevicesReady false", "AudioSettingsPage", "AudioMainPage",
         "core set platform.IsPlaybackDevicesReady true", "AudioSettingsPage"},
        // Served at once; a later device change does not serve it again.
        {"", "", "CvnMicPage", "AudioDevicePage Microphone", "select MainPageListView 0\ncore unplug rear-blue",
         "AudioMainPage"},
        {"laptop", "", "CvnInternalMicPage", "AudioDevicePage Microphone Array", "",
         "AudioDevicePage Microphone Array"},
        {"laptop", "", "CvnInternalSpkPage", "AudioDevicePage Speakers", "", "AudioDevicePage Speakers"},
        {"", "", "CvnHeadsetSpkPage", "AudioDevicePage Headphones", "", "AudioDevicePage Headphones"},
        // No headset microphone: nothing is selected and the request is gone, so plugging the
        // headset selects its playback endpoint as any plugged endpoint.
        {"laptop", "", "CvnHeadsetMicPage", "AudioMainPage", "core plug combo", "AudioDevicePage Headphones"},
        {"laptop", "core plug combo", "CvnHeadsetMicPage", "AudioDevicePage Headset Microphone", "",
         "AudioDevicePage Headset Microphone"},
        // The settings tab at index 1 after the personal-sound tab, else at 0, whatever stands there.
        {"", "", "AudioSettingsPage", "AudioSettingsPage", "", "AudioSettingsPage"},
        {"", "core set apo.IsItem0Loaded true", "AudioSettingsPage", "AudioSettingsPage", "", "AudioSettingsPage"},
        {"", "core set skin.IsItem1Loaded false", "AudioSettingsPage", "PowerManagementPage", "",
         "PowerManagementPage"},
        // An unknown request is dropped once both lists are ready; while one is not, the device
        // changes are served as without a request.
        {"", "", "Bogus", "AudioMainPage", "core unplug front-green\ncore plug front-green",
         "AudioDevicePage Headphones"},
        {"", "core set platform.IsRecordingDevicesReady false", "Bogus", "AudioMainPage",
         "core unplug front-green\ncore plug front-green", "AudioDevicePage Headphones"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " on " + (*c.scenario ? c.scenario : "desktop") + " after \"" + c.setup +
                     "\"");
        StartWithRequest(c.scenario, c.setup, c.request);
        EXPECT_EQ(Shown(), c.shown);
        if (*c.later) Run(c.later);
        EXPECT_EQ(Shown(), c.shownLater);
        TearDown();
    }
}

TEST_F(MainPageTest, ANavigationParameterThatIsNoStringIsRefused) {
    Start("", "");
    auto frame = Platform::make<Windows::UI::Xaml::Controls::Frame>();
    EXPECT_THROW(frame->Navigate({L"CvnAudioComponent.MainPage", Windows::UI::Xaml::Interop::TypeKind::Custom},
                                 Platform::box(int32_t{5})),
                 Platform::InvalidCastException);
    // A page without a parameter takes no request.
    EXPECT_TRUE(frame->Navigate({L"CvnAudioComponent.MainPage", Windows::UI::Xaml::Interop::TypeKind::Custom}));
    frame = nullptr;
    Host().Pump();
}

// Without the core's UI dispatcher the posted selections are not made, and the request is gone.
TEST_F(MainPageTest, WithoutTheUiDispatcherAReadyRequestIsDroppedUnserved) {
    using CvnAudioCore::Common::RUniqueDispatcher;
    struct Case {
        const char* scenario;
        const char* request;
        std::vector<std::string> log; // the main page's lines about the launch
    };
    const Case cases[] = {
        {"", "AudioSettingsPage", {}},
        {"laptop",
         "LaunchCvnGen5SpkTrackEnroll",
         {"CvnAudioComponent::MainPage::UpdateDeviceListView 244 LaunchCvnGen5SpkTrackEnroll IsExtMic=0",
          "CvnAudioComponent::MainPage::UpdateDeviceListView 256 "
          "EnpId={0.0.1.00000000}.{9b2e4d10-7c3a-4f5e-8d21-0c6a1e5f7b11} "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request);
        Start(c.scenario, "");
        auto dispatcher = RUniqueDispatcher::Dispatcher();
        RUniqueDispatcher::Dispatcher(nullptr);
        TakeLog();
        Run(std::string("protocol ") + c.request);
        std::vector<std::string> log;
        for (auto& line : TakeLog())
            if (line.rfind("CvnAudioComponent::MainPage::", 0) == 0) log.push_back(line);
        RUniqueDispatcher::Dispatcher(dispatcher);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(Shown(), "AudioMainPage");
        // Not pending: the device change that follows serves nothing.
        Run("core set platform.IsRecordingDevicesReady false\ncore set platform.IsRecordingDevicesReady true");
        EXPECT_EQ(Shown(), "AudioMainPage");
        EXPECT_EQ(Selection(), (std::array<int32_t, 4>{0, -1, -1, -1}));
        TearDown();
    }
}

TEST_F(MainPageTest, ReNavigateShowsTheCurrentChoiceAgainAtEveryDeviceChange) {
    StartWithRequest("", "", "ReNavigate");
    EXPECT_EQ(Shown(), "AudioMainPage");
    Run("select PlaybackDevicesPageListView 1");
    NavigationRecord navigations(ContentFrame());
    // A plugged endpoint is not selected while the request stands.
    Run("core unplug rear-blue\ncore plug rear-blue");
    EXPECT_EQ(navigations.Take(), (std::vector<std::string>{"AudioDevicePage", "AudioDevicePage"}));
    EXPECT_EQ(Shown(), "AudioDevicePage Headphones");
    EXPECT_EQ(Selection(), (std::array<int32_t, 4>{-1, 1, -1, -1}));
}

TEST_F(MainPageTest, DeviceChangesSelectAPluggedEndpointOrTheCurrentOneAgain) {
    struct Case {
        const char* scenario;
        const char* setup;
        const char* before; // the user's and the core's steps before the change
        const char* change;
        const char* shown;
        std::vector<std::string> navigations; // of the content frame, at the change
    };
    const char* noNewJack = "core set skin.IsNewJackSelectionDisabled true";
    const Case cases[] = {
        // A plugged endpoint, playback before recording.
        {"",
         "",
         "select PlaybackDevicesPageListView 0\ncore unplug front-green",
         "core plug front-green",
         "AudioDevicePage Headphones",
         {"AudioDevicePage"}},
        {"laptop", "", "", "core plug combo", "AudioDevicePage Headphones", {"AudioDevicePage"}},
        // Not selected under the skin flag: the current endpoint is opened again, or nothing is.
        {"",
         noNewJack,
         "select PlaybackDevicesPageListView 0\ncore unplug front-green",
         "core plug front-green",
         "AudioDevicePage Speakers",
         {"AudioMainPage", "AudioDevicePage"}},
        {"laptop", noNewJack, "", "core plug combo", "AudioMainPage", {}},
        // Plugged endpoints are new only until the next device change: the page the user went
        // to after the plug stays.
        {"laptop",
         "",
         "core plug combo\nselect SettingsPageListView 0",
         R"(core add-device { "id": "{usb-out}", "name": "USB Speakers", "flow": "render", "formFactor": "Speakers" })",
         "CvnPersonalAudioPage",
         {}},
        // The current endpoint went: the main tab. One before it went: the one now in its place.
        {"", "", "select PlaybackDevicesPageListView 1", "core unplug front-green", "AudioMainPage", {"AudioMainPage"}},
        {"",
         "",
         "select PlaybackDevicesPageListView 2",
         "core remove-device Speakers",
         "AudioDevicePage Digital Output",
         {"AudioMainPage", "AudioDevicePage"}},
        {"",
         "",
         "select RecordingDevicesPageListView 1",
         "core unplug front-pink",
         "AudioDevicePage Line In",
         {"AudioMainPage", "AudioDevicePage"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.change) + " after \"" + c.before + "\" with \"" + c.setup + "\"");
        Start(c.scenario, c.setup);
        if (*c.before) Run(c.before);
        NavigationRecord navigations(ContentFrame());
        Run(c.change);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(navigations.Take(), c.navigations);
        TearDown();
    }
}

TEST_F(MainPageTest, TheDeviceListTabSelectsTheEndpointOfItsDeviceButton) {
    Start("", "");
    Run("click PlaybackDeviceList[1]/DeviceButton");
    EXPECT_EQ(Shown(), "AudioDevicePage Headphones");
    EXPECT_EQ(Selection(), (std::array<int32_t, 4>{-1, 1, -1, -1}));
    Run("select MainPageListView 0\nclick RecordingDeviceList[1]/DeviceButton");
    EXPECT_EQ(Shown(), "AudioDevicePage Line In");
    EXPECT_EQ(Selection(), (std::array<int32_t, 4>{-1, -1, 1, -1}));
}

// The device list tab's buttons pass the endpoint id their row was bound with; the core may
// report other ids by the time of the click.
TEST_F(MainPageTest, SelectingByEndpointIdPrefersThePlaybackListAndMatchesWholeIdsOnly) {
    const std::string speakers = "{0.0.0.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a01}";
    const std::string headphones = "{0.0.0.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a02}";
    const std::string microphone = "{0.0.1.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a11}";
    std::string microphoneUpper = microphone;
    std::transform(microphoneUpper.begin(), microphoneUpper.end(), microphoneUpper.begin(), ::toupper);
    // A recording endpoint that reports the headphones' id as its own.
    Start("", "core set \"device[Line In].sEndpointId\" \"" + headphones + "\"");
    Run("click RecordingDeviceList[1]/DeviceButton");
    EXPECT_EQ(Shown(), "AudioDevicePage Headphones");
    EXPECT_EQ(Selection(), (std::array<int32_t, 4>{-1, 1, -1, -1}));

    struct Case {
        const char* button;
        std::string idNow; // the endpoint's id in the core at the click
    };
    const Case cases[] = {
        {"PlaybackDeviceList[0]/DeviceButton", speakers + "0"}, // the row's id is only a prefix
        {"RecordingDeviceList[0]/DeviceButton", microphoneUpper},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        Run("select MainPageListView 0");
        std::string endpoint = c.button[0] == 'P' ? "Speakers" : "Microphone";
        Run("core set \"device[" + endpoint + "].sEndpointId\" \"" + c.idNow + "\"");
        NavigationRecord navigations(ContentFrame());
        TakeCoreCalls();
        Run(std::string("click ") + c.button);
        EXPECT_EQ(Shown(), "AudioMainPage");
        EXPECT_EQ(Selection(), (std::array<int32_t, 4>{0, -1, -1, -1}));
        EXPECT_EQ(navigations.Take(), std::vector<std::string>{});
        EXPECT_EQ(SelectionMarks(), std::vector<std::string>{});
    }
}

TEST_F(MainPageTest, AQualifierChangeReadsTheBindingsAgainAndReopensTheChoice) {
    Start("", "");
    Run("select PlaybackDevicesPageListView 1\ncore set app.TitleText Renamed\ncore set app.FlowDirection 1");
    auto page =
        Host().Root().as<Windows::UI::Xaml::Controls::Frame>()->Content().as<Windows::UI::Xaml::FrameworkElement>();
    EXPECT_EQ(Read("TitleBarText", L"Text"), "Cvn Audio Console"); // read once per update
    EXPECT_EQ(page->FlowDirection(), Windows::UI::Xaml::FlowDirection::LeftToRight);
    NavigationRecord navigations(ContentFrame());
    Run("qualifier Language ar-SA");
    EXPECT_EQ(Read("TitleBarText", L"Text"), "Renamed");
    EXPECT_EQ(page->FlowDirection(), Windows::UI::Xaml::FlowDirection::RightToLeft);
    EXPECT_EQ(navigations.Take(), (std::vector<std::string>{"AudioDevicePage"}));
    EXPECT_EQ(Shown(), "AudioDevicePage Headphones");
}

TEST_F(MainPageTest, DeferredTabsComeAndGoWithTheirConditionsAndKeepTheirValues) {
    Start("", "");
    auto tabs = [&] {
        std::vector<std::string> names;
        for (auto& item : Find<Windows::UI::Xaml::Controls::ListView>("SettingsPageListView")->Items()->GetMany())
            names.push_back(item.as<Windows::UI::Xaml::FrameworkElement>()->Name().ToUtf8());
        return names;
    };
    EXPECT_EQ(tabs(), (std::vector<std::string>{"item1", "item2", "InfoItem"}));
    // A condition is read again only when the bindings are.
    Run("core set apo.IsItem0Loaded true");
    EXPECT_EQ(tabs(), (std::vector<std::string>{"item1", "item2", "InfoItem"}));
    Run("qualifier Language de-DE");
    EXPECT_EQ(tabs(), (std::vector<std::string>{"item0", "item1", "item2", "InfoItem"}));
    EXPECT_EQ(Read("item0Text", L"Text"), "Personal Sound");
    EXPECT_EQ(Read("item0Content", L"AutomationProperties.Name"), "Personal Sound");
    EXPECT_FALSE(Collapsed("item0Icon"));

    // The power tab, selected, goes and comes back unselected with its texts.
    Run("select SettingsPageListView 2");
    EXPECT_EQ(Shown(), "PowerManagementPage");
    Run("core set power.IsItem2Loaded false\nqualifier Language fr-FR");
    EXPECT_EQ(tabs(), (std::vector<std::string>{"item0", "item1", "InfoItem"}));
    EXPECT_EQ(Selection(), (std::array<int32_t, 4>{-1, -1, -1, -1}));
    Run("core set power.IsItem2Loaded true\nqualifier Language en-US");
    EXPECT_EQ(tabs(), (std::vector<std::string>{"item0", "item1", "item2", "InfoItem"}));
    EXPECT_EQ(Read("item2Text", L"Text"), "Power Management");
    EXPECT_FALSE(Collapsed("item2Text"));
    EXPECT_TRUE(Collapsed("item2SelectedText"));
    EXPECT_TRUE(Collapsed("item2Image"));
}

// Nothing chosen: the re-navigation shows nothing new, and raises nothing.
TEST_F(MainPageTest, AReNavigationWithNothingChosenDoesNothing) {
    Start("", "");
    Run("select SettingsPageListView 0");
    EXPECT_EQ(Shown(), "AudioSettingsPage");
    NavigationRecord navigations(ContentFrame());
    Run("core set skin.IsItem1Loaded false\nqualifier Language de-DE"); // the chosen tab goes
    EXPECT_EQ(Selection(), (std::array<int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(navigations.Take(), std::vector<std::string>{});
    EXPECT_EQ(Shown(), "AudioSettingsPage");
    EXPECT_TRUE(CvnTest::TakeReportedErrors().empty());
}

TEST_F(MainPageTest, HandlersOfAPageThatIsGoneDoNothing) {
    Start("", "");
    // A second main page in a frame of its own, dropped without being navigated from.
    auto frame = Platform::make<Windows::UI::Xaml::Controls::Frame>();
    frame->Navigate({L"CvnAudioComponent.MainPage", Windows::UI::Xaml::Interop::TypeKind::Custom}, nullptr);
    Platform::weak<Platform::Object> page(frame->Content());
    frame = nullptr;
    Host().Pump();
    ASSERT_FALSE(page.lock());

    Run("select PlaybackDevicesPageListView 1");
    NavigationRecord navigations(ContentFrame());
    Run("qualifier Language de-DE\ncore unplug rear-blue\ntitlebar 44 120");
    EXPECT_EQ(navigations.Take(), (std::vector<std::string>{"AudioDevicePage", "AudioMainPage", "AudioDevicePage"}));
    EXPECT_EQ(Shown(), "AudioDevicePage Headphones");
    EXPECT_TRUE(CvnTest::TakeReportedErrors().empty());
}

} // namespace
} // namespace CvnMainPageTest
