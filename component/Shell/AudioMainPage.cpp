/*
 * Lists the playback and recording endpoints and lets the user adjust each one or open its own
 * page. One set of bindings covers the page's elements over AC, and a second is applied to each
 * endpoint row in either list. Most changes travel through two-way rows straight to the endpoint
 * or the driver information, without page code. Only two buttons need handlers: a row's device
 * button, which finds the hosting main page and passes it the endpoint id, and the button that
 * restores the core's defaults.
 */
#include "Shell/AudioMainPage.h"

#include "App/ActivatableClass.h"
#include "Shell/MainPage.h"
#include "XamlBindingInfo/Targets.h"
#include "xaml/Controls/Frame.h"

namespace CvnAudioComponent {

using Windows::UI::Xaml::FrameworkElement;
using Windows::UI::Xaml::RoutedEventArgs;

namespace {
// Connection ids of the markup.
constexpr int32_t kDeviceButton = 5;
// Used both to attach the click handler and to address the binding rows, so the two cannot drift
// apart.
constexpr int32_t kRestoreDefaultButton = 16;
} // namespace

AudioMainPage::AudioMainPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
AudioMainPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    // The second class serves the row template of both device lists, so a change to its rows shows
    // in playback and recording alike.
    return ConnectBindings<AudioMainPage_obj1_Bindings, AudioMainPage_obj2_Bindings>(connectionId, target);
}

void AudioMainPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case kDeviceButton: // one per row of either list; the page does not keep them
        // The template creates this button once for each row, so a single field could hold only
        // the last one. The handler identifies the row from the sender instead.
        target.as<Windows::UI::Xaml::Controls::Button>()->Click({this, &AudioMainPage::DeviceButton_Click});
        break;
    case kRestoreDefaultButton:
        Store(RestoreDefaultButton, target);
        RestoreDefaultButton->Click({this, &AudioMainPage::RestoreDefaultButton_Click});
        break;
    default:
        break;
    }
}

void AudioMainPage::DeviceButton_Click(Platform::ref<Platform::Object> sender, Platform::ref<RoutedEventArgs>) {
    // The first page above the frame that hosts this one is the main page that owns the frame.
    auto frame = Frame();
    // A page that is not hosted in a frame has no main page above it, so the click does nothing.
    if (!frame) return;
    // The walk starts at the frame's parent, not at this page, because this page is itself a Page
    // and would match at once.
    auto element = frame->Parent().try_as<FrameworkElement>();
    while (element && !element.try_as<Windows::UI::Xaml::Controls::Page>())
        element = element->Parent().try_as<FrameworkElement>();
    // The walk reached the top without meeting a page.
    if (!element) return;

    // The button's content must be the element that carries the endpoint id in its Tag. Wrapping
    // it in another element in the markup would break this lookup.
    auto image = sender.as<Windows::UI::Xaml::Controls::Button>()->Content().as<FrameworkElement>();
    auto endpointId = Platform::unbox<Platform::String>(image->Tag());
    // The first page found is taken to be the MainPage without a test, so no other page may be
    // placed between it and the frame.
    element.as<MainPage>()->SelectDeviceByEndpointId(endpointId);
}

void AudioMainPage::RestoreDefaultButton_Click(Platform::ref<Platform::Object>, Platform::ref<RoutedEventArgs>) {
    AC()->RestoreDefaults();
}

void AudioMainPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    auto AC = rows.root() / CVN_MEMBER(AC);

    auto platform = AC / CVN_MEMBER(MMPlatform);
    // Each list's section follows its own flag, so it can appear or vanish as devices come and go
    // while the list's source stays the same.
    rows.oneWay(24, Targets::Visibility, platform / CVN_MEMBER(HasPlaybackDevice));
    rows.oneWay(21, Targets::Visibility, platform / CVN_MEMBER(HasRecordingDevice));
    // Read once: the lists follow their collections' own changes, never a new collection.
    rows.oneTime(23, Targets::ItemsSource, platform / CVN_MEMBER(RecordingDevices));
    rows.oneTime(26, Targets::ItemsSource, platform / CVN_MEMBER(PlaybackDevices));

    auto driver = AC / CVN_MEMBER(DriverInformation);
    rows.oneWay(17, Targets::Visibility, driver / CVN_MEMBER(AudioOffloadDeviceVisible));
    rows.oneWay(kRestoreDefaultButton, Targets::IsEnabled, driver / CVN_MEMBER(IsMultiStreamEanbled));
    // Two choices share one integer. Each converter compares it with its own parameter: at 0
    // choice 19 is checked and 20 is not, at 1 the reverse. Choosing one writes its parameter
    // back, so the parameters must stay distinct.
    rows.twoWay(19, Targets::IsChecked, driver / CVN_MEMBER(AudioOffloadDevice),
                Converter{L"IntEqualToValueConverter", L"0"});
    rows.twoWay(20, Targets::IsChecked, driver / CVN_MEMBER(AudioOffloadDevice),
                Converter{L"IntEqualToValueConverter", L"1"});

    rows.oneTime(14, Targets::Visibility, AC / CVN_MEMBER(Skin) / CVN_MEMBER(AudioMainSkinPanelVisible));

    rows.staticText(15, Targets::Text, L"IDS_QVSRS_RESTOREALL");
    rows.staticText(kRestoreDefaultButton, Targets::Content, L"IDS_TORVUI_RESTORE_DEF");
    rows.staticText(18, Targets::Text, L"IDS_ENABLE_LOW_POWER_PB");
    rows.staticText(19, Targets::Content, L"IDS_GENERAL_SPK");
    rows.staticText(20, Targets::Content, L"IDS_SPKCFG_HEADPHONE");
    rows.staticText(22, Targets::Text, L"IDS_RECORDING_DEVICES");
    rows.staticText(25, Targets::Text, L"IDS_PLAYBACK_DEVICES");
}

