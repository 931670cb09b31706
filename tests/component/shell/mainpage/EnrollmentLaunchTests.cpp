// The voice-enrollment launch: the main page selects the microphone for it later on the UI
// thread, with MainPage::IsNavigatingFromUri set for exactly that selection.
//
// The flag is the component's own; what reads it is the enrollment page's OnNavigatedTo. The
// probe navigates one in a frame of its own each time the content frame navigates, and keeps
// what it found.
#include "MainPageFixture.h"
#include "CvnAudioCore/RAudioCore.h"
#include "CvnAudioCore/Testing/RCoreControl.h"
#include "Pages/Enrollment/CvnGen5MicBssPage.h"
#include "appmodel/ActivationCommand.h"
#include "support/ReportedErrors.h"

namespace CvnMainPageTest {
namespace {

using Windows::UI::Xaml::Controls::Frame;

// Whether an enrollment page navigated to now finds the launch's flag set.
bool EnrollmentPageSeesTheLaunch(const ref<Platform::Object>& device) {
    auto frame = Platform::make<Frame>();
    frame->Navigate({L"CvnAudioComponent.CvnGen5MicBssPage", Windows::UI::Xaml::Interop::TypeKind::Custom}, device);
    return frame->Content().as<CvnAudioComponent::CvnGen5MicBssPage>()->ShowContenDialogDelayFromUri;
}

ref<Platform::Object> AnyDevice() {
    return CvnAudioCore::RAudioCore::Instance()->MMPlatform()->RecordingDevices()->GetAt(0);
}

// Every navigation of the content frame of each main page the window gets from now on, with what
// the enrollment page found during it ("AudioDevicePage Microphone Array: launch").
class EnrollmentProbe {
public:
    explicit EnrollmentProbe(const ref<Frame>& root)
        : root_(root) {
        token_ =
            root->Navigated([this](ref<Platform::Object>, ref<Windows::UI::Xaml::Navigation::NavigationEventArgs> e) {
                auto page = e->Content().as<Windows::UI::Xaml::FrameworkElement>();
                auto content = page->FindName(L"MainContentFrame").as<Frame>();
                content->Navigated(
                    [this](ref<Platform::Object>, ref<Windows::UI::Xaml::Navigation::NavigationEventArgs> n) {
                        std::string line = CvnHost::TypeLabel(*n->Content()).ToUtf8();
                        if (auto device = n->Parameter().try_as<CvnAudioCore::AudioDevice::RAudioDeviceBase>())
                            line += " " + device->Name().ToUtf8();
                        bool launch = EnrollmentPageSeesTheLaunch(n->Parameter() ? n->Parameter() : AnyDevice());
                        seen_.push_back(line + (launch ? ": launch" : ": -"));
                    });
            });
    }
    ~EnrollmentProbe() { root_->Navigated(token_); }
    EnrollmentProbe(const EnrollmentProbe&) = delete;
    EnrollmentProbe& operator=(const EnrollmentProbe&) = delete;
    std::vector<std::string> Take() { return std::exchange(seen_, {}); }

private:
    ref<Frame> root_;
    Windows::Foundation::EventRegistrationToken token_;
    std::vector<std::string> seen_;
};

constexpr const char* kMethod = "CvnAudioComponent::MainPage::UpdateDeviceListView";

std::vector<std::string> LaunchLines(const std::vector<std::string>& log) {
    std::vector<std::string> lines;
    for (auto& line : log)
        if (line.rfind(kMethod, 0) == 0) lines.push_back(line.substr(std::string_view(kMethod).size() + 1));
    return lines;
}

TEST_F(MainPageTest, AnEnrollmentLaunchSelectsTheMicrophoneWithSpeakerTracking) {
    const std::string laptopArray = "{0.0.1.00000000}.{9b2e4d10-7c3a-4f5e-8d21-0c6a1e5f7b11}";
    const std::string laptopHeadset = "{0.0.1.00000000}.{9b2e4d10-7c3a-4f5e-8d21-0c6a1e5f7b12}";
    const std::string desktopMic = "{0.0.1.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a11}";
    struct Case {
        const char* scenario;
        const char* setup;
        const char* request;
        std::vector<std::string> log;         // the main page's lines about the launch
        std::vector<std::string> navigations; // of the content frame, from the new main page on
        const char* shown;
    };
    const Case cases[] = {
        {"laptop",
         "",
         "LaunchCvnGen5SpkTrackEnroll",
         {"244 LaunchCvnGen5SpkTrackEnroll IsExtMic=0", "256 EnpId=" + laptopArray + " "},
         {"AudioMainPage: -", "AudioDevicePage Microphone Array: launch"},
         "AudioDevicePage Microphone Array"},
        {"",
         "core set device[Microphone].CvnCaptureBssEffect.IsSpeakerTrackingVisible true",
         "x-LaunchCvnGen5SpkTrackEnroll-ExtMic",
         {"244 LaunchCvnGen5SpkTrackEnroll IsExtMic=1", "256 EnpId=" + desktopMic + " "},
         {"AudioMainPage: -", "AudioDevicePage Microphone: launch"},
         "AudioDevicePage Microphone"},
        // Microphones of the kind without speaker tracking are passed over; the request is gone.
        {"",
         "",
         "LaunchCvnGen5SpkTrackEnrollExtMic",
         {"244 LaunchCvnGen5SpkTrackEnroll IsExtMic=1", "256 EnpId=" + desktopMic + " "},
         {"AudioMainPage: -"},
         "AudioMainPage"},
        {"laptop",
         "core plug combo",
         "LaunchCvnGen5SpkTrackEnrollExtMic",
         {"244 LaunchCvnGen5SpkTrackEnroll IsExtMic=1", "256 EnpId=" + laptopHeadset + " "},
         {"AudioMainPage: -"},
         "AudioMainPage"},
        {"",
         "",
         "LaunchCvnGen5SpkTrackEnroll",
         {"244 LaunchCvnGen5SpkTrackEnroll IsExtMic=0"},
         {"AudioMainPage: -"},
         "AudioMainPage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.request) + " on " + (*c.scenario ? c.scenario : "desktop"));
        Start(c.scenario, c.setup);
        EnrollmentProbe probe(Host().Root().as<Frame>());
        TakeLog();
        Run(std::string("protocol ") + c.request);
        EXPECT_EQ(LaunchLines(TakeLog()), c.log);
        EXPECT_EQ(probe.Take(), c.navigations);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_FALSE(EnrollmentPageSeesTheLaunch(AnyDevice()));
        // Served once: a device change does not launch again.
        Run("core remove-device Speakers");
        EXPECT_EQ(LaunchLines(TakeLog()), std::vector<std::string>{});
        TearDown();
    }
}

TEST_F(MainPageTest, TheEnrollmentFlagIsClearedWhenItsSelectionFails) {
    // An internal microphone with speaker tracking, third in the recording list.
    Start("", R"(core add-device {"id": "{0.0.1.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a13}", )"
              R"("name": "Array", "flow": "capture", "formFactor": "Microphone", "internal": true, )"
              R"("CvnCaptureBssEffect": {"IsSupport": true, "IsSpeakerTrackingVisible": true}})");
    EnrollmentProbe probe(Host().Root().as<Frame>());
    auto launch = Windows::ApplicationModel::Activation::ActivationArgumentsFromCommand(
        L"protocol cvnaudio:LaunchCvnGen5SpkTrackEnroll");
    ASSERT_EQ(App().OnActivated(launch.as<Windows::ApplicationModel::Activation::IActivatedEventArgs>()), S_OK);
    // Before the posted selection runs, an endpoint before the microphone goes: its index is past
    // the end of the list now, and setting it fails.
    CvnAudioCore::Testing::RCoreControl::Get()->RemoveDevice(L"Line In");
    Host().Pump();
    auto errors = CvnTest::TakeReportedErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, E_INVALIDARG);
    EXPECT_EQ(probe.Take(), (std::vector<std::string>{"AudioMainPage: -"}));
    EXPECT_FALSE(EnrollmentPageSeesTheLaunch(AnyDevice()));
}

} // namespace
} // namespace CvnMainPageTest
