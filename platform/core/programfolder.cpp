// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/programfolder.h"

#include "platform/core/rawfile.h"
#include "platform/core/savefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace whirlan::platform {

// Finds the files that belong to a program by trying the folder it runs from before the
// installation's folders. The settings lookup builds on this: it picks a path to write to and, for
// the per-user case, names the shipped file to start from. The folders are parameters except in
// the last function, which fills in those of the running program.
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

QString installedDocument(const QString& programFolder, const QString& fileName)
{
    const QString installed =
        QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral(WHIRLAN_DOC_FROM_BIN "/") + fileName));
    return QFileInfo::exists(installed) ? installed : QString();
}

QString manualFile(const QString& programFolder)
{
    const QDir folder(programFolder);
    const QString manual = QStringLiteral("docs/manual.md");
    QStringList candidates{
        QDir::cleanPath(folder.filePath(QStringLiteral(WHIRLAN_DOC_FROM_BIN "/") + manual)),
        folder.filePath(manual),
    };
    // A build tree: the source tree it names.
    char line[4096];
    std::int64_t got = 0;
    if (!readFileStart(folder.filePath(QString::fromLatin1(kSourceTreeFileName)), line, sizeof line, got)) {
        const QString source = QString::fromUtf8(line, int(got)).section(QLatin1Char('\n'), 0, 0);
        if (QDir::isAbsolutePath(source))
            candidates << QDir(source).filePath(manual);
    }
    for (const QString& candidate : candidates)
        if (QFileInfo(candidate).isFile())
            return candidate;
    return {};
}

SettingsFile settingsFileIn(const QString& programFolder, const QString& userFolder, const QString& fileName,
                            const QString& dataFile)
{
    const QDir folder(programFolder);
    const QString inProgramFolder = folder.filePath(fileName);
    // Windows' installer puts the program's data beside it, as an unpacked
    // folder has it, and its uninstaller with it; an installed program keeps
    // its settings where Windows programs keep them, also when it could
    // write its own folder (an install for this user only), so the
    // uninstaller leaves no folder behind.
    const bool installedByInstaller = QFileInfo::exists(folder.filePath(QStringLiteral("uninstall.exe")));
    if (QFileInfo::exists(folder.filePath(dataFile)) && !installedByInstaller && canSave(inProgramFolder))
        return {inProgramFolder, QString()};
    QDir().mkpath(userFolder);
    return {QDir(userFolder).filePath(fileName), programDataFile(programFolder, fileName)};
}

SettingsFile settingsFile(const QString& fileName, const QString& dataFile)
{
    // Both folders come from the application object, so it must exist and have its name set before
    // this call.
    return settingsFileIn(programFolder(),
                          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation), fileName,
                          dataFile);
}

}  // namespace whirlan::platform
