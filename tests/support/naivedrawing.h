#pragma once

#include "platform/canvas.h"
#include "editor/grid.h"

#include <QPainter>
#include <QPen>

// The plain way to draw the dots: one painter ellipse with a 5-pixel pen per
// lit cell. The editor's redraw must leave exactly these pixels, faster.
inline void drawDotsNaively(QImage& image, const whirlan::Picture& picture,
                            const whirlan::DotPositions& positions)
{
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    for (int cell = whirlan::kFirstCell; cell <= whirlan::kLastCell; ++cell) {
        const std::uint8_t v = picture.PointColor[cell];
        if (v == 0)
            continue;
        QPen pen(QColor::fromRgb(platform::rgbFromBgr(whirlan::paletteColour(picture.Palette, v))));
        pen.setWidth(whirlan::kDotPenWidth);
        p.setPen(pen);
        const whirlan::PixelPos& pos = positions.PointPos[cell];
        p.drawEllipse(QPointF(pos.X, pos.Y), whirlan::kDotRadius, whirlan::kDotRadius);
    }
}
