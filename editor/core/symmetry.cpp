// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/symmetry.h"

#include "editor/core/picturetransforms.h"

#include <algorithm>

namespace whirlan::editor {

namespace {

// Orders other than kSymmetryOrders count as off.
int validOrder(int order)
{
    return std::find(kSymmetryOrders.begin(), kSymmetryOrders.end(), order) != kSymmetryOrders.end() ? order
                                                                                                     : 1;
}

}  // namespace

// No two images coincide: the turns are fewer than 256 sectors apart, and a
// mirror image s' = 257 - s + a never meets a turned s + b, as a and b are
// even multiples of 256 / order and 2 s is never odd.
SymmetricCells::SymmetricCells(int cell, const Symmetry& symmetry)
{
    const int ring = ringOfCell(cell);
    const int sector = sectorOfCell(cell);
    const int order = validOrder(symmetry.order);
    const int step = kSectorCount / order;
    for (int k = 0; k < order; ++k) {
        m_cells[static_cast<std::size_t>(m_count++)] = cellNumber(ring, turnedSector(sector, k * step));
        if (symmetry.mirror)
            m_cells[static_cast<std::size_t>(m_count++)] =
                cellNumber(ring, turnedSector(sectorMirroredAcrossHorizontal(sector), k * step));
    }
}

void setSymmetricCell(PointColorTable& PointColor, int cell, std::uint8_t colour, const Symmetry& symmetry)
{
    for (const int image : SymmetricCells(cell, symmetry))
        PointColor[static_cast<std::size_t>(image)] = colour;
}

std::vector<QTransform> symmetryTransforms(const Symmetry& symmetry, QPointF centre)
{
    const int order = validOrder(symmetry.order);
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
