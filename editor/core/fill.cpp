// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/fill.h"

#include "editor/core/picturetransforms.h"

#include <array>

namespace whirlan::editor {

// Finds the cells joined to a start cell by equal colour, spreading outwards ring by ring and
// sector by sector from a growing list. It only reads the table, so the caller repaints from the
// returned list.
std::vector<int> connectedRegion(const PointColorTable& PointColor, int cell)
{
    std::vector<int> region;
    // A number outside the picture gives an empty region.
    if (cell < kFirstCell || cell > kLastCell)
        return region;
    const std::uint8_t colour = PointColor[static_cast<std::size_t>(cell)];
    // Marking a cell when it is queued keeps one reached from two sides from entering twice.
    std::array<bool, kPointColorSize> reached{};
    region.reserve(kCellCount);
    region.push_back(cell);
    reached[static_cast<std::size_t>(cell)] = true;
    // The region itself is the queue: every cell in it is visited once, in order.
    for (std::size_t next = 0; next < region.size(); ++next) {
        const int ring = ringOfCell(region[next]);
        const int sector = sectorOfCell(region[next]);
        // 0 stands for no neighbour: from ring 31, 32 < 32 fails, so the outward entry is 0.
        const std::array<int, 4> neighbours{
            cellNumber(ring, turnedSector(sector, 1)),
            cellNumber(ring, turnedSector(sector, -1)),
            ring + 1 < kRingCount ? cellNumber(ring + 1, sector) : 0,
            ring > 0 ? cellNumber(ring - 1, sector) : 0,
        };
        for (const int n : neighbours) {
            const auto i = static_cast<std::size_t>(n);
            if (n != 0 && !reached[i] && PointColor[i] == colour) {
                reached[i] = true;
                region.push_back(n);
            }
        }
    }
    return region;
}

}  // namespace whirlan::editor
