// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/picturetransforms.h"

namespace whirlan::editor {

namespace {

// Each cell takes the value of the cell that moves onto it; the source is read
// from a copy, so the moves never see their own results.
template <typename SourceOf> void remapCells(PointColorTable& PointColor, SourceOf&& sourceOf)
{
    const PointColorTable before = PointColor;
    // Loops over destinations rather than sources, so no cell is skipped and left with its old
    // colour.
    for (int ring = 0; ring < kRingCount; ++ring)
        for (int sector = 1; sector <= kSectorCount; ++sector) {
            const int source = sourceOf(ring, sector);
            // Source 0 stands for no cell: nothing moves here, so the cell goes dark and entry 0
            // is not read as a colour.
            PointColor[cellNumber(ring, sector)] = source == 0 ? kColourOff : before[source];
        }
}

}  // namespace

void turnCells(PointColorTable& PointColor, int sectors)
{
    // remapCells asks where a colour comes from, so the turn is negated. With sectors = 1, sector
    // 1 reads turnedSector(1, -1) = 256, which carries the colour of 256 clockwise onto 1.
    remapCells(PointColor,
               [&](int ring, int sector) { return cellNumber(ring, turnedSector(sector, -sectors)); });
}

void mirrorCellsAcrossHorizontal(PointColorTable& PointColor)
{
    // A mirror is its own inverse, so one function serves as source and destination: sector 1
    // reads 256 and sector 256 reads 1.
    remapCells(PointColor,
               [](int ring, int sector) { return cellNumber(ring, sectorMirroredAcrossHorizontal(sector)); });
}

void mirrorCellsAcrossVertical(PointColorTable& PointColor)
{
    // Sector 200 gives 129 - 200 = -71, which turnedSector wraps to 185; sector 185 reads 200 in
    // turn.
    remapCells(PointColor,
               [](int ring, int sector) { return cellNumber(ring, sectorMirroredAcrossVertical(sector)); });
}

void moveRings(PointColorTable& PointColor, int rings)
{
    remapCells(PointColor, [&](int ring, int sector) {
        // With rings = 1, ring 5 reads ring 4, and ring 0 would read ring -1, so it goes dark.
        // Nothing reads the old ring 31, so a later inward move cannot bring it back.
        const int source = ring - rings;
        return source < 0 || source >= kRingCount ? 0 : cellNumber(source, sector);
    });
}

}  // namespace whirlan::editor
