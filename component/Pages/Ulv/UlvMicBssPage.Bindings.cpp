// The Ulv beam-forming page's bindings, row for row in update order: the effect's (E) panels,
// echo cancellation, far-field pickup with the conference mode, the modes with their support
// flags and the AI check boxes, then the tiles' cells and the static texts. Connection ids are the
// element numbers plus one.
#include "Pages/Microphone/BeamFormingRows.h"
#include "Pages/Microphone/RecorderRestartRows.h"
#include "Pages/Ulv/UlvMicBssPage.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

namespace {
constexpr WriteBack::IndeterminateAsFalse kIsChecked{};
constexpr int32_t kAinrPanel = 2, kStandardPanel = 3, kAec = 4, kFfp = 5, kRestartDialog = 6, kRestartText = 7,
                  kOffTile = 8, kFocusTile = 9, kConferenceTile = 10, kAsrTile = 11, kHighQualityTile = 12,
                  kNsLabel = 13, kAsrLabel = 14, kConferenceLabel = 15, kConferenceAinr = 16, kFocusLabel = 17,
                  kFocusAinr = 18, kOffLabel = 19, kOffAinr = 20;
} // namespace

void UlvMicBssPage_obj1_Bindings::Declare(Rows& rows) {
    auto E = rows.root() / CVN_MEMBER(AD) / CVN_MEMBER(CvnCaptureBssEffect);
    BeamFormingRows::AinrModePanels(rows, kAinrPanel, kStandardPanel, E);
    BeamFormingRows::EchoCancellationCheckBox(rows, kAec, E);
    BeamFormingRows::FarFieldPickupCheckBox(rows, kFfp, kConferenceTile, E);
    // After the conference tile's row: the conference mode's member runs its rows in this order.
    rows.oneWay(kConferenceAinr, Targets::IsEnabled, E / CVN_MEMBER(IsCvnBssConfMode));
    rows.twoWay(kOffTile, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssOffMode), kIsChecked);
    // The high-quality tile is shown with the off tile.
    auto offVisible = E / CVN_MEMBER(IsOffModeVisible);
    rows.oneTime(kOffTile, Targets::Visibility, offVisible);
    rows.oneTime(kHighQualityTile, Targets::Visibility, offVisible);
    auto focus = E / CVN_MEMBER(IsCvnBssFocusMode);
    rows.twoWay(kFocusTile, Targets::IsChecked, focus, kIsChecked);
    rows.oneWay(kFocusAinr, Targets::IsEnabled, focus);
    rows.oneTime(kFocusTile, Targets::Visibility, E / CVN_MEMBER(IsUniModeSupported));
    rows.oneTime(kConferenceTile, Targets::Visibility, E / CVN_MEMBER(IsOmniModeSupported));
    rows.twoWay(kAsrTile, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssASRMode), kIsChecked);
    rows.oneTime(kAsrTile, Targets::Visibility, E / CVN_MEMBER(IsAsrModeSupported));
    rows.twoWay(kHighQualityTile, Targets::IsChecked, E / CVN_MEMBER(IsCvnBssHighQualityRecMode), kIsChecked);
    // The off label's box writes the conference mode's AI value too, and is always usable.
    auto omniAinr = E / CVN_MEMBER(OmniAinrEnable);
    rows.twoWay(kConferenceAinr, Targets::IsChecked, omniAinr, kIsChecked);
    rows.twoWay(kOffAinr, Targets::IsChecked, omniAinr, kIsChecked);
    rows.oneWay(kConferenceAinr, Targets::Visibility, E / CVN_MEMBER(IsOmniAinrVisible));
    rows.twoWay(kFocusAinr, Targets::IsChecked, E / CVN_MEMBER(UniAinrEnable), kIsChecked);
    rows.oneWay(kFocusAinr, Targets::Visibility, E / CVN_MEMBER(IsUniAinrVisible));

    BeamFormingRows::TileCell(rows, kOffTile, CVN_MEMBER(OffModeRow), CVN_MEMBER(OffModeCol));
    BeamFormingRows::TileCell(rows, kFocusTile, CVN_MEMBER(UniModeRow), CVN_MEMBER(UniModeCol));
    BeamFormingRows::TileCell(rows, kConferenceTile, CVN_MEMBER(OmniModeRow), CVN_MEMBER(OmniModeCol));
    BeamFormingRows::TileCell(rows, kAsrTile, CVN_MEMBER(ASRModeRow), CVN_MEMBER(ASRModeCol));
    BeamFormingRows::TileCell(rows, kHighQualityTile, CVN_MEMBER(HighQualityModeRow), CVN_MEMBER(HighQualityModeCol));

    rows.staticText(kAec, Targets::Content, L"IDS_FORTE_AEC_HINT");
    rows.staticText(kFfp, Targets::Content, L"IDS_FORTE_FFP_HINT");
    RestartDialogTexts(rows, kRestartDialog, kRestartText);
    rows.staticText(kOffTile, Targets::AutomationName, L"IDS_MICROPHONE_BSS_OFF");
    rows.staticText(kFocusTile, Targets::AutomationName, L"IDS_MICROPHONE_BSS_FOCUS");
    rows.staticText(kConferenceTile, Targets::AutomationName, L"IDS_MICROPHONE_BSS_CONFERENCE");
    rows.staticText(kAsrTile, Targets::AutomationName, L"IDS_MICROPHONE_BSS_ASR");
    rows.staticText(kHighQualityTile, Targets::AutomationName, L"IDS_MICROPHONE_BSS_NS");
    rows.staticText(kNsLabel, Targets::Text, L"IDS_MICROPHONE_BSS_NS");
    rows.staticText(kAsrLabel, Targets::Text, L"IDS_MICROPHONE_BSS_ASR");
    rows.staticText(kConferenceLabel, Targets::Text, L"IDS_MICROPHONE_BSS_CONFERENCE");
    rows.staticText(kFocusLabel, Targets::Text, L"IDS_MICROPHONE_BSS_FOCUS");
    rows.staticText(kOffLabel, Targets::Text, L"IDS_MICROPHONE_BSS_OFF");
    for (int32_t box : {kConferenceAinr, kFocusAinr, kOffAinr})
        rows.staticText(box, Targets::Content, L"IDS_AI_NOISE_REDUCTION");
}

} // namespace CvnAudioComponent
