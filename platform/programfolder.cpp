/*
 * Settles where shipped files and settings are found by probing the disk on each call, with the
 * program's own folder preferred over the installation's or the user's.
 */
#include "platform/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString programDataFile(const QString& programFolder, const QString& fileName)
{
    const QString beside = QDir(programFolder).filePath(fileName);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(WHIRLAN_DATA_FROM_BIN "/") + fileName));
    return QFileInfo::exists(installed) ? installed : beside;
}

QString settingsFilePath(const QString& fileName)
{
    const QString inProgramFolder = QDir(programFolder()).filePath(fileName);
    const QFileInfo existing(inProgramFolder);
    // An existing file is judged by its own permission, so a read-only one sends the settings to
    // the user's folder even when the program's folder is writable.
    if (existing.exists() ? existing.isWritable() : QFileInfo(programFolder()).isWritable())
        return inProgramFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(userFolder);
    return QDir(userFolder).filePath(fileName);
}

}  // namespace platform