void AudioMainPage_obj2_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    // The root is the row's endpoint, so these paths start at its members and cannot reach AC.
    auto device = rows.root();

    rows.twoWay(3, Targets::Value, device / CVN_MEMBER(Volume), WriteBack::SingleNearest{});

    auto name = device / CVN_MEMBER(Name);
    // Builds the caption converter for a key, so that the rows below differ only in their key.
    auto replace = [](const wchar_t* key) { return Converter{L"MultiLanguageReplaceConverter", key}; };
    rows.oneWay(3, Targets::AutomationName, name, replace(L"IDS_XXX_VOLUME"));
    rows.oneWay(4, Targets::AutomationName, name, replace(L"IDS_XXX_MUTE"));
    // This key holds two string ids joined by a bracketed space, so the caption combines the
    // endpoint's name with the button's purpose.
    rows.oneWay(kDeviceButton, Targets::AutomationName, name, replace(L"IDS_XXX_VOLUME[ ]IDS_DOLBY_SETTINGS"));
    rows.oneWay(7, Targets::Text, name);
    rows.oneWay(10, Targets::AutomationName, name, replace(L"IDS_XXX_VOLUME[ ]IDS_DEFDEV_SET_DEFAULT_COMM_DEV"));
    rows.oneWay(12, Targets::AutomationName, name, replace(L"IDS_XXX_VOLUME[ ]IDS_DEFDEV_SET_DEFAULT"));

    rows.twoWay(4, Targets::IsChecked, device / CVN_MEMBER(Mute), WriteBack::IndeterminateAsFalse{});

    // Read once: a later change of either is not followed.
    auto showImage = device / CVN_MEMBER(ShowImage);
    // One flag governs the button and images 8 and 9 together, so a row shows all three or none.
    rows.oneTime(kDeviceButton, Targets::Visibility, showImage);
    rows.oneTime(8, Targets::Visibility, showImage);
    rows.oneTime(9, Targets::Visibility, showImage);
    // DeviceButton_Click unboxes this Tag to learn which endpoint to open, so element 6 must
    // remain the content of the device button.
    rows.oneTime(6, Targets::Tag, device / CVN_MEMBER(sEndpointId));

    auto communication = device / CVN_MEMBER(IsDefaultCommunicationDevice);
    // One flag drives both the marker image and the check box. The check is written back to the
    // endpoint, while the marker only follows the flag. The default-device pair below works the
    // same way.
    rows.oneWay(11, Targets::Visibility, communication);
    rows.twoWay(10, Targets::IsChecked, communication, WriteBack::IndeterminateAsFalse{});
    auto isDefault = device / CVN_MEMBER(IsDefaultDevice);
    rows.oneWay(13, Targets::Visibility, isDefault);
    rows.twoWay(12, Targets::IsChecked, isDefault, WriteBack::IndeterminateAsFalse{});

    rows.staticText(4, Targets::Content, L"IDS_MIXER_MUTE_HINT");
    // The row's endpoint serves only as a source for the converter, which takes the image path
    // from its parameter.
    rows.oneTime(11, Targets::ImageSource, rows.root(),
                 Converter{L"ImageAccentConverter", L"Assets/MainTabIcon24x24/06communication.png"});
    rows.oneTime(13, Targets::ImageSource, rows.root(),
                 Converter{L"ImageAccentConverter", L"Assets/MainTabIcon24x24/07default.png"});
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.AudioMainPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::AudioMainPage>)
