/*
 * Declares the bindings between the page's elements and the skin and the endpoint's speaker
 * configuration. One-time rows choose the layout and the option panels, one-way rows follow values
 * that can change while the page is open, and two-way rows also write the user's choices back. The
 * property paths start at the page's AC or AD, so the page's own code does little more than pass
 * navigation on to NavigatedToDevice.
 */
#include "Pages/Speaker/ImpedanceSensingPage.h"

#include "App/ActivatableClass.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

namespace {
// Connection ids from the markup, counting up from 2 without gaps: kAutoPowerSwitch is 13 and
// kImpedanceMarker is 32. Adding or removing a name in the middle shifts all that follow and ties
// their rows to the wrong elements.
enum Element : int32_t {
    kStandardHeader = 2,
    kHalvorHeader,
    kNoLevelPanel,
    kLevelSection,
    kLevelPanel,
    kLevelTitle,
    kLevelMarker,
    kSensingPanel,
    kStandardScale,
    kAltScale,
    kAltImpedanceMarker,
    kAutoPowerSwitch,
    kAutoPowerListTitle,
    kAutoPowerList,
    kImpedancePanel,
    kJackImpedanceTitle,
    kImpedanceSensingTitle,
    kStandardLayout,
    kOptionBPanel,
    kOptionCPanel,
    kAmpLevelTitle,
    kAmpLevelList,
    kAmpPerformance,
    kAmpPowerful,
    kAmpExtreme,
    kHeadphonePowerTitle,
    kHeadphonePowerList,
    kPowerBalance,
    kPowerDynamic,
    kPowerUltimate,
    kImpedanceMarker,
};
} // namespace

ImpedanceSensingPage::ImpedanceSensingPage() {
    InitializeComponent();
    SetTag();
}

Platform::ref<Windows::UI::Xaml::Markup::IComponentConnector>
ImpedanceSensingPage::GetBindingConnector(int32_t connectionId, Platform::ref<Platform::Object> target) {
    return ConnectBindings<ImpedanceSensingPage_obj1_Bindings>(connectionId, target);
}

void ImpedanceSensingPage::OnNavigatedTo(const Platform::ref<Windows::UI::Xaml::Navigation::NavigationEventArgs>& e) {
    NavigatedToDevice(e);
}

