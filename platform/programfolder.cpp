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

QString settingsFilePath(const QString& fileName)
{
    const QString inProgramFolder = QDir(programFolder()).filePath(fileName);
    const QFileInfo existing(inProgramFolder);
    if (existing.exists() ? existing.isWritable() : QFileInfo(programFolder()).isWritable())
        return inProgramFolder;
    const QString userFolder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    QDir().mkpath(userFolder);
    return QDir(userFolder).filePath(fileName);
}

}  // namespace platform
