#pragma once
// The grid cells of a beam-forming page's mode tiles: the page places each supported mode's tile
// before its bindings' first update, and the bindings set each tile's Grid.Row and Grid.Column
// from these once per full update. Column 0 belongs to the off tile, which the markup places.
#include <cstdint>

#include "CvnAudioCore/AudioDevice/RAudioDevice.h"
#include "Pages/StoredProperty.h"

namespace CvnAudioComponent {

class ModeTilePlacement {
    CVN_STORED_PROPERTY(int32_t, HighQualityModeCol, 0)
    CVN_STORED_PROPERTY(int32_t, HighQualityModeRow, 0)
    CVN_STORED_PROPERTY(int32_t, ASRModeCol, 0)
    CVN_STORED_PROPERTY(int32_t, ASRModeRow, 0)
    CVN_STORED_PROPERTY(int32_t, OmniModeCol, 0)
    CVN_STORED_PROPERTY(int32_t, OmniModeRow, 0)
    CVN_STORED_PROPERTY(int32_t, UniModeCol, 0)
    CVN_STORED_PROPERTY(int32_t, UniModeRow, 0)

protected:
    // The supported ones of focus, conference, speech recognition and high-quality recording fill
    // columns 1 and 2 row by row from row 0, in that order; an unsupported tile keeps its cell
    // (its visibility collapses it). Each flag is read through the device's effect afresh; without
    // the device or its effect nothing is placed.
    void PlaceModeTiles(const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device);
    // The personal-call (focus) and conference-call tiles of a one-row grid: the supported ones
    // from column 1 on, in that order.
    void PlaceCallTiles(const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device);
};

// The same with a tile for the off mode.
class OffModeTilePlacement : public ModeTilePlacement {
    CVN_STORED_PROPERTY(int32_t, OffModeCol, 0)
    CVN_STORED_PROPERTY(int32_t, OffModeRow, 0)

protected:
    // The supported ones of off, focus, conference, speech recognition and high-quality recording
    // in a grid of three columns: row 0 first, then columns 1 and 2 of row 1. As above, an
    // unsupported tile keeps its cell and nothing is placed without the device or its effect.
    void PlaceTilesInThreeColumns(const Platform::ref<CvnAudioCore::AudioDevice::RAudioDevice>& device);
};

} // namespace CvnAudioComponent
