#pragma once
// The texts of the recorder-restart dialog, as every microphone page with echo cancellation
// declares them: the dialog's title and buttons, then its message.
#include <cstdint>

#include "XamlBindingInfo/BindingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

template <class Root> void RestartDialogTexts(XamlBindingInfo::Rows<Root>& rows, int32_t dialog, int32_t message) {
    using namespace XamlBindingInfo;
    rows.staticText(dialog, Targets::Title, L"IDS_GENERAL_INFO");
    rows.staticText(dialog, Targets::PrimaryButtonText, L"IDS_AE_INFO_SETSAMPLERATE");
    rows.staticText(dialog, Targets::SecondaryButtonText, L"IDS_JACKSENSE_CANCEL");
    rows.staticText(message, Targets::Text, L"IDS_AE_INFO_RESTART_RECORDER");
}

} // namespace CvnAudioComponent
