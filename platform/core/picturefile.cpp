// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/picturefile.h"

#include "platform/core/rawfile.h"

#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cstdint>

namespace whirlan::platform {

namespace {

// The size the decoder is asked for: the whole picture, or the smallest
// eighth of it that is still at least what can be drawn of each side.
QSize decodedSize(QSize full, QSize drawnAtMost)
{
    // Without a known picture size or a drawing size there is nothing to scale by, so the caller
    // sees an unchanged size and sets no scaling.
    if (!full.isValid() || !drawnAtMost.isValid())
        return full;
    const auto eighths = [](std::int64_t side, int m) { return (side * m + 7) / 8; };
    // The first eighth that covers both sides wins. For 8000 x 6000 drawn at most 1920 x 1080, one
    // eighth gives 1000 x 750, too narrow, and two eighths give 2000 x 1500, which is taken. A
    // side already smaller than its drawing size only passes at an eighth that rounds up to its
    // full length.
    for (int m = 1; m < 8; ++m) {
        if (eighths(full.width(), m) >= std::min(full.width(), drawnAtMost.width()) &&
            eighths(full.height(), m) >= std::min(full.height(), drawnAtMost.height()))
            return QSize(int(eighths(full.width(), m)), int(eighths(full.height(), m)));
    }
    return full;
}

}  // namespace

std::optional<Failure> loadPicture(const QString& path, QImage& picture, QSize drawnAtMost)
{
    RawFile raw;
    if (auto failure = raw.openForReading(path))
        return failure;
    QFile file;
    // From here the QFile closes the descriptor. It is declared before the reader, which keeps a
    // pointer to it, and so outlives it.
    if (!raw.handOver(file))
        return failureFromErrno(EBADF);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    const QSize full = reader.size();
    QSize reduced = full;
    if (reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reduced = decodedSize(full, drawnAtMost);
        if (reduced != full)
            reader.setScaledSize(reduced);
    }
    // Four bytes a pixel, as the photographs are held.
    const std::int64_t limit = std::int64_t(QImageReader::allocationLimit()) * 1024 * 1024;
    // Tested on the size to be decoded, not the full one, so a large picture that its decoder can
    // shrink still loads. The product is taken in 64 bits; a limit of 0 means none. At 256 MB,
    // 8192 x 8192 pixels just fit.
    if (reduced.isValid() && limit > 0 && std::int64_t(reduced.width()) * reduced.height() * 4 > limit)
        return Failure{static_cast<int>(QImageReader::InvalidDataError),
                       QStringLiteral("The picture is too large: %1 x %2 pixels need more than the %3 MB a "
                                      "picture may take")
                           .arg(full.width())
                           .arg(full.height())
                           .arg(QImageReader::allocationLimit())};
    QImage decoded = reader.read();
    if (decoded.isNull())
        return Failure{static_cast<int>(reader.error()), reader.errorString()};
    picture = std::move(decoded);
    return std::nullopt;
}

QStringList pictureFileSuffixes()
{
    QStringList suffixes;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        suffixes << QString::fromLatin1(format).toLower();
    return suffixes;
}

}  // namespace whirlan::platform
