// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"

#include <QPointF>
#include <QTransform>

#include <array>
#include <cstdint>
#include <vector>

namespace whirlan::editor {

// The radial symmetry the tools paint under: `order` turned copies of every
// cell, a turn of 256 / order sectors apart (exact, as each order divides
// 256), and with `mirror` also their mirror images across the horizontal
// axis, the line on which the sectors start.
inline constexpr std::array<int, 5> kSymmetryOrders{1, 2, 4, 8, 16};
inline constexpr int kMaxSymmetryImages = 2 * 16;

struct Symmetry {
    int order = 1;  // one of kSymmetryOrders; 1 is off, and so is any other
    bool mirror = false;

    bool isOff() const { return order == 1 && !mirror; }
    bool operator==(const Symmetry& o) const { return order == o.order && mirror == o.mirror; }
};

// A cell and its images, the cell itself first, each once: the turns by
// 0, 1, .. order - 1 times 256 / order sectors, each followed by its mirror.
class SymmetricCells {
public:
    SymmetricCells(int cell, const Symmetry& symmetry);

    const int* begin() const { return m_cells.data(); }
    const int* end() const { return m_cells.data() + m_count; }
    int size() const { return m_count; }

private:
    std::array<int, kMaxSymmetryImages> m_cells{};
    int m_count = 0;
};

// Sets the cell and all its images to the colour.
void setSymmetricCell(PointColorTable& PointColor, int cell, std::uint8_t colour, const Symmetry& symmetry);

// The canvas maps that carry a rubber band onto its images around the centre,
// the identity first: turns by whole multiples of a 1 / order turn, and with
// the mirror also their reflections across the horizontal line through it.
std::vector<QTransform> symmetryTransforms(const Symmetry& symmetry, QPointF centre);

}  // namespace whirlan::editor
