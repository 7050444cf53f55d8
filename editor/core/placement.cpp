// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/placement.h"

#include "editor/core/redraw.h"

#include <algorithm>
#include <cmath>

namespace whirlan::editor {

namespace {

QRect centredOn(Centre centre, int width, int height)
{
    return clampedToSizeBars(QRect(centre.x - width / 2, centre.y - height / 2, width, height));
}

}  // namespace

QRect clampedToSizeBars(const QRect& placement)
{
    const int width = std::clamp(placement.width(), kPlaceSizeMinimum, kPlaceSizeMaximum);
    const int height = std::clamp(placement.height(), kPlaceSizeMinimum, kPlaceSizeMaximum);
    // Keep the centre where it was while the size changes.
    const int x = placement.x() + placement.width() / 2 - width / 2;
    const int y = placement.y() + placement.height() / 2 - height / 2;
    return QRect(std::clamp(x, kPlaceOffsetMinimum, kPlaceOffsetMaximum),
                 std::clamp(y, kPlaceOffsetMinimum, kPlaceOffsetMaximum), width, height);
}

QRect coverPlacement(QSize photo, Centre centre)
{
    if (photo.isEmpty())
        return PhotoLayer().placement;
    // The shorter side spans the disc exactly; the longer one is rounded up,
    // so no pixel of the disc's square is left uncovered.
    const std::int64_t disc = 2 * kGridOuterRadius;
    const std::int64_t shorter = std::min(photo.width(), photo.height());
    const auto span = [&](std::int64_t side) {
        return int(std::min<std::int64_t>((side * disc + shorter - 1) / shorter, 1 << 20));
    };
    return centredOn(centre, span(photo.width()), span(photo.height()));
}

bool stretchesPhoto(QSize photo, const QRect& placement)
{
    if (photo.isEmpty() || placement.isEmpty())
        return false;
    constexpr double kShapeTolerance = 1.02;
    const double drawn = double(placement.width()) / placement.height();
    const double own = double(photo.width()) / photo.height();
    return std::max(drawn / own, own / drawn) > kShapeTolerance;
}

QRect containPlacement(QSize photo, Centre centre)
{
    if (photo.isEmpty())
        return PhotoLayer().placement;
    // The diagonal spans the disc; both sides are rounded down to even
    // numbers, so the photograph lies symmetrically and every corner inside.
    const double diagonal = std::hypot(double(photo.width()), double(photo.height()));
    const double scale = 2.0 * kGridOuterRadius / diagonal;
    const int width = std::max(2, 2 * int(std::floor(photo.width() * scale / 2)));
    const int height = std::max(2, 2 * int(std::floor(photo.height() * scale / 2)));
    return QRect(centre.x - width / 2, centre.y - height / 2, width, height);
}

}  // namespace whirlan::editor
