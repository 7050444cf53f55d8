// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/core/redraw.h"
#include "platform/core/canvas.h"
#include "platform/core/colour.h"

#include <QPainter>
#include <QPen>

// The plain way to draw the dots: one painter call per lit cell, the solid disc
// that a circle of radius 1 drawn with a 5-pixel pen covers (radius 1 + 5 / 2).
// The editor's redraw must leave exactly these pixels, faster.
inline void drawDotsNaively(QImage& image, const whirlan::editor::Picture& picture,
                            const whirlan::editor::DotPositions& positions)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const double outer = whirlan::editor::kDotRadius + whirlan::editor::kDotPenWidth / 2.0;
    for (int cell = whirlan::editor::kFirstCell; cell <= whirlan::editor::kLastCell; ++cell) {
        const std::uint8_t v = picture.PointColor[cell];
        if (v == 0)
            continue;
        p.setBrush(QColor::fromRgb(
            whirlan::platform::rgbFromBgr(whirlan::editor::paletteColour(picture.Palette, v))));
        const whirlan::editor::PixelPos& pos = positions.PointPos[cell];
        p.drawEllipse(QPointF(pos.X, pos.Y), outer, outer);
    }
}