void ImpedanceSensingPage_obj1_Bindings::Declare(Rows& rows) {
    using namespace XamlBindingInfo;
    constexpr const wchar_t* kReverse = L"ReverseStateConverter";
    auto skin = rows.root() / CVN_MEMBER(AC) / CVN_MEMBER(Skin);
    auto halvor = skin / CVN_MEMBER(IsHalvorEdition);
    // One flag drives both header rows, the second through the reversing converter, so one header
    // takes the other's place.
    rows.oneTime(kHalvorHeader, Targets::Visibility, halvor);
    rows.oneTime(kStandardHeader, Targets::Visibility, halvor, Converter{kReverse});
    auto altLayout = skin / CVN_MEMBER(IsAltImpedanceLayout);
    rows.oneTime(kAltScale, Targets::Visibility, altLayout);
    rows.oneTime(kStandardScale, Targets::Visibility, altLayout, Converter{kReverse});
    // Uses the same reversed flag as the standard scale, so the two appear and disappear together.
    rows.oneTime(kStandardLayout, Targets::Visibility, altLayout, Converter{kReverse});

    auto AD = rows.root() / CVN_MEMBER(AD);
    auto speaker = AD / CVN_MEMBER(SpeakerConfigure);
    auto optionA = speaker / CVN_MEMBER(ImpedanceOptionAVisible);
    rows.oneTime(kLevelSection, Targets::Visibility, optionA);
    // Stands in for the level section when option A is not offered.
    rows.oneTime(kNoLevelPanel, Targets::Visibility, optionA, Converter{kReverse});
    // 999 is the driver's "no level".
    auto level = speaker / CVN_MEMBER(JackImpLevelFromVARIDozu4Halvor);
    // A level of 999 equals the parameter and hides the panel; a level of 3 differs and shows it.
    rows.oneWay(kLevelPanel, Targets::Visibility, level, Converter{L"IntNotEqualToValueConverter", L"999"});
    // No converter lies between the value and the canvas, so a value of 120 puts the marker 120
    // units from the left edge.
    rows.oneWay(kLevelMarker, Targets::CanvasLeft, level);
    auto sensingVisible = speaker / CVN_MEMBER(ImpedanceSensingVisible);
    rows.oneWay(kSensingPanel, Targets::Visibility, sensingVisible);
    rows.oneWay(kImpedancePanel, Targets::Visibility, sensingVisible);
    auto sensing = speaker / CVN_MEMBER(ImpedanceSensing);
    // Both markers take the same reading, whichever layout the skin has chosen.
    rows.oneWay(kAltImpedanceMarker, Targets::CanvasLeft, sensing);
    rows.oneWay(kImpedanceMarker, Targets::CanvasLeft, sensing);
    auto autoPower = speaker / CVN_MEMBER(AutoPowerByJackImpEnable);
    rows.twoWay(kAutoPowerSwitch, Targets::IsOn, autoPower);
    // Enabled while automatic power is on: the driver's rule, not an inversion.
    rows.oneWay(kAutoPowerList, Targets::IsEnabled, autoPower);
    auto powerIndex = speaker / CVN_MEMBER(HeadphonePowerIndex);
    rows.twoWay(kAutoPowerList, Targets::SelectedIndex, powerIndex);
    // This list and the one above share one index. A choice in either is written to the speaker
    // configuration and reaches the other through its own row when the configuration reports the
    // change.
    rows.twoWay(kHeadphonePowerList, Targets::SelectedIndex, powerIndex);
    // Unlike the sensing panels above, these two do not follow a flag that changes while the page
    // is open.
    rows.oneTime(kOptionBPanel, Targets::Visibility, speaker / CVN_MEMBER(ImpedanceOptionBVisible));
    rows.oneTime(kOptionCPanel, Targets::Visibility, speaker / CVN_MEMBER(ImpedanceOptionCVisible));
    rows.twoWay(kAmpLevelList, Targets::SelectedIndex, speaker / CVN_MEMBER(PeloraZintAmpLevelMode));
    auto headphone = AD / CVN_MEMBER(IsHeadphone);
    // The headphone flag decides which of the two titles stands over the reading, and a change of
    // the flag swaps them.
    rows.oneWay(kJackImpedanceTitle, Targets::Visibility, headphone);
    rows.oneWay(kImpedanceSensingTitle, Targets::Visibility, headphone, Converter{kReverse});

    rows.staticText(kLevelTitle, Targets::Text, L"IDS_JACK_IMP_TITLE");
    rows.staticText(kAutoPowerListTitle, Targets::Text, L"IDS_SPKCFG_HEADPHONE_POWER_TITLE");
    // Repeats the visible title as the list's accessible name, which a screen reader announces.
    rows.staticText(kAutoPowerList, Targets::AutomationName, L"IDS_SPKCFG_HEADPHONE_POWER_TITLE");
    rows.staticText(kJackImpedanceTitle, Targets::Text, L"IDS_JACK_IMP_TITLE");
    rows.staticText(kImpedanceSensingTitle, Targets::Text, L"IDS_IMPEDANCE_SENSING");
    rows.staticText(kAmpLevelTitle, Targets::Text, L"IDS_PELORA_ZINT_AMP_LEVEL");
    rows.staticText(kAmpLevelList, Targets::AutomationName, L"IDS_PELORA_ZINT_AMP_LEVEL");
    rows.staticText(kAmpPerformance, Targets::Content, L"IDS_PELORA_ZINT_PERFOMACNE");
    rows.staticText(kAmpPowerful, Targets::Content, L"IDS_PELORA_ZINT_POWERFUL");
    rows.staticText(kAmpExtreme, Targets::Content, L"IDS_PELORA_ZINT_EXTREME");
    rows.staticText(kHeadphonePowerTitle, Targets::Text, L"IDS_SPKCFG_HEADPHONE_POWER_TITLE");
    rows.staticText(kHeadphonePowerList, Targets::AutomationName, L"IDS_SPKCFG_HEADPHONE_POWER_TITLE");
    rows.staticText(kPowerBalance, Targets::Content, L"IDS_SPKCFG_HEADPHONE_POWER_BALANCE");
    rows.staticText(kPowerDynamic, Targets::Content, L"IDS_SPKCFG_HEADPHONE_POWER_DYNAMIC");
    rows.staticText(kPowerUltimate, Targets::Content, L"IDS_SPKCFG_HEADPHONE_POWER_ULTIMATE");
}

} // namespace CvnAudioComponent

// The name is the one CVN_TYPE gives the class in the header; the two must stay the same.
CVN_ACTIVATABLE_CLASS("CvnAudioComponent.ImpedanceSensingPage",
                      ::CvnAudioComponent::DefaultActivationFactory<::CvnAudioComponent::ImpedanceSensingPage>)
