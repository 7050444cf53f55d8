// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/geometry.h"

#include "platform/core/canvas.h"
#include "platform/core/rounding.h"

#include <cmath>

namespace whirlan::editor {

using platform::roundToInt16;

Centre centreOf(QSize innerSize)
{
    return Centre{platform::roundToInt32(innerSize.width() / 2.0),
                  platform::roundToInt32(innerSize.height() / 2.0)};
}

int MakePoints(std::int16_t Magnifier, QSize canvasSize, QSize previewSize, DotPositions& positions)
{
    const Centre c = centreOf(canvasSize);
    const Centre p = centreOf(previewSize);
    const float ratio = c.x != 0 ? static_cast<float>(double(p.x) / double(c.x)) : 0.0f;

    int cell = 1;
    const int lastBase = kLastRingRadius * Magnifier;
    for (int base = kInnerRadius * Magnifier; base <= lastBase; base += kRingPitch) {
        const double r = base + kDotRadiusAdd;
        const double s = r * ratio;
        for (double a = 0; a <= kAngleLimit; a += kSectorStep) {
            if (cell >= kPointColorSize)
                return cell - 1;
            const double theta = a + kDotAngleOffset;
            const double cosTheta = std::cos(theta);
            const double sinTheta = std::sin(theta);
            positions.PointPos[cell] = {roundToInt16(r * cosTheta + c.x), roundToInt16(r * sinTheta + c.y)};
            positions.PreviewPos[cell] = {roundToInt16(s * cosTheta + p.x), roundToInt16(s * sinTheta + p.y)};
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
