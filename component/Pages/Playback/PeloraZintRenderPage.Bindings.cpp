// The Zint page's bindings, row for row in update order: the page's computed properties (read in
// full updates only), the core's skin, driver and applications, the endpoint's render effect with the
// hosted equaliser last, the chosen preset's name, then the static texts.
#include "Pages/Playback/PeloraZintRenderPage.h"
#include "Pages/Playback/RenderEffectRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

using namespace XamlBindingInfo;

void PeloraZintRenderPage_obj1_Bindings::Declare(Rows& rows) {
    using WriteBack::IndeterminateAsFalse;
    using WriteBack::Unchanged;
    const RenderEffectRows::Elements equalizer{
        .saveDialog = 8,
        .deleteDialog = 9,
        .errorDialog = 10,
        .nameList = 12,
        .nameBox = 13,
        .buttons = {.save = 14, .remove = 15, .pop = 16, .live = 17, .club = 18, .rock = 19},
        .voiceCancel = 20,
        .pitchUp = 23,
        .pitchDown = 24,
        .presetList = 25,
        .presetReset = 26};

    auto page = rows.root();
    auto companion = page / CVN_MEMBER(bTonarium3OrEcholens3Installed);
    rows.oneTime(2, Targets::Visibility, companion);
    rows.oneTime(27, Targets::Visibility, companion);
    rows.oneTime(3, Targets::Visibility, page / CVN_MEMBER(bHarmonicTuningVisible));
    rows.oneWay(4, Targets::Visibility, page / CVN_MEMBER(bZintRenderEqVisible));

    auto AC = page / CVN_MEMBER(AC);
    rows.oneTime(6, Targets::Visibility, AC / CVN_MEMBER(Skin) / CVN_MEMBER(IsHalvorEdition));
    rows.twoWay(30, Targets::SelectedIndex, AC / CVN_MEMBER(DriverInformation) / CVN_MEMBER(HarmonicTuningSelIdx),
                Unchanged{});
    auto app = AC / CVN_MEMBER(AppInformation);
    auto tonarium = app / CVN_MEMBER(HasNahimicTonarium3AppInstalled);
    rows.oneWay(35, Targets::Visibility, tonarium);
    rows.oneWay(37, Targets::Visibility, tonarium);
    auto echolens = app / CVN_MEMBER(HasNahimicEcholens3AppInstalled);
    rows.oneWay(36, Targets::Visibility, echolens);
    rows.oneWay(38, Targets::Visibility, echolens);

    auto AD = page / CVN_MEMBER(AD);
    auto effect = AD / CVN_MEMBER(CvnRenderEffect);
    RenderEffectRows::Buttons(rows, effect, equalizer.buttons);
    rows.twoWay(20, Targets::IsChecked, effect / CVN_MEMBER(VoiceCancel), IndeterminateAsFalse{});
    rows.oneWay(20, Targets::Visibility, effect / CVN_MEMBER(VoiceCancelVisible));
    rows.oneWay(21, Targets::Visibility, effect / CVN_MEMBER(PitchShiftVisible));
    rows.oneWay(22, Targets::TextBoxText, effect / CVN_MEMBER(PitchShiftStr));
    rows.oneWay(25, Targets::ItemsSource, effect / CVN_MEMBER(EqPresetItems));
    rows.twoWay(25, Targets::SelectedIndex, effect / CVN_MEMBER(EqPreset), Unchanged{});
    auto sysFxDisabled = effect / CVN_MEMBER(SysFxDisabled);
    rows.oneWay(34, Targets::Visibility, sysFxDisabled);
    rows.twoWay(32, Targets::IsChecked, sysFxDisabled, IndeterminateAsFalse{});
    rows.oneWay(33, Targets::Visibility, sysFxDisabled, Converter{L"ReverseStateConverter"});
    // The hosted equaliser gets the endpoint at every full update, a null one too.
    rows.oneTime(7, CVN_SETTER(EqualizerControl, AD), AD);

    rows.oneWay(11, Targets::Text,
                rows.element<Windows::UI::Xaml::Controls::ComboBox>(25) / CVN_DP_MEMBER(SelectedItem),
                Converter{L"MultiLanguageBindConverter"});

    rows.staticText(5, Targets::Text, L"IDS_EQ_TITLE");
    RenderEffectRows::Texts(rows, equalizer);
    rows.staticText(28, Targets::Text, L"IDS_PELORA_HARMONIC");
    rows.staticText(29, Targets::Text, L"IDS_PELORA_HARMONIC_DESC");
    rows.staticText(30, Targets::AutomationName, L"IDS_PELORA_HARMONIC");
    rows.staticText(31, Targets::Text, L"IDS_EFFECT_TITLE");
    rows.staticText(32, Targets::Content, L"IDS_DISABLE_SND_EFFECT");
}

} // namespace CvnAudioComponent
