#pragma once
// The rows the speaker pictures share over a speaker configuration: eight speaker buttons
// (channels 0..7 from the first id on), each checked exactly while its speaker sounds and shown
// while the layout has its group (the front pair always), their accessible names, the speaker's
// text in "XXX Speaker" (the subwoofer's a single key, through the plain text converter when
// plainSubwoofer), and the six lines of the optional speakers.
#include <cstdint>

#include "XamlBindingInfo/BindingRows.h"
#include "XamlBindingInfo/Targets.h"

namespace CvnAudioComponent {

template <class Root, class P>
void SpeakerButtonRows(XamlBindingInfo::Rows<Root>& rows, const P& speakers, int32_t firstButton) {
    using namespace XamlBindingInfo;
    static constexpr const wchar_t* kChannels[8] = {L"0", L"1", L"2", L"3", L"4", L"5", L"6", L"7"};
    auto sounding = speakers / CVN_MEMBER(PlayingSpeaker);
    for (int32_t ch = 0; ch < 8; ++ch)
        rows.oneWay(firstButton + ch, Targets::IsChecked, sounding,
                    XamlBindingInfo::Converter{L"IntEqualToValueConverter", kChannels[ch]});
    auto rear = speakers / CVN_MEMBER(RearSpeakerSupVisible);
    auto side = speakers / CVN_MEMBER(SideSpeakerSupVisible);
    rows.oneWay(firstButton + 2, Targets::Visibility, speakers / CVN_MEMBER(CenterSpeakerSupVisible));
    rows.oneWay(firstButton + 3, Targets::Visibility, speakers / CVN_MEMBER(SubwooferSpeakerSupVisible));
    rows.oneWay(firstButton + 4, Targets::Visibility, rear);
    rows.oneWay(firstButton + 5, Targets::Visibility, rear);
    rows.oneWay(firstButton + 6, Targets::Visibility, side);
    rows.oneWay(firstButton + 7, Targets::Visibility, side);
}

template <class Root>
void SpeakerButtonNameRows(XamlBindingInfo::Rows<Root>& rows, int32_t firstButton, bool plainSubwoofer) {
    static constexpr const wchar_t* kNames[8] = {L"IDS_SPK_FRONT_L*IDS_XXX_SPEAKER", L"IDS_SPK_FRONT_R*IDS_XXX_SPEAKER",
                                                 L"IDS_SPK_CENTER*IDS_XXX_SPEAKER",  L"IDS_SPK_SUBWOOFER",
                                                 L"IDS_SPK_REAR_L*IDS_XXX_SPEAKER",  L"IDS_SPK_REAR_R*IDS_XXX_SPEAKER",
                                                 L"IDS_SPK_SIDE_L*IDS_XXX_SPEAKER",  L"IDS_SPK_SIDE_R*IDS_XXX_SPEAKER"};
    for (int32_t ch = 0; ch < 8; ++ch)
        rows.oneTime(firstButton + ch, XamlBindingInfo::Targets::AutomationName, rows.root(),
                     XamlBindingInfo::Converter{ch == 3 && plainSubwoofer ? L"MultiLanguageConverter"
                                                                          : L"MultiLanguageReplaceConverter",
                                                kNames[ch]});
}

// The six lines of the speaker pictures, each shown with its group: centre, side, rear,
// subwoofer, side, rear, from the first id on.
template <class Root, class P>
void SpeakerLineRows(XamlBindingInfo::Rows<Root>& rows, const P& speakers, int32_t firstLine) {
    using namespace XamlBindingInfo;
    auto side = speakers / CVN_MEMBER(SideSpeakerSupVisible);
    auto rear = speakers / CVN_MEMBER(RearSpeakerSupVisible);
    rows.oneWay(firstLine, Targets::Visibility, speakers / CVN_MEMBER(CenterSpeakerSupVisible));
    rows.oneWay(firstLine + 1, Targets::Visibility, side);
    rows.oneWay(firstLine + 2, Targets::Visibility, rear);
    rows.oneWay(firstLine + 3, Targets::Visibility, speakers / CVN_MEMBER(SubwooferSpeakerSupVisible));
    rows.oneWay(firstLine + 4, Targets::Visibility, side);
    rows.oneWay(firstLine + 5, Targets::Visibility, rear);
}

} // namespace CvnAudioComponent
