// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/windowplacement.h"

#include <algorithm>
#include <array>
#include <limits>

namespace whirlan::platform {

namespace {

// The place moved the least to lie inside `available`, its top left corner
// kept where it does not fit.
QRect inside(QRect place, const QRect& available)
{
    place.moveLeft(std::max(std::min(place.left(), available.right() + 1 - place.width()), available.left()));
    place.moveTop(std::max(std::min(place.top(), available.bottom() + 1 - place.height()), available.top()));
    return place;
}

qint64 area(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

}  // namespace

QPoint placeBeside(const QSize& frame, const QRect& keepInSight, const QRect& available, int gap)
{
    const std::array<QPoint, 4> sides{
        QPoint(keepInSight.right() + 1 + gap, keepInSight.top()),
        QPoint(keepInSight.left() - gap - frame.width(), keepInSight.top()),
        QPoint(keepInSight.left(), keepInSight.bottom() + 1 + gap),
        QPoint(keepInSight.left(), keepInSight.top() - gap - frame.height()),
    };
    QPoint best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint& side : sides) {
        const QRect place = inside(QRect(side, frame), available);
        const qint64 covered = area(place.intersected(keepInSight));
        if (covered < leastCovered) {
            leastCovered = covered;
            best = place.topLeft();
        }
    }
    return best;
}

}  // namespace whirlan::platform
