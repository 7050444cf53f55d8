// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/core/photolayer.h"

#include "platform/core/colour.h"
#include "platform/core/picturefile.h"

#include <QPainter>

#include <algorithm>

namespace whirlan::editor {

QImage readBackdrop(const QString& file)
{
    QImage backdrop;
    if (platform::loadPicture(file, backdrop)) {
        // Missing or unreadable backdrop: plain white in its place.
        backdrop = QImage(1, 1, QImage::Format_RGB32);
        backdrop.fill(Qt::white);
    }
    return backdrop;
}

QImage composePhoto(QSize canvasSize, std::uint32_t backgroundColour, const QImage& backdrop,
                    const QImage& photograph, const QRect& placement, const QImage& earlier, int deviceScale)
{
    deviceScale = std::max(deviceScale, 1);
    // The painter calls of a canvas's clear and of its paintStretched, so
    // the pixels are the very ones the canvas would show. An earlier
    // composition of the same size covers the background colour whole.
    QImage composed;
    if (earlier.size() == canvasSize * deviceScale && earlier.format() == QImage::Format_RGB32 &&
        earlier.devicePixelRatio() == deviceScale) {
        composed = earlier.copy();
    } else {
        composed = QImage(canvasSize * deviceScale, QImage::Format_RGB32);
        composed.setDevicePixelRatio(deviceScale);
        composed.fill(platform::rgbFromBgr(backgroundColour));
        if (!earlier.isNull()) {
            QPainter p(&composed);
            p.drawImage(0, 0, earlier);
        }
    }
    QPainter p(&composed);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    if (!backdrop.isNull())
        p.drawImage(kBackdropRect, backdrop);
    if (!photograph.isNull())
        p.drawImage(placement, photograph);
    return composed;
}

}  // namespace whirlan::editor
