#include "Converter/JackImageTable.h"

#include <array>
#include <string_view>

namespace CvnAudioComponent {

namespace {

constexpr int32_t kColours = 15;
constexpr std::array<std::wstring_view, 3> kKindPrefixes = {L"", L"RCA_", L"OPT_"};
// By colour code: the HD-audio pin colours, 10 and 11 gold and silver; 0, 12 and 13 none.
constexpr std::array<std::wstring_view, kColours> kColourNames = {
    L"",           L"Black.png", L"Gray.png", L"Blue.png",   L"Green.png", L"Red.png", L"Orange.png", L"Yellow.png",
    L"Purple.png", L"Pink.png",  L"Gold.png", L"Silver.png", L"",          L"",        L"White.png"};

constexpr int32_t kFirstSingle = static_cast<int32_t>(kKindPrefixes.size()) * kColours;
struct SingleConnector {
    std::wstring_view light;
    std::wstring_view dark;
};
constexpr std::array<SingleConnector, 6> kSingles = {{
    {L"HDMI_Vert.png", L"HDMI_Vert.png"},
    {L"HDMI.png", L"HDMI.png"},
    {L"InternalMic.png", L"InternalMicDark.png"},
    {L"InternalSpk.png", L"InternalSpkDark.png"},
    {L"QI.png", L"QI.png"},
    {L"Type-C.png", L"Type-C.png"},
}};

} // namespace

std::wstring JackImageName(int32_t index, JackImageLook look) {
    if (index < 0) return {};
    if (index < kFirstSingle) {
        auto colour = kColourNames[static_cast<size_t>(index % kColours)];
        if (colour.empty()) return {};
        std::wstring name(kKindPrefixes[static_cast<size_t>(index / kColours)]);
        name += colour;
        return name;
    }
    auto single = static_cast<size_t>(index - kFirstSingle);
    if (single >= kSingles.size()) return {};
    return std::wstring(look == JackImageLook::Dark ? kSingles[single].dark : kSingles[single].light);
}

} // namespace CvnAudioComponent
