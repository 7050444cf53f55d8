// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/geometry.h"

#include "platform/core/canvas.h"
#include "platform/core/rounding.h"

#include <cmath>
#include <vector>

namespace whirlan::editor {

using platform::roundToInt16;

// Works out where each cell's dot lies, in pixels, on the canvas and in the preview box. Both sets
// come from one walk over rings and angles, numbered from cell 1 outwards, about the centres found
// here: a 795 by 722 area has its centre at 398, 361.
Centre centreOf(QSize innerSize)
{
    return Centre{platform::roundToInt32(innerSize.width() / 2.0),
                  platform::roundToInt32(innerSize.height() / 2.0)};
}

int MakePoints(std::int16_t Magnifier, QSize canvasSize, QSize previewSize, DotPositions& positions)
{
    const Centre c = centreOf(canvasSize);
    const Centre p = centreOf(previewSize);
    // The widths alone set the preview's scale. A canvas centre at 0 gives ratio 0, which puts
    // every preview dot on the centre instead of dividing by zero.
    const float ratio = c.x != 0 ? static_cast<float>(double(p.x) / double(c.x)) : 0.0f;

    // Every ring steps through the same angles, so their cosines and sines
    // are worked out once, by the same steps.
    struct Direction {
        double cosTheta;
        double sinTheta;
    };
    std::vector<Direction> directions;
    for (double a = 0; a <= kAngleLimit; a += kSectorStep) {
        const double theta = a + kDotAngleOffset;
        directions.push_back({std::cos(theta), std::sin(theta)});
    }

    int cell = 1;
    const int lastBase = kLastRingRadius * Magnifier;
    // Zoom scales the first and last radius but not the pitch: factor 1 runs from 20 to 330 in 32
    // rings, factor 2 from 40 to 660 in 63.
    for (int base = kInnerRadius * Magnifier; base <= lastBase; base += kRingPitch) {
        const double r = base + kDotRadiusAdd;
        const double s = r * ratio;
        for (const Direction& d : directions) {
            // The next free cell is one past the last filled, hence the minus 1 here and below.
            if (cell >= kPointColorSize)
                return cell - 1;
            positions.PointPos[cell] = {roundToInt16(r * d.cosTheta + c.x),
                                        roundToInt16(r * d.sinTheta + c.y)};
            positions.PreviewPos[cell] = {roundToInt16(s * d.cosTheta + p.x),
                                          roundToInt16(s * d.sinTheta + p.y)};
            ++cell;
        }
    }
    return cell - 1;
}

int MakePoints(std::int16_t Magnifier, platform::Canvas& canvas, const platform::Canvas& preview,
               DotPositions& positions)
{
    const int filled = MakePoints(Magnifier, QSize(canvas.width(), canvas.height()),
                                  QSize(preview.width(), preview.height()), positions);
    canvas.setDrawingColour(0x000000);
    return filled;
}

}  // namespace whirlan::editor
