// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"

#include <vector>

namespace whirlan::editor {

// The cells of the connected region of `cell`'s colour, `cell` first. Two
// cells are neighbours when they are next to each other on one ring (sector
// 256 and sector 1 too, the ring is closed) or in the same sector on rings
// next to each other; ring 0 and ring 31 have no neighbour further in or out.
std::vector<int> connectedRegion(const PointColorTable& PointColor, int cell);

}  // namespace whirlan::editor
