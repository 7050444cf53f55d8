// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/symmetry.h"

#include "editor/picturetransforms.h"

#include <algorithm>

namespace whirlan::editor {

SymmetricCells::SymmetricCells(int cell, const Symmetry& symmetry)
{
    const int ring = ringOfCell(cell);
    const int sector = sectorOfCell(cell);
    const int order = std::clamp(symmetry.order, 1, kSectorCount);
    const int step = kSectorCount / order;
    for (int k = 0; k < order; ++k) {
        add(cellNumber(ring, turnedSector(sector, k * step)));
        if (symmetry.mirror)
            add(cellNumber(ring, turnedSector(sectorMirroredAcrossHorizontal(sector), k * step)));
    }
}

void SymmetricCells::add(int cell)
{
    // An image can fall on one already listed (a cell on a mirror axis).
    if (std::find(begin(), end(), cell) == end() && m_count < kMaxSymmetryImages)
        m_cells[static_cast<std::size_t>(m_count++)] = cell;
}

void setSymmetricCell(PointColorTable& PointColor, int cell, std::uint8_t colour, const Symmetry& symmetry)
{
    for (const int image : SymmetricCells(cell, symmetry))
        PointColor[static_cast<std::size_t>(image)] = colour;
}

std::vector<QTransform> symmetryTransforms(const Symmetry& symmetry, QPointF centre)
{
    const int order = std::clamp(symmetry.order, 1, kSectorCount);
    std::vector<QTransform> transforms;
    for (int k = 0; k < order; ++k) {
        // QTransform turns clockwise on a screen whose y axis points down, as the sectors run.
        QTransform turn;
        turn.translate(centre.x(), centre.y());
        turn.rotate(360.0 * k / order);
        turn.translate(-centre.x(), -centre.y());
        transforms.push_back(turn);
        if (symmetry.mirror) {
            const QTransform mirror(1, 0, 0, -1, 0, 2 * centre.y());
            transforms.push_back(mirror * turn);
        }
    }
    return transforms;
}

}  // namespace whirlan::editor
