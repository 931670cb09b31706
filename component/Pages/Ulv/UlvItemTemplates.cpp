#include "Pages/Ulv/UlvItemTemplates.h"

#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent::UlvTemplates {

using namespace XamlBindingInfo;
using CvnAudioCore::AudioDevice::RAudioDevice;
using CvnAudioCore::Jack::RJackItem;
using CvnAudioCore::Jack::RRtskItem;

namespace {
constexpr const wchar_t* kJackImage = L"JackImageConverter";
constexpr const wchar_t* kKeyText = L"MultiLanguageBindConverter";
constexpr const wchar_t* kReverse = L"ReverseStateConverter";
} // namespace

void JackIcon(Rows<RJackItem>& rows, int32_t root) {
    const int32_t overlay = root + 1, digital = root + 2, plugged = root + 3, picture = root + 4;
    auto jack = rows.root();
    // A later index shows or hides the overlay only: the pictures stay as first bound.
    auto index = jack / CVN_MEMBER(ImageIndex);
    rows.oneWay(overlay, Targets::Visibility, index, Converter{L"IntGreaterThanValueConverter", L"30"});
    rows.oneTime(plugged, Targets::ImageSource, index, Converter{kJackImage});
    rows.oneTime(picture, Targets::ImageSource, index, Converter{kJackImage});
    rows.oneWay(plugged, Targets::Visibility, jack / CVN_MEMBER(IsPlugged));
    rows.oneWay(picture, Targets::Opacity, jack / CVN_MEMBER(IconOpacityLow));
    rows.oneTime(digital, Targets::ImageSource, jack,
                 Converter{L"UlvImagePathConverter", L"Assets/ulv/digital_out.png"});
}

void JackRetask(Rows<RJackItem>& rows, int32_t root, Copy copy) {
    const int32_t picture = root + 1, label = root + 2, box = root + 3;
    auto jack = rows.root();
    // The label and the item's accessible name: the jack's own key, or in the other layout the
    // key of the function in force.
    auto labelRows = [&](const auto& key) {
        rows.oneTime(root, Targets::AutomationName, key, Converter{kKeyText});
        rows.oneTime(label, Targets::Text, key, Converter{kKeyText});
    };
    if (copy == Copy::RS5)
        labelRows(jack / CVN_MEMBER(JackNameKey));
    else
        labelRows(jack / CVN_MEMBER(CurrentRtskItem) / CVN_MEMBER(RtskNameKey));
    rows.oneTime(picture, Targets::ImageSource, jack / CVN_MEMBER(ImageIndex), Converter{kJackImage});
    rows.oneWay(picture, Targets::Opacity, jack / CVN_MEMBER(IconOpacityLow));
    rows.oneWay(label, Targets::Opacity, jack / CVN_MEMBER(IconOpacity));
    auto retaskable = jack / CVN_MEMBER(IsRtskSupported);
    rows.oneTime(label, Targets::Visibility, retaskable, Converter{kReverse});
    rows.oneTime(box, Targets::Visibility, retaskable);
    rows.oneWay(box, Targets::IsEnabled, jack / CVN_MEMBER(IsEnabled));
    rows.oneTime(box, Targets::ItemsSource, jack / CVN_MEMBER(RtskItemsVector));
    rows.twoWay(box, Targets::SelectedIndex, jack / CVN_MEMBER(nCurrentRtskItemSelectedIndex));
    rows.staticText(box, Targets::AutomationName, L"IDS_QVSRS_DEVICE");
}

void RetaskChoice(Rows<RRtskItem>& rows) {
    rows.itemTextOfKey(CVN_MEMBER(RtskNameKey));
}

void DeviceTile(Rows<RAudioDevice>& rows, int32_t root, Copy copy) {
    const int32_t normal = root + 1, pressed = root + 2, defaultBox = root + 3, communicationBox = root + 4,
                  name = root + 5, selectedName = root + 6, selection = root + 7;
    auto device = rows.root();
    auto deviceName = device / CVN_MEMBER(Name);
    rows.oneWay(root, Targets::AutomationName, deviceName);
    // This build's layout shows the name as first bound; the other follows it.
    for (int32_t text : {name, selectedName}) {
        if (copy == Copy::RS5)
            rows.oneTime(text, Targets::Text, deviceName);
        else
            rows.oneWay(text, Targets::Text, deviceName);
    }
    auto formFactor = device / CVN_MEMBER(FormFactor);
    rows.oneTime(normal, Targets::ImageSource, formFactor, Converter{L"DeviceImageConverter"});
    rows.oneTime(pressed, Targets::ImageSource, formFactor, Converter{L"DeviceImageConverter", L"Down"});
    auto selected = device / CVN_MEMBER(IsSelected);
    rows.oneWay(pressed, Targets::Visibility, selected);
    rows.oneWay(selectedName, Targets::Visibility, selected);
    rows.oneWay(selection, Targets::Visibility, selected);
    rows.oneWay(normal, Targets::Visibility, selected, Converter{kReverse});
    rows.oneWay(name, Targets::Visibility, selected, Converter{kReverse});
    rows.twoWay(defaultBox, Targets::IsChecked, device / CVN_MEMBER(IsDefaultDevice),
                WriteBack::IndeterminateAsFalse{});
    rows.twoWay(communicationBox, Targets::IsChecked, device / CVN_MEMBER(IsDefaultCommunicationDevice),
                WriteBack::IndeterminateAsFalse{});
    rows.staticText(defaultBox, Targets::AutomationName, L"IDS_DEFDEV_SET_DEFAULT");
    rows.staticText(communicationBox, Targets::AutomationName, L"IDS_DEFDEV_SET_DEFAULT_COMM_DEV");
}

} // namespace CvnAudioComponent::UlvTemplates
