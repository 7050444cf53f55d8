// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/nearestsampling.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace whirlan::platform {

namespace {

// The lines of a picture of pictureLength that land on a canvas of
// canvasLength, drawn across [targetStart, targetStart + targetLength):
// horizontally, or, when down, vertically.
std::vector<int> sampledAlong(bool down, int canvasLength, int targetStart, int targetLength,
                              int pictureLength)
{
    std::vector<int> lines;
    if (canvasLength <= 0 || targetLength <= 0 || pictureLength <= 0)
        return lines;
    // Beyond what a pixel can number: every line, as if all were read.
    if (pictureLength >= 0xFFFFFF) {
        lines.resize(std::size_t(pictureLength));
        std::iota(lines.begin(), lines.end(), 0);
        return lines;
    }
    // Pixel values number the lines from 1; 0 is a canvas pixel left as it was.
    const auto numbered = [down](int length) {
        QImage image(down ? QSize(1, length) : QSize(length, 1), QImage::Format_RGB32);
        image.fill(QColor(0, 0, 0));
        return image;
    };
    QImage probe = numbered(pictureLength);
    for (int i = 0; i < pictureLength; ++i)
        reinterpret_cast<QRgb*>(probe.scanLine(down ? i : 0))[down ? 0 : i] = 0xFF000000u | QRgb(i + 1);
    QImage canvas = numbered(canvasLength);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.drawImage(down ? QRect(0, targetStart, 1, targetLength) : QRect(targetStart, 0, targetLength, 1),
                    probe);
    }
    for (int i = 0; i < canvasLength; ++i) {
        const QRgb value = reinterpret_cast<const QRgb*>(canvas.constScanLine(down ? i : 0))[down ? 0 : i];
        const int line = int(value & 0xFFFFFFu) - 1;
        if (line >= 0 && line < pictureLength)
            lines.push_back(line);
    }
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    return lines;
}

}  // namespace

SampledLines nearestSampledLines(QSize canvasSize, const QRect& target, QSize picture)
{
    SampledLines lines;
    lines.columns = sampledAlong(false, canvasSize.width(), target.x(), target.width(), picture.width());
    lines.rows = sampledAlong(true, canvasSize.height(), target.y(), target.height(), picture.height());
    return lines;
}

}  // namespace whirlan::platform
