// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/sentimagesfolder.h"

#include <QDir>
#include <QStandardPaths>

namespace whirlan::platform {

QString sentImagesFolder()
{
    // The editor's QStandardPaths::CacheLocation, spelt out so that the
    // loader, under another application name, finds the same folder.
#ifdef Q_OS_WIN
    const QString editorCache =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath("Whirlan/cache");
#else
    const QString editorCache =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)).filePath("Whirlan");
#endif
    return QDir(editorCache).filePath(QStringLiteral("sent-to-display"));
}

bool liesInside(const QString& path, const QString& folder)
{
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity kNames = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity kNames = Qt::CaseSensitive;
#endif
    const QString inside = QDir::cleanPath(QDir(folder).absolutePath()) + QLatin1Char('/');
    return QDir::cleanPath(QDir(path).absolutePath()).startsWith(inside, kNames);
}

}  // namespace whirlan::platform
