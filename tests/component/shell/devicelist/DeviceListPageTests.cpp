// The device list tab on its own over the core stand-in: the rows of both lists, the edits a row
// writes to its own endpoint, the default flags moving between endpoints, the offload choice and
// the restore of defaults.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DeviceListFixture.h"
#include "support/ReportedErrors.h"
#include "xaml/Controls/Slider.h"
#include "xaml/Markup/MarkupLoader.h"

namespace {

using CvnDeviceListTest::DeviceListTest;
using Calls = std::vector<std::string>;

constexpr const char* kRecording = "RecordingDeviceList";
constexpr const char* kPlayback = "PlaybackDeviceList";

TEST_F(DeviceListTest, TheListsShowEveryEndpointOfTheCoreWithItsRow) {
    ShowAlone();
    EXPECT_EQ(
        Platform::unbox<Platform::String>(Frame()->Content().as<Windows::UI::Xaml::FrameworkElement>()->Tag()).ToUtf8(),
        "CvnAudioComponent::AudioMainPage::AudioMainPage");

    struct Shown {
        const char* address;
        const char* text;
    };
    for (auto [address, text] :
         {Shown{"RestoreAllText", "Restore all settings to their defaults"},
          Shown{"RestoreDefaultButton", "Restore Defaults"}, Shown{"AudioOffloadHeading", "Low-power playback"},
          Shown{"AudioOffloadSpeaker", "Speakers"}, Shown{"AudioOffloadHeadphone", "Headphones"},
          Shown{"RecordingHeading", "Recording Devices"}, Shown{"PlaybackHeading", "Playback Devices"}})
        EXPECT_EQ(Text(address), text) << address;
    // The desktop's driver offers no offload choice, and its edition no banner.
    EXPECT_TRUE(Collapsed("AudioOffloadPanel"));
    EXPECT_TRUE(Collapsed("SkinPanel"));

    struct Row {
        const char* list;
        int index;
        const char* name;
        const char* endpointId;
        const char* volume;
        bool isDefault;
    };
    const Row rows[] = {
        {kRecording, 0, "Microphone", "{0.0.1.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a11}", "0.800000011920929",
         true},
        {kRecording, 1, "Line In", "{0.0.1.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a12}", "0.5", false},
        {kPlayback, 0, "Speakers", "{0.0.0.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a01}", "0.6000000238418579",
         true},
        {kPlayback, 1, "Headphones", "{0.0.0.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a02}", "0.4000000059604645",
         false},
        {kPlayback, 2, "Digital Output", "{0.0.0.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a03}", "1", false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto in = [&](const char* element) { return InRow(r.list, r.index, element); };
        std::string name = r.name;
        EXPECT_EQ(Text(in("DeviceName")), name);
        EXPECT_EQ(Read(in("VolumeSlider"), L"Value"), r.volume);
        EXPECT_EQ(Checked(in("MuteCheckBox")), "False");
        EXPECT_EQ(Text(in("MuteCheckBox")), "Mute");
        EXPECT_EQ(Read(in("VolumeSlider"), L"AutomationProperties.Name"), name + " Volume");
        EXPECT_EQ(Read(in("MuteCheckBox"), L"AutomationProperties.Name"), "Mute " + name);
        EXPECT_EQ(Read(in("DeviceButton"), L"AutomationProperties.Name"), name + " Volume Dolby Settings");
        EXPECT_EQ(Read(in("DefaultCommunicationCheckBox"), L"AutomationProperties.Name"),
                  name + " Volume Set Default Communication Device");
        EXPECT_EQ(Read(in("DefaultCheckBox"), L"AutomationProperties.Name"), name + " Volume Set Default Device");
        EXPECT_FALSE(Collapsed(in("DeviceButton")));
        EXPECT_EQ(Read(in("DeviceImage"), L"Tag"), r.endpointId);
        // Each flow has one default and one default communication endpoint in this scenario.
        const char* flag = r.isDefault ? "True" : "False";
        EXPECT_EQ(Checked(in("DefaultCheckBox")), flag);
        EXPECT_EQ(Checked(in("DefaultCommunicationCheckBox")), flag);
        EXPECT_EQ(Collapsed(in("DefaultIcon")), !r.isDefault);
        EXPECT_EQ(Collapsed(in("DefaultCommunicationIcon")), !r.isDefault);
    }
    EXPECT_THROW(Find(InRow(kRecording, 2, "DeviceName")), CvnHost::CommandError);
    EXPECT_THROW(Find(InRow(kPlayback, 3, "DeviceName")), CvnHost::CommandError);
}

TEST_F(DeviceListTest, TheListsFollowEndpointsAddedAndRemovedInTheCore) {
    ShowAlone();
    Run(R"(core add-device { "id": "{0.0.0.00000000}.{usb-out}", "name": "USB Speakers", "flow": "render", "formFactor": "Speakers", "Volume": 0.25 })");
    Run(R"(core add-device { "id": "{0.0.1.00000000}.{usb-in}", "name": "USB Microphone", "flow": "capture", "formFactor": "Microphone" })");
    EXPECT_EQ(Text(InRow(kPlayback, 3, "DeviceName")), "USB Speakers");
    EXPECT_EQ(Read(InRow(kPlayback, 3, "VolumeSlider"), L"Value"), "0.25");
    EXPECT_EQ(Read(InRow(kPlayback, 3, "DeviceImage"), L"Tag"), "{0.0.0.00000000}.{usb-out}");
    EXPECT_EQ(Text(InRow(kRecording, 2, "DeviceName")), "USB Microphone");

    Run("core remove-device Headphones");
    EXPECT_EQ(Text(InRow(kPlayback, 1, "DeviceName")), "Digital Output");
    EXPECT_EQ(Text(InRow(kPlayback, 2, "DeviceName")), "USB Speakers");
    EXPECT_THROW(Find(InRow(kPlayback, 3, "DeviceName")), CvnHost::CommandError);
    // A row that moved up still writes to its own endpoint.
    TakeCoreCalls();
    Run("set " + InRow(kPlayback, 2, "VolumeSlider") + " 0.5");
    EXPECT_EQ(TakeCoreCalls(), Calls{"device[USB Speakers].Volume = 0.5"});

    // Without a recording endpoint the recording part goes; the playback part stays.
    Run("core remove-device Microphone\ncore remove-device \"Line In\"");
    EXPECT_FALSE(Collapsed("RecordingPanel"));
    Run("core remove-device \"USB Microphone\"");
    EXPECT_TRUE(Collapsed("RecordingPanel"));
    EXPECT_FALSE(Collapsed("PlaybackPanel"));
    Run(R"(core add-device { "id": "{0.0.1.00000000}.{usb-in-2}", "name": "Webcam", "flow": "capture", "formFactor": "Microphone" })");
    EXPECT_FALSE(Collapsed("RecordingPanel"));
    EXPECT_EQ(Text(InRow(kRecording, 0, "DeviceName")), "Webcam");
}

TEST_F(DeviceListTest, ARowsEditsWriteOnceToItsOwnEndpoint) {
    // The same row in either list: a recording endpoint's and a playback endpoint's.
    struct Case {
        const char* list;
        int index;
        std::string name;
    };
    ShowAlone();
    for (const auto& c : {Case{kRecording, 1, "Line In"}, Case{kPlayback, 1, "Headphones"}}) {
        SCOPED_TRACE(c.name);
        auto in = [&](const char* element) { return InRow(c.list, c.index, element); };
        auto device = "device[" + c.name + "].";

        // The nearest Single, then once more the core's value the slider was given back.
        Run(std::string("set ") + in("VolumeSlider") + " 0.33");
        EXPECT_EQ(TakeCoreCalls(), (Calls{device + "Volume = 0.33", device + "Volume = 0.33"}));
        EXPECT_EQ(Core(device + "Volume"), "0.33");
        EXPECT_EQ(Find<Windows::UI::Xaml::Controls::Slider>(in("VolumeSlider"))->Value(), static_cast<double>(0.33f));

        Run(std::string("click ") + in("MuteCheckBox"));
        EXPECT_EQ(TakeCoreCalls(), Calls{device + "Mute = true"});
        Run(std::string("click ") + in("MuteCheckBox"));
        EXPECT_EQ(TakeCoreCalls(), Calls{device + "Mute = false"});
        EXPECT_EQ(Checked(in("MuteCheckBox")), "False");
    }
    EXPECT_EQ(Read(InRow(kPlayback, 0, "VolumeSlider"), L"Value"), "0.6000000238418579") << "another row changed";
}

TEST_F(DeviceListTest, ARowFollowsItsEndpointAndOnlyItsOwn) {
    ShowAlone();
    Run("core set device[Headphones].Volume 0.75\ncore set device[Headphones].Mute true\n"
        "core set device[Headphones].Name \"Front Headphones\"");
    auto in = [&](const char* element) { return InRow(kPlayback, 1, element); };
    EXPECT_EQ(Read(in("VolumeSlider"), L"Value"), "0.75");
    EXPECT_EQ(Checked(in("MuteCheckBox")), "True");
    EXPECT_EQ(Text(in("DeviceName")), "Front Headphones");
    EXPECT_EQ(Read(in("MuteCheckBox"), L"AutomationProperties.Name"), "Mute Front Headphones");
    EXPECT_EQ(Read(in("DefaultCheckBox"), L"AutomationProperties.Name"), "Front Headphones Volume Set Default Device");
    // The endpoint id the button passes on is the one the row was first bound with.
    EXPECT_EQ(Read(in("DeviceImage"), L"Tag"), "{0.0.0.00000000}.{6a1c0d73-5b0e-4c7c-9c1e-3f1d2b8e0a02}");

    EXPECT_EQ(Text(InRow(kPlayback, 0, "DeviceName")), "Speakers");
    EXPECT_EQ(Read(InRow(kPlayback, 0, "VolumeSlider"), L"Value"), "0.6000000238418579");
    EXPECT_EQ(Checked(InRow(kPlayback, 0, "MuteCheckBox")), "False");
}

TEST_F(DeviceListTest, MakingAnEndpointTheDefaultMovesTheFlagInTheCoreAndOnThePage) {
    struct Flag {
        const char* box;
        const char* icon;
        std::string member;
    };
    ShowAlone();
    for (const auto& f :
         {Flag{"DefaultCheckBox", "DefaultIcon", "IsDefaultDevice"},
          Flag{"DefaultCommunicationCheckBox", "DefaultCommunicationIcon", "IsDefaultCommunicationDevice"}}) {
        SCOPED_TRACE(f.member);
        auto speakers = [&](const char* e) { return InRow(kPlayback, 0, e); };
        auto headphones = [&](const char* e) { return InRow(kPlayback, 1, e); };

        Run(std::string("check ") + headphones(f.box));
        // The old default's box is unchecked by its binding, which writes the false the core
        // already holds.
        EXPECT_EQ(TakeCoreCalls(),
                  (Calls{"device[Headphones]." + f.member + " = true", "device[Speakers]." + f.member + " = false"}));
        EXPECT_EQ(Core("device[Headphones]." + f.member), "True");
        EXPECT_EQ(Core("device[Speakers]." + f.member), "False");
        EXPECT_EQ(Checked(headphones(f.box)), "True");
        EXPECT_FALSE(Collapsed(headphones(f.icon)));
        EXPECT_EQ(Checked(speakers(f.box)), "False");
        EXPECT_TRUE(Collapsed(speakers(f.icon)));
        EXPECT_EQ(Core("device[Microphone]." + f.member), "True") << "the other flow's default moved";

        // The default cannot be taken away: the core keeps it and the box shows it again.
        Run(std::string("click ") + headphones(f.box));
        EXPECT_EQ(TakeCoreCalls(),
                  (Calls{"device[Headphones]." + f.member + " = false", "device[Headphones]." + f.member + " = true"}));
        EXPECT_EQ(Checked(headphones(f.box)), "True");
        EXPECT_FALSE(Collapsed(headphones(f.icon)));

        // Set in the core, the flag moves on the page.
        Run("core set device[Speakers]." + f.member + " true");
        EXPECT_EQ(Checked(speakers(f.box)), "True");
        EXPECT_FALSE(Collapsed(speakers(f.icon)));
        EXPECT_EQ(Checked(headphones(f.box)), "False");
        EXPECT_TRUE(Collapsed(headphones(f.icon)));
        TakeCoreCalls();
    }
}

TEST_F(DeviceListTest, TheOffloadChoiceWritesTheCheckedNumberAndTheUncheckedPartnerNothing) {
    ShowAlone();
    Run("core set driver.AudioOffloadDeviceVisible true");
    EXPECT_FALSE(Collapsed("AudioOffloadPanel"));
    EXPECT_EQ(Checked("AudioOffloadSpeaker"), "True");
    EXPECT_EQ(Checked("AudioOffloadHeadphone"), "False");

    struct Choice {
        const char* button;
        const char* partner;
        std::string value;
    };
    for (const auto& c : {Choice{"AudioOffloadHeadphone", "AudioOffloadSpeaker", "1"},
                          Choice{"AudioOffloadSpeaker", "AudioOffloadHeadphone", "0"}}) {
        SCOPED_TRACE(c.button);
        TakeCoreCalls();
        Run(std::string("check ") + c.button);
        EXPECT_EQ(TakeCoreCalls(), Calls{"driver.AudioOffloadDevice = " + c.value});
        EXPECT_EQ(Core("driver.AudioOffloadDevice"), c.value);
        EXPECT_EQ(Checked(c.button), "True");
        EXPECT_EQ(Checked(c.partner), "False");
    }

    // The driver's own change checks the matching choice.
    Run("core set driver.AudioOffloadDevice 1");
    EXPECT_EQ(Checked("AudioOffloadHeadphone"), "True");
    EXPECT_EQ(Checked("AudioOffloadSpeaker"), "False");
    Run("core set driver.AudioOffloadDeviceVisible false");
    EXPECT_TRUE(Collapsed("AudioOffloadPanel"));
}

TEST_F(DeviceListTest, RestoreDefaultsCallsTheCoreOnlyWhileMultiStreamIsEnabled) {
    ShowAlone();
    Run("set " + InRow(kPlayback, 0, "VolumeSlider") + " 0.25\nclick " + InRow(kPlayback, 0, "MuteCheckBox"));
    TakeCoreCalls();

    Run("click RestoreDefaultButton");
    auto calls = TakeCoreCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "core.RestoreDefaults()");
    // What the core put back reaches the row through its notifications.
    EXPECT_EQ(Read(InRow(kPlayback, 0, "VolumeSlider"), L"Value"), "0.6000000238418579");
    EXPECT_EQ(Checked(InRow(kPlayback, 0, "MuteCheckBox")), "False");

    Run("core set driver.IsMultiStreamEanbled false");
    EXPECT_EQ(Read("RestoreDefaultButton", L"IsEnabled"), "False");
    Run("click RestoreDefaultButton", true);
    EXPECT_NE(TakeErrors(), "") << "a disabled button took the click";
    EXPECT_EQ(TakeCoreCalls(), Calls{});

    Run("core set driver.IsMultiStreamEanbled true");
    EXPECT_EQ(Read("RestoreDefaultButton", L"IsEnabled"), "True");
    Run("click RestoreDefaultButton");
    EXPECT_EQ(TakeCoreCalls().front(), "core.RestoreDefaults()");
}

TEST_F(DeviceListTest, AnEndpointWithoutItsPictureLosesItsDeviceButtonAndImagePanelsOnly) {
    ShowAlone();
    Run(R"(core add-device { "id": "{0.0.0.00000000}.{hidden}", "name": "Hidden Output", "flow": "render", "formFactor": "Speakers", "ShowImage": false })");
    auto in = [&](const char* element) { return InRow(kPlayback, 3, element); };
    EXPECT_EQ(Text(in("DeviceName")), "Hidden Output");
    EXPECT_FALSE(Visible(in("DeviceButton")));
    EXPECT_FALSE(Visible(in("DeviceImageFrame")));
    EXPECT_FALSE(Visible(in("DeviceImageShade")));
    // Its default flags stay, and make it the default from here.
    EXPECT_TRUE(Visible(in("DefaultCheckBox")));
    EXPECT_TRUE(Visible(in("DefaultCommunicationCheckBox")));
    Run("check " + in("DefaultCheckBox"));
    EXPECT_EQ(TakeCoreCalls().front(), "device[Hidden Output].IsDefaultDevice = true");
    EXPECT_EQ(Core("device[Hidden Output].IsDefaultDevice"), "True");
    EXPECT_TRUE(Visible(in("DefaultIcon")));
    // Read once: a later change is not followed.
    Run("core set \"device[Hidden Output].ShowImage\" true");
    EXPECT_TRUE(Collapsed(in("DeviceButton")));
    EXPECT_FALSE(Collapsed(InRow(kPlayback, 0, "DeviceButton")));
}

TEST_F(DeviceListTest, ADeviceButtonOutsideTheMainPageSelectsNothing) {
    // In a frame with no page above it, the button does nothing.
    ShowAlone();
    auto page = Frame()->Content();
    Run("click " + InRow(kPlayback, 1, "DeviceButton"));
    EXPECT_EQ(Frame()->Content(), page);
    EXPECT_TRUE(CvnTest::TakeReportedErrors().empty());

    // Under a page that is not the main page, the click fails with the invalid-cast error and
    // the tab stays.
    auto outer = Windows::UI::Xaml::Markup::XamlReader::Load(LR"(
        <Page xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation"
              xmlns:x="http://schemas.microsoft.com/winfx/2006/xaml">
            <Grid><Frame x:Name="Inner"/></Grid>
        </Page>)");
    Host().Window()->Content(outer.as<Windows::UI::Xaml::UIElement>());
    auto inner = Find<Windows::UI::Xaml::Controls::Frame>("Inner");
    inner->Navigate({L"CvnAudioComponent.AudioMainPage", Windows::UI::Xaml::Interop::TypeKind::Custom});
    Host().Pump();
    page = inner->Content();
    Run("click " + InRow(kPlayback, 1, "DeviceButton"), true);
    EXPECT_NE(TakeErrors().find("0x80004002 cannot cast"), std::string::npos);
    EXPECT_EQ(inner->Content(), page);
    EXPECT_EQ(TakeCoreCalls(), Calls{});
}

} // namespace
