#include "Pages/Microphone/ModeTilePlacement.h"

#include <utility>

namespace CvnAudioComponent {

using CvnAudioCore::AudioDevice::RAudioDevice;
using CvnAudioCore::AudioDevice::ApoEffect::RCvnCaptureBssApoEffect;

namespace {
struct Tile {
    bool (RCvnCaptureBssApoEffect::*supported)() const;
    void (ModeTilePlacement::*row)(int32_t);
    void (ModeTilePlacement::*column)(int32_t);
};

// Places the supported tiles in turn into the cells cell(k) of k = 0, 1, ...; stops where the
// device no longer hands out its effect.
template <size_t N, class Cell>
void Place(ModeTilePlacement& page, const Platform::ref<RAudioDevice>& device, const Tile (&tiles)[N], Cell cell) {
    if (!device) return;
    int32_t k = 0;
    for (const auto& tile : tiles) {
        auto effect = device->CvnCaptureBssEffect();
        if (!effect) return;
        if (!((*effect).*tile.supported)()) continue;
        auto [row, column] = cell(k++);
        (page.*tile.row)(row);
        (page.*tile.column)(column);
    }
}
} // namespace

void ModeTilePlacement::PlaceModeTiles(const Platform::ref<RAudioDevice>& device) {
    const Tile tiles[] = {
        {&RCvnCaptureBssApoEffect::IsUniModeSupported, &ModeTilePlacement::UniModeRow, &ModeTilePlacement::UniModeCol},
        {&RCvnCaptureBssApoEffect::IsOmniModeSupported, &ModeTilePlacement::OmniModeRow,
         &ModeTilePlacement::OmniModeCol},
        {&RCvnCaptureBssApoEffect::IsAsrModeSupported, &ModeTilePlacement::ASRModeRow, &ModeTilePlacement::ASRModeCol},
        {&RCvnCaptureBssApoEffect::IsHighQualityRecModeSupported, &ModeTilePlacement::HighQualityModeRow,
         &ModeTilePlacement::HighQualityModeCol},
    };
    Place(*this, device, tiles, [](int32_t k) { return std::pair{k / 2, k % 2 + 1}; });
}

void ModeTilePlacement::PlaceCallTiles(const Platform::ref<RAudioDevice>& device) {
    const Tile tiles[] = {
        {&RCvnCaptureBssApoEffect::IsUniModeSupported, &ModeTilePlacement::UniModeRow, &ModeTilePlacement::UniModeCol},
        {&RCvnCaptureBssApoEffect::IsOmniModeSupported, &ModeTilePlacement::OmniModeRow,
         &ModeTilePlacement::OmniModeCol},
    };
    Place(*this, device, tiles, [](int32_t k) { return std::pair{0, k + 1}; });
}

} // namespace CvnAudioComponent
