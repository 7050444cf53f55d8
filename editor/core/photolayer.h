// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>

// The photograph under the grid: where it lies, the backdrop behind it, and
// the one picture of the two that the redraw shows and Trace samples.
namespace whirlan::editor {

inline constexpr QRect kBackdropRect{60, 30, 680, 680};
// The backdrop picture the program ships with, painted into kBackdropRect.
inline const QString kBackdropFileName = QStringLiteral("whitebmp.bmp");

// The photograph under the grid, as the tracing commands leave it.
struct PhotoLayer {
    bool shown = false;                 // set by "Load", cleared by "Hide"
    QImage photograph;                  // null while none was loaded successfully
    QRect placement{60, 30, 670, 670};  // HScroll4 .. HScroll7
    QString backdropFile;               // whitebmp.bmp, beside the program or installed
};

// The backdrop as it is painted into kBackdropRect: the picture file, or
// plain white in its place when the file cannot be read. It is read afresh
// every time, so a changed file shows at once.
QImage readBackdrop(const QString& file);

// The backdrop and the photograph composed into a picture of the canvas's
// size: the background colour, then `earlier` unscaled at (0, 0), the
// backdrop stretched into kBackdropRect and the photograph stretched into
// its placement, each painted as the canvas paints it. A null picture is left
// out. Trace samples this picture with no `earlier`; the redraw passes the
// picture it composed before, so what earlier placements left outside the
// backdrop stays on the canvas. At a device scale above 1 the same is
// painted at the device's pixels, for the screen.
QImage composePhoto(QSize canvasSize, std::uint32_t backgroundColour, const QImage& backdrop,
                    const QImage& photograph, const QRect& placement, const QImage& earlier = QImage(),
                    int deviceScale = 1);

}  // namespace whirlan::editor
