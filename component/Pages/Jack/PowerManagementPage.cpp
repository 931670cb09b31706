/*
 * Binds the power-management options to the core's PowerMgrSetting and handles the few things that
 * bindings do not. Values travel through the rows in Declare: the switches, the delay box and the
 * radio buttons read the core's settings and write changes back. The Up and Down buttons bypass
 * the rows and ask the core for a step, and the text handler filters what is typed into the delay
 * box. ConnectElement attaches these handlers as the markup's elements arrive by connection id.
 */
#include "Pages/Jack/PowerManagementPage.h"

#include <algorithm>

#include "App/ActivatableClass.h"
#include "XamlBindingInfo/RadioPairRows.h"
#include "XamlBindingInfo/Targets.h"
#include "xaml/Controls/Button.h"

namespace CvnAudioComponent {

namespace {
// The ids must match the connection ids in the page's markup. They count up from 2, which puts
// kDelayBox at 11, kOnlyBattery at 14 and kLevelD2 at 23; a name inserted in the middle shifts all
// that follow it.
enum Element : int32_t {
    kTitle = 2,
    kFirstGroup,
    kSecondGroup,
    kRuntimeD3Switch,
    kPowerManagementSwitch,
    kThirdGroup,
    kConditionCaption,
    kDelayCaption,
    kSecondsUnit,
    kDelayBox,
    kDelayUp,
    kDelayDown,
    kOnlyBattery,
    kEnableAc,
    kAcCaption,
    kAcPicture,
    kBatteryCaption,
    kEmptyBatteryPicture,
    kFullPowerPicture,
    kLevelCaption,
    kLevelD1,
    kLevelD2,
};
} // namespace

PowerManagementPage::PowerManagementPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
PowerManagementPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<PowerManagementPage_obj1_Bindings>(connectionId, target);
}

// Handles just the elements that need an event handler or a reference kept in the page. Other ids
// fall through to the default, since their rows in Declare are enough. The casts rely on the id
// standing for the expected control type, so the ids and the markup have to change together.
void PowerManagementPage::ConnectElement(int32_t connectionId, const Platform::ref<Platform::Object>& target) {
    using Windows::UI::Xaml::Controls::Button;
    switch (connectionId) {
    case kDelayBox:
        target.as<Windows::UI::Xaml::Controls::TextBox>()->TextChanged(
            {this, &PowerManagementPage::DelayTextBox_TextChanged});
        break;
    case kDelayUp:
        target.as<Button>()->Click({this, &PowerManagementPage::DelayUp_Click});
        break;
    case kDelayDown:
        target.as<Button>()->Click({this, &PowerManagementPage::DelayDown_Click});
        break;
    case kOnlyBattery:
        Store(RadioButtonOnlyBattery, target);
        break;
    case kEnableAc:
        Store(RadioButtonEnableAc, target);
        break;
    default:
        break;
    }
}

void PowerManagementPage::DelayTextBox_TextChanged(Platform::ref<Platform::Object> sender,
                                                   Platform::ref<Windows::UI::Xaml::Controls::TextChangedEventArgs>) {
    auto box = sender.as<Windows::UI::Xaml::Controls::TextBox>();
    auto text = box->Text().View();
    // An empty text passes, because all_of is true for an empty range. That ends the chain when
    // the line below clears the box and TextChanged is raised again. "120" stays as typed, while
    // "12a", "-5" and "1.5" each empty the whole box, not just the wrong character.
    if (std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; })) return;
    box->Text(Platform::String());
}

// Passes on a step of plus one and neither computes nor limits the delay here. The box is not
// written directly either; its two-way row on PowerManagementDelayTime links it to the setting.
void PowerManagementPage::DelayUp_Click(Platform::ref<Platform::Object>, Clicked) {
    AC()->PowerMgrSetting()->StepPowerManagementDelayTime(1);
}

void PowerManagementPage::DelayDown_Click(Platform::ref<Platform::Object>, Clicked) {
    AC()->PowerMgrSetting()->StepPowerManagementDelayTime(-1);
}

void PowerManagementPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    using Windows::UI::Xaml::Controls::RadioButton;
    auto power = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(PowerMgrSetting);
    // The option groups are shown or hidden once, when the bindings are evaluated; a later change
    // of these flags does not move them.
    rows.oneTime(kFirstGroup, Targets::Visibility, power / CVN_MEMBER(IsFirstOptionGroupVisible));
    rows.oneTime(kSecondGroup, Targets::Visibility, power / CVN_MEMBER(IsSecondOptionGroupVisible));
    rows.twoWay(kRuntimeD3Switch, Targets::IsOn, power / CVN_MEMBER(IsRuntimeD3PowerManagementEnabled));
    rows.twoWay(kPowerManagementSwitch, Targets::IsOn, power / CVN_MEMBER(IsPowerManagementEnabled));
    rows.oneTime(kThirdGroup, Targets::Visibility, power / CVN_MEMBER(IsThirdOptionGroupVisible));
    rows.twoWay(kDelayBox, Targets::TextBoxText, power / CVN_MEMBER(PowerManagementDelayTime));
    // The battery button is the one that writes; the AC button shows the flag reversed.
    auto onlyBattery = power / CVN_MEMBER(IsPowerManagementOnlyBattery);
    // IsChecked can also be null on a toggle button, and the core's flag has only two states, so
    // null is written as false.
    rows.twoWay(kOnlyBattery, Targets::IsChecked, onlyBattery, WriteBack::IndeterminateAsFalse{});
    // With the flag true, battery is checked and AC is not. Choosing AC writes nothing by itself:
    // the flag turns false because the battery button loses its check, which needs both buttons to
    // be in one radio group.
    rows.oneWay(kEnableAc, Targets::IsChecked, onlyBattery, Converter{L"ReverseStateConverter"});
    RadioPair(rows, kLevelD1, kLevelD2, power / CVN_MEMBER(IsPowerLevelD2));

    // The pictures follow the buttons' own IsChecked and not the core's flag, so they change with
    // the click. The AC picture belongs to one button, the two battery pictures to the other.
    rows.oneWay(kAcPicture, Targets::Visibility, rows.element<RadioButton>(kEnableAc) / CVN_DP_MEMBER(IsChecked));
    auto batteryChosen = rows.element<RadioButton>(kOnlyBattery) / CVN_DP_MEMBER(IsChecked);
    rows.oneWay(kEmptyBatteryPicture, Targets::Visibility, batteryChosen);
    rows.oneWay(kFullPowerPicture, Targets::Visibility, batteryChosen);

    auto page = rows.root();
    constexpr const wchar_t* kReplace = L"MultiLanguageReplaceConverter";
    constexpr const wchar_t* kAccentImage = L"ImageAccentConverter";
    rows.staticText(kTitle, Targets::Text, L"IDS_POWERMGNT_TITLE");
    rows.staticText(kRuntimeD3Switch, Targets::Header, L"IDS_POWERMGNT_ENABLED");
    rows.staticText(kPowerManagementSwitch, Targets::Header, L"IDS_POWERMGNT_ENABLED");
    rows.staticText(kConditionCaption, Targets::Text, L"IDS_POWERMGNT_PDWHEN");
    rows.staticText(kDelayCaption, Targets::Text, L"IDS_POWERMGNT_PDWAIT");
    rows.staticText(kSecondsUnit, Targets::Text, L"IDS_POWERMGNT_SEC");
    // Rows with a converter parameter take the page itself as their source; what sets one apart
    // from the next is the parameter, a text key or a picture path.
    rows.oneTime(kDelayBox, Targets::AutomationName, page, Converter{kReplace, L"IDS_POWERMGNT_PDWAIT"});
    rows.oneTime(kDelayUp, Targets::AutomationName, page, Converter{kReplace, L"IDS_EFFECT_INC_HINT"});
    rows.oneTime(kDelayDown, Targets::AutomationName, page, Converter{kReplace, L"IDS_EFFECT_DEC_HINT"});
    // The radio buttons get only an accessible name. Their visible wording is in separate captions
    // that use the same keys, so a changed key has to be changed in both rows.
    rows.staticText(kOnlyBattery, Targets::AutomationName, L"IDS_POWERMGNT_BATT");
    rows.staticText(kEnableAc, Targets::AutomationName, L"IDS_POWERMGNT_ENABLE_AC");
    rows.staticText(kAcCaption, Targets::Text, L"IDS_POWERMGNT_ENABLE_AC");
    rows.oneTime(kAcPicture, Targets::ImageSource, page, Converter{kAccentImage, L"Assets/Info/AC_Power.png"});
    rows.staticText(kBatteryCaption, Targets::Text, L"IDS_POWERMGNT_BATT");
    rows.oneTime(kEmptyBatteryPicture, Targets::ImageSource, page,
                 Converter{kAccentImage, L"Assets/Info/Empty_Battery.png"});
    rows.oneTime(kFullPowerPicture, Targets::ImageSource, page, Converter{kAccentImage, L"Assets/Info/Full_Power.png"});
    rows.staticText(kLevelCaption, Targets::Text, L"IDS_POWERMGNT_PMLEVEL");
    rows.staticText(kLevelD1, Targets::Content, L"IDS_POWERMGNT_D1_LEVEL");
    rows.staticText(kLevelD2, Targets::Content, L"IDS_POWERMGNT_D2_LEVEL");
}

} // namespace CvnAudioComponent

CVN_ACTIVATABLE_CLASS("CvnAudioComponent.PowerManagementPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::PowerManagementPage>)
