// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/picturefile.h"

#include "platform/core/rawfile.h"

#include <QFile>
#include <QImageReader>

namespace whirlan::platform {

std::optional<Failure> loadPicture(const QString& path, QImage& picture)
{
    RawFile raw;
    if (auto failure = raw.openForReading(path))
        return failure;
    QFile file;
    if (!raw.handOver(file))
        return failureFromErrno(EBADF);
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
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
