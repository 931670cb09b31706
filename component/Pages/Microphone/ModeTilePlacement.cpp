/*
 * Gives the tiles of the supported modes their grid cells. Each placing method lists its tiles in
 * order, with a rule that turns a running index into a row and column, and the shared Place loop
 * walks the list. The results stay in the page's stored properties until the bindings read them,
 * so placement has to come before the bindings' update.
 */
#include "Pages/Microphone/ModeTilePlacement.h"

#include <utility>

namespace CvnAudioComponent {

using CvnAudioCore::AudioDevice::RAudioDevice;
using CvnAudioCore::AudioDevice::ApoEffect::RCvnCaptureBssApoEffect;

namespace {
// Ties one capability getter of the effect to the two setters of its tile, so one loop serves
// different pages and lists.
template <class Page> struct Tile {
    bool (RCvnCaptureBssApoEffect::*supported)() const;
    void (Page::*row)(int32_t);
    void (Page::*column)(int32_t);
};

// Places the supported tiles in turn into the cells cell(k) of k = 0, 1, ...; stops where the
// device no longer hands out its effect.
template <class Page, size_t N, class Cell>
void Place(Page& page, const Platform::ref<RAudioDevice>& device, const Tile<Page> (&tiles)[N], Cell cell) {
    if (!device) return;
    int32_t k = 0;
    for (const auto& tile : tiles) {
        // Fetched anew for each tile; if it turns null midway, the tiles already placed keep their
        // new cells and the rest their old ones.
        auto effect = device->CvnCaptureBssEffect();
        if (!effect) return;
        // Skipping comes before k is advanced, so no gap is left: with the first mode unsupported,
        // the second takes cell 0.
        if (!((*effect).*tile.supported)()) continue;
        auto [row, column] = cell(k++);
        (page.*tile.row)(row);
        (page.*tile.column)(column);
    }
}
} // namespace

void ModeTilePlacement::PlaceModeTiles(const Platform::ref<RAudioDevice>& device) {
    const Tile<ModeTilePlacement> tiles[] = {
        {&RCvnCaptureBssApoEffect::IsUniModeSupported, &ModeTilePlacement::UniModeRow, &ModeTilePlacement::UniModeCol},
        {&RCvnCaptureBssApoEffect::IsOmniModeSupported, &ModeTilePlacement::OmniModeRow,
         &ModeTilePlacement::OmniModeCol},
        {&RCvnCaptureBssApoEffect::IsAsrModeSupported, &ModeTilePlacement::ASRModeRow, &ModeTilePlacement::ASRModeCol},
        {&RCvnCaptureBssApoEffect::IsHighQualityRecModeSupported, &ModeTilePlacement::HighQualityModeRow,
         &ModeTilePlacement::HighQualityModeCol},
    };
    // k = 0, 1, 2, 3 gives (0,1), (0,2), (1,1), (1,2) as row and column.
    Place(*this, device, tiles, [](int32_t k) { return std::pair{k / 2, k % 2 + 1}; });
}

void ModeTilePlacement::PlaceCallTiles(const Platform::ref<RAudioDevice>& device) {
    const Tile<ModeTilePlacement> tiles[] = {
        {&RCvnCaptureBssApoEffect::IsUniModeSupported, &ModeTilePlacement::UniModeRow, &ModeTilePlacement::UniModeCol},
        {&RCvnCaptureBssApoEffect::IsOmniModeSupported, &ModeTilePlacement::OmniModeRow,
         &ModeTilePlacement::OmniModeCol},
    };
    // With both supported the cells are (0,1) and (0,2); a lone tile gets (0,1).
    Place(*this, device, tiles, [](int32_t k) { return std::pair{0, k + 1}; });
}

void OffModeTilePlacement::PlaceTilesInThreeColumns(const Platform::ref<RAudioDevice>& device) {
    const Tile<OffModeTilePlacement> tiles[] = {
        {&RCvnCaptureBssApoEffect::IsOffModeSupported, &OffModeTilePlacement::OffModeRow,
         &OffModeTilePlacement::OffModeCol},
        {&RCvnCaptureBssApoEffect::IsUniModeSupported, &OffModeTilePlacement::UniModeRow,
         &OffModeTilePlacement::UniModeCol},
        {&RCvnCaptureBssApoEffect::IsOmniModeSupported, &OffModeTilePlacement::OmniModeRow,
         &OffModeTilePlacement::OmniModeCol},
        {&RCvnCaptureBssApoEffect::IsAsrModeSupported, &OffModeTilePlacement::ASRModeRow,
         &OffModeTilePlacement::ASRModeCol},
        {&RCvnCaptureBssApoEffect::IsHighQualityRecModeSupported, &OffModeTilePlacement::HighQualityModeRow,
         &OffModeTilePlacement::HighQualityModeCol},
    };
    // The second row leaves its first column empty.
    Place(*this, device, tiles, [](int32_t k) {
        // k = 0 to 2 fills (0,0) to (0,2); k = 3 gives (1,1) and k = 4 gives (1,2). Five tiles are
        // the limit of this rule, as k = 5 would give column 3.
        const int32_t row = k / 3;
        return std::pair{row, k % 3 + (row == 1 ? 1 : 0)};
    });
}

} // namespace CvnAudioComponent
