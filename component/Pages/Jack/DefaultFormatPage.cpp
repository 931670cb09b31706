/*
 * Shows the current device's formats and lets the user choose or reset them. Navigation hands the
 * page its device, and the declared bindings fill the elements from it and carry the chosen index
 * back. A selection made after loading also leads to a check of the first microphone, which may be
 * a different device from the one shown, and to a restart question if its format change needs one.
 * The dialog's primary button then restarts the recorder.
 */
#include "Pages/Jack/DefaultFormatPage.h"

#include "App/ActivatableClass.h"
#include "CvnAudioCore/WASAPI/RMMPlatform.h"
#include "Pages/Microphone/RecorderRestart.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

namespace {
// The connection ids run on from 2 by position, so kFormatItem is 8, the number
// DefaultFormatPage_obj8_Bindings is declared with, and kResetButton is 9. An entry put in the
// middle shifts those after it, for both ConnectElement and the binding rows.
enum Element : int32_t {
    kTitle = 2,
    kFormatCaption,
    kSpdifSwitch,
    kRestartDialog,
    kRestartMessage,
    kFormatList,
    kFormatItem,
    kResetButton,
};

using CvnAudioCore::AudioDevice::RAudioDevice;

// The first microphone among the recording devices, in the core's order; null when there is none.
Platform::ref<RAudioDevice> FirstMicrophone() {
    auto devices = CvnAudioCore::WASAPI::RMMPlatform::Instance()->RecordingDevices();
    if (!devices) return nullptr;
    for (uint32_t i = 0; i < devices->Size(); ++i) {
        auto device = devices->GetAt(i);
        // Null entries are passed over, so one of them does not end the search.
        if (device && device->IsMic()) return device;
    }
    return nullptr;
}
} // namespace

DefaultFormatPage::DefaultFormatPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
DefaultFormatPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<DefaultFormatPage_obj1_Bindings, DefaultFormatPage_obj8_Bindings>(connectionId, target);
}

void DefaultFormatPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    switch (connectionId) {
    case kRestartDialog:
        RestartDialog =
            RecorderRestartDetails::WireDialog(target, {this, &DefaultFormatPage::RestartDialog_PrimaryButtonClick});
        break;
    case kFormatList:
        target.as<Windows::UI::Xaml::Controls::Primitives::Selector>()->SelectionChanged(
            {this, &DefaultFormatPage::FormatList_SelectionChanged});
        break;
    case kResetButton:
        Store(ButtonResetDeviceFormat, target);
        ButtonResetDeviceFormat->Click({this, &DefaultFormatPage::ButtonResetDeviceFormat_Click});
        break;
    // The other ids need no handler or stored reference here; their texts and visibility come from
    // the binding rows.
    default:
        break;
    }
}

void DefaultFormatPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
    // Cleared after NavigatedToDevice returns, so a selection change raised during that call
    // leaves FormatList_SelectionChanged at its first check.
    m_IsLoading = false;
}

void DefaultFormatPage::FormatList_SelectionChanged(
    Platform::ref<Platform::Object>, Platform::ref<Windows::UI::Xaml::Controls::SelectionChangedEventArgs>) {
    if (m_IsLoading) return;
    // The question concerns the recorder's microphone, not AD, the device whose format was
    // changed.
    auto microphone = FirstMicrophone();
    if (!microphone || !RestartDialog) return;
    if (!Platform::ref<Platform::Object>(microphone)
             .as<CvnAudioCore::AudioDevice::RAudioDevicePrivateUse>()
             ->FormatChangeNeedsRestart())
        return;
    // Not awaited: the primary button's handler does what the answer asks. While another dialog is
    // open the platform shows nothing and the question is skipped.
    RestartDialog->ShowAsync();
}

void DefaultFormatPage::ButtonResetDeviceFormat_Click(Platform::ref<Platform::Object> sender,
                                                      Platform::ref<Windows::UI::Xaml::RoutedEventArgs>) {
    auto element = sender.try_as<Windows::UI::Xaml::FrameworkElement>();
    // The handler acts just for the element of this name; a click from another sender resets
    // nothing.
    if (!element || element->Name() != L"ButtonResetDeviceFormat") return;
    auto device = AD();
    if (!device) return;
    Platform::ref<Platform::Object>(device)
        .as<CvnAudioCore::AudioDevice::RAudioDeviceFormatInformation>()
        ->ResetFormat();
}

void DefaultFormatPage::RestartDialog_PrimaryButtonClick(Dialog, DialogClicked) {
    // The microphone is looked up again at the click rather than kept from the question, so the
    // device list as it stands now decides which one is used.
    RecorderRestartDetails::RestartRecorder(FirstMicrophone());
}

void DefaultFormatPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    auto AD = rows.root() / CVN_MEMBER(AD);
    rows.oneWay(kSpdifSwitch, Targets::Visibility, AD / CVN_MEMBER(IsSpdifPassThroughVisible));
    // The list's items are taken one time, while the enabled state below follows the device's
    // changes.
    rows.oneTime(kFormatList, Targets::ItemsSource, AD / CVN_MEMBER(SupportFormatItemList));
    rows.oneWay(kFormatList, Targets::IsEnabled, AD / CVN_MEMBER(IsDefaultFormatEnabled));
    // The user's choice reaches the device through this two-way row; FormatList_SelectionChanged
    // itself sets no format and just asks about the restart.
    rows.twoWay(kFormatList, Targets::SelectedIndex, AD / CVN_MEMBER(SupportFormatItemSelectedIndex));
    rows.oneTime(kResetButton, Targets::Visibility, AD / CVN_MEMBER(SupportResetFormat));

    rows.staticText(kTitle, Targets::Text, L"IDS_DEVFMT_DEF_FORMAT");
    rows.staticText(kFormatCaption, Targets::Text, L"IDS_DEVFMT_FORMAT_DESC");
    rows.staticText(kSpdifSwitch, Targets::Header, L"IDS_SPDIF_OUT_PASSTHROUGH");
    rows.staticText(kRestartDialog, Targets::Title, L"IDS_GENERAL_INFO");
    rows.staticText(kRestartDialog, Targets::PrimaryButtonText, L"IDS_AE_INFO_SETSAMPLERATE");
    rows.staticText(kRestartDialog, Targets::SecondaryButtonText, L"IDS_JACKSENSE_CANCEL");
    rows.staticText(kRestartMessage, Targets::Text, L"IDS_AE_INFO_RESTART_RECORDER");
    rows.staticText(kFormatList, Targets::AutomationName, L"IDS_DEVFMT_FORMAT_DESC");
    rows.staticText(kResetButton, Targets::Content, L"IDS_RESET");
    rows.staticText(kResetButton, Targets::AutomationName, L"IDS_RESET[ ]IDS_DEVFMT_FORMAT_DESC");
}

void DefaultFormatPage_obj8_Bindings::Declare(Rows& rows) {
    // Rows of this class are bound to one RSupportFormatItem, not to the page, so the member is
    // named without the AD path.
    rows.itemText(CVN_MEMBER(sFormatDesc));
}

} // namespace CvnAudioComponent

// The name is the same one that CVN_TYPE gives the class in its header, so a rename has to change
// both.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.DefaultFormatPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::DefaultFormatPage>)
