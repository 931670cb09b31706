// The Mavet Gen4 page's bindings, row for row in update order: the effect's (E) panels, switches
// and tiles, the call tiles' cells, then the static texts.
#include "Pages/Microphone/Gen4MicMavetPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr const wchar_t* kReverse = L"ReverseStateConverter";
constexpr WriteBack::Unchanged kIsOn{};
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
} // namespace

void Gen4MicMavetPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    auto ainrMode = E / CVN_MEMBER(IsCaptureAinrMode);
    rows.oneWay(3, Targets::Visibility, ainrMode);
    rows.oneWay(4, Targets::Visibility, ainrMode, Converter{kReverse});
    auto off = E / CVN_MEMBER(IsCvnBssOffMode);
    rows.oneWay(5, Targets::IsEnabled, off, Converter{kReverse});
    rows.twoWay(10, Targets::IsChecked, off, kIsChecked);
    auto bothAinr = E / CVN_MEMBER(BothAinrEnable);
    rows.twoWay(5, Targets::IsOn, bothAinr, kIsOn);
    rows.twoWay(16, Targets::IsOn, bothAinr, kIsOn);
    rows.oneWay(6, Targets::IsEnabled, E / CVN_MEMBER(CvnBssAcousticEchoCancellationEnabled));
    rows.twoWay(6, Targets::IsOn, E / CVN_MEMBER(CvnBssAcousticEchoCancellation), kIsOn);
    rows.oneWay(6, Targets::Visibility, E / CVN_MEMBER(CvnBssAcousticEchoCancellationVisible));
    rows.twoWay(7, Targets::IsOn, E / CVN_MEMBER(CvnBssFFP), kIsOn);
    auto conference = E / CVN_MEMBER(IsCvnBssConfMode);
    rows.oneWay(7, Targets::IsEnabled, conference);
    rows.twoWay(12, Targets::IsChecked, conference, kIsChecked);
    rows.oneWay(7, Targets::Visibility, E / CVN_MEMBER(CvnBssFFPVisible));
    rows.oneTime(10, Targets::Visibility, E / CVN_MEMBER(IsOffModeSupported));
    rows.twoWay(11, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssFocusMode), kIsChecked);
    rows.oneTime(11, Targets::Visibility, E / CVN_MEMBER(IsUniModeSupported));
    rows.oneTime(12, Targets::Visibility, E / CVN_MEMBER(IsOmniModeSupported));

    rows.oneTime(11, Targets::GridRow, rows.root() / CVN_MEMBER(UniModeRow));
    rows.oneTime(11, Targets::GridColumn, rows.root() / CVN_MEMBER(UniModeCol));
    rows.oneTime(12, Targets::GridRow, rows.root() / CVN_MEMBER(OmniModeRow));
    rows.oneTime(12, Targets::GridColumn, rows.root() / CVN_MEMBER(OmniModeCol));

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    rows.staticText(5, Targets::Header, L"IDS_AI_NOISE_REDUCTION");
    rows.staticText(5, Targets::AutomationName, L"IDS_AI_NOISE_REDUCTION");
    rows.staticText(6, Targets::Header, L"IDS_FORTE_AEC_HINT");
    rows.staticText(6, Targets::AutomationName, L"IDS_FORTE_AEC_HINT");
    rows.staticText(7, Targets::Header, L"IDS_FORTE_FFP_HINT");
    rows.staticText(7, Targets::AutomationName, L"IDS_FORTE_FFP_HINT");
    rows.staticText(8, Targets::Title, L"IDS_GENERAL_INFO");
    rows.staticText(8, Targets::PrimaryButtonText, L"IDS_AE_INFO_SETSAMPLERATE");
    rows.staticText(8, Targets::SecondaryButtonText, L"IDS_JACKSENSE_CANCEL");
    rows.staticText(9, Targets::Text, L"IDS_AE_INFO_RESTART_RECORDER");
    rows.staticText(10, Targets::AutomationName, L"IDS_MICROPHONE_BSS_OFF");
    rows.staticText(11, Targets::AutomationName, L"IDS_FORTE_PERSONAL_CALL");
    rows.staticText(12, Targets::AutomationName, L"IDS_FORTE_CONF_CALL");
    rows.staticText(13, Targets::Text, L"IDS_FORTE_CONF_CALL");
    rows.staticText(14, Targets::Text, L"IDS_FORTE_PERSONAL_CALL");
    rows.staticText(15, Targets::Text, L"IDS_MICROPHONE_BSS_OFF");
    rows.staticText(16, Targets::Header, L"IDS_AI_NOISE_REDUCTION");
    rows.staticText(16, Targets::AutomationName, L"IDS_AI_NOISE_REDUCTION");
}

} // namespace CvnAudioComponent
