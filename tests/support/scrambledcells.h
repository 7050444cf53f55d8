// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/model.h"

#include <QRandomGenerator>

// A picture table holding every byte value, also in the entries outside the
// picture, the same for the same seed.
inline whirlan::editor::PointColorTable scrambledCells(quint32 seed)
{
    QRandomGenerator random(seed);
    whirlan::editor::PointColorTable table{};
    for (auto& value : table)
        value = static_cast<std::uint8_t>(random.bounded(256));
    return table;
}
