// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/canvas.h"
#include "editor/grid.h"

#include <QPainter>
#include <QPen>

// The plain way to draw the dots: one painter call per lit cell, the solid disc
// that a circle of radius 1 drawn with a 5-pixel pen covers (radius 1 + 5 / 2).
// The editor's redraw must leave exactly these pixels, faster.
inline void drawDotsNaively(QImage& image, const whirlan::Picture& picture,
                            const whirlan::DotPositions& positions)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    const double outer = whirlan::kDotRadius + whirlan::kDotPenWidth / 2.0;
    for (int cell = whirlan::kFirstCell; cell <= whirlan::kLastCell; ++cell) {
        const std::uint8_t v = picture.PointColor[cell];
        if (v == 0)
            continue;
        p.setBrush(QColor::fromRgb(platform::rgbFromBgr(whirlan::paletteColour(picture.Palette, v))));
        const whirlan::PixelPos& pos = positions.PointPos[cell];
        p.drawEllipse(QPointF(pos.X, pos.Y), outer, outer);
    }
}
