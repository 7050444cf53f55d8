// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/windowplacement.h"

#include <QRegion>

#include <algorithm>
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

// The rectangles of a region never overlap.
qint64 area(const QRegion& region)
{
    qint64 sum = 0;
    for (const QRect& rect : region)
        sum += qint64(rect.width()) * rect.height();
    return sum;
}

}  // namespace

QPoint placeBeside(const QSize& frame, const QRect& keepInSight, const QRect& available,
                   const QVector<QRect>& avoid, int gap)
{
    // Each side of what stays in sight, first where it starts, then slid
    // along it past each window to avoid, before it or after it.
    QVector<QPoint> places;
    const auto alongUpright = [&](int x) {
        places.push_back({x, keepInSight.top()});
        for (const QRect& window : avoid) {
            places.push_back({x, window.bottom() + 1 + gap});
            places.push_back({x, window.top() - gap - frame.height()});
        }
    };
    const auto alongLevel = [&](int y) {
        places.push_back({keepInSight.left(), y});
        for (const QRect& window : avoid) {
            places.push_back({window.right() + 1 + gap, y});
            places.push_back({window.left() - gap - frame.width(), y});
        }
    };
    alongUpright(keepInSight.right() + 1 + gap);
    alongUpright(keepInSight.left() - gap - frame.width());
    alongLevel(keepInSight.bottom() + 1 + gap);
    alongLevel(keepInSight.top() - gap - frame.height());

    QRegion inSight(keepInSight);
    for (const QRect& window : avoid)
        inSight += window;
    QPoint best;
    qint64 leastCovered = std::numeric_limits<qint64>::max();
    for (const QPoint& at : places) {
        const QRect place = inside(QRect(at, frame), available);
        const qint64 covered = area(inSight.intersected(place));
        if (covered < leastCovered) {
            leastCovered = covered;
            best = place.topLeft();
        }
    }
    return best;
}

}  // namespace whirlan::platform
