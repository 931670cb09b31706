// The Mavet Gen4 page's bindings, row for row in update order: the effect's (E) panels, switches
// and tiles, the call tiles' cells, then the static texts.
#include "Pages/Microphone/BeamFormingRows.h"
#include "Pages/Microphone/Gen4MicMavetPage.h"
#include "Pages/Microphone/RecorderRestartRows.h"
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
    BeamFormingRows::AinrModePanels(rows, 3, 4, E);
    // Off mode drives two elements: checking tile 10 writes true here, and the reversed value then
    // disables noise-reduction switch 5.
    auto off = E / CVN_MEMBER(IsCvnBssOffMode);
    rows.oneWay(5, Targets::IsEnabled, off, Converter{kReverse});
    rows.twoWay(10, Targets::IsChecked, off, kIsChecked);
    // Switches 5 and 16 share this value, so a change made on one reaches the other through the
    // effect.
    auto bothAinr = E / CVN_MEMBER(BothAinrEnable);
    rows.twoWay(5, Targets::IsOn, bothAinr, kIsOn);
    rows.twoWay(16, Targets::IsOn, bothAinr, kIsOn);
    BeamFormingRows::EchoCancellationSwitch(rows, 6, E);
    // Tile 12 goes in with pickup switch 7; unlike tiles 10 and 11 it has no IsChecked row of its
    // own below.
    BeamFormingRows::FarFieldPickupSwitch(rows, 7, 12, E);
    rows.oneTime(10, Targets::Visibility, E / CVN_MEMBER(IsOffModeSupported));
    rows.twoWay(11, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssFocusMode), kIsChecked);
    rows.oneTime(11, Targets::Visibility, E / CVN_MEMBER(IsUniModeSupported));
    rows.oneTime(12, Targets::Visibility, E / CVN_MEMBER(IsOmniModeSupported));

    // The cells come from the page and not from the effect. OnNavigatedTo fills them through
    // PlaceCallTiles before it updates the bindings; placed later, the tiles would stay in their
    // old cells until the next full update.
    BeamFormingRows::TileCell(rows, 11, CVN_MEMBER(UniModeRow), CVN_MEMBER(UniModeCol));
    BeamFormingRows::TileCell(rows, 12, CVN_MEMBER(OmniModeRow), CVN_MEMBER(OmniModeCol));

    rows.staticText(2, Targets::Text, L"IDS_MICROPHONE_MIC_EFCT");
    BeamFormingRows::NamedHeaders(
        rows, {{5, L"IDS_AI_NOISE_REDUCTION"}, {6, L"IDS_FORTE_AEC_HINT"}, {7, L"IDS_FORTE_FFP_HINT"}});
    // Dialog 8 here and switch 6 above are also the template arguments of the page's
    // EchoCancellationPage base, so renumbering the markup means changing both places.
    RestartDialogTexts(rows, 8, 9);
    rows.staticText(10, Targets::AutomationName, L"IDS_MICROPHONE_BSS_OFF");
    rows.staticText(11, Targets::AutomationName, L"IDS_FORTE_PERSONAL_CALL");
    rows.staticText(12, Targets::AutomationName, L"IDS_FORTE_CONF_CALL");
    // Captions 13 to 15 run in the reverse order of tiles 10 to 12: 13 belongs to 12, 14 to 11 and
    // 15 to 10.
    rows.staticText(13, Targets::Text, L"IDS_FORTE_CONF_CALL");
    rows.staticText(14, Targets::Text, L"IDS_FORTE_PERSONAL_CALL");
    rows.staticText(15, Targets::Text, L"IDS_MICROPHONE_BSS_OFF");
    BeamFormingRows::NamedHeaders(rows, {{16, L"IDS_AI_NOISE_REDUCTION"}});
}

} // namespace CvnAudioComponent
