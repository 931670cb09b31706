#pragma once
// The rows of the render effect's equaliser section that the playback pages share, each page giving
// its own elements: the save and delete buttons the core enables, the four built-in presets'
// buttons, and the static texts of the preset dialogs, the name fields, the buttons, the voice-cancel
// box, the pitch steps, the preset list and its reset.
#include <cstdint>

#include "XamlBindingInfo/BindingRows.h"

namespace CvnAudioComponent::RenderEffectRows {

// The save and delete buttons and the built-in presets' buttons.
struct PresetButtons {
    int32_t save, remove;
    int32_t pop, live, club, rock;
};

struct Elements {
    int32_t saveDialog, deleteDialog, errorDialog;
    int32_t nameList, nameBox;
    PresetButtons buttons;
    int32_t voiceCancel;
    int32_t pitchUp, pitchDown;
    int32_t presetList, presetReset;
};

// Below the render effect: what the core enables, and the built-in presets written back (an
// undetermined button as false).
template <class Rows, class Effect> void Buttons(Rows& rows, const Effect& effect, const PresetButtons& e) {
    using namespace XamlBindingInfo;
    rows.oneWay(e.save, Targets::IsEnabled, effect / CVN_MEMBER(IsCurrentEqItemSavable));
    rows.oneWay(e.remove, Targets::IsEnabled, effect / CVN_MEMBER(IsCurrentEqItemDeletable));
    rows.twoWay(e.pop, Targets::IsChecked, effect / CVN_MEMBER(IsEqPop), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(e.live, Targets::IsChecked, effect / CVN_MEMBER(IsEqLive), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(e.club, Targets::IsChecked, effect / CVN_MEMBER(IsEqClub), WriteBack::IndeterminateAsFalse{});
    rows.twoWay(e.rock, Targets::IsChecked, effect / CVN_MEMBER(IsEqRock), WriteBack::IndeterminateAsFalse{});
}

// The static texts, in this order.
template <class Rows> void Texts(Rows& rows, const Elements& e) {
    using namespace XamlBindingInfo;
    rows.staticText(e.saveDialog, Targets::Title, L"IDS_GEQ_PRESET_CREATE");
    rows.staticText(e.saveDialog, Targets::PrimaryButtonText, L"IDS_JACKSENSE_OK");
    rows.staticText(e.saveDialog, Targets::SecondaryButtonText, L"IDS_JACKSENSE_CANCEL");
    rows.staticText(e.deleteDialog, Targets::Title, L"IDS_TORVUI_DELETE_PROMPT");
    rows.staticText(e.deleteDialog, Targets::PrimaryButtonText, L"IDS_JACKSENSE_OK");
    rows.staticText(e.deleteDialog, Targets::SecondaryButtonText, L"IDS_JACKSENSE_CANCEL");
    rows.staticText(e.errorDialog, Targets::Title, L"IDS_ERROR");
    rows.staticText(e.errorDialog, Targets::PrimaryButtonText, L"IDS_JACKSENSE_OK");
    rows.staticText(e.nameList, Targets::AutomationName, L"IDS_TORVUI_PRESET");
    rows.staticText(e.nameBox, Targets::AutomationName, L"IDS_GEQ_PRESET_NAME");
    rows.staticText(e.buttons.save, Targets::Content, L"IDS_EQ_SAVE_BTN");
    rows.staticText(e.buttons.remove, Targets::Content, L"IDS_EQ_DELETE_BTN");
    rows.staticText(e.buttons.pop, Targets::ToolTip, L"IDS_EQ_POP");
    rows.staticText(e.buttons.live, Targets::ToolTip, L"IDS_EQ_LIVE");
    rows.staticText(e.buttons.club, Targets::ToolTip, L"IDS_EQ_CLUB");
    rows.staticText(e.buttons.rock, Targets::ToolTip, L"IDS_EQ_ROCK");
    rows.staticText(e.voiceCancel, Targets::ToolTip, L"IDS_EFFECT_VC_DESC");
    rows.staticText(e.voiceCancel, Targets::AutomationName, L"IDS_EFFECT_VOICE_CANCEL2");
    rows.oneTime(e.pitchUp, Targets::AutomationName, rows.root(),
                 Converter{L"MultiLanguageReplaceConverter", L"IDS_EFFECT_INC_HINT"});
    rows.oneTime(e.pitchDown, Targets::AutomationName, rows.root(),
                 Converter{L"MultiLanguageReplaceConverter", L"IDS_EFFECT_DEC_HINT"});
    rows.staticText(e.presetList, Targets::AutomationName, L"IDS_EQ_TITLE");
    rows.staticText(e.presetReset, Targets::Content, L"IDS_RESET");
    rows.staticText(e.presetReset, Targets::AutomationName, L"IDS_EQ_TITLE[ ]IDS_RESET");
}

} // namespace CvnAudioComponent::RenderEffectRows
