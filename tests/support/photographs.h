// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

// Photographs made in a test: quadrants of four colours, as JPEG (baseline
// or progressive), with the EXIF orientation a camera writes, or with a
// header that claims another size.

// Four quadrants: red, green at the top, blue, white below.
inline QImage quadrants(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QPainter p(&image);
    p.fillRect(0, 0, width / 2, height / 2, Qt::red);
    p.fillRect(width / 2, 0, width - width / 2, height / 2, Qt::green);
    p.fillRect(0, height / 2, width / 2, height - height / 2, Qt::blue);
    p.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, Qt::white);
    return image;
}

inline QByteArray jpegOf(const QImage& image, bool progressive)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A JPEG's header made to claim another size: its data stay those of the
// small picture, so anything but a refusal from the header decodes little.
inline QByteArray claimingSize(QByteArray jpeg, int width, int height)
{
    for (const char* frame : {"\xff\xc0", "\xff\xc2"}) {
        const int at = int(jpeg.indexOf(QByteArray(frame, 2)));
        if (at < 0)
            continue;
        jpeg[at + 5] = char(height >> 8);
        jpeg[at + 6] = char(height & 255);
        jpeg[at + 7] = char(width >> 8);
        jpeg[at + 8] = char(width & 255);
    }
    return jpeg;
}

// An EXIF block right after the start of the image that says how the
// camera was held (tag 0x0112).
inline QByteArray withOrientation(const QByteArray& jpeg, int orientation)
{
    QByteArray tiff("MM\x00\x2a\x00\x00\x00\x08", 8);
    tiff += QByteArray("\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01", 10);
    tiff += char(0);
    tiff += char(orientation);
    tiff += QByteArray(6, '\0');  // the rest of the value, no next directory
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray segment("\xff\xe1", 2);
    segment += char((payload.size() + 2) >> 8);
    segment += char((payload.size() + 2) & 255);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}
